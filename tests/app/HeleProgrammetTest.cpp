// SPDX-License-Identifier: GPL-3.0-or-later
// A new user's evening with Kvint, driven through the windows only: the mouse on the dice, the
// strip, the keys and the score sheet; the menu commands; the answers to the dialogs.
#include "Program.h"
#include "Skema.h"

#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <algorithm>
#include <array>

namespace {

struct Aften : Program {
    Tmainform& w = m();
    const TMainformProbe probe{w};
    int person = 1; // the person's slot

    QPoint Midt(const TRect& r) const { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
    void KlikTerning(int nr) {
        const TTernFelt& t = w.Kvi->TF(nr);
        QTest::mouseClick(w.Kvi, Qt::LeftButton, Qt::NoModifier,
                          QPoint((t.X1 + t.X2) / 2, (t.Y1 + t.Y2) / 2));
    }
    void KlikStrimmel(int celle) {
        QTest::mouseClick(probe->SelKnap, Qt::LeftButton, Qt::NoModifier,
                          Midt(probe->SelKnap->CelleIR(celle)));
    }
    // The sheet and cell of category c in the person's column.
    std::pair<TSkema*, int> Felt(int c, int spiller) const {
        return c <= 6 ? std::pair{probe->Skema1, 5 * c + spiller}
                      : std::pair{probe->Skema3, 5 * (c - 7) + spiller};
    }
    // The value most dice show, as the user sees them.
    int Flest() const {
        std::array<int, 8> antal{};
        for (int i = 1; i <= 5; ++i) ++antal[w.Kvi->Rec().Tern[static_cast<std::size_t>(i)]];
        return static_cast<int>(std::max_element(antal.begin() + 1, antal.begin() + 7) -
                                antal.begin());
    }
    // One turn of the person: holds by mouse, strip or key, then takes the free category with
    // the most points the sheet would give.
    void PersonensTur(int runde) {
        QTest::mouseClick(probe->Kastknap[1], Qt::LeftButton);
        ASSERT_TRUE(probe->Skema3->isEnabled());
        const int v = Flest();
        if (runde % 3 == 0) {
            for (int i = 1; i <= 5; ++i)
                if (w.Kvi->Rec().Tern[static_cast<std::size_t>(i)] == v) {
                    KlikTerning(i);
                    EXPECT_TRUE(w.Kvi->TernSelected(static_cast<std::uint8_t>(i)));
                }
        } else if (runde % 3 == 1) {
            KlikStrimmel(v - 1);
        } else {
            QTest::keyClick(probe->Kastknap[2], static_cast<Qt::Key>(Qt::Key_0 + v));
        }
        for (int k = 2; k <= 3; ++k)
            if (probe->Kastknap[static_cast<std::size_t>(k)]->isEnabled())
                QTest::mouseClick(probe->Kastknap[static_cast<std::size_t>(k)], Qt::LeftButton);
        int bedst = 0;
        for (int c = 1; c <= 16; ++c)
            if (!w.Kvi->ErMeldt(static_cast<std::uint8_t>(c)) &&
                (bedst == 0 || w.Kvi->Rec().YM[c] > w.Kvi->Rec().YM[bedst]))
                bedst = c;
        const auto [skema, celle] = Felt(bedst, person);
        const std::int32_t point = w.Kvi->Rec().YM[bedst];
        QTest::mouseClick(skema, Qt::LeftButton, Qt::NoModifier,
                          Midt(skema->CelleIR(5 * (celle / 5))));
        EXPECT_EQ(Celle(skema, celle), QString::number(point)) << "category " << bedst;
        ASSERT_TRUE(VentPaaComputere(w));
    }
    void HeleSpillet() {
        for (int runde = 1; w.Kvi->Rec().SpilOn; ++runde) {
            ASSERT_TRUE(VentPaaComputere(w));
            ASSERT_EQ(w.Kvi->SpillerNr(), person) << "the computers have played";
            PersonensTur(runde);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    QStringList Kolonne(int spiller) const {
        QStringList l;
        for (int c = 1; c <= 16; ++c) {
            const auto [s, celle] = Felt(c, spiller);
            l << Celle(s, celle);
        }
        return l;
    }
};

} // namespace

TEST(HeleProgrammet, ANewUsersEvening) {
    Aften a;
    a.Vis();
    Tmainform& w = a.w;
    EXPECT_EQ(w.windowTitle(), "Kvint");
    EXPECT_EQ(a.probe->spillerLabel->text(), "Mette");

    // One whole game as the person.
    a.HeleSpillet();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const QStringList mine = a.Kolonne(1);
    EXPECT_EQ(
        std::count_if(mine.begin(), mine.end(), [](const QString& s) { return !s.isEmpty(); }), 16);
    EXPECT_EQ(a.beskeder.last(), "Spillet er forbi!\nSe infosiden.");
    EXPECT_EQ(a.probe->ResLabel->text(), "Spil: Resultat");
    EXPECT_TRUE(a.probe->sdLabels[1]->text().contains(": "));
    EXPECT_FALSE(a.Celle(a.probe->TopSkema, 2).isEmpty()) << "the top 5's first entry";

    // Saved under a name, a new game, the saved one back.
    const QStringList dorthe = a.Kolonne(4);
    a.filnavn = "Aftenspil";
    a.probe->AGemSpilSom->trigger();
    EXPECT_TRUE(w.statusBar()->currentMessage().contains("Aftenspil"));
    a.probe->ANytSpil->trigger();
    EXPECT_TRUE(a.Kolonne(1).join("").isEmpty()) << "a clean sheet";
    a.probe->AHentSpil->trigger();
    EXPECT_EQ(a.Kolonne(1), mine);
    EXPECT_EQ(a.Kolonne(4), dorthe);

    // A competition of 10 games with "Spil videre" to the final ranking.
    a.probe->ANytSpil->trigger();
    a.probe->AntalKonSpil->button(0)->click();
    a.probe->AKonSpil->trigger();
    EXPECT_EQ(w.windowTitle(), "Kvint: 10 spils konkurrence");
    for (int spil = 1; spil <= 10; ++spil) {
        a.HeleSpillet();
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        w.OpdaterHandlinger();
        if (spil < 10) {
            ASSERT_TRUE(a.probe->ASpilVid->isEnabled()) << spil;
            a.probe->ASpilVid->trigger();
            EXPECT_EQ(w.Kvi->AntalSpil(), spil + 1);
        }
    }
    EXPECT_EQ(a.beskeder.last(), "Konkurrencen er forbi!\nSe infosiden for placering.");
    EXPECT_EQ(a.probe->ResLabel->text(), "Konkurrence: Resultat");
    QStringList rang;
    for (int r = 1; r <= 4; ++r) rang << a.Celle(a.probe->konSkema, 2 * r);
    rang.sort();
    EXPECT_EQ(rang, (QStringList{"Anders", "Bente", "Dorthe", "Mette"}));

    // Auto-play of 1000 games, then a break in one of 100,000.
    a.probe->ANytSpil->trigger();
    ASSERT_TRUE(Autospil(w, 3));
    EXPECT_EQ(a.Celle(a.probe->SkemaStatus, 1), "1.000");
    int trin = 0;
    // The window's listener is moved aside and called from the chain by reference.
    TAutoSpilEvent trinvis = std::move(w.Kvi->OnAutoSpil);
    w.Kvi->OnAutoSpil = [&](QObject* s, std::int32_t n) {
        trinvis(s, n);
        if (++trin == 3) a.probe->ABreak->trigger();
    };
    ASSERT_TRUE(Autospil(w, 6));
    w.Kvi->OnAutoSpil = std::move(trinvis);
    EXPECT_LT(w.Kvi->Rec().SpilNr, 100000);
    EXPECT_EQ(a.spoergsmaal.last(), "Der spilles autospil! Skal autospillene afbrydes?");
    EXPECT_TRUE(a.probe->ANytSpil->isEnabled());

    // A panel composed in the gallery, then played.
    a.galleri = [](TSpillerForm* g) {
        g->NytPanel();
        g->TilfoejComputer(5);
        g->TilfoejPerson(2);
        g->VaelgDeltager(1);
        g->NavnEdit->setText("Signe");
        QTest::keyClick(g->NavnEdit, Qt::Key_Return);
        g->BevarOgLuk();
        return g->result();
    };
    a.probe->AGaleri->trigger();
    EXPECT_EQ(w.KviDel.DelAntal, 2);
    EXPECT_EQ(a.Celle(a.probe->MeldSkema, 3), "Signe");
    a.probe->ANytSpil->trigger();
    // the computer player starts; the person then plays every turn
    a.person = 2;
    a.HeleSpillet();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const QStringList signe = a.Kolonne(2);
    EXPECT_EQ(
        std::count_if(signe.begin(), signe.end(), [](const QString& s) { return !s.isEmpty(); }),
        16);
    EXPECT_EQ(a.beskeder.last(), "Spillet er forbi!\nSe infosiden.");
}
