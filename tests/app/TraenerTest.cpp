// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnalyseForm.h"
#include "Ansi.h"
#include "Historik.h"
#include "MainformProbe.h"
#include "MeldForm.h"
#include "NulTabel.h"
#include "Oplaeser.h"
#include "PerfektTabel.h"
#include "Program.h"
#include "Skema.h"
#include "StillingForm.h"
#include "TraenerHold.h"
#include "TraenerTekst.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <cmath>

namespace {

// Chances of nothing to come: what the coach says is what has happened.
const TAfledtTabel& NulChancer() {
    static const TAfledtTabel t = [] {
        TAfledtTabel ny(ChanceRegel(), 100);
        ny.SaetData(
            std::vector<float>(static_cast<std::size_t>(TPerfektTabel::AntalTilstande) * 2, 0.0f));
        return ny;
    }();
    return t;
}

// Beside it a spread of nothing: every final total is known, so the chances to win are 1, 0 or
// a tie's share.
const TAfledtTabel& NulSpredning() {
    static const TAfledtTabel t = [] {
        TAfledtTabel ny(SpredningRegel(), 100);
        ny.SaetData(
            std::vector<float>(static_cast<std::size_t>(TPerfektTabel::AntalTilstande) * 2, 0.0f));
        return ny;
    }();
    return t;
}

struct Traener : Program {
    TMeldForm& guide = *Vinduer().MeldForm;
    Traener() {
        Vis();
        m().Kvi->SetPerfektTabel(&NulTabel());
        m().Kvi->SetChanceTabel(&NulChancer());
    }
    QString Felt(TSkema* s, int c) const { return s->TekstListe().at(c); }
};

} // namespace

// After the last throw of five sixes: Kvint is best, the others cost the difference.
TEST(Traener, TheGuidePricesEveryOpenCategory) {
    Traener p;
    const TMainformProbe probe(p.m());
    probe->AMeld->trigger();
    for (int k = 1; k <= 3; ++k) probe.KastKnap(k);
    p.m().Kvi->InitKast(6, 6, 6, 6, 6);
    p.guide.Vejledning();
    const std::optional<TRaad> r = p.m().Kvi->TraenerRaad();
    ASSERT_TRUE(r);
    const double kvint = r->valg.kategori[mKvint];
    EXPECT_GT(kvint, 30);
    TSkema* s = p.guide.TraenerSkema;
    constexpr int K = TMeldForm::TraenerKolonner;
    EXPECT_EQ(p.Felt(s, K * mKvint + 1), "bedst");
    EXPECT_EQ(p.Felt(s, K * mKvint), TraenerTekst::Decimal(kvint));
    EXPECT_EQ(p.Felt(s, K * 6 + 1), "-" + TraenerTekst::Decimal(kvint - 30)) << "Seksere: 30";
    EXPECT_EQ(p.Felt(s, K * 1 + 1), "-" + TraenerTekst::Decimal(kvint)) << "Enere: 0";
    EXPECT_EQ(p.Felt(s, K * mKvint + 2), "") << "no chance to win without the spread table";
    EXPECT_TRUE(p.guide.PerfektLabel->text().startsWith("Perfekt spil: meld Kvint.\n"));
    EXPECT_EQ(p.Felt(s, K * TMeldForm::KastIgenRaekke), "") << "no throw is left";
    EXPECT_EQ(TraenerTekst::Tab(4.25), "-4,3") << "a decimal comma";
    EXPECT_EQ(TraenerTekst::Tab(0.001), "0,0") << "no \"-0,0\"";
    // a used category has no figures
    p.m().Kvi->Meld(mKvint);
    ASSERT_TRUE(VentPaaComputere(p.m()));
    probe.KastKnap(1);
    p.guide.Vejledning();
    EXPECT_EQ(p.Felt(s, K * mKvint), "");
    EXPECT_FALSE(p.Felt(s, K * mChance + 1).isEmpty());
    p.guide.hide();
}

