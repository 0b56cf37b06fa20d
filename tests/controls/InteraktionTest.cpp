// SPDX-License-Identifier: GPL-3.0-or-later
#include "Knabber.h"
#include "Skema.h"
#include "Stile.h"
#include "ValgPic.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A control shown in a window of its own, its events counted.
template <typename T> struct Vist {
    // mus collects each cell number reported clicked, and over each number reported hovered, in
    // order.
    T c;
    std::vector<int> mus, over;
    // The control is shown and exposed before the first repaint, because the tests send real mouse
    // and key events to its window.
    Vist(int av, int al, int w, int h) {
        c.SetAntalVandret(av);
        c.SetAntalLodret(al);
        c.SetAntalFelter(av * al);
        c.resize(w, h);
        c.OnMus = [this](QObject*, TMouseButton, int nr) { mus.push_back(nr); };
        c.OnMusOver = [this](QObject*, int nr) { over.push_back(nr); };
        c.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&c));
        c.Repaint();
    }
    // Centre of the cell's inner rectangle, halved with integer division.
    QPoint Midt(int i) const {
        const TRect r = c.CelleIR(i);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    void Flyt(QPoint p) { QTest::mouseMove(&c, p); }
    void Klik(int i) { QTest::mouseClick(&c, Qt::LeftButton, Qt::NoModifier, Midt(i)); }
    void Tast(Qt::Key k) { QTest::keyClick(&c, k); }
};

} // namespace

TEST(Interaktion, HoverAcrossAGap) {
    Vist<TKnabber> v(3, 1, 300, 60);
    // A 10-pixel gap between cells, so a point 3 past cell 0's inner right edge lies in neither
    // cell.
    v.c.FeltRamme().SetAfstandLodret(10);
    v.c.Repaint();
    v.Flyt(v.Midt(0));
    EXPECT_EQ(v.c.Tilstand(0), Sit::Over);
    const TRect r0 = v.c.CelleIR(0);
    v.Flyt(QPoint(r0.Right + 3, v.Midt(0).y())); // in the gap
    EXPECT_EQ(v.c.Tilstand(0), Sit::Normal);
    EXPECT_EQ(v.c.GetOverNr(), -1);
    v.Flyt(v.Midt(1));
    EXPECT_EQ(v.c.Tilstand(1), Sit::Over);
    // Only entering a cell is reported; the gap adds nothing to the list.
    EXPECT_EQ(v.over, (std::vector<int>{0, 1}));
}

TEST(Interaktion, InactiveCellsAreSkipped) {
    Vist<TKnabber> v(3, 1, 300, 60);
    // Cell 1 is inactive: moving onto it leaves cell 0 highlighted and reports nothing, and
    // clicking it fires no event.
    v.c.InAktivFelt(1, true);
    v.Flyt(v.Midt(0));
    v.Flyt(v.Midt(1));
    EXPECT_EQ(v.c.Tilstand(0), Sit::Over) << "the highlight stays";
    EXPECT_EQ(v.c.Tilstand(1), Sit::Inaktiv);
    EXPECT_EQ(v.over, (std::vector<int>{0}));
    v.Klik(1);
    EXPECT_TRUE(v.mus.empty());
}

TEST(Interaktion, ClickFiresOnReleaseInsideOnly) {
    Vist<TKnabber> v(3, 1, 300, 60);
    // Press on cell 1, then drag out, back in and out again before releasing over cell 2.
    QTest::mousePress(&v.c, Qt::LeftButton, Qt::NoModifier, v.Midt(1));
    EXPECT_TRUE(Sit::ErAktiv(v.c.Tilstand(1)));
    v.Flyt(v.Midt(2));
    EXPECT_FALSE(Sit::ErAktiv(v.c.Tilstand(1))) << "released look outside";
    v.Flyt(v.Midt(1));
    EXPECT_TRUE(Sit::ErAktiv(v.c.Tilstand(1))) << "pressed again inside";
    v.Flyt(v.Midt(2));
    QTest::mouseRelease(&v.c, Qt::LeftButton, Qt::NoModifier, v.Midt(2));
    // Releasing outside the pressed cell fires nothing; only a full click inside does, and
    // afterwards a button cell is no longer shown pressed.
    EXPECT_TRUE(v.mus.empty());
    EXPECT_FALSE(Sit::ErAktiv(v.c.Tilstand(1)));
    v.Klik(1);
    EXPECT_EQ(v.mus, (std::vector<int>{1}));
    EXPECT_FALSE(Sit::ErAktiv(v.c.Tilstand(1)));
}

