// SPDX-License-Identifier: GPL-3.0-or-later
#include "XRamme.h"

#include "Ringe.h"

// Shadow and light start as the system button colours; every other colour starts at 0.
TXRamme::TXRamme() : farveSkygge_(Colors::clBtnShadow), farveLys_(Colors::clBtnHighlight) {}

// With no rings, only the optional fill is painted. The flat colour prefers the active colour,
// then the hover colour, then `farve`. The outline is drawn with a clear brush; afterwards the
// brush style is restored, except that a clear style comes back as solid.
void TXRamme::Draw(TCanvas& can, const TRect& rekt, TRammeType art, int ringe, TColor farve) const {
    if (ringe == 0) {
        if (farveFelt_) {
            can.Brush.Color = feltFarve_;
            can.Brush.Style = TBrushStyle::bsSolid;
            can.FillRect(rekt);
        }
        return;
    }
    TRingStil stil;
    stil.Antal = ringe;
    stil.Dybde = dybde_;
    stil.RifleBredde = rifleBredde_;
    stil.Art = art;
    stil.Flad = farveAktiv_ ? aktivFarve_ : farveOver_ ? overFarve_ : farve;
    stil.Skygge = farveSkygge_;
    stil.Lys = farveLys_;
    stil.FarveFelt = farveFelt_;
    stil.FeltFarve = feltFarve_;
    TegnRinge(can, rekt, stil);
    if (omrids_ || anvendOmrids_) {
        const TBrushStyle brush = can.Brush.Style;
        can.Pen.Color = farve;
        can.Brush.Style = TBrushStyle::bsClear;
        can.Rectangle(rekt);
        can.Brush.Style = brush == TBrushStyle::bsClear ? TBrushStyle::bsSolid : brush;
    }
}

void TXRamme::MakeRamme(TCanvas& can, const TRect& rekt) const {
    Draw(can, rekt, art_, bredde_, farve_);
}

void TXRamme::MakeRammeArt(TCanvas& can, const TRect& rekt, TRammeType ramArt) const {
    Draw(can, rekt, ramArt, bredde_ + (anvendOmrids_ ? 1 : 0), farve_);
}

void TXRamme::TempRamme(TCanvas& can, const TRect& rekt, TRammeType ramType) const {
    Draw(can, rekt, ramType, bredde_, farve_);
}

void TXRamme::TempRammeCol(TCanvas& can, const TRect& rekt, TRammeType ramType, TColor col) const {
    Draw(can, rekt, ramType, bredde_, col);
}

// The flat colour follows the same active-then-hover priority as Draw. The fill reaches one pixel
// further right and down than r. The pen is left 1 wide and solid, and the brush solid.
void TXRamme::MakeStandard(TCanvas& can, const TRect& rekt, TRammeRetning ret) const {
    can.Pen.Width = 1;
    can.Pen.Style = TPenStyle::psSolid;
    TRingStil stil;
    stil.Skygge = farveSkygge_;
    stil.Lys = farveLys_;
    stil.Flad = farveAktiv_ ? aktivFarve_ : farveOver_ ? overFarve_ : farve_;
    TRect r = NytRekt(rekt);
    for (int i = 0; i < 2; ++i) {
        TegnRing(can, r, static_cast<int>(ret), stil);
        r = NytRekt(r);
    }
    can.Brush.Color = Colors::clBtnFace;
    can.Brush.Style = TBrushStyle::bsSolid;
    can.FillRect(TRect{r.Left, r.Top, r.Right + 1, r.Bottom + 1});
    can.Pen.Color = Colors::clBlack;
    can.Brush.Style = TBrushStyle::bsClear;
    can.Rectangle(rekt);
    can.Brush.Style = TBrushStyle::bsSolid;
}
