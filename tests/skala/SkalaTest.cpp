#include "KvintCompo.h"
#include "Skema.h"
#include "Stile.h"

#include <gtest/gtest.h>

// At display scale 2 every drawn control keeps its logical geometry and draws twice as fine.
TEST(Skala, ADrawnControlPaintsAtTheScreensResolution) {
    // The main window's upper score section, laid out as at scale 1.
    TSkema s;
    s.SetBounds(0, 0, 265, 174);
    s.GrundRamme().SetBredde(0);
    s.GrundRamme().SetAfstandLodret(4);
    s.GrundRamme().SetAfstandVandret(2);
    s.FeltRamme().SetBredde(1);
    s.FeltRamme().SetAfstandLodret(2);
    s.FeltRamme().SetAfstandVandret(2);
    s.SkemaRamme().SetFeltBredde(74);
    s.SkemaRamme().SetRetning(TXRamme::TRetning::reBegge);
    s.SetAntalVandret(5);
    s.SetAntalLodret(7);
    s.SetAntalFelter(35);
    s.Repaint();
    ASSERT_EQ(s.devicePixelRatioF(), 2.0);
    EXPECT_EQ(s.Image().size(), QSize(530, 348));
    EXPECT_EQ(s.Image().devicePixelRatio(), 2.0);
    EXPECT_EQ(s.CompoRekt(), Rect(4, 2, 260, 171));
    EXPECT_EQ(s.FeltBredde(), 43);
    EXPECT_EQ(s.Felt(1).X1, 81);
}

TEST(Skala, DiePicturesHaveTheDeviceSize) {
    TKvint k;
    k.SetBounds(0, 0, 240, 80);
    k.Repaint();
    EXPECT_EQ(k.TernSide(), 33) << "the layout in logical pixels, as at scale 1";
    EXPECT_EQ(k.BitmapListe().Width(), 66);
    EXPECT_EQ(k.BitmapListe().Get(1).devicePixelRatio(), 2.0);
}
