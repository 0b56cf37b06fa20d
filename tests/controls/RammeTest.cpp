// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ramme.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Each role gets its own colour, so a pixel read back tells which colour drew it; Bund is the
// background, so finding it means nothing drew there.
constexpr TColor Lys = Colors::clWhite;
constexpr TColor Skygge = Colors::clGray;
constexpr TColor Flad = Colors::clRed;
constexpr TColor Bund = Colors::clBlack;

// The fixture is a 40×40 image filled with Bund, and a frame whose light, shadow and flat colours
// are the ones that Ring recognises.
struct Tegning {
    QImage image{40, 40, QImage::Format_RGB32};
    TCanvas can{&image};
    TRamme ramme;
    Tegning() {
        image.fill(Qt::black);
        ramme.SetFarveLys(Lys);
        ramme.SetFarveSkygge(Skygge);
        ramme.SetFarve(Flad);
    }
    // 'R' raised, 'S' sunken, 'F' flat, '?' anything else; ring 1 is the outermost of (0,0,39,39).
    char Ring(int i) const {
        // Ring i lies i-1 pixels in from each edge of (0,0,39,39). Ring i is read at one pixel on
        // its top edge, just right of the corner, and one on its right edge, just below the
        // corner. For ring 2 these are (2,1) and (38,2).
        const int l = i - 1, t = i - 1, r = 39 - (i - 1);
        const TColor first = can.Pixel(l + 1, t);
        const TColor second = can.Pixel(r, t + 1);
        // Raised means a light top and a shaded right side; sunken is the reverse.
        if (first == Lys && second == Skygge) return 'R';
        if (first == Skygge && second == Lys) return 'S';
        if (first == Flad && second == Flad) return 'F';
        return '?';
    }
    std::string Ringe(int n) const {
        std::string s;
        // There is one letter per ring, read from the outside in, so "RFFFS" has its raised ring
        // outermost.
        for (int i = 1; i <= n; ++i) s += Ring(i);
        return s;
    }
};

} // namespace

TEST(Ramme, RingShadingByKind) {
    struct Case {
        TRammeType art;
        int bredde, dybde, rifle;
        const char* ringe;
    };
    // Each case lists the kind, the total width, the bevel depth and the rib width, then the rings
    // expected from the outside in. For example, rtUd with width 5 and depth 1 has one raised ring
    // outside, one sunken ring inside and flat rings between. With width 3 and depth 2 the two
    // bevels overlap on ring 2, and that ring is raised.
    const Case cases[] = {
        {TRammeType::rtUd, 3, 0, 0, "RRR"},
        {TRammeType::rtInd, 3, 0, 0, "SSS"},
        {TRammeType::rtUd, 5, 1, 0, "RFFFS"},
        {TRammeType::rtInd, 2, 2, 0, "SS"},
        {TRammeType::rtIngen, 3, 0, 0, "FFF"},
        {TRammeType::rtUd, 3, 2, 0, "RRS"}, // the outer bevel wins where both apply
        {TRammeType::rtRiflet, 8, 2, 2, "RRFFSSRR"},
    };
    for (const Case& c : cases) {
        Tegning t;
        t.ramme.SetArt(c.art);
        t.ramme.SetBredde(c.bredde);
        t.ramme.SetDybde(c.dybde);
        t.ramme.SetRifleBredde(c.rifle);
        t.ramme.MakeRamme(t.can, Rect(0, 0, 39, 39));
        // The kind and width are streamed into the message so a failure names its case.
        EXPECT_EQ(t.Ringe(c.bredde), c.ringe) << static_cast<int>(c.art) << " " << c.bredde;
        // The pixel two steps inside the innermost ring, (5,5) for width 3, must still be Bund, so
        // without a fill the frame leaves the interior alone.
        EXPECT_EQ(t.can.Pixel(c.bredde + 2, c.bredde + 2), Bund) << "interior untouched";
    }
}

// On a single raised ring, the left and top corners take the light colour and the right and bottom
// corners take the shadow.
TEST(Ramme, RingCornersTakeTheFirstOrSecondColour) {
    Tegning t;
    t.ramme.SetArt(TRammeType::rtUd);
    t.ramme.SetBredde(1);
    t.ramme.MakeRamme(t.can, Rect(0, 0, 39, 39));
    EXPECT_EQ(t.can.Pixel(0, 0), Lys);
    EXPECT_EQ(t.can.Pixel(39, 0), Skygge);
    EXPECT_EQ(t.can.Pixel(39, 39), Skygge);
    EXPECT_EQ(t.can.Pixel(0, 39), Lys); // the first line starts there
    // One pixel right of the bottom-left corner is already shadow, so the light line owns only the
    // corner itself.
    EXPECT_EQ(t.can.Pixel(1, 39), Skygge);
}

