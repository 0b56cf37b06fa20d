// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestVindue.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The panel's game, to set a position up: the panel itself only reads it.
TKvintRec& Spil(TKvintSpil& s) {
    // Returns the record by reference, so a test's writes land in the same game record the panel
    // reads when it decides whether a click may hold a die.
    return s.Kvi;
}

// A person's turn after the first throw, shown in a window.
struct Panel {
    TTestVindue k;
    // Sets frame 2, spacing 8 and die frame 2, which match a new component's defaults, then a
    // person's turn after throw 1. It waits for the window to be exposed and repaints so the die
    // fields have coordinates before Midt is used.
    Panel() {
        k.Ramme().SetBredde(2);
        k.SetAfstand(8);
        k.RammeTern().SetBredde(2);
        Spil(k).SpilOn = true;
        Spil(k).KastNr = 1;
        Spil(k).Tur = 1;
        Spil(k).SpillerType[1] = Menneske;
        k.InitKast(1, 2, 3, 4, 5);
        k.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&k));
        k.Repaint();
    }
    // Centre of a die's inner area, averaging its X1, X2 and Y1, Y2 corners with integer division.
    QPoint Midt(int nr) const {
        const TTernFelt& t = k.TF(nr);
        return QPoint((t.X1 + t.X2) / 2, (t.Y1 + t.Y2) / 2);
    }
};

} // namespace

TEST(DicePanel, LayoutOfA240By80Panel) {
    TTestVindue k;
    k.Repaint();
    const TTernFelt& t = k.TF(1);
    // Worked layout: die 1's frame spans 11..48, which is 37 wide. Each next die starts 37 + 8
    // spacing = 45 further right, so die 2 starts at 56 and die 5 at 191. Inside the 2-wide frame,
    // X1 = 13, Y1 = 23 and the side is 37 - 2*2 = 33.
    EXPECT_EQ(t.TernRammeRekt, Rect(11, 21, 48, 58));
    EXPECT_EQ(k.TF(5).TernRammeRekt.Left, 11 + 4 * 45);
    EXPECT_EQ(t.X1, 13);
    EXPECT_EQ(t.Y1, 23);
    EXPECT_EQ(k.TernSide(), 33) << "the side of the die pictures after they are built";
    // Seven pictures: faces one to six, then the blank die read below as picture 7.
    EXPECT_EQ(k.BitmapListe().Count(), 7);
    EXPECT_EQ(k.BitmapListe().Width(), 33);
}

TEST(DicePanel, PlainColourFacesWithPips) {
    TTestVindue k;
    // With index -1 and no 3D depth, the test expects flat faces in exactly the two colours set,
    // checked pixel by pixel.
    k.SetTernIndex(-1);
    k.SetColorTern(Colors::clWhite);
    k.SetColorEye(Colors::clBlue);
    k.SetDim3Dybde(0);
    k.Repaint();
    const QImage en = k.BitmapListe().Get(1);
    const QImage seks = k.BitmapListe().Get(6);
    const QImage blank = k.BitmapListe().Get(7);
    ASSERT_FALSE(en.isNull());
    const int s = en.width();
    const QRgb blaa = QColor(Qt::blue).rgb(), hvid = QColor(Qt::white).rgb();
    EXPECT_EQ(en.pixel(s / 2, s / 2), blaa) << "one pip in the middle";
    EXPECT_EQ(en.pixel(s / 4, s / 4), hvid);
    EXPECT_EQ(seks.pixel(s / 2, s / 2), hvid) << "six has no middle pip";
    EXPECT_EQ(seks.pixel(s / 4 + 1, s / 2), blaa);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x)
            ASSERT_EQ(blank.pixel(x, y), hvid) << "the blank die is a plain square";
    // the faces are drawn into the dice
    k.Terning(3, 1);
    const TTernFelt& t = k.TF(3);
    EXPECT_EQ(k.Canvas().Pixel((t.TernRekt.Left + t.TernRekt.Right) / 2,
                               (t.TernRekt.Top + t.TernRekt.Bottom) / 2),
              Colors::clBlue);
}

TEST(DicePanel, ChangingColoursRebuildsOrRedraws) {
    TTestVindue k;
    k.Repaint();
    k.SetColorEye(Colors::clRed);
    // A new eye colour empties the picture list; it is filled again only by the next paint.
    EXPECT_EQ(k.BitmapListe().Count(), 0) << "rebuilt at the next paint";
    k.Repaint();
    EXPECT_EQ(k.BitmapListe().Count(), 7);
    k.SetColorSelect(Colors::clLime);
    EXPECT_EQ(k.BitmapListe().Count(), 7) << "only redrawn";
}

