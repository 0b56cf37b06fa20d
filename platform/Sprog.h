// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;
class QTranslator;

// Loads Qt's own Danish texts (standard buttons, file dialogs, context menus) into the
// application; null when the translation is not installed.
QTranslator* IndlaesDansk(QCoreApplication& app);