TEST(Interaktion, ChoiceBoxSelectsOne) {
    Vist<TValgPic> v(3, 1, 300, 129);
    // A picture box keeps one selection, so selecting 2 releases 1.
    v.Klik(1);
    EXPECT_TRUE(Sit::ErAktiv(v.c.Tilstand(1)));
    v.Klik(2);
    EXPECT_TRUE(Sit::ErAktiv(v.c.Tilstand(2)));
    EXPECT_FALSE(Sit::ErAktiv(v.c.Tilstand(1)));
    v.Klik(2);
    EXPECT_EQ(v.mus, (std::vector<int>{1, 2})) << "the selected picture again fires nothing";
    EXPECT_TRUE(Sit::ErAktiv(v.c.Tilstand(2)));
    // hovering another picture releases the selection (EnFunktionel)
    v.Flyt(v.Midt(0));
    EXPECT_FALSE(Sit::ErAktiv(v.c.Tilstand(2)));
    EXPECT_EQ(v.over.back(), 0);
}

TEST(Interaktion, ToolModeWithAlleOppeReleasesOnTheSecondClick) {
    Vist<TSkema> v(3, 1, 300, 40);
    v.c.SkemaRamme().SetKlikType(TKlikType::ktAlle);
    v.c.SkemaRamme().SetRetning(TXRamme::TRetning::reIngen);
    v.c.SetToolFunktion(true);
    v.c.SetAlleOppe(true);
    v.c.SetMusOver(false);
    v.c.Invalidate();
    v.c.Repaint();
    // the layout is recomputed only when invalid; force it
    v.c.SetAntalFelter(2);
    v.c.SetAntalFelter(3);
    v.c.Repaint();
    // The first click latches cell 1 active and the second releases it; both clicks are reported.
    v.Klik(1);
    EXPECT_EQ(v.c.Tilstand(1), Sit::Aktiv);
    v.Klik(1);
    EXPECT_EQ(v.c.Tilstand(1), Sit::Normal);
    EXPECT_EQ(v.mus, (std::vector<int>{1, 1}));
}

