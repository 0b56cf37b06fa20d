// SPDX-License-Identifier: GPL-3.0-or-later
#include "BitmapListe.h"
#include "Knabber.h"
#include "Skema.h"
#include "SpilPic.h"
#include "Stile.h"
#include "Tegning.h"
#include "ValgPic.h"
#include "controls/OevreSkema.h"

#include <gtest/gtest.h>

namespace {

// The main window's dice-pick strip.
void Strimmel(TKnabber& k) {
    // A 301 by 32 strip with no outer frame border and 2 pixels of spacing around it, holding ten
    // cells in one row with 1-pixel cell frames.
    k.SetBounds(0, 0, 301, 32);
    k.GrundRamme().SetBredde(0);
    k.GrundRamme().SetAfstandVandret(2);
    k.GrundRamme().SetAfstandLodret(2);
    k.SetAntalVandret(10);
    k.SetAntalLodret(1);
    k.SetAntalFelter(10);
    k.FeltRamme().SetAfstandLodret(2);
    k.FeltRamme().SetAfstandVandret(0);
    k.FeltRamme().SetBredde(1);
}

} // namespace

TEST(Gitter, DicePickStripLayout) {
    TKnabber k;
    Strimmel(k);
    k.Repaint();
    // Worked through: spacing 2 gives CompoRekt (2,2,298,29), so cells are 27 high. Their width
    // also comes to 27, and a cell starts every 29 pixels from x=6, which is the 27 plus a 2-pixel
    // gap.
    EXPECT_EQ(k.CompoRekt(), Rect(2, 2, 298, 29));
    EXPECT_EQ(k.FeltBredde(), 27);
    EXPECT_EQ(k.FeltHojde(), 27);
    for (int i = 0; i < 10; ++i) {
        const TFelt& f = k.Felt(i);
        EXPECT_EQ(f.X1, 6 + 29 * i);
        EXPECT_EQ(f.X2 - f.X1, 27);
        EXPECT_EQ(f.Y1, 2);
        EXPECT_EQ(f.Y2, 29);
        // The inner rectangle is the cell less its 1-pixel frame on every side.
        EXPECT_EQ(f.IR, Rect(f.X1 + 1, 3, f.X2 - 1, 28));
    }
    // The tenth cell starts at 6+29*9=267 and ends at 294, inside the right edge at 298.
    EXPECT_EQ(k.Felt(9).X1, 267);
}

TEST(Gitter, CellsOfAFramedGrid) {
    TKnabber k;
    k.SetBounds(0, 0, 307, 60);
    k.GrundRamme().SetBredde(2);
    k.GrundRamme().SetAfstandLodret(6);
    k.SetAntalVandret(4);
    k.SetAntalFelter(4);
    k.FeltRamme().SetAfstandLodret(6);
    k.Repaint();
    // Cells 68 wide start every 74 pixels from x=8. The step is the width plus the 6-pixel gap,
    // and 8 is the 2-pixel frame plus 6 of spacing.
    EXPECT_EQ(k.FeltBredde(), 68);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(k.Felt(i).X1, 8 + 74 * i);
}

TEST(Gitter, CountsAndNumbering) {
    TKnabber k;
    k.SetBounds(0, 0, 300, 100);
    k.SetAntalVandret(5);
    k.SetAntalLodret(2);
    k.SetAntalFelter(12);
    k.Repaint();
    // Asking for 12 cells in a 5 by 2 grid gives 10, because the count is capped at columns times
    // rows.
    EXPECT_EQ(k.AntalFelter(), 10);

    TKnabber n;
    n.SetBounds(0, 0, 300, 100);
    n.SetAntalVandret(3);
    n.SetAntalLodret(2);
    n.SetAntalFelter(6);
    // With vertical numbering, cell 1 lies below cell 0 and cell 2 heads the next column.
    n.SetNumLodret(true);
    n.Repaint();
    EXPECT_EQ(n.Felt(1).X1, n.Felt(0).X1);
    EXPECT_GT(n.Felt(1).Y1, n.Felt(0).Y1);
    EXPECT_EQ(n.Felt(2).Y1, n.Felt(0).Y1);
    EXPECT_GT(n.Felt(2).X1, n.Felt(0).X1);

    TKnabber tom;
    tom.SetAntalFelter(0);
    tom.Repaint();
    // A grid with no cells reports no layout done, even after a repaint.
    EXPECT_FALSE(tom.ErLagtUd());
}

