// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"
#include "RammeTyper.h"

// What one stack of rings needs to know; both frame families draw through it.
struct TRingStil {
    int Antal = 0; // rings
    int Dybde = 0;
    int RifleBredde = 0;
    TRammeType Art = TRammeType::rtIngen;
    TColor Flad = 0; // the flat colour already chosen by the frame
    TColor Skygge = 0;
    TColor Lys = 0;
    bool FarveFelt = false;
    TColor FeltFarve = 0;
};

// One ring: Ret 0 raised, 1 sunken, 2 flat.
void TegnRing(TCanvas& can, const TRect& r, int ret, const TRingStil& stil);
// Every ring from the outside in, then the interior fill; the rectangle's right and bottom are
// the outermost ring's lines.
void TegnRinge(TCanvas& can, TRect r, const TRingStil& stil);
inline TRect NytRekt(const TRect& r) {
    return TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
}
