// SPDX-License-Identifier: GPL-3.0-or-later
// Taking back a person's entry: the game and the window are as if it had never been made, the
// same dice come again, and where it does not apply it is greyed and says why.
#include "MeldForm.h"
#include "NulTabel.h"
#include "Program.h"
#include "SpilPic.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

namespace {

// What a person sees of the game and what the game holds: the record, the coach's analysis,
// every grid's texts and every label. The clock's grids tell the time, not the game.
struct Udsigt {
    TKvintRec rec;
    TSpilAnalyse analyse;
    QList<QStringList> skemaer;
    QStringList labels;
    std::array<bool, 4> kast{};

    explicit Udsigt(Program& p) : rec(p.m().Kvi->Rec()), analyse(p.m().Kvi->Analyse()) {
        const TMainformProbe k = p.k();
        for (const QWidget* w : p.m().findChildren<QWidget*>()) {
            const auto* s = dynamic_cast<const TSkema*>(w);
            if (s && s != k->infoKlokkenSkema1 && s != k->infoKlokkenSkema2)
                skemaer << s->TekstListe();
        }
        // What the voice said last is no part of the game.
        for (const QLabel* l : p.m().findChildren<QLabel*>())
            if (!dynamic_cast<const TOplaeser*>(l->parentWidget())) labels << l->text();
        for (std::size_t i = 1; i <= 3; ++i) kast[i] = k->Kastknap[i]->isEnabled();
    }
    bool operator==(const Udsigt&) const = default;
};

// Equal, or where the two differ.
testing::AssertionResult Ens(const Udsigt& a, const Udsigt& b) {
    if (a == b) return testing::AssertionSuccess();
    testing::AssertionResult r = testing::AssertionFailure();
    if (!(a.rec == b.rec)) r << "the record; ";
    if (!(a.analyse == b.analyse)) r << "the analysis; ";
    for (int i = 0; i < std::min(a.skemaer.size(), b.skemaer.size()); ++i)
        if (a.skemaer[i] != b.skemaer[i])
            r << "grid " << i << ": " << a.skemaer[i].join('|').toStdString() << " / "
              << b.skemaer[i].join('|').toStdString() << "; ";
    for (int i = 0; i < std::min(a.labels.size(), b.labels.size()); ++i)
        if (a.labels[i] != b.labels[i])
            r << "label " << a.labels[i].toStdString() << " / " << b.labels[i].toStdString()
              << "; ";
    if (a.kast != b.kast) r << "the throw buttons";
    return r;
}

// Ida, a person, and two computer players; a seeded game starts with the coach's table.
struct Spil : Program {
    explicit Spil(std::uint64_t froe = 7) {
        RandSeed(froe);
        Vis();
        Panel({false, true, true});
        m().Kvi->SetPerfektTabel(&NulTabel());
        m().HeltNytSpil(true);
    }
    // Ida's turn: three throws, nothing held.
    void Kast() {
        for (int n = 1; n <= 3; ++n) k().KastKnap(n);
    }
    // A click on Ida's cell of category c; the computers follow.
    void Meld(int c) {
        if (c <= 6)
            Klik(k()->Skema1, 5 * c);
        else
            Klik(k()->Skema3, 5 * (c - 7));
    }
    QAction& Fortryd() { return *k()->AFortryd; }
    // Ctrl+Z as a person presses it, in the game area.
    void CtrlZ() {
        QTest::keyClick(m().centralWidget(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(VentPaaComputere(m()));
    }
};

TEST(Fortryd, TheGameAfterwardsIsTheGameWithoutTheEntry) {
    // Without the entry: what Ida saw before it, and after entering Chance.
    std::optional<Udsigt> foer, efterChance;
    {
        Spil s;
        s.Kast();
        s.Meld(1);
        s.Kast();
        foer.emplace(s);
        s.Meld(15);
        efterChance.emplace(s);
    }
    Spil s;
    s.Kast();
    s.Meld(1);
    s.Kast();
    s.Meld(16);
    const TKvintRec efterKvint = s.m().Kvi->Rec();
    ASSERT_TRUE(s.Fortryd().isEnabled());
    EXPECT_EQ(s.Fortryd().text(), "Fortryd");
    s.CtrlZ();
    EXPECT_TRUE(Ens(Udsigt(s), *foer));
    EXPECT_FALSE(s.Fortryd().isEnabled()) << "one entry only";
    EXPECT_EQ(s.m().Fortrydelser(), 1);
    EXPECT_FALSE(s.m().SpilGemt);
    // The same entry again: the computers throw the same dice and make the same entries.
    s.Meld(16);
    EXPECT_EQ(s.m().Kvi->Rec(), efterKvint);
    // Another entry gives what it would have given without the first.
    s.Fortryd().trigger();
    EXPECT_TRUE(Ens(Udsigt(s), *foer));
    s.Meld(15);
    EXPECT_TRUE(Ens(Udsigt(s), *efterChance));
    EXPECT_EQ(s.m().Fortrydelser(), 2);
}

TEST(Fortryd, TheComputersStopWhereTheyWereAndTheDiceAreIdasAgain) {
    Spil s;
    s.m().Kvi->SetPauseTid(300);
    s.Kast();
    const TKvintRec kast3 = s.m().Kvi->Rec();
    // Chance, clicked; the computers take their time.
    const TRect r = s.k()->Skema3->CelleIR(5 * 8);
    QTest::mouseClick(s.k()->Skema3, Qt::LeftButton, Qt::NoModifier,
                      QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    ASSERT_TRUE(s.m().Kvi->TrinVenter());
    s.Fortryd().trigger();
    EXPECT_FALSE(s.m().Kvi->TrinVenter());
    EXPECT_FALSE(s.m().Kvi->TrinUrKoerer());
    EXPECT_EQ(s.m().Kvi->Rec(), kast3);
    for (int i = 1; i <= AntalTern; ++i)
        EXPECT_EQ(s.m().Kvi->VistOeje(i), kast3.Tern[static_cast<std::size_t>(i)]);
    EXPECT_EQ(s.k()->spillerLabel->text(), "Ida");
    QCoreApplication::processEvents(); // what a turn of the loop says is said as one
    const QString sagt = Stemme(s.m().centralWidget())->Sagt();
    QStringList oejne;
    for (std::size_t i = 1; i <= AntalTern; ++i) oejne << QString::number(kast3.Tern[i]);
    EXPECT_TRUE(
        sagt.endsWith("Meldingen Chance er fortrudt. Ida, kast 3: " + oejne.join(' ') + "."))
        << sagt.toStdString();
}

TEST(Fortryd, TheLastRoundsEntryLeavesTheTopFiveAsItWas) {
    Spil s;
    for (int r = 1; r < AntalRunder; ++r) Tur(s.m());
    s.m().Kvi->SetPauseTid(300);
    s.Kast();
    int aaben = 1;
    while (s.m().Kvi->Rec().YMBrugt[1][static_cast<std::size_t>(aaben)]) ++aaben;
    const QStringList top = s.k()->TopSkema->TekstListe();
    // Ida's last entry is in the top 5 at once; the computers' are still to come.
    TSkema* skema = aaben <= 6 ? s.k()->Skema1 : s.k()->Skema3;
    const TRect r = skema->CelleIR(aaben <= 6 ? 5 * aaben : 5 * (aaben - 7));
    QTest::mouseClick(skema, Qt::LeftButton, Qt::NoModifier,
                      QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    ASSERT_TRUE(s.m().Kvi->Rec().YMBrugt[1][static_cast<std::size_t>(aaben)]);
    ASSERT_NE(s.k()->TopSkema->TekstListe(), top);
    s.Fortryd().trigger();
    EXPECT_EQ(s.k()->TopSkema->TekstListe(), top);
    // Entered again and played to the end, the top 5 has Ida once.
    s.m().Kvi->SetPauseTid(0);
    s.Meld(aaben);
    EXPECT_FALSE(s.m().Kvi->Rec().SpilOn);
    EXPECT_EQ(s.k()->TopSkema->TekstListe().count("Ida"), 1);
}

TEST(Fortryd, AGameKeptForACrashIsTheGameWithoutTheEntry) {
    Spil s;
    s.Kast();
    s.Meld(1);
    s.Kast();
    s.Meld(16);
    s.Fortryd().trigger();
    TKvintSpil kept;
    ASSERT_TRUE(kept.HentSpil(s.m().Filer().GenopretDir() + "spil.kvi"));
    // The turn as it began: no throw made, nothing held, Kvint open.
    EXPECT_EQ(kept.Kvi.KastNr, 0);
    EXPECT_EQ(kept.Kvi.Tur, 1);
    EXPECT_EQ(kept.Kvi.RundeNr, 2);
    EXPECT_FALSE(kept.Kvi.YMBrugt[1][16]);
    EXPECT_EQ(kept.Kvi.YMBrugt, s.m().Kvi->Rec().YMBrugt);
    EXPECT_EQ(kept.Kvi.SUM, s.m().Kvi->Rec().SUM);
}

TEST(Fortryd, WhereItDoesNotApplyItIsGreyedAndSaysWhy) {
    struct Tilfaelde {
        const char* navn;
        std::function<void(Spil&)> goer;
        const char* hvorfor;
    };
    const std::vector<Tilfaelde> tilfaelde = {
        {"before any entry", [](Spil&) {}, "Der er ingen melding at fortryde"},
        {"after a new throw",
         [](Spil& s) {
             s.Kast();
             s.Meld(15);
             s.k().KastKnap(1);
         },
         "Der er ingen melding at fortryde"},
        {"in a competition",
         [](Spil& s) {
             s.m().NytKonSpil();
             s.Kast();
             s.Meld(15);
         },
         "Kan ikke fortrydes i et konkurrencespil"},
        {"after auto-play",
         [](Spil& s) {
             s.Kast();
             s.Meld(15);
             ASSERT_TRUE(Autospil(s.m(), 1));
         },
         "Kan ikke fortrydes, når spillet er slut"},
        {"after the game's last entry",
         [](Spil& s) {
             while (s.m().Kvi->Rec().SpilOn) Tur(s.m());
         },
         "Kan ikke fortrydes, når spillet er slut"},
    };
    for (const Tilfaelde& t : tilfaelde) {
        SCOPED_TRACE(t.navn);
        Spil s;
        t.goer(s);
        EXPECT_FALSE(s.Fortryd().isEnabled());
        // A greyed menu item shows no hint: its text says why.
        EXPECT_TRUE(s.Fortryd().text().startsWith("Fortryd (")) << s.Fortryd().text().toStdString();
        EXPECT_TRUE(s.Fortryd().statusTip().startsWith(QString::fromUtf8(t.hvorfor)))
            << s.Fortryd().statusTip().toStdString();
        const TKvintRec foer = s.m().Kvi->Rec();
        s.CtrlZ();
        EXPECT_EQ(s.m().Kvi->Rec(), foer);
        EXPECT_TRUE(s.m().statusBar()->currentMessage().startsWith(QString::fromUtf8(t.hvorfor)));
    }
}

} // namespace
