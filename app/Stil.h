// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The visual styles: "Sky" first (Fusion with a sky-blue palette), then the toolkit's own.
QStringList StilNavne();
// Applies a style by name to the whole program; false for a name nobody knows.
bool AnvendStil(const QString& navn);