// With width 0 the fill covers the rectangle's right and bottom coordinates too: (10,10) is filled
// and (11,10) is not.
TEST(Ramme, ZeroWidthFillIncludesRightAndBottom) {
    Tegning t;
    t.ramme.SetFarveFelt(true);
    t.ramme.SetFeltFarve(Colors::clYellow);
    t.ramme.MakeRamme(t.can, Rect(5, 5, 10, 10));
    EXPECT_EQ(t.can.Pixel(10, 10), Colors::clYellow);
    EXPECT_EQ(t.can.Pixel(5, 5), Colors::clYellow);
    EXPECT_EQ(t.can.Pixel(11, 10), Bund);
}

// Two sunken rings on (0,0,39,39) leave an interior from 2 to 37 inclusive; both of its corners
// must be filled.
TEST(Ramme, FillCoversExactlyTheInterior) {
    Tegning t;
    t.ramme.SetArt(TRammeType::rtInd);
    t.ramme.SetBredde(2);
    t.ramme.SetFarveFelt(true);
    t.ramme.SetFeltFarve(Colors::clYellow);
    t.ramme.MakeRamme(t.can, Rect(0, 0, 39, 39));
    EXPECT_EQ(t.Ringe(2), "SS");
    EXPECT_EQ(t.can.Pixel(2, 2), Colors::clYellow);
    EXPECT_EQ(t.can.Pixel(37, 37), Colors::clYellow);
}

// No kind is set here; with the active switch on, the flat rings take the active colour. (1,0)
// lies on ring 1's top edge and (38,2) on ring 2's right edge.
TEST(Ramme, ActiveColourReplacesFlatRings) {
    Tegning t;
    t.ramme.SetBredde(2);
    t.ramme.SetFarveAktiv(Colors::clLime);
    t.ramme.SetAktivFarve(true);
    t.ramme.MakeRamme(t.can, Rect(0, 0, 39, 39));
    EXPECT_EQ(t.can.Pixel(1, 0), Colors::clLime);
    EXPECT_EQ(t.can.Pixel(38, 2), Colors::clLime);
}

// Both temporary draws paint with the kind and colour they are given, yet afterwards the stored
// kind and colour are unchanged and OnChange never fired.
TEST(Ramme, TempDrawingStoresNothingAndTellsNobody) {
    Tegning t;
    int calls = 0;
    t.ramme.SetBredde(2);
    t.ramme.OnChange = [&](TRamme*) { ++calls; };
    t.ramme.TempRammeCol(t.can, Rect(0, 0, 39, 39), TRammeType::rtIngen, Colors::clYellow);
    EXPECT_EQ(t.can.Pixel(1, 0), Colors::clYellow);
    t.ramme.TempRamme(t.can, Rect(0, 0, 39, 39), TRammeType::rtUd);
    EXPECT_EQ(t.Ringe(2), "RR");
    EXPECT_EQ(t.ramme.Art(), TRammeType::rtIngen);
    EXPECT_EQ(t.ramme.Farve(), Flad);
    EXPECT_EQ(calls, 0);
}

// SetBredde notifies only when the value changes, and SetIndreFelt notifies on every call.
// SetAktivFarve and SetKlikSpecifik never notify.
TEST(Ramme, WhichSettersNotify) {
    TRamme r;
    int calls = 0;
    r.OnChange = [&](TRamme*) { ++calls; };
    r.SetBredde(0); // unchanged
    EXPECT_EQ(calls, 0);
    r.SetBredde(3);
    EXPECT_EQ(calls, 1);
    r.SetIndreFelt(false); // notifies even when unchanged
    EXPECT_EQ(calls, 2);
    r.SetAktivFarve(true); // silent
    r.SetKlikSpecifik(true);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(r.KlikSpecifik());
    // Switching the direction to reIngen notifies, clears KlikSpecifik and keeps it from being set
    // again while the direction stays reIngen.
    r.SetRetning(TRamme::TRetning::reIngen);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(r.KlikSpecifik());
    r.SetKlikSpecifik(true);
    EXPECT_FALSE(r.KlikSpecifik());
    // By default the shadow and light colours are the system button colours.
    EXPECT_EQ(r.FarveSkygge(), Colors::clBtnShadow);
    EXPECT_EQ(r.FarveLys(), Colors::clBtnHighlight);
}
