#pragma once

#include "Bitmap.h"

#include <QIcon>

// The die designs of the dice panel: nine pictures of 96 x 64, three faces across and two down.
void LavTernListe(TImageList& liste);
// The window's icons, addressed by number (throw buttons 2 and 16..19, save 1, standard dice 10,
// fetch the originals 11, the right-panel button 14 and 15, file names 3 to 5).
void LavToolliste(TImageList& liste);
QIcon Ikon(const TImageList& liste, int nr);
// The program's window icon.
QIcon ProgramIkon();
