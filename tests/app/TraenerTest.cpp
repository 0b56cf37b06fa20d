#include "AnalyseForm.h"
#include "Ansi.h"
#include "MainformProbe.h"
#include "MeldForm.h"
#include "PerfektSpredning.h"
#include "PerfektTabel.h"
#include "Program.h"
#include "Skema.h"
#include "TraenerHold.h"
#include "TraenerTekst.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>

namespace {

// A table that promises nothing after this turn: every choice is worth its points now, so the
// coach's figures can be checked by hand.
const TPerfektTabel& NulTabel() {
    static const TPerfektTabel t = [] {
        TPerfektTabel ny(100);
        ny.SaetData(std::vector<float>(TPerfektTabel::AntalTilstande, 0.0f));
        return ny;
    }();
    return t;
}

// The same with variances of nothing: every final total is known, so the chances to win are
// 1, 0 or a tie's share.
const TPerfektTabel& NulTabelMedSpredning() {
    static const std::unique_ptr<TPerfektTabel> t = [] {
        auto ny = std::make_unique<TPerfektTabel>(100);
        ny->SaetData(std::vector<float>(TPerfektTabel::AntalTilstande, 0.0f));
        auto s = std::make_shared<TPerfektSpredning>(100);
        s->SaetData(std::vector<float>(TPerfektSpredning::AntalTal, 0.0f));
        ny->SaetSpredning(std::move(s));
        return ny;
    }();
    return *t;
}

struct Traener : Program {
    TMeldForm& guide = *Vinduer().MeldForm;
    Traener() {
        Vis();
        m().Kvi->SetPerfektTabel(&NulTabel());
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
    EXPECT_EQ(p.Felt(s, K * mKvint + 2), "") << "no chance to win without the variances";
    EXPECT_EQ(p.guide.PerfektLabel->text(), "Perfekt spil: meld Kvint.");
    EXPECT_EQ(TraenerTekst::Tab(4.25), "-4,3") << "a decimal comma";
    EXPECT_EQ(TraenerTekst::Tab(0.001), "0,0") << "no \"-0,0\"";
    // a used category has no figures
    p.m().Kvi->Meld(mKvint);
    for (int i = 0; i < 3 && p.m().Kvi->SpillerNr() != 1; ++i) QApplication::processEvents();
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
    p.m().Kvi->SetPerfektTabel(&NulTabelMedSpredning());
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
    for (int i = 0; i < 3 && p.m().Kvi->SpillerNr() != 1; ++i) QApplication::processEvents();
    const std::vector<double> chancer = p.m().Kvi->SejrChancer();
    ASSERT_EQ(chancer.size(), 4u);
    // Nothing more to come: the one with the most points so far wins for certain.
    const auto& sum = p.m().Kvi->Kvi.SUM;
    const auto foerer = std::max_element(sum.begin() + 1, sum.begin() + 5) - sum.begin();
    EXPECT_EQ(chancer[static_cast<std::size_t>(foerer - 1)], 1.0);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(p.Felt(probe->SejrSkema, 2 * i),
                  FromAnsi(p.m().KviDel.Navn[static_cast<std::size_t>(i)]));
        EXPECT_EQ(p.Felt(probe->SejrSkema, 2 * i + 1),
                  TraenerTekst::Procent(chancer[static_cast<std::size_t>(i - 1)]));
    }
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
        QFile f(p.m().optFilnavn);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("2\n150\n120\n0\n1\n");
        f.close();
        p.Vis();
        EXPECT_TRUE(p.k()->traenerCheck->isChecked());
        EXPECT_TRUE(Probe(p.m()).VisTraener());
        EXPECT_EQ(p.k()->dataBog->currentIndex(), 2) << "the old file read as before";
        p.k()->traenerCheck->setChecked(false);
        p.m().close();
        QFile gammel(p.m().optFilnavn);
        ASSERT_TRUE(gammel.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromLatin1(gammel.readAll()).split('\n', Qt::SkipEmptyParts).size(), 5);
        QFile ny(p.m().optDir + "traener.txt");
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
    while (k.Kvi.SpilOn) {
        probe.KastKnap(1);
        if (k.Kvi.RundeNr == 2) {
            k.Meld(mKvint); // nothing in it, when far more was there
            continue;
        }
        for (int kast = 1;; ++kast) {
            const std::optional<TRaad> r = k.TraenerRaad();
            ASSERT_TRUE(r);
            if (r->bedstMeld) {
                k.Meld(static_cast<std::uint8_t>(r->bedst));
                break;
            }
            HoldSomRaadet(k, r->bedst);
            probe.KastKnap(kast + 1);
        }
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
    f->hide();
}
