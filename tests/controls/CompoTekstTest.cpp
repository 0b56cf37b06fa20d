// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompoTekst.h"
#include "Skema.h"
#include "Stile.h"
#include "Tegning.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// A 13-pixel black font shared by most tests, so their expected drawings agree.
const TCanvasFont kFont = PixelFont(13, Colors::clBlack);

// Left-aligned, with the same font in all three states, so what is drawn does not depend on which
// state font is picked.
TCompoTekst Venstre() {
    TCompoTekst s;
    s.SetAlignVandret(TAlignVandret::tvVenstre);
    s.SetFontAktiv(kFont);
    s.SetFontOver(kFont);
    s.SetFontInAktiv(kFont);
    return s;
}

} // namespace

TEST(CompoTekst, EmptyTextDrawsNothing) {
    TTegning t;
    TCompoTekst s;
    t.can.Brush.Color = Colors::clRed;
    // An empty string drawn with a red brush: nothing may appear, and the brush must be left as it
    // was.
    s.SkrivTekst(t.can, Rect(0, 0, 200, 60), kFont, QString(), 0);
    EXPECT_FALSE(t.Blaek());
    EXPECT_EQ(t.can.Brush.Color, Colors::clRed);
}

TEST(CompoTekst, TooLowCellShowsNoText) {
    TTegning t;
    TCompoTekst s = Venstre();
    // Boundary case: a cell one pixel lower than the font's line height shows nothing, while one
    // of exactly that height shows the text.
    const int h = QFontMetrics(kFont.Font).height();
    s.SkrivTekst(t.can, Rect(0, 0, 200, h - 1), kFont, QStringLiteral("Femmere"), 0);
    EXPECT_FALSE(t.Blaek());
    s.SkrivTekst(t.can, Rect(0, 0, 200, h), kFont, QStringLiteral("Femmere"), 0);
    EXPECT_TRUE(t.Blaek());
}

TEST(CompoTekst, TooWideTextIsCutToTheLongestFittingPrefix) {
    const QFontMetrics fm(kFont.Font);
    const QString tekst = QStringLiteral("Femmere");
    // The width is 20 pixels short of the whole word. The prefix grows one character at a time
    // while the summed advances stay within that width. The asserts make sure the cut is real and
    // still leaves something.
    const int fv = fm.horizontalAdvance(tekst) - 20;
    QString prefix;
    for (const QChar ch : tekst) {
        if (fm.horizontalAdvance(prefix) + fm.horizontalAdvance(ch) > fv) break;
        prefix += ch;
    }
    ASSERT_LT(prefix.size(), tekst.size());
    ASSERT_FALSE(prefix.isEmpty());

    TTegning kort;
    TCompoTekst s = Venstre();
    s.SetAlignLodret(TAlignLodret::tlOppe);
    s.SkrivTekst(kort.can, Rect(0, 0, fv, 40), kFont, tekst, 0);
    // The expected picture is just the prefix, drawn at the top-left with a clear brush. Comparing
    // whole images rules out an ellipsis or any other mark.
    TTegning forventet;
    forventet.can.Font = kFont;
    forventet.can.Brush.Style = TBrushStyle::bsClear;
    forventet.can.TextOut(0, 0, prefix);
    EXPECT_EQ(kort.image, forventet.image)
        << "drawn: the prefix " << prefix.toStdString() << ", no ellipsis";
}

TEST(CompoTekst, RightAlignedWhileHojreStillet) {
    TCompoTekst s = Venstre();
    // Right alignment goes on while the stored horizontal alignment stays tvVenstre. In the cell
    // from 10 to 150 the ink must start past 100 and end by 150; switched off, it starts before
    // 20.
    s.SetHojreStillet(true);
    TTegning hojre;
    s.SkrivTekst(hojre.can, Rect(10, 0, 150, 40), kFont, QStringLiteral("123"), 0);
    const auto b = hojre.Blaek();
    ASSERT_TRUE(b);
    EXPECT_GT(b->Left, 100);
    EXPECT_LE(b->Right, 150);
    EXPECT_EQ(s.AlignVandret(), TAlignVandret::tvVenstre);
    s.SetHojreStillet(false);
    TTegning venstre;
    s.SkrivTekst(venstre.can, Rect(10, 0, 150, 40), kFont, QStringLiteral("123"), 0);
    EXPECT_LT(venstre.Blaek()->Left, 20);
}

TEST(CompoTekst, ActiveCellsShiftTheirText) {
    TCompoTekst s;
    // The score-sheet style: state 1 must move the same text one pixel right and one down, at an
    // unchanged width.
    SaetSkemaTekst(s);
    const TCanvasFont font = PixelFont(13);
    TTegning normal, aktiv;
    s.SkrivTekst(normal.can, Rect(0, 0, 120, 30), font, QStringLiteral("Enere"), 0);
    s.SkrivTekst(aktiv.can, Rect(0, 0, 120, 30), font, QStringLiteral("Enere"), 1);
    const auto a = normal.Blaek(), b = aktiv.Blaek();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->Left, a->Left + 1);
    EXPECT_EQ(b->Top, a->Top + 1);
    EXPECT_EQ(b->Width(), a->Width());
}