// The guide's third column and the window's own grid show the chances to win: five sixes entered
// as Kvint win for certain; nothing in Enere leaves the person level with the three others
// (each tie counted half). After the round the grid shows the chances, the leader's certain.
TEST(Traener, TheGuideAndTheWindowShowTheChancesToWin) {
    Traener p;
    p.m().Kvi->SetSpredningTabel(&NulSpredning());
    const TMainformProbe probe(p.m());
    probe->AMeld->trigger();
    for (int k = 1; k <= 3; ++k) probe.KastKnap(k);
    p.m().Kvi->InitKast(6, 6, 6, 6, 6);
    p.guide.Vejledning();
    TSkema* s = p.guide.TraenerSkema;
    constexpr int K = TMeldForm::TraenerKolonner;
    EXPECT_EQ(p.Felt(s, K * mKvint + 2), "100,0 %");
    EXPECT_EQ(p.Felt(s, K * mEnere + 2), "12,5 %");
    p.m().Kvi->Meld(mKvint);
    ASSERT_TRUE(VentPaaComputere(p.m()));
    const std::vector<double> chancer = p.m().Kvi->SejrChancer();
    ASSERT_EQ(chancer.size(), 4u);
    // Nothing more to come: the one with the most points so far wins for certain, and those level
    // with it share by halves against each; the others lose.
    const auto& sum = p.m().Kvi->Rec().SUM;
    const std::int32_t bedst = *std::max_element(sum.begin() + 1, sum.begin() + 5);
    const auto delt = std::count(sum.begin() + 1, sum.begin() + 5, bedst);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(chancer[static_cast<std::size_t>(i - 1)],
                  sum[i] == bedst ? std::pow(0.5, static_cast<double>(delt - 1)) : 0.0)
            << i;
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(p.Felt(probe->SejrSkema, 2 * i),
                  FromAnsi(p.m().KviDel.Navn[static_cast<std::size_t>(i)]));
        EXPECT_EQ(p.Felt(probe->SejrSkema, 2 * i + 1),
                  TraenerTekst::Procent(chancer[static_cast<std::size_t>(i - 1)]));
    }
    // A screen reader finds the grid by its name and reads a cell with its row and column.
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(probe->SejrSkema);
    EXPECT_EQ(grid->text(QAccessible::Name), "Chance for sejr");
    ASSERT_NE(grid->tableInterface(), nullptr);
    EXPECT_EQ(grid->tableInterface()->cellAt(0, 1)->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(grid->tableInterface()->cellAt(1, 1)->text(QAccessible::Name),
              FromAnsi(p.m().KviDel.Navn[1]) +
                  ", Chance for sejr: " + TraenerTekst::Procent(chancer[0]));
    p.guide.hide();
}

// The advice marks dice and prices the current hold, but holds and releases nothing.
TEST(Traener, HoldAdviceMarksTheDiceAndHoldsNothing) {
    Traener p;
    const TMainformProbe probe(p.m());
    TKvint& k = *p.m().Kvi;
    probe.KastKnap(1);
    k.InitKast(6, 6, 6, 6, 2);
    k.SelectTerning(5); // the person holds the 2
    std::array<bool, 6> foer{};
    for (int i = 1; i <= 5; ++i) foer[static_cast<std::size_t>(i)] = k.TernSelected(i);
    probe.RaadOmTerninger();
    const std::optional<TRaad> r = k.TraenerRaad();
    ASSERT_TRUE(r);
    ASSERT_FALSE(r->bedstMeld);
    EXPECT_EQ(k.Raad(), r->bedst);
    EXPECT_EQ(k.Raad() & 0b01111, 0b01111) << "the four sixes";
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(k.TernSelected(i), foer[static_cast<std::size_t>(i)]);
    const QString status = p.m().statusBar()->currentMessage();
    EXPECT_TRUE(status.startsWith("Perfekt spil: hold 6 6 6 6")) << status.toStdString();
    EXPECT_TRUE(status.contains("Dit hold koster " + TraenerTekst::Decimal(r->HoldTab(0b10000))))
        << status.toStdString();
    probe.KastKnap(2);
    EXPECT_EQ(k.Raad(), 0) << "a throw clears the marks";
}

// The advice priced one hold: a hold changed by a key or on the dice takes its words and marks
// away.
TEST(Traener, AnotherHoldTakesTheHoldAdviceAway) {
    Traener p;
    const TMainformProbe probe(p.m());
    TKvint& k = *p.m().Kvi;
    probe.KastKnap(1);
    k.InitKast(6, 6, 6, 6, 2);
    const auto raad = [&] {
        k.DeselectAlle();
        probe.RaadOmTerninger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(p.m().statusBar()->currentMessage().startsWith("Perfekt spil: hold"));
        EXPECT_NE(k.Raad(), 0);
    };
    const auto vaek = [&](const char* hvordan) {
        QCoreApplication::processEvents();
        EXPECT_EQ(p.m().statusBar()->currentMessage(), QString()) << hvordan;
        EXPECT_EQ(p.m().statusBar()->toolTip(), QString()) << hvordan;
        EXPECT_EQ(k.Raad(), 0) << hvordan;
    };
    raad();
    QTest::keyClick(p.m().focusWidget() ? p.m().focusWidget() : &p.m(), Qt::Key_6);
    ASSERT_TRUE(k.TernSelected(1));
    vaek("the key 6");
    raad();
    k.SelectTerning(5);
    vaek("a die");
    // Worked out again for the same hold, it stays.
    raad();
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.m().statusBar()->currentMessage().startsWith("Perfekt spil: hold"));
}

