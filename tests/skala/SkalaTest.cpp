// SPDX-License-Identifier: GPL-3.0-or-later
#include "Billeder.h"
#include "KvintCompo.h"
#include "Skema.h"
#include "Stile.h"
#include "controls/OevreSkema.h"

#include <gtest/gtest.h>

// At display scale 2 every drawn control keeps its logical geometry and draws twice as fine.
TEST(Skala, ADrawnControlPaintsAtTheScreensResolution) {
    // The main window's upper score section, laid out as at scale 1.
    TSkema s;
    OevreSkema(s);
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
    EXPECT_EQ(k.BitmapListe().Get(1).width(), 66);
    EXPECT_EQ(k.BitmapListe().Get(1).devicePixelRatio(), 2.0);
}

// A computer player's picture is drawn for the screen, kept so by the lists and drawn into a
// picture cell without being enlarged; the same picture for a file stays 70 x 100.
TEST(Skala, StockPicturesAreDrawnAtTheScreensResolution) {
    EXPECT_EQ(SkaermSkala(), 2.0);
    const QImage fil = CompBillede(3);
    EXPECT_EQ(fil.size(), QSize(70, 100));
    const QImage skaerm = CompBillede(3, SkaermSkala());
    EXPECT_EQ(skaerm.size(), QSize(140, 200));
    EXPECT_EQ(skaerm.devicePixelRatio(), 2.0);

    TImageList liste(70, 100);
    liste.Add(skaerm);
    liste.Set(1, fil);
    EXPECT_EQ(liste.Get(0).size(), QSize(140, 200)) << "kept at its resolution";
    EXPECT_EQ(liste.Get(1).size(), QSize(70, 100));

    // Drawn 1:1 into a canvas of the screen's resolution: the device pixels are the picture's.
    QImage flade(140, 200, QImage::Format_RGB32);
    flade.setDevicePixelRatio(2);
    TCanvas c(&flade);
    c.StretchDraw(Rect(0, 0, 70, 100), liste.Get(0));
    EXPECT_EQ(flade.pixel(71, 101), skaerm.pixel(71, 101));
    EXPECT_EQ(flade.pixel(33, 150), skaerm.pixel(33, 150));
}