TEST(Gitter, FrameWidthChangeMovesTheInnerRectangles) {
    TKnabber k;
    Strimmel(k);
    k.Repaint();
    k.FeltRamme().SetBredde(3);
    k.Repaint();
    // With a 3-pixel cell frame, cell 0 keeps its place (x 6 to 33, y 2 to 29) and its inner
    // rectangle shrinks by 3 on every side, giving (9,5,30,26).
    EXPECT_EQ(k.Felt(0).IR, Rect(9, 5, 30, 26));
}

TEST(Gitter, ScrollingIsClamped) {
    TValgPic v;
    v.SetAntalVandret(4);
    v.SetAntalFelter(4);
    v.SetAntalIalt(12);
    v.SetStartNr(10);
    // With 12 pictures and 4 shown, the largest start is 12-4=8; a negative start is raised to 0.
    EXPECT_EQ(v.StartNr(), 8);
    v.SetStartNr(-3);
    EXPECT_EQ(v.StartNr(), 0);
}

TEST(Gitter, EnabledAllRestoresTheActiveCell) {
    TValgPic v;
    v.SetBounds(0, 0, 300, 129);
    v.SetAntalVandret(3);
    v.SetAntalFelter(3);
    v.Repaint();
    v.AktivFelt(1, true);
    // Disabling makes each cell inactive and drops the active number to -1. Enabling again must
    // bring cell 1 back as active, so the choice survives the round trip.
    v.EnabledAll(false);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(v.Tilstand(i), Sit::Inaktiv);
    EXPECT_EQ(v.GetAktivNr(), -1);
    v.EnabledAll(true);
    EXPECT_EQ(v.Tilstand(0), Sit::Normal);
    EXPECT_EQ(v.Tilstand(1), Sit::Aktiv);
    EXPECT_EQ(v.Tilstand(2), Sit::Normal);
    EXPECT_EQ(v.GetAktivNr(), 1);
}

TEST(Gitter, UpperScoreSection) {
    TSkema s;
    // The score 12 goes into cell 6, which is the second column of the second row.
    OevreSkema(s);
    TCompoTekst stil;
    SaetSkemaTekst(stil);
    s.SetCompoTekst(&stil);
    s.SetDisplay(true);
    s.SetFont(PixelFont(13, Colors::clMaroon));
    s.TekstFelt(6, QStringLiteral("12"));
    s.Repaint();
    // The first column is 74 wide (5 to 79) and the other four are 43 wide with 2-pixel gaps. Rows
    // are 22 high and start every 24 pixels from y=3, seven rows in all.
    EXPECT_EQ(s.CompoRekt(), Rect(4, 2, 260, 171));
    EXPECT_EQ(s.FeltBredde(), 43);
    EXPECT_EQ(s.FeltHojde(), 22);
    const int x[][2] = {{5, 79}, {81, 124}, {126, 169}, {171, 214}, {216, 259}};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(s.Felt(c).X1, x[c][0]);
        EXPECT_EQ(s.Felt(c).X2, x[c][1]);
    }
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(s.Felt(5 * r).Y1, 3 + 24 * r);
        EXPECT_EQ(s.Felt(5 * r).Y2 - s.Felt(5 * r).Y1, 22);
    }
    // Only first-column cells below the top row answer clicks, and cells of the first column or
    // the first row are marked SkemaFelt.
    for (int i = 0; i < 35; ++i) {
        const bool klik = i % 5 == 0 && i != 0;
        EXPECT_EQ(!s.Felt(i).NoRespons, klik) << i;
        EXPECT_EQ(s.Felt(i).SkemaFelt, i % 5 == 0 || i < 5) << i;
    }
    // the score is drawn to the right of its cell in the maroon body font (smoothed: measured
    // by the pixels the maroon covers at least half, against the cell's own colour)
    const TXFelt& f = s.Felt(6);
    // The cell's own colour is read at its inner top-left corner, so that ink can be told from
    // paper.
    const TColor papir = s.Canvas().Pixel(f.IR.Left, f.IR.Top);
    ASSERT_NE(papir, Colors::clMaroon);
    const auto blaek = TTegning::Daekning(s.Image(), Colors::clMaroon, papir, f.IR);
    ASSERT_TRUE(blaek);
    // The ink must end within the last dozen pixels of the inner rectangle and start in its right
    // half.
    EXPECT_GT(blaek->Right - 1, f.IR.Right - 12);
    EXPECT_GE(blaek->Left, f.IR.Left + f.IR.Width() / 2) << "right-aligned";
}