TEST(Interaktion, PressDragOutInToolModeRestoresTheSelection) {
    Vist<TValgPic> v(3, 1, 300, 129);
    v.c.SetMusOver(false);
    // Cell 0 is selected, then a press on cell 2 shows 2 pressed and 0 released.
    v.Klik(0);
    QTest::mousePress(&v.c, Qt::LeftButton, Qt::NoModifier, v.Midt(2));
    EXPECT_TRUE(Sit::ErAktiv(v.c.Tilstand(2)));
    EXPECT_FALSE(Sit::ErAktiv(v.c.Tilstand(0)));
    // Dragged off the cells and released there: the old selection comes back and no click is
    // reported.
    v.Flyt(QPoint(2, 2));
    QTest::mouseRelease(&v.c, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(Sit::ErAktiv(v.c.Tilstand(0)));
    EXPECT_FALSE(Sit::ErAktiv(v.c.Tilstand(2)));
    EXPECT_EQ(v.mus, (std::vector<int>{0}));
}

TEST(Interaktion, KeysMoveTheHighlightPastInactiveCells) {
    Vist<TKnabber> v(5, 1, 400, 60);
    v.c.SetTabStop(true);
    v.c.InAktivFelt(0, true);
    v.c.InAktivFelt(1, true);
    v.c.InAktivFelt(3, true);
    v.c.setFocus();
    QApplication::processEvents();
    // Cells 0, 1 and 3 are inactive. Home lands on 2; Right skips 3 to reach 4 and then stays at
    // the row's end; Left skips back to 2; End goes to 4; Return clicks the highlighted cell.
    v.Tast(Qt::Key_Home);
    EXPECT_EQ(v.c.GetOverNr(), 2);
    v.Tast(Qt::Key_Right);
    EXPECT_EQ(v.c.GetOverNr(), 4) << "over the inactive cell";
    v.Tast(Qt::Key_Right);
    EXPECT_EQ(v.c.GetOverNr(), 4) << "the last cell of the row stays";
    v.Tast(Qt::Key_Left);
    EXPECT_EQ(v.c.GetOverNr(), 2);
    v.Tast(Qt::Key_End);
    EXPECT_EQ(v.c.GetOverNr(), 4);
    EXPECT_EQ(v.c.Tilstand(4), Sit::Over);
    v.Tast(Qt::Key_Return);
    EXPECT_EQ(v.mus, (std::vector<int>{4}));
}

TEST(Interaktion, FocusBringsAndTakesTheHighlight) {
    Vist<TKnabber> v(3, 1, 300, 60);
    v.c.SetTabStop(true);
    v.c.SetNoFoNoOver(true);
    v.c.InAktivFelt(0, true);
    QWidget anden;
    anden.setFocusPolicy(Qt::StrongFocus);
    anden.show();
    v.c.activateWindow();
    // Focus arriving by Tab highlights the first available cell, which is 1 here since 0 is
    // inactive. Losing focus takes the highlight away again.
    v.c.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(v.c.hasFocus());
    EXPECT_EQ(v.c.GetOverNr(), 1) << "the first available cell";
    EXPECT_EQ(v.c.Tilstand(1), Sit::Over);
    ASSERT_FALSE(v.over.empty());
    for (const int n : v.over) EXPECT_EQ(n, 1);
    v.c.clearFocus();
    QApplication::processEvents();
    EXPECT_EQ(v.c.Tilstand(1), Sit::Normal);
    EXPECT_EQ(v.c.GetOverNr(), -1);
}

TEST(Interaktion, ScoreSheetCellsWithoutResponse) {
    Vist<TSkema> v(5, 3, 265, 80);
    v.c.SkemaRamme().SetRetning(TXRamme::TRetning::reBegge);
    v.c.SkemaRamme().SetKlikType(TKlikType::ktLodret);
    v.c.SkemaRamme().SetNoNulMus(true);
    // Going through 14 to 15 forces a new layout, which is only recomputed when invalid.
    v.c.SetAntalFelter(14);
    v.c.SetAntalFelter(15);
    v.c.Repaint();
    v.Flyt(v.Midt(0));
    // Cells 0 and 6 give no hover; cell 5, first column of the second row, answers both hover and
    // click, and cell 7 answers neither.
    v.Flyt(v.Midt(6));
    EXPECT_TRUE(v.over.empty());
    v.Flyt(v.Midt(5));
    EXPECT_EQ(v.over, (std::vector<int>{5}));
    v.Klik(5);
    EXPECT_EQ(v.mus, (std::vector<int>{5}));
    // FjernAktiv returns cell 5 to Normal even with the pointer still on it.
    v.c.FjernAktiv();
    EXPECT_EQ(v.c.Tilstand(5), Sit::Normal) << "back to normal with the pointer still over it";
    v.Klik(7);
    EXPECT_EQ(v.mus.size(), 1u);
}

TEST(Interaktion, NoResponseAtAllWithKtIngen) {
    Vist<TSkema> v(2, 2, 200, 80);
    // With ktIngen no cell changes state and no event fires, whether it is hovered or clicked.
    v.c.SkemaRamme().SetKlikType(TKlikType::ktIngen);
    v.c.SetAntalFelter(3);
    v.c.SetAntalFelter(4);
    v.c.Repaint();
    for (int i = 0; i < 4; ++i) {
        v.Flyt(v.Midt(i));
        v.Klik(i);
        EXPECT_EQ(v.c.Tilstand(i), Sit::Normal);
    }
    EXPECT_TRUE(v.mus.empty());
    EXPECT_TRUE(v.over.empty());
}

namespace {

// A click faster than the program: the release is already waiting when the press arrives.
void HurtigtKlik(QWidget& w, QPoint p) {
    // The release is queued before the press is delivered, and processEvents hands it over
    // afterwards.
    QCoreApplication::postEvent(&w, new QMouseEvent(QEvent::MouseButtonRelease, p,
                                                    w.mapToGlobal(QPointF(p)), Qt::LeftButton,
                                                    Qt::NoButton, Qt::NoModifier));
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, p);
    QCoreApplication::processEvents();
}

} // namespace

TEST(Interaktion, AQuickClickOnAPictureBox) {
    Vist<TValgPic> v(3, 1, 300, 120);
    v.c.SetTabStop(true);
    v.Flyt(v.Midt(1));
    // One click is reported and the picture stays selected. Moving on must then show plain hover,
    // so no button may still be thought down.
    HurtigtKlik(v.c, v.Midt(1));
    EXPECT_EQ(v.mus, (std::vector<int>{1}));
    EXPECT_TRUE(Sit::ErAktiv(v.c.Tilstand(1)));
    v.Flyt(v.Midt(2));
    EXPECT_EQ(v.c.Tilstand(2), Sit::Over) << "moving on is no drag: no button left down";
}

