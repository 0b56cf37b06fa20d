// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAction;
class QToolButton;
class QWidget;

// A control's hint: shown as a tooltip and in the status bar.
void SaetHint(QWidget* w, const QString& hint);

// Binds a tool button to an action, showing the action's caption whole: a tool button on its own
// strips a trailing "..." from it.
void BindHandling(QToolButton* b, QAction* a);