TEST(Gitter, TextsAndHeaderWidths) {
    TSkema s;
    s.SetAntalVandret(3);
    s.SetAntalLodret(4);
    s.SetAntalFelter(12);
    QStringList otte;
    for (int i = 0; i < 8; ++i) otte << QString::number(i);
    // Eight texts, then one set at index 10: the list grows to 11, and the new slots 8 and 9 stay
    // empty.
    s.SetTekstListe(otte);
    s.TekstFelt(10, QStringLiteral("ti"));
    EXPECT_EQ(s.TekstListe().size(), 11);
    EXPECT_TRUE(s.TekstListe().at(8).isEmpty());
    EXPECT_TRUE(s.TekstListe().at(9).isEmpty());
    // A header width is reserved while the sheet frame has a direction; with reIngen it is 0. An
    // unconfigured sheet has text height 0.
    EXPECT_GT(s.SkemaTekstBredde(), 0);
    s.SkemaRamme().SetRetning(TXRamme::TRetning::reIngen);
    EXPECT_EQ(s.SkemaTekstBredde(), 0);
    TSkema tom;
    EXPECT_EQ(tom.TekstHojde(), 0);
}

TEST(Gitter, PictureIndexesAndFitting) {
    // Four 70 by 100 pictures in shades from black to red, none of them white.
    TImageList liste(70, 100);
    for (int i = 0; i < 4; ++i) {
        QImage img(70, 100, QImage::Format_RGB32);
        img.fill(QColor(40 * i, 0, 0));
        liste.Add(img);
    }
    TFeltBit fb;
    fb.SetBitmapListe(&liste);
    fb.Antal = 4;
    QImage flade(100, 120, QImage::Format_RGB32);
    TCanvas can(&flade);
    // With the default bit type nothing is drawn, and the call reports false.
    EXPECT_FALSE(fb.PutBitmapListe(0, can, Rect(0, 0, 68, 93), 0)) << "btIngen";
    fb.SetBitType(TBitType::btUnikSimpel);
    // btUnikSimpel maps picture number nr straight to list index nr, and number 4 lies past the
    // four pictures.
    for (int nr = 0; nr < 4; ++nr) EXPECT_EQ(fb.BilledIndex(nr, 0), nr);
    EXPECT_FALSE(fb.PutBitmapListe(4, can, Rect(0, 0, 68, 93), 0)) << "beyond the list";

    flade.fill(Qt::white);
    fb.SetFeltDim(true);
    // Fitting scales 70 by 100 into the 68 by 93 cell, keeping the ratio. The height of 93 sets
    // the scale, and 70*93/100=65.1 gives 65 columns, 0 to 64.
    fb.SetScale(true);
    ASSERT_TRUE(fb.PutBitmapListe(1, can, Rect(0, 0, 68, 93), 0));
    auto farvet = [&](int x, int y) { return can.Pixel(x, y) != Colors::clWhite; };
    EXPECT_TRUE(farvet(64, 92));
    EXPECT_FALSE(farvet(65, 50)) << "65 wide";
    EXPECT_FALSE(farvet(30, 93)) << "93 high";
    flade.fill(Qt::white);
    // Centred, the 3 spare columns leave 1 on the left, so the picture covers columns 1 to 65.
    fb.SetCentrer(true);
    fb.PutBitmapListe(1, can, Rect(0, 0, 68, 93), 0);
    EXPECT_FALSE(farvet(0, 50));
    EXPECT_TRUE(farvet(1, 50));
    EXPECT_TRUE(farvet(65, 50));
    // smaller than the cell: kept at its size
    fb.SetCentrer(false);
    flade.fill(Qt::white);
    fb.PutBitmapListe(1, can, Rect(0, 0, 100, 120), 0);
    // Column 69 and row 99 are the last ones inside the 70 by 100 picture.
    EXPECT_TRUE(farvet(69, 99));
    EXPECT_FALSE(farvet(70, 50));
}