// With the coach off: no columns in the guide, no advice command, no review.
TEST(Traener, TheSettingOffHidesAllThree) {
    Traener p;
    const TMainformProbe probe(p.m());
    probe->AMeld->trigger();
    probe.KastKnap(1);
    p.m().OpdaterHandlinger();
    EXPECT_TRUE(probe->ARaad->isVisible() && probe->ARaad->isEnabled());
    EXPECT_TRUE(p.guide.TraenerSkema->isVisible());
    probe->traenerCheck->setChecked(false);
    EXPECT_FALSE(p.guide.TraenerSkema->isVisible());
    EXPECT_FALSE(p.guide.RaadKnap->isVisible());
    EXPECT_FALSE(probe->ARaad->isVisible());
    EXPECT_FALSE(probe->AAnalyse->isVisible());
    EXPECT_FALSE(probe->analyseKnap->isVisible());
    EXPECT_FALSE(p.m().Kvi->TraenerRaad());
    probe.RaadOmTerninger();
    EXPECT_EQ(p.m().Kvi->Raad(), 0);
    p.m().Kvi->Meld(mChance);
    EXPECT_TRUE(p.m().Kvi->Analyse().beslutninger.empty()) << "nothing recorded";
    p.guide.hide();
}

// The setting has a file of its own: a settings file from before it still reads, coach on;
// turned off, it is off at the next start.
TEST(Traener, TheSettingIsKeptBesideTheOldSettingsFile) {
    {
        Program p;
        QFile f(p.m().Filer().optFilnavn);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("2\n150\n120\n0\n1\n");
        f.close();
        p.Vis();
        EXPECT_TRUE(p.k()->traenerCheck->isChecked());
        EXPECT_TRUE(Probe(p.m()).VisTraener());
        EXPECT_EQ(p.k()->dataBog->currentIndex(), 2) << "the old file read as before";
        p.k()->traenerCheck->setChecked(false);
        p.m().close();
        QFile gammel(p.m().Filer().optFilnavn);
        ASSERT_TRUE(gammel.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromLatin1(gammel.readAll()).split('\n', Qt::SkipEmptyParts).size(), 5);
        QFile ny(p.m().Filer().optDir + "traener.txt");
        ASSERT_TRUE(ny.open(QIODevice::ReadOnly));
        EXPECT_EQ(ny.readAll().trimmed(), "0");
        Probe(p.m()).LaesEgenskaber();
        EXPECT_FALSE(p.k()->traenerCheck->isChecked());
        EXPECT_FALSE(Probe(p.m()).VisTraener());
    }
}

