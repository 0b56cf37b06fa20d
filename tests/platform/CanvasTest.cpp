#include "Canvas.h"

#include <gtest/gtest.h>

namespace {

struct Surface {
    QImage image{20, 20, QImage::Format_RGB32};
    TCanvas can{&image};
    Surface() { image.fill(Qt::white); }
    bool Is(int x, int y, TColor c) const { return can.Pixel(x, y) == c; }
};

} // namespace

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
    s.can.FrameRect(Rect(0, 0, 4, 4));
    EXPECT_TRUE(s.Is(3, 3, Colors::clGreen));
    EXPECT_TRUE(s.Is(1, 1, Colors::clWhite));
    EXPECT_TRUE(s.Is(4, 0, Colors::clWhite));
}

TEST(Canvas, FocusRectDrawnTwiceDisappears) {
    Surface s;
    const QImage before = s.image.copy();
    s.can.DrawFocusRect(Rect(3, 3, 12, 9));
    EXPECT_NE(s.image, before);
    s.can.DrawFocusRect(Rect(3, 3, 12, 9));
    EXPECT_EQ(s.image, before);
}

TEST(Canvas, SystemColoursResolveThroughPalette) {
    EXPECT_FALSE(IsSystemColor(ColorToRGB(Colors::clBtnFace)));
    EXPECT_EQ(ColorToRGB(Colors::clYellow), 0x00FFFFu);
    EXPECT_EQ(ToQColor(Colors::clRed), QColor(255, 0, 0));
}