TEST(DicePanel, PressAndReleaseOnAndOffADie) {
    Panel p;
    QTest::mouseClick(&p.k, Qt::LeftButton, Qt::NoModifier, p.Midt(2));
    EXPECT_TRUE(p.k.TernSelected(2));
    // A press only marks the die as it would become. TernSelected changes on a release over the
    // same die; releasing over die 5 drops the pending mark and toggles nothing.
    QTest::mousePress(&p.k, Qt::LeftButton, Qt::NoModifier, p.Midt(4));
    EXPECT_TRUE(p.k.Selected(4)) << "shown as it would become";
    EXPECT_FALSE(p.k.TernSelected(4));
    QTest::mouseMove(&p.k, p.Midt(5));
    QTest::mouseRelease(&p.k, Qt::LeftButton, Qt::NoModifier, p.Midt(5));
    EXPECT_FALSE(p.k.TernSelected(4));
    EXPECT_FALSE(p.k.Selected(4));
    EXPECT_FALSE(p.k.TernSelected(5));
    QTest::mouseClick(&p.k, Qt::LeftButton, Qt::NoModifier, p.Midt(2));
    EXPECT_FALSE(p.k.TernSelected(2)) << "toggled once more";
}

TEST(DicePanel, NoHoldingOutsideAPersonsTurn) {
    Panel p;
    // Holding needs both a person's turn and at least one throw; either missing makes a click do
    // nothing.
    Spil(p.k).SpillerType[1] = CompSpiller;
    QTest::mouseClick(&p.k, Qt::LeftButton, Qt::NoModifier, p.Midt(1));
    EXPECT_FALSE(p.k.TernSelected(1));
    Spil(p.k).SpillerType[1] = Menneske;
    Spil(p.k).KastNr = 0;
    QTest::mouseClick(&p.k, Qt::LeftButton, Qt::NoModifier, p.Midt(1));
    EXPECT_FALSE(p.k.TernSelected(1));
}

TEST(DicePanel, HoverReportsTheDie) {
    Panel p;
    p.k.SetMusOver(true);
    std::vector<int> over;
    p.k.OnMusOver = [&](QObject*, std::int32_t nr) { over.push_back(nr); };
    QTest::mouseMove(&p.k, p.Midt(3));
    QTest::mouseMove(&p.k, p.Midt(3) + QPoint(1, 0));
    QTest::mouseMove(&p.k, QPoint(1, 1));
    // Only changes of the die under the mouse are reported: two moves inside die 3 give one 3, and
    // leaving all dice gives 0.
    EXPECT_EQ(over, (std::vector<int>{3, 0}));
}

TEST(DicePanel, FramesAndSpacingOfANewComponent) {
    TTestVindue k;
    EXPECT_EQ(k.Ramme().Bredde(), 2);
    EXPECT_EQ(k.Ramme().Art(), TRammeType::rtInd);
    EXPECT_EQ(k.RammeTern().Farve(), Colors::clOlive);
    EXPECT_EQ(k.Afstand(), 8);
    EXPECT_EQ(k.Dim3Dybde(), 2);
}

TEST(DicePanel, HeldFrameIsDrawnInTheSelectColour) {
    TTestVindue k;
    k.Repaint();
    const TTernFelt& f = k.TF(2);
    EXPECT_EQ(f.TernRammeRekt, Rect(56, 21, 93, 58)); // 240 x 80, frame 2, spacing 8
    k.SelectTerning(2);
    // One pixel right of the corner lies on the frame's top edge. A second SelectTerning releases
    // the die and returns the frame to olive, the die frame colour of a new component.
    EXPECT_EQ(k.Canvas().Pixel(f.TernRammeRekt.Left + 1, f.TernRammeRekt.Top),
              ColorToRGB(k.ColorSelect()));
    k.SelectTerning(2);
    EXPECT_EQ(k.Canvas().Pixel(f.TernRammeRekt.Left + 1, f.TernRammeRekt.Top),
              ColorToRGB(Colors::clOlive));
}

TEST(DicePanel, NothingIsDrawnDuringAutoPlay) {
    TTestVindue k;
    k.Repaint();
    const QImage before = k.Image().copy();
    // During auto-play, holding still changes the state TernSelected reads, but nothing is shown
    // held or drawn, so the image stays identical.
    k.AutoSpil = true;
    k.SelectTerning(1);
    k.KastTerninger();
    EXPECT_TRUE(k.TernSelected(1));
    EXPECT_FALSE(k.Selected(1));
    EXPECT_EQ(k.Image(), before);
}
