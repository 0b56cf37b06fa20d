// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.h"

#include <QFontMetricsF>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// A 20 x 20 white RGB32 image with a canvas drawing onto it. Is reads a pixel back through the
// canvas and compares it with a colour.
struct Surface {
    QImage image{20, 20, QImage::Format_RGB32};
    TCanvas can{&image};
    Surface() { image.fill(Qt::white); }
    bool Is(int x, int y, TColor c) const { return can.Pixel(x, y) == c; }
};

} // namespace

// LineTo colours from the pen position up to, but not including, the end point: (2,5) to (8,5)
// covers columns 2..7. The pen then stays at (8,5), so the next line starts there and runs up
// through rows 5..2.
TEST(Canvas, LineLeavesOutItsEndPoint) {
    Surface s;
    s.can.Pen.Color = Colors::clRed;
    s.can.MoveTo(2, 5);
    s.can.LineTo(8, 5);
    EXPECT_TRUE(s.Is(2, 5, Colors::clRed));
    EXPECT_TRUE(s.Is(7, 5, Colors::clRed));
    EXPECT_TRUE(s.Is(8, 5, Colors::clWhite));
    EXPECT_EQ(s.can.PenX(), 8);
    s.can.LineTo(8, 1); // upwards
    EXPECT_TRUE(s.Is(8, 5, Colors::clRed));
    EXPECT_TRUE(s.Is(8, 2, Colors::clRed));
    EXPECT_TRUE(s.Is(8, 1, Colors::clWhite));
}

// FillRect(Rect(2, 2, 6, 5)) covers columns 2..5 and rows 2..4. Rectangle(10, 10, 15, 14) outlines
// columns 10..14 and rows 10..13 in the pen colour and fills the inside with the brush.
TEST(Canvas, RectanglesExcludeRightAndBottom) {
    Surface s;
    s.can.Brush.Color = Colors::clBlue;
    s.can.FillRect(Rect(2, 2, 6, 5));
    EXPECT_TRUE(s.Is(5, 4, Colors::clBlue));
    EXPECT_TRUE(s.Is(6, 4, Colors::clWhite));
    EXPECT_TRUE(s.Is(5, 5, Colors::clWhite));

    s.can.Pen.Color = Colors::clBlack;
    s.can.Brush.Color = Colors::clYellow;
    s.can.Rectangle(10, 10, 15, 14);
    EXPECT_TRUE(s.Is(10, 10, Colors::clBlack));
    EXPECT_TRUE(s.Is(14, 13, Colors::clBlack)); // corner inside the excluded edges
    EXPECT_TRUE(s.Is(12, 12, Colors::clYellow));
    EXPECT_TRUE(s.Is(15, 13, Colors::clWhite));

    s.can.Brush.Color = Colors::clGreen;
    // FrameRect draws a one-pixel border in the brush colour and leaves the inside untouched.
    s.can.FrameRect(Rect(0, 0, 4, 4));
    EXPECT_TRUE(s.Is(3, 3, Colors::clGreen));
    EXPECT_TRUE(s.Is(1, 1, Colors::clWhite));
    EXPECT_TRUE(s.Is(4, 0, Colors::clWhite));
}

// Drawing the focus rectangle a second time restores the image bit for bit, so it can be erased by
// drawing it again.
TEST(Canvas, FocusRectDrawnTwiceDisappears) {
    Surface s;
    const QImage before = s.image.copy();
    s.can.DrawFocusRect(Rect(3, 3, 12, 9));
    EXPECT_NE(s.image, before);
    s.can.DrawFocusRect(Rect(3, 3, 12, 9));
    EXPECT_EQ(s.image, before);
}

// A system colour such as clBtnFace resolves to a plain RGB value that no longer counts as a
// system colour. The yellow value 0x00FFFF, full red and green with zero blue, puts red in the low
// byte.
TEST(Canvas, SystemColoursResolveThroughPalette) {
    EXPECT_FALSE(IsSystemColor(ColorToRGB(Colors::clBtnFace)));
    EXPECT_EQ(ColorToRGB(Colors::clYellow), 0x00FFFFu);
    EXPECT_EQ(ToQColor(Colors::clRed), QColor(255, 0, 0));
}