TEST(CompoTekst, SunkenTextIsAShadowThenTheFace) {
    TCompoTekst s;
    // Sunken style in state 1: the black shadow must end one pixel right of and one below the
    // yellow face, although the font passed in is sky blue.
    SaetNytTekst(s);
    TTegning t(100, 50);
    s.SkrivTekst(t.can, Rect(0, 0, 100, 50), PixelFont(21, Colors::clSkyBlue, true),
                 QStringLiteral("S"), 1);
    // Smoothed glyphs: each measured by the pixels its colour covers at least half.
    const auto skygge = t.Daekket(Colors::clBlack);
    const auto flade = t.Daekket(Colors::clYellow);
    ASSERT_TRUE(skygge && flade);
    EXPECT_EQ(skygge->Right, flade->Right + 1);
    EXPECT_EQ(skygge->Bottom, flade->Bottom + 1);
}

TEST(CompoTekst, ShortcutLetterIsUnderlinedAndItsAmpersandHidden) {
    TCompoTekst s = Venstre();
    s.SetGenkey(true);
    s.SetAlignLodret(TAlignLodret::tlOppe);
    TTegning med, uden;
    s.SkrivTekst(med.can, Rect(0, 0, 200, 40), kFont, QStringLiteral("&Gem"), 0);
    uden.can.Font = kFont;
    uden.can.Brush.Style = TBrushStyle::bsClear;
    // The reference is plain "Gem" at the same origin, to compare the shortcut drawing against.
    uden.can.TextOut(0, 0, QStringLiteral("Gem"));
    const auto a = med.Blaek(), b = uden.Blaek();
    ASSERT_TRUE(a && b);
    EXPECT_GT(a->Left, b->Left) << "starts half an & to the right";
    EXPECT_GT(a->Bottom, b->Bottom) << "the underline lies below the letters";
}

TEST(CompoTekst, WrappingAWideCharacterStopsAtTheBottom) {
    TCompoTekst s = Venstre();
    s.SetOpdelTekst(true);
    s.SetLinieAfstand(-50); // a spacing that would never move down
    TTegning t(50, 60);
    // A 3-pixel-wide cell cannot hold even one W, so the call must return with nothing drawn.
    s.SkrivTekst(t.can, Rect(0, 0, 3, 60), kFont, QStringLiteral("WWW WWW"), 0);
    EXPECT_FALSE(t.Blaek()) << "nothing fits, and it returned";
    s.SetLinieAfstand(0);
    TTegning to(200, 80);
    // With normal spacing, a 60-pixel cell wraps the phrase onto several lines, all within its
    // width.
    s.SkrivTekst(to.can, Rect(0, 0, 60, 80), kFont, QStringLiteral("Fuldt Hus og Kvint"), 0);
    const auto b = to.Blaek();
    ASSERT_TRUE(b);
    EXPECT_LE(b->Right, 60);
    EXPECT_GT(b->Height(), QFontMetrics(kFont.Font).height()) << "more than one line";
}

TEST(CompoTekst, VerticalTextHidesTheAmpersandWithoutGenkey) {
    TCompoTekst s = Venstre();
    s.SetLodretTekst(true);
    s.SetAlignLodret(TAlignLodret::tlOppe);
    // Genkey is off here, yet vertical text must still drop the & and underline the J.
    ASSERT_FALSE(s.Genkey());
    TTegning med(60, 120), uden(60, 120);
    s.SkrivTekst(med.can, Rect(0, 0, 40, 120), kFont, QStringLiteral("&Ja"), 0);
    s.SkrivTekst(uden.can, Rect(0, 0, 40, 120), kFont, QStringLiteral("Ja"), 0);
    const auto a = med.Blaek(), b = uden.Blaek();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Bottom, b->Bottom) << "no & drawn in a line of its own";
    EXPECT_NE(med.image, uden.image) << "the J underlined";
}

TEST(CompoTekst, EveryGridSharingAStyleRepaintsOnAChange) {
    TCompoTekst stil = Venstre();
    TXTekst a, b;
    for (TXTekst* g : {&a, &b}) {
        g->SetBounds(0, 0, 120, 30);
        g->SetAutoDim(true);
        g->SkemaRamme().SetRetning(TXRamme::TRetning::reIngen);
        g->SetAntalVandret(1);
        g->SetAntalLodret(1);
        g->SetAntalFelter(1);
        g->SetFont(kFont);
        // Both grids bind the same style and are painted once, to have a picture from before the
        // change.
        g->SetCompoTekst(&stil);
        g->TekstFelt(0, QStringLiteral("Kvint"));
        g->Repaint();
    }
    {
        // A grid that goes first is no longer told.
        TXTekst kort;
        // Bound and destroyed within this scope, before the style changes; the change must still
        // reach a and b.
        kort.SetCompoTekst(&stil);
    }
    // Copied so that the comparison below still holds the pictures from before the change.
    const QImage foerA = a.Image().copy(), foerB = b.Image().copy();
    stil.SetAlignVandret(TAlignVandret::tvHojre);
    // grab paints each widget again, so its image shows the new right alignment.
    a.grab();
    b.grab();
    EXPECT_NE(a.Image(), foerA) << "the first grid bound";
    EXPECT_NE(b.Image(), foerB) << "the last grid bound";
}