TEST(Gitter, PicturePanelMarksTheParticipantInTurn) {
    TSpilPic p;
    p.SetBounds(0, 0, 300, 129);
    p.SetAntalVandret(3);
    p.SetAntalFelter(3);
    p.FeltRamme().SetBredde(2);
    p.FeltRamme().SetDybde(2);
    p.FeltRamme().SetArt(TRammeType::rtInd);
    p.FeltRamme().SetFarve(Colors::clMaroon);
    p.FeltRamme().SetAktivFarve(Colors::clYellow);
    p.FeltRamme().SetFarveFelt(false);
    p.SetBrugAktivFarve(true);
    // Sunken maroon cell frames, with yellow for the cell in turn. The probe reads the top edge
    // three pixels in from the cell's left.
    p.Repaint();
    auto top = [&](int i) { return p.Canvas().Pixel(p.Felt(i).X1 + 3, p.Felt(i).Y1); };
    const TColor skygge = ColorToRGB(Colors::clBtnShadow);
    p.AktivtFelt(0);
    EXPECT_EQ(top(0), Colors::clYellow);
    p.AktivtFelt(2);
    EXPECT_EQ(top(0), skygge) << "back to the sunken bevel";
    EXPECT_EQ(top(2), Colors::clYellow);
    p.FjernAktiv();
    // FjernAktiv also returns the last marked cell to the sunken bevel.
    EXPECT_EQ(top(2), skygge);

    TBitmapListe liste;
    liste.SetSize(10, 10);
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::red);
    liste.Add(img);
    // Hent counts from 1: with one picture added, only Hent(1) gives it, while 0 and 2 give null.
    EXPECT_EQ(liste.Hent(0), nullptr);
    EXPECT_EQ(liste.Hent(2), nullptr);
    ASSERT_NE(liste.Hent(1), nullptr);
    EXPECT_EQ(liste.Hent(1)->Width(), 10);
}

namespace {
// Makes Tik reachable from the test, so frames can be stepped without waiting for the 1-second
// timer.
struct AniStrimmel : TKnabber {
    using TKnabber::Tik;
};
} // namespace

TEST(Gitter, AnimationStepsThroughItsFrames) {
    AniStrimmel k;
    k.SetBounds(0, 0, 200, 40);
    k.SetAntalVandret(2);
    k.SetAntalFelter(2);
    TImageList liste(10, 10);
    for (int i = 0; i < 3; ++i) {
        QImage img(10, 10, QImage::Format_RGB32);
        img.fill(QColor(0, 0, 80 * i));
        liste.Add(img);
    }
    k.FeltBitmap().SetBitmapListe(&liste);
    k.FeltBitmap().SetBitType(TBitType::btSimpel);
    // Three frames per round, matching the three pictures in the list.
    k.TimerSekvenser = 3;
    QTimer timer;
    timer.setInterval(1000);
    k.SetTimer(&timer);
    k.SetTimerType(TTimerTYpe::ttKonstant);
    std::vector<std::pair<int, int>> ani;
    k.OnAni = [&](QObject*, int felt, int nr) { ani.emplace_back(felt, nr); };
    k.Repaint();
    k.StartTimer();
    EXPECT_TRUE(timer.isActive());
    for (int i = 0; i < 4; ++i) k.Tik();
    // Four ticks give frames 1, 2, 3 and back to 1, each reported for cell 1.
    EXPECT_EQ(ani, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {1, 1}}));
    EXPECT_EQ(k.FeltBitmap().TimerNr, 1);
    // Stopping halts the timer and resets both the frame counter and the animation flag.
    k.SlutTimer();
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(k.FeltBitmap().TimerNr, 0);
    EXPECT_FALSE(k.FeltBitmap().Animation);
}

TEST(Gitter, EnabledAllComparesTheControlsOwnState) {
    QWidget forael;
    auto* v = new TValgPic(&forael);
    v->SetBounds(0, 0, 300, 129);
    v->SetAntalVandret(3);
    v->SetAntalFelter(3);
    v->Repaint();
    forael.setEnabled(false);
    // The parent has already made isEnabled false; EnabledAll(false) must still turn each cell
    // inactive, and after both are enabled again the cells return to Normal.
    ASSERT_FALSE(v->isEnabled());
    v->EnabledAll(false);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(v->Tilstand(i), Sit::Inaktiv) << "under a disabled parent";
    forael.setEnabled(true);
    v->EnabledAll(true);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(v->Tilstand(i), Sit::Normal);
}

