// SPDX-License-Identifier: GPL-3.0-or-later
#include "XRamme.h"
#include "Tegning.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor Flad = Colors::clRed;

// The frames share a red flat colour, white light and gray shadow. White light matches TTegning's
// paper, so Blaek cannot see the light colour.
TXRamme Ramme(int bredde, TRammeType art = TRammeType::rtIngen) {
    TXRamme r;
    r.SetBredde(bredde);
    r.SetArt(art);
    r.SetFarve(Flad);
    r.SetFarveLys(Colors::clWhite);
    r.SetFarveSkygge(Colors::clGray);
    return r;
}

} // namespace

// Blaek returns an exclusive right and bottom, so Rect(5,5,10,10) means pixels 5 to 9. Unlike
// TRamme, the width-0 fill stops short of column 10 and row 10.
TEST(XRamme, ZeroWidthFillLeavesOutRightAndBottom) {
    TTegning t(40, 40);
    TXRamme r = Ramme(0);
    r.SetFarveFelt(true);
    r.SetFeltFarve(Colors::clYellow);
    r.MakeRamme(t.can, Rect(5, 5, 10, 10));
    EXPECT_EQ(t.Blaek(), Rect(5, 5, 10, 10));
}

TEST(XRamme, RaisedSunkenAndRibbedRings) {
    TTegning t(40, 40);
    TXRamme r = Ramme(8, TRammeType::rtRiflet);
    r.SetDybde(2);
    r.SetRifleBredde(2);
    r.MakeRamme(t.can, Rect(0, 0, 39, 39));
    const TColor forventet[] = {
        Colors::clWhite, Colors::clWhite, Flad,           Flad, Colors::clGray,
        Colors::clGray,  Colors::clWhite, Colors::clWhite};
    // Ring i+1's top edge is read at (i+1, i). The pattern from the outside in is two raised, two
    // flat, two sunken, then two raised.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(t.can.Pixel(i + 1, i), forventet[i]) << "ring " << i + 1;
    TTegning ind(40, 40);
    Ramme(3, TRammeType::rtInd).MakeRamme(ind.can, Rect(0, 0, 39, 39));
    for (int i = 0; i < 3; ++i) {
        // A sunken ring has a gray top and a white right side at (39-i, i+1).
        EXPECT_EQ(ind.can.Pixel(i + 1, i), Colors::clGray);
        EXPECT_EQ(ind.can.Pixel(39 - i, i + 1), Colors::clWhite);
    }
}

TEST(XRamme, OutlineLiesInsideOnTheRightAndBottom) {
    TTegning t(40, 40);
    TXRamme r = Ramme(2, TRammeType::rtUd);
    r.SetOmrids(true);
    r.MakeRamme(t.can, Rect(0, 0, 39, 39));
    // The outline takes the flat colour over ring 1's top. On the right it sits at x 38, while the
    // shadow ring remains at x 39.
    EXPECT_EQ(t.can.Pixel(10, 0), Flad) << "the outline over the first ring";
    EXPECT_EQ(t.can.Pixel(38, 10), Flad) << "one pixel inside the outermost right ring";
    EXPECT_EQ(t.can.Pixel(39, 10), Colors::clGray);
}

TEST(XRamme, AnvendOmridsAddsARingAndTheOutline) {
    TTegning t(40, 40);
    TXRamme r = Ramme(0);
    r.SetAnvendOmrids(true);
    // With width 0, AnvendOmrids draws only the outline at the outermost pixel. The pixel one step
    // in stays white.
    r.MakeRammeArt(t.can, Rect(0, 0, 39, 39), TRammeType::rtIngen);
    EXPECT_EQ(t.can.Pixel(0, 10), Flad);
    EXPECT_EQ(t.can.Pixel(1, 10), Colors::clWhite) << "one ring only";

    TTegning to(40, 40);
    TXRamme r2 = Ramme(2, TRammeType::rtUd);
    r2.SetDybde(0);
    r2.SetAnvendOmrids(true);
    // With width 2, the expected result is a third raised ring, whose top edge is at y 2, plus the
    // outline on the outermost pixel.
    r2.MakeRammeArt(to.can, Rect(0, 0, 39, 39), TRammeType::rtUd);
    EXPECT_EQ(to.can.Pixel(3, 2), Colors::clWhite) << "a third raised ring";
    EXPECT_EQ(to.can.Pixel(10, 0), Flad) << "outline";
}