// A whole game in the window, one entry thrown away: the review after it lists that entry first.
TEST(Traener, TheReviewAfterAGameListsTheCostliestFirst) {
    Traener p;
    const TMainformProbe probe(p.m());
    TKvint& k = *p.m().Kvi;
    EXPECT_FALSE(probe->analyseKnap->isEnabled());
    // The person follows the coach, but for one entry.
    while (k.Rec().SpilOn) {
        probe.KastKnap(1);
        if (k.Rec().RundeNr == 2) {
            k.Meld(mKvint); // nothing in it, when far more was there
            ASSERT_TRUE(VentPaaComputere(p.m()));
            continue;
        }
        ASSERT_TRUE(FoelgRaadet(k, [&](int n) {
            probe.KastKnap(n);
            return true;
        }));
        ASSERT_TRUE(VentPaaComputere(p.m()));
    }
    p.m().OpdaterHandlinger();
    EXPECT_TRUE(probe->analyseKnap->isEnabled());
    EXPECT_TRUE(probe->AAnalyse->isEnabled());
    QTest::mouseClick(probe->analyseKnap, Qt::LeftButton);
    TAnalyseForm* f = probe.AnalyseForm();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "Spilanalyse");
    ASSERT_GT(f->Tabel->rowCount(), 0);
    EXPECT_EQ(f->Tabel->item(0, 1)->text(), "2");
    EXPECT_EQ(f->Tabel->item(0, 4)->text(), "meldte Kvint");
    EXPECT_TRUE(f->Overskrift->text().contains("point tabt i alt mod perfekt spil"));
    // The result split up; with nothing to come after a turn, the start expected 0.
    const TRegnskab regnskab = k.SidsteAnalyse().Regnskab(1);
    ASSERT_TRUE(regnskab.helt);
    EXPECT_TRUE(f->Overskrift->text().contains(
        QStringLiteral("Resultat %1 = forventet 0,0 ").arg(k.Rec().SUM[1]) +
        QString::fromUtf8("− beslutninger ") + TraenerTekst::Decimal(regnskab.beslutninger)))
        << f->Overskrift->text().toStdString();
    EXPECT_NEAR(regnskab.forventet - regnskab.beslutninger + regnskab.terninger, k.Rec().SUM[1],
                1e-3);
    // The person's history keeps both the loss and the luck of the game.
    const THistorik historik(p.m().Filer().HistorikDir());
    ASSERT_EQ(historik.Personer().size(), 1);
    const THistorik::TLaest gemt = historik.Laes(historik.Personer().front());
    ASSERT_EQ(gemt.spil.size(), 1u);
    ASSERT_TRUE(gemt.spil[0].tab && gemt.spil[0].held);
    EXPECT_NEAR(*gemt.spil[0].tab, regnskab.beslutninger, 1e-2);
    EXPECT_NEAR(*gemt.spil[0].held, regnskab.terninger, 1e-2);

    // Enter on the first row opens that moment: the sheet before round 2, the dice, every
    // choice, the empty Kvint marked as the choice made.
    f->Tabel->setFocus();
    f->Tabel->setCurrentCell(0, 0);
    QTest::keyClick(f->Tabel, Qt::Key_Return);
    TStillingForm* st = f->Stilling;
    ASSERT_TRUE(st->isVisible());
    EXPECT_TRUE(st->Overskrift->text().contains("runde 2, kast 1"));
    EXPECT_EQ(st->Skema->horizontalHeaderItem(0)->text().toStdString(), "Melding");
    int udfyldt = 0;
    for (int r = 0; r < AntalMeld; ++r) udfyldt += st->Skema->item(r, 1)->text().isEmpty() ? 0 : 1;
    EXPECT_EQ(udfyldt, 1) << "one category entered before";
    int dit = -1, perfekt = -1;
    for (int r = 0; r < st->Valg->rowCount(); ++r) {
        const QString m = st->Valg->item(r, 3)->text();
        if (m.contains("dit valg")) dit = r;
        if (m.contains("perfekt spil")) perfekt = r;
    }
    ASSERT_GE(dit, 0);
    EXPECT_EQ(st->Valg->item(dit, 0)->text(), "Meld Kvint");
    EXPECT_EQ(perfekt, 0) << "best first";
    EXPECT_EQ(st->Valg->item(0, 2)->text(), "0,0");
    st->hide();
    // A click on a row opens it as well.
    const QRect celle = f->Tabel->visualItemRect(f->Tabel->item(0, 0));
    QTest::mouseClick(f->Tabel->viewport(), Qt::LeftButton, {}, celle.center());
    EXPECT_TRUE(st->isVisible());
    st->hide();
    f->hide();
}