namespace {

// A surface of 20 x 20 logical pixels at a device pixel ratio.
struct Skaleret {
    QImage image;
    TCanvas can;
    // The image is ceil(20 * ratio) device pixels on a side, for example 30 at 1.5. With the ratio
    // set, the canvas works in logical pixels.
    explicit Skaleret(qreal forhold)
        : image(static_cast<int>(std::ceil(20 * forhold)),
                static_cast<int>(std::ceil(20 * forhold)), QImage::Format_RGB32),
          can(&image) {
        image.setDevicePixelRatio(forhold);
        image.fill(Qt::white);
    }
    // Enhed reads a device pixel straight from the image, bypassing the canvas's logical mapping.
    TColor Enhed(int x, int y) const { return FromQColor(QColor(image.pixel(x, y))); }
};

} // namespace

// At ratio 2, logical column c covers device columns 2c and 2c+1. The left edge, logical 2, is
// therefore device 4 and 5, and device 3 (logical 1) stays white.
TEST(Canvas, AtRatioTwoAFrameRingIsTwoWholeDevicePixels) {
    Skaleret s(2);
    s.can.Brush.Color = Colors::clRed;
    s.can.FrameRect(Rect(2, 3, 10, 9)); // logical columns 2..9, rows 3..8
    EXPECT_EQ(s.Enhed(4, 6), Colors::clRed);
    EXPECT_EQ(s.Enhed(5, 6), Colors::clRed);
    EXPECT_EQ(s.Enhed(3, 6), Colors::clWhite);
    EXPECT_EQ(s.Enhed(6, 8), Colors::clWhite) << "inside the ring";
    EXPECT_EQ(s.Enhed(19, 6), Colors::clRed) << "the right column, logical 9";
    EXPECT_EQ(s.Enhed(20, 6), Colors::clWhite);
    EXPECT_EQ(s.Enhed(10, 17), Colors::clRed) << "the bottom row, logical 8";
    EXPECT_EQ(s.can.Pixel(9, 8), Colors::clRed) << "read back in logical pixels";
}

// Each Rect(i, i, 12 - i, 12 - i) lies one logical pixel inside the previous one, so the three
// rings sit side by side from the left edge inwards.
TEST(Canvas, AtRatioOneAndAHalfRingsLieSideBySide) {
    Skaleret s(1.5);
    const TColor farve[] = {Colors::clRed, Colors::clLime, Colors::clBlue};
    for (int i = 0; i < 3; ++i) {
        s.can.Brush.Color = farve[i];
        s.can.FrameRect(Rect(i, i, 12 - i, 12 - i));
    }
    // Logical pixels 0, 1, 2 become device pixels [0,1), [1,3), [3,4): whole, no gap, no overlap.
    const int y = 9;
    EXPECT_EQ(s.Enhed(0, y), farve[0]);
    EXPECT_EQ(s.Enhed(1, y), farve[1]);
    EXPECT_EQ(s.Enhed(2, y), farve[1]);
    EXPECT_EQ(s.Enhed(3, y), farve[2]);
    EXPECT_EQ(s.Enhed(4, y), Colors::clWhite);
}

