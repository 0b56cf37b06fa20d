// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bitmap.h"

#include <QIcon>

// The die designs of the dice panel: nine pictures of 96 x 64, three faces across and two down.
void LavTernListe(TImageList& liste);
// The window's icons, addressed by number (throw buttons 2 and 16..19, save 1, standard dice 10,
// fetch the originals 11, the right-panel button 14 and 15, file names 3 to 5).
void LavToolliste(TImageList& liste);
// Icon nr of the window's icon list, with finer drawings of it for finer screens.
QIcon Ikon(const TImageList& liste, int nr);
// The program's icon drawn `side` pixels square.
QImage ProgramBillede(int side);
// The program's window icon in every size a desktop asks for.
QIcon ProgramIkon();
