// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ringe.h"

// With ret 0, left and top are drawn in Lys and right and bottom in Skygge. With 1 it is the
// reverse, and with any other value both are drawn in Flad.
void TegnRing(TCanvas& can, const TRect& r, int ret, const TRingStil& stil) {
    const TColor first = ret == 0 ? stil.Lys : ret == 1 ? stil.Skygge : stil.Flad;
    const TColor second = ret == 0 ? stil.Skygge : ret == 1 ? stil.Lys : stil.Flad;
    can.Pen.Color = first;
    can.MoveTo(r.Left, r.Bottom);
    can.LineTo(r.Left, r.Top);
    can.LineTo(r.Right, r.Top);
    can.Pen.Color = second;
    can.LineTo(r.Right, r.Bottom);
    can.LineTo(r.Left, r.Bottom);
}

namespace {

// Example with Antal 6 and Dybde 2 on a raised frame: rings 1 and 2 are raised, 3 and 4 are flat,
// and 5 and 6 are sunken, which gives a bevel on both edges.
int RingShade(int i, int ret, const TRingStil& s) {
    if (s.Dybde == 0 && s.Art != TRammeType::rtIngen) return ret;
    if (s.Art == TRammeType::rtIngen) return 2;
    if (i <= s.Dybde) return ret;
    if (i > s.Antal - s.Dybde) return 1 - ret;
    return 2;
}

} // namespace

void TegnRinge(TCanvas& can, TRect r, const TRingStil& stil) {
    can.Pen.Width = 1;
    can.Pen.Style = TPenStyle::psSolid;
    int ret = stil.Art == TRammeType::rtInd ? 1 : 0;
    int dlim = stil.Dybde;
    int konL = stil.Dybde + stil.RifleBredde;
    for (int i = 1; i <= stil.Antal; ++i) {
        // Bands alternate: Dybde rings shaded, RifleBredde flat, then the direction flips. Example
        // with Dybde 2, RifleBredde 1 and 8 rings: 1-2 raised, 3 flat, 4-5 sunken, 6-7 raised, 8
        // flat.
        if (stil.Art == TRammeType::rtRiflet && stil.Dybde != 0) {
            TegnRing(can, r, i <= dlim ? ret : 2, stil);
            if (i == konL) {
                ret = 1 - ret;
                dlim = i + stil.Dybde;
                konL += ret == 1 ? stil.Dybde : stil.Dybde + stil.RifleBredde;
            }
        } else {
            TegnRing(can, r, RingShade(i, ret, stil), stil);
        }
        r = NytRekt(r);
    }
    if (stil.FarveFelt) {
        can.Brush.Color = stil.FeltFarve;
        can.Brush.Style = TBrushStyle::bsSolid;
        // Widened by one so the fill reaches the right and bottom line positions of the rectangle
        // that is left.
        can.FillRect(TRect{r.Left, r.Top, r.Right + 1, r.Bottom + 1});
    }
}
