// SPDX-License-Identifier: GPL-3.0-or-later
#include "KvintCompo.h"

#include <gtest/gtest.h>

// At display scale 1.5 a die's side of device pixels is no whole multiple of its logical side.
// A design covers every face whole: no face shows a strip of the plain colour beside it.
TEST(Skala15, EveryFaceOfADesignIsCoveredWhole) {
    TImageList design(96, 64);
    TKvint k;
    k.SetTernListe(&design);
    QImage gruen(96, 64, QImage::Format_RGB32);
    gruen.fill(QColor(0, 160, 0));
    design.Add(gruen);
    design.Add(gruen);
    k.SetColorTern(Colors::clRed);
    k.SetTernIndex(1);
    k.SetBounds(0, 0, 240, 80);
    k.Repaint();
    ASSERT_EQ(k.devicePixelRatioF(), 1.5);
    ASSERT_EQ(k.TernSide() % 2, 1) << "an odd side, whose 1.5 times is no whole number";
    const QRgb roed = QColor(Qt::red).rgb();
    for (int f = 1; f <= 6; ++f) {
        const QImage face = k.BitmapListe().Get(f);
        int plain = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x) plain += face.pixel(x, y) == roed ? 1 : 0;
        EXPECT_EQ(plain, 0) << "face " << f;
    }
}

// The five dice have one size in device pixels, and each picture touches the frame around it on
// every side: no line of the panel's background between them.
TEST(Skala15, DiceHaveOneSizeAndTouchTheirFrames) {
    TImageList design(96, 64);
    TKvint k;
    k.SetTernListe(&design);
    QImage gruen(96, 64, QImage::Format_RGB32);
    gruen.fill(QColor(0, 160, 0));
    design.Add(gruen);
    design.Add(gruen);
    k.SetTernIndex(1);
    k.SetDim3Dybde(0);
    k.SetColorEye(0x00A000); // pips in the design's colour: a face is one green square
    k.SetBounds(0, 0, 241, 80);
    k.Repaint();
    const QImage& b = k.Image();
    const QRgb baggrund = QColor(Qt::black).rgb(), farve = QColor(0, 160, 0).rgb();
    QList<QRect> terninger;
    for (int x = 0; x < b.width(); ++x) {
        const int y = b.height() / 2;
        if (b.pixel(x, y) != farve || (x > 0 && b.pixel(x - 1, y) == farve)) continue;
        int h = x;
        while (h < b.width() && b.pixel(h, y) == farve) ++h;
        int top = y, bund = y;
        while (top > 0 && b.pixel(x, top - 1) == farve) --top;
        while (bund + 1 < b.height() && b.pixel(x, bund + 1) == farve) ++bund;
        terninger << QRect(QPoint(x, top), QPoint(h - 1, bund));
    }
    ASSERT_EQ(terninger.size(), 5);
    for (const QRect& t : terninger) {
        EXPECT_EQ(t.size(), terninger[0].size()) << t.x();
        const int mx = t.center().x(), my = t.center().y();
        EXPECT_NE(b.pixel(t.left() - 1, my), baggrund) << "left of the die at " << t.x();
        EXPECT_NE(b.pixel(t.right() + 1, my), baggrund) << "right of the die at " << t.x();
        EXPECT_NE(b.pixel(mx, t.top() - 1), baggrund) << "above the die at " << t.x();
        EXPECT_NE(b.pixel(mx, t.bottom() + 1), baggrund) << "below the die at " << t.x();
    }
}