TEST(Interaktion, AQuickClickOnAScoreSheet) {
    Vist<TSkema> v(2, 2, 200, 80); // the first column answers clicks
    v.c.SetTabStop(true);
    v.Flyt(v.Midt(2));
    // Cell 2 is the first column's lower cell, so it fires once; hovering cell 0 afterwards must
    // still work.
    HurtigtKlik(v.c, v.Midt(2));
    EXPECT_EQ(v.mus, (std::vector<int>{2}));
    EXPECT_FALSE(Sit::ErAktiv(v.c.Tilstand(2))) << "the cell does not stay pressed";
    v.Flyt(v.Midt(0));
    EXPECT_EQ(v.c.Tilstand(0), Sit::Over);
}

TEST(Interaktion, AHandledKeyStaysWithTheGrid) {
    // The parent stands for a dialog whose default button would take an Enter.
    struct Foraelder : QWidget {
        std::vector<int> taster;
        void keyPressEvent(QKeyEvent* e) override { taster.push_back(e->key()); }
    } foraelder;
    auto* k = new TKnabber(&foraelder);
    k->SetAntalVandret(3);
    k->SetAntalLodret(1);
    k->SetAntalFelter(3);
    k->resize(300, 60);
    k->SetTabStop(true);
    std::vector<int> mus;
    k->OnMus = [&](QObject*, TMouseButton, int nr) { mus.push_back(nr); };
    foraelder.resize(320, 80);
    foraelder.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&foraelder));
    foraelder.activateWindow();
    k->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Right and Return are consumed by the grid, with Return clicking the highlighted cell; X is
    // not handled and passes on to the parent.
    QTest::keyClick(k, Qt::Key_Right);
    QTest::keyClick(k, Qt::Key_Return);
    EXPECT_EQ(mus, (std::vector<int>{k->GetOverNr()}));
    EXPECT_TRUE(foraelder.taster.empty()) << "handled keys are accepted";
    QTest::keyClick(k, Qt::Key_X);
    EXPECT_EQ(foraelder.taster, (std::vector<int>{Qt::Key_X})) << "other keys go on";
}

TEST(Interaktion, APressLeavesNoGhostTextOnTheStrip) {
    // As the main window's dice-pick strip: cells without a fill, the pressed text shifted.
    TCompoTekst stil;
    SaetNytTekst(stil);
    Vist<TKnabber> v(2, 1, 64, 32);
    v.c.GrundRamme().SetBredde(0);
    v.c.GrundRamme().SetAfstandVandret(2);
    v.c.GrundRamme().SetAfstandLodret(2);
    v.c.FeltRamme().SetAfstandLodret(2);
    v.c.FeltRamme().SetAfstandVandret(0);
    v.c.FeltRamme().SetFarveFelt(false);
    v.c.FeltRamme().SetBredde(1);
    v.c.SetReaktion(TRammeType::rtInd);
    v.c.SetOverReaktion(TRammeType::rtIngen);
    v.c.SetNoFoNoOver(true);
    v.c.SetFont(PixelFont(21, Colors::clSkyBlue, true));
    v.c.SetCompoTekst(&stil);
    v.c.SetTekstListe({"3", "3"});
    v.c.Repaint();
    // Cell 0 is clicked, then the pointer moves off so that it ends Normal, like cell 1.
    v.Klik(0);
    v.Flyt(QPoint(0, 0)); // off the cells
    ASSERT_EQ(v.c.Tilstand(0), Sit::Normal);
    const TRect a = v.c.CelleIR(0), b = v.c.CelleIR(1);
    ASSERT_EQ(a.Right - a.Left, b.Right - b.Left);
    // Counts the pixels that differ between the two inner rectangles, compared at the same offset
    // from each left edge. Both cells show "3", so any difference is paint left over from the
    // press.
    int forskellige = 0;
    for (int y = a.Top; y <= a.Bottom; ++y)
        for (int x = 0; x <= a.Right - a.Left; ++x)
            forskellige += v.c.Image().pixel(a.Left + x, y) != v.c.Image().pixel(b.Left + x, y);
    EXPECT_EQ(forskellige, 0) << "the pressed cell looks like the untouched one";
}

TEST(Interaktion, LeavingTheControlTakesTheHighlightAlong) {
    Vist<TKnabber> v(3, 1, 300, 60);
    v.Flyt(v.Midt(1));
    ASSERT_EQ(v.c.Tilstand(1), Sit::Over);
    // A Leave event sent directly, as when the pointer exits the window.
    QEvent ud(QEvent::Leave);
    QCoreApplication::sendEvent(&v.c, &ud);
    EXPECT_EQ(v.c.Tilstand(1), Sit::Normal);
    EXPECT_EQ(v.c.GetOverNr(), -1);
    v.Flyt(v.Midt(2));
    EXPECT_EQ(v.c.Tilstand(2), Sit::Over) << "and back when it returns";
}