// Text drawn at ratio 2 has glyph edges on odd device columns; the ratio-1 text enlarged twice
// has them on even columns only.
TEST(Canvas, TextIsDrawnAtDeviceResolution) {
    // The lambda counts the distinct odd device columns where darkness (gray below 128) differs
    // from the column to the left.
    const auto kanter = [](const QImage& b) {
        std::set<int> ulige;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 1; x < b.width(); ++x) {
                const bool moerk = qGray(b.pixel(x, y)) < 128,
                           foer = qGray(b.pixel(x - 1, y)) < 128;
                if (moerk != foer && x % 2 == 1) ulige.insert(x);
            }
        return ulige.size();
    };
    Skaleret fin(2);
    QImage enkel(20, 20, QImage::Format_RGB32);
    enkel.fill(Qt::white);
    TCanvas grov(&enkel);
    // Both canvases get the same font and text. The clear brush leaves the background white, so
    // only the glyphs change pixels.
    for (TCanvas* c : {&fin.can, &grov}) {
        c->Brush.Style = TBrushStyle::bsClear;
        c->Font.Font = QFont(QStringLiteral("Liberation Sans"));
        c->Font.Font.setPixelSize(13);
        c->Font.Color = Colors::clBlack;
        c->TextOut(1, 2, QStringLiteral("Mw"));
    }
    // Scaling to 40 x 40 doubles every pixel, since the default transformation is
    // nearest-neighbour. Every edge of the ratio-1 text therefore falls on an even column and none
    // is counted.
    EXPECT_EQ(kanter(enkel.scaled(40, 40)), 0u);
    EXPECT_GT(kanter(fin.image), 2u);
}

// Text is smoothed at every ratio, and each glyph sits where the font's own (unhinted) advance
// puts it: a row of the same letter keeps one spacing, so no pair runs together or gaps apart.
TEST(Canvas, TextIsSmoothedAndEvenlySpacedAtRatioOne) {
    // There are 22 'l' strokes separated by spaces, so each stroke should form its own run of
    // inked columns.
    const QString raekke = QStringLiteral("l l l l l l l l l l l l l l l l l l l l l l");
    QImage billede(160, 20, QImage::Format_RGB32);
    billede.fill(Qt::white);
    TCanvas can(&billede);
    can.Brush.Style = TBrushStyle::bsClear;
    can.Font.Font = QFont(QStringLiteral("Liberation Sans"));
    can.Font.Font.setPixelSize(13);
    can.Font.Color = Colors::clBlack;
    can.TextOut(0, 2, raekke);

    std::set<QRgb> farver;
    // blaek sums each column's darkness (255 minus gray), which is zero where the column is all
    // paper.
    std::vector<double> blaek(billede.width(), 0.0);
    for (int y = 0; y < billede.height(); ++y)
        for (int x = 0; x < billede.width(); ++x) {
            farver.insert(billede.pixel(x, y));
            blaek[x] += 255 - qGray(billede.pixel(x, y));
        }
    // More than six distinct colours means antialiased shades between black and white.
    EXPECT_GT(farver.size(), 6u) << "shades between ink and paper";

    // The ink's centre of each stroke, from the column darkness.
    std::vector<double> midter;
    // Each run of inked columns becomes one stroke whose centre is the darkness-weighted mean
    // column. For example, columns 10 and 11 with darkness 100 and 300 give (1000 + 3300) / 400 =
    // 10.75.
    for (int x = 0; x < billede.width();) {
        if (blaek[x] == 0) {
            ++x;
            continue;
        }
        double sum = 0, vaegt = 0;
        for (; x < billede.width() && blaek[x] > 0; ++x) {
            sum += x * blaek[x];
            vaegt += blaek[x];
        }
        midter.push_back(sum / vaegt);
    }
    // One centre per 'l' proves that no two strokes merged and that no stroke was split.
    ASSERT_EQ(midter.size(), static_cast<size_t>(raekke.count(u'l')));
    // The expected spacing comes from an unhinted copy of the font, because its advances are what
    // the glyphs must follow.
    QFont ufaestnet = can.Font.Font;
    ufaestnet.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF maal(ufaestnet);
    // The mean spacing is taken over the 21 gaps from the first centre to the last. It must match
    // the advance of "l " within 0.05 px, and each centre must lie within 0.3 px of an even line.
    const double fremskridt = (midter.back() - midter.front()) / (midter.size() - 1);
    EXPECT_NEAR(fremskridt, maal.horizontalAdvance(QStringLiteral("l ")), 0.05);
    for (size_t i = 0; i < midter.size(); ++i)
        EXPECT_NEAR(midter[i], midter.front() + i * fremskridt, 0.3) << i;
    // TextWidth must equal the unhinted advance of the whole string, rounded.
    EXPECT_EQ(can.TextWidth(raekke), qRound(maal.horizontalAdvance(raekke)));
}