TEST(Gitter, ScoreSheetHighlightSettersClearTheFramesFlags) {
    TSkema s;
    s.FeltRamme().SetFarveAktiv(true);
    s.SkemaRamme().SetFarveAktiv(true);
    // Switching on the sheet's active colour clears the frames' own flags, and the same holds
    // below for the hover colour.
    s.SetBrugAktivFarve(true);
    EXPECT_FALSE(s.FeltRamme().FarveAktiv());
    EXPECT_FALSE(s.SkemaRamme().FarveAktiv());
    s.FeltRamme().SetFarveOver(true);
    s.SkemaRamme().SetFarveOver(true);
    s.SetBrugOverFarve(true);
    EXPECT_FALSE(s.FeltRamme().FarveOver());
    EXPECT_FALSE(s.SkemaRamme().FarveOver());
    s.FeltRamme().SetAnvendOmrids(true);
    // The sheet takes the outline over from the cell frame. Once the cell frame draws an outline
    // itself, the sheet's outline goes off and cannot be switched on again.
    s.SetBrugOmrids(true);
    EXPECT_TRUE(s.BrugOmrids());
    EXPECT_FALSE(s.FeltRamme().AnvendOmrids());
    s.FeltRamme().SetOmrids(true);
    EXPECT_FALSE(s.BrugOmrids()) << "the frame's own outline switches it off";
    s.SetBrugOmrids(true);
    EXPECT_FALSE(s.BrugOmrids());
}

TEST(Gitter, AutoSizedSheetWithALoneFixedFirstColumnOrRow) {
    struct Case {
        int vandret, lodret, fastB, fastH;
    };
    // Each case gives columns, rows, a fixed first-column width and a fixed first-row height; a 0
    // leaves that size automatic.
    const Case cases[] = {{1, 4, 74, 0}, {4, 1, 0, 30}, {1, 1, 74, 30}};
    for (const Case& c : cases) {
        TSkema s;
        s.SetBounds(0, 0, 200, 120);
        s.SkemaRamme().SetFeltBredde(c.fastB);
        s.SkemaRamme().SetFeltHojde(c.fastH);
        s.SetAntalVandret(c.vandret);
        s.SetAntalLodret(c.lodret);
        s.SetAntalFelter(c.vandret * c.lodret);
        s.Repaint();
        const TXFelt& f = s.Felt(0);
        if (c.fastB > 0) {
            EXPECT_EQ(f.X2 - f.X1, c.fastB) << c.vandret << "x" << c.lodret;
            // The fixed-width column is centred: the spaces left and right of it in CompoRekt
            // differ by at most one pixel.
            EXPECT_LE(std::abs((f.X1 - s.CompoRekt().Left) - (s.CompoRekt().Right - f.X2)), 1)
                << "centred";
        }
        if (c.fastH > 0) {
            EXPECT_EQ(f.Y2 - f.Y1, c.fastH) << c.vandret << "x" << c.lodret;
        }
    }
}

// Changing a sheet's frames lays its cells out as a sheet made with those frames.
TEST(Gitter, FrameChangeRedoesTheSheetsLayoutAndClickAreas) {
    TSkema s;
    OevreSkema(s);
    // A first layout with the original frames, then the change, then a second layout.
    s.Repaint();
    s.FeltRamme().SetAfstandLodret(6);
    s.SkemaRamme().SetKlikType(TKlikType::ktAlle);
    s.Repaint();
    TSkema ny;
    OevreSkema(ny);
    ny.FeltRamme().SetAfstandLodret(6);
    ny.SkemaRamme().SetKlikType(TKlikType::ktAlle);
    ny.Repaint();
    // 81 is where cell 1 starts in the unchanged section, so this checks that the change has an
    // effect at all.
    ASSERT_NE(ny.Felt(1).X1, 81) << "the change moves the cells";
    for (int i = 0; i < 35; ++i) {
        // Click areas and response flags must match those of a sheet built with the new frames
        // from the start.
        EXPECT_EQ(s.Felt(i).YR, ny.Felt(i).YR) << i;
        EXPECT_EQ(s.Felt(i).NoRespons, ny.Felt(i).NoRespons) << i;
    }
}