// Perfect play would throw again: the coach's last row says so, and the guide's lines give the
// three best choices, the expected total and the chances.
TEST(Traener, TheGuideShowsThrowingAgainTheBestThreeAndTheChances) {
    Traener p;
    const TMainformProbe probe(p.m());
    TKvint& k = *p.m().Kvi;
    probe->AMeld->trigger();
    probe.KastKnap(1);
    // With nothing to come after this turn, four sixes are held for a Kvint: 1 - (5/6)^2 of 130.
    k.InitKast(6, 6, 2, 6, 6);
    p.guide.Vejledning();
    const std::optional<TRaad> r = k.TraenerRaad();
    ASSERT_TRUE(r);
    ASSERT_FALSE(r->bedstMeld);
    TSkema* s = p.guide.TraenerSkema;
    const int kast = TMeldForm::KastIgenRaekke;
    constexpr int K = TMeldForm::TraenerKolonner;
    EXPECT_EQ(p.Felt(s, K * kast), TraenerTekst::Decimal(r->bedstVaerdi));
    EXPECT_EQ(p.Felt(s, K * kast + 1), "bedst");
    EXPECT_EQ(p.guide.KastIgenLabel->text(), "Kast igen (hold 6 6 6 6)");
    const QStringList linjer = p.guide.PerfektLabel->text().split('\n');
    ASSERT_EQ(linjer.size(), 3);
    const std::vector<TValgPris> valg = Valgene(*r);
    // Semicolons between the choices: a reader pauses there, where it named a middle dot.
    EXPECT_EQ(linjer[1], "Bedste valg: Hold 6 6 6 6: " + TraenerTekst::Decimal(valg[0].vaerdi) +
                             "; " + TraenerTekst::Valg(r->tern, valg[1]) + ": " +
                             TraenerTekst::Decimal(valg[1].vaerdi) + "; " +
                             TraenerTekst::Valg(r->tern, valg[2]) + ": " +
                             TraenerTekst::Decimal(valg[2].vaerdi) + ".");
    EXPECT_TRUE(linjer[2].contains(TraenerTekst::Decimal(r->bedstVaerdi) + " point."));
    // This turn's Kvint: a six among the two throws left of the fifth die, 30,6 %.
    EXPECT_TRUE(linjer[2].contains("Chance for bonus: 0,0 %. Chance for Kvint: 30,6 %."))
        << linjer[2].toStdString();
    // The hold advice says the same in the status bar.
    probe.RaadOmTerninger();
    const QString status = p.m().statusBar()->currentMessage();
    EXPECT_TRUE(status.contains(linjer[1])) << status.toStdString();
    EXPECT_TRUE(status.contains("Chance for Kvint: 30,6 %")) << status.toStdString();
    EXPECT_EQ(p.m().statusBar()->toolTip(), status) << "whole, for a narrow window";
    EXPECT_FALSE(status.contains(QChar(0xB7))) << status.toStdString();
    // A Kvint entered with points is certain, whatever is to come.
    Spillet(p.m()).Kvi.YMBrugt[1][mKvint] = true;
    Spillet(p.m()).Kvi.YMPoint[1][mKvint] = 130;
    p.guide.Vejledning();
    EXPECT_TRUE(p.guide.PerfektLabel->text().contains("Chance for Kvint: 100,0 %"));
    p.guide.hide();
}

// An auto-play plays games of its own: the "Sejr" page keeps no chances of the game before it, and
// the next new game shows its own.
TEST(Traener, AnAutoPlayLeavesNoChancesOfTheGameBefore) {
    Traener p;
    p.m().Kvi->SetSpredningTabel(&NulSpredning());
    const TMainformProbe probe(p.m());
    const auto chancer = [&] {
        QStringList l;
        for (int i = 1; i <= 4; ++i) l << p.Felt(probe->SejrSkema, 2 * i + 1);
        return l.join(' ');
    };
    probe.KastKnap(1);
    p.m().Kvi->Meld(mChance);
    ASSERT_TRUE(VentPaaComputere(p.m()));
    ASSERT_TRUE(chancer().contains('%')) << chancer().toStdString();
    p.m().SpilGemt = true;
    ASSERT_TRUE(Autospil(p.m(), 1));
    EXPECT_EQ(chancer().trimmed(), "");
    EXPECT_EQ(p.Felt(probe->SejrSkema, 2), "");
    EXPECT_EQ(probe->sejrLabel->text(), "Chancerne vises under et spil.");
    probe->ANytSpil->trigger();
    EXPECT_EQ(chancer().count('%'), 4) << chancer().toStdString();
}

// The guide is a tool window of the main window under a caption of its own; minimised and
// restored, it keeps its figures.
TEST(Traener, TheGuideIsAToolWindowThatKeepsItsFiguresWhenRestored) {
    Traener p;
    const TMainformProbe probe(p.m());
    EXPECT_EQ(p.guide.windowTitle().toStdString(), "Kvint: Meldingsvejledning");
    EXPECT_EQ(p.guide.windowType(), Qt::Tool);
    EXPECT_FALSE(p.guide.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(p.guide.parentWidget(), &p.m());
    probe->AMeld->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.guide));
    for (int k = 1; k <= 3; ++k) probe.KastKnap(k);
    p.guide.Vejledning();
    constexpr int K = TMeldForm::TraenerKolonner;
    const QString kvint = p.Felt(p.guide.TraenerSkema, K * mKvint);
    ASSERT_FALSE(kvint.isEmpty());
    p.guide.showMinimized();
    QTest::qWait(20);
    p.guide.showNormal();
    QTest::qWait(20);
    EXPECT_EQ(p.Felt(p.guide.TraenerSkema, K * mKvint), kvint);
    p.guide.hide();
}