TEST(XRamme, FlatColourByTheSilentSwitches) {
    struct Case {
        bool aktiv, over;
        TColor farve;
    };
    // The active flag wins over the hover flag, which wins over the plain flat colour. Neither
    // switch fires OnChange.
    for (const Case c : {Case{false, false, Flad}, Case{false, true, Colors::clBlue},
                         Case{true, true, Colors::clYellow}}) {
        TTegning t(40, 40);
        TXRamme r = Ramme(2);
        r.SetAktivFarve(Colors::clYellow);
        r.SetOverFarve(Colors::clBlue);
        int kald = 0;
        r.OnChange = [&](TXRamme*) { ++kald; };
        r.SetFarveAktiv(c.aktiv);
        r.SetFarveOver(c.over);
        r.MakeRamme(t.can, Rect(0, 0, 39, 39));
        EXPECT_EQ(t.can.Pixel(5, 1), c.farve);
        EXPECT_EQ(kald, 0);
    }
}

TEST(XRamme, TempDrawingChangesNothing) {
    TTegning t(40, 40);
    TXRamme r = Ramme(2, TRammeType::rtInd);
    int kald = 0;
    r.OnChange = [&](TXRamme*) { ++kald; };
    // The temporary draw paints yellow but leaves the stored kind, colour and notification count
    // unchanged.
    r.TempRammeCol(t.can, Rect(0, 0, 39, 39), TRammeType::rtIngen, Colors::clYellow);
    EXPECT_EQ(t.can.Pixel(5, 0), Colors::clYellow);
    EXPECT_EQ(r.Art(), TRammeType::rtInd);
    EXPECT_EQ(r.Farve(), Flad);
    EXPECT_EQ(kald, 0);
}

TEST(XRamme, StandardBevel) {
    TTegning t(20, 20);
    const TXRamme standard;
    // The default frame drawn raised has a black outline at row 0, highlight rows 1 and 2, and a
    // button-face interior. The system colours are resolved with ColorToRGB because pixels read
    // back as RGB.
    standard.MakeStandard(t.can, Rect(0, 0, 19, 19), TRammeRetning::rrUd);
    EXPECT_EQ(t.can.Pixel(5, 0), Colors::clBlack);
    EXPECT_EQ(t.can.Pixel(5, 1), ColorToRGB(Colors::clBtnHighlight));
    EXPECT_EQ(t.can.Pixel(5, 2), ColorToRGB(Colors::clBtnHighlight));
    EXPECT_EQ(t.can.Pixel(8, 8), ColorToRGB(Colors::clBtnFace));

    // The frame's own colours, not fixed system colours.
    TXRamme egen;
    egen.SetFarveLys(Colors::clYellow);
    egen.SetFarveSkygge(Colors::clNavy);
    egen.SetFarve(Colors::clGreen);
    // A frame with its own colours uses them: yellow light at row 1 and navy shadow at row 17,
    // inside the black outline at row 18.
    egen.MakeStandard(t.can, Rect(0, 0, 19, 19), TRammeRetning::rrUd);
    EXPECT_EQ(t.can.Pixel(5, 1), Colors::clYellow);
    EXPECT_EQ(t.can.Pixel(5, 18), Colors::clBlack) << "the outline";
    EXPECT_EQ(t.can.Pixel(5, 17), Colors::clNavy);
    egen.MakeStandard(t.can, Rect(0, 0, 19, 19), TRammeRetning::rrIngen);
    EXPECT_EQ(t.can.Pixel(5, 1), Colors::clGreen);
    egen.SetOverFarve(Colors::clRed);
    egen.SetFarveOver(true);
    // With the hover flag on, the flat rings take the hover colour, while the interior stays
    // button face whatever the frame's colours.
    egen.MakeStandard(t.can, Rect(0, 0, 19, 19), TRammeRetning::rrIngen);
    EXPECT_EQ(t.can.Pixel(5, 2), Colors::clRed) << "the flat colour follows the frame's state";
    EXPECT_EQ(t.can.Pixel(8, 8), ColorToRGB(Colors::clBtnFace));
}

TEST(XRamme, WhichSettersNotify) {
    TXListeRamme r;
    int kald = 0;
    r.OnChange = [&](TXRamme*) { ++kald; };
    // None of these five calls notifies.
    r.SetBredde(0);
    r.SetOmrids(false);
    r.SetKlikType(TKlikType::ktAlle);
    r.SetFarveAktiv(true);
    r.SetAnvendOmrids(true);
    EXPECT_EQ(kald, 0);
    // SetIndreFelt and SetTilpasAlign notify on every call.
    r.SetIndreFelt(false);
    r.SetTilpasAlign(false);
    EXPECT_EQ(kald, 2) << "these tell even when unchanged";
    r.SetFeltBredde(74);
    r.SetFeltBredde(74);
    r.SetRetning(TXRamme::TRetning::reBegge);
    r.SetOverFarve(Colors::clYellow);
    // These four calls bring three more notifications, for a total of 5.
    EXPECT_EQ(kald, 5);
}