// The guide's figures are for the dice they were worked out for: the next throw takes the
// points, the suggestion and the coach's columns away, and Vejledning gives them anew.
TEST(Traener, TheNextThrowTakesTheGuidesFiguresAway) {
    Traener p;
    const TMainformProbe probe(p.m());
    probe->AMeld->trigger();
    probe.KastKnap(1);
    p.guide.Vejledning();
    constexpr int K = TMeldForm::TraenerKolonner;
    const auto figurer = [&] {
        QStringList l;
        for (int r = 1; r <= AntalMeld; ++r)
            l << p.Felt(p.guide.Skema, 2 * r + 1) << p.Felt(p.guide.TraenerSkema, K * r);
        return l.join("").toStdString();
    };
    ASSERT_NE(figurer(), "");
    probe.KastKnap(2);
    EXPECT_EQ(figurer(), "");
    EXPECT_TRUE(p.guide.VejledningKnap->isEnabled());
    p.guide.Vejledning();
    EXPECT_NE(figurer(), "");
    p.guide.hide();
}

// The guide's tables are reached by Tab and read as tables whose rows the categories name, the
// coach's too; its advice line is said whenever it changes.
TEST(Traener, TheGuideIsReadByKeysAndItsAdviceIsSaid) {
    Traener p;
    const TMainformProbe probe(p.m());
    probe->AMeld->trigger();
    ASSERT_TRUE(p.guide.isVisible());
    const TOplaeser* oplaeser = Stemme(&p.guide);
    ASSERT_NE(oplaeser, nullptr);
    for (int k = 1; k <= 3; ++k) probe.KastKnap(k);
    p.m().Kvi->InitKast(6, 6, 6, 6, 6);
    p.guide.Vejledning();
    QCoreApplication::processEvents();
    const QString raad = p.guide.PerfektLabel->text();
    ASSERT_FALSE(raad.isEmpty());
    EXPECT_EQ(oplaeser->Sagt().toStdString(), QString(raad).replace('\n', ' ').toStdString());

    auto* traener = dynamic_cast<TSkemaArk*>(p.guide.TraenerSkema->parentWidget());
    auto* points = dynamic_cast<TSkemaArk*>(p.guide.Skema->parentWidget());
    ASSERT_TRUE(traener && points);
    points->setFocus(Qt::TabFocusReason);
    QTest::keyClick(points, Qt::Key_Tab);
    EXPECT_TRUE(traener->hasFocus()) << "one Tab from the guide's table to the coach's";
    QAccessibleInterface* t = QAccessible::queryAccessibleInterface(traener);
    ASSERT_EQ(t->role(), QAccessible::Table);
    EXPECT_EQ(t->text(QAccessible::Name).toStdString(), "Træner");
    constexpr int K = TMeldForm::TraenerKolonner;
    QAccessibleInterface* kvint = t->tableInterface()->cellAt(mKvint, 0);
    EXPECT_EQ(kvint->role(), QAccessible::Cell) << "a total, not a row's name";
    const QList<QAccessibleInterface*> hoved = kvint->tableCellInterface()->rowHeaderCells();
    ASSERT_EQ(hoved.size(), 1);
    const QString navn = TraenerTekst::Navn(mKvint, TraenerTekst::TNavne::Vejledning);
    EXPECT_EQ(hoved[0]->text(QAccessible::Name), navn);
    EXPECT_EQ(t->tableInterface()->rowDescription(mKvint), navn);
    EXPECT_EQ(kvint->text(QAccessible::Name).toStdString(),
              (navn + ", I alt: " + p.Felt(p.guide.TraenerSkema, K * mKvint)).toStdString());
    // The arrows go over its cells.
    QTest::keyClick(traener, Qt::Key_Down);
    EXPECT_EQ(traener->MarkoerRaekke(), 2);
    EXPECT_EQ(t->focusChild(), t->tableInterface()->cellAt(2, 1));

    // New dice, new advice: said again.
    p.m().Kvi->InitKast(1, 2, 3, 4, 5);
    p.guide.Vejledning();
    QCoreApplication::processEvents();
    EXPECT_NE(p.guide.PerfektLabel->text(), raad);
    EXPECT_EQ(oplaeser->Sagt().toStdString(),
              QString(p.guide.PerfektLabel->text()).replace('\n', ' ').toStdString());
    p.guide.hide();
}
