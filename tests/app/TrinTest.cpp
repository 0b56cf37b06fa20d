// SPDX-License-Identifier: GPL-3.0-or-later
// The game goes by steps of the window's event loop: what comes meanwhile is handled between
// them, no step runs while a question or message is open, and closing leaves nothing running.
#include "PerfektForberedelse.h"
#include "Program.h"
#include "Spform.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QStatusBar>
#include <array>

namespace {

// What a step would change: the dice, the throw, the turn, the round and the sums.
struct Stilling {
    std::array<std::uint8_t, 6> tern{};
    int kast = 0, tur = 0, runde = 0;
    std::array<std::int32_t, 5> sum{};
    bool trin = false;

    explicit Stilling(const TKvint& k) {
        for (std::size_t i = 1; i <= 5; ++i) tern[i] = k.Rec().Tern[i];
        kast = k.Rec().KastNr;
        tur = k.Rec().Tur;
        runde = k.Rec().RundeNr;
        for (std::size_t p = 1; p <= 4; ++p) sum[p] = k.Rec().SUM[p];
        trin = k.TrinVenter();
    }
    bool operator==(const Stilling&) const = default;
};

// Three computer players, started; their first step waits.
struct Computere : Program {
    Computere() {
        Vis();
        Panel({true, true, true});
        m().HeltNytSpil(true);
    }
    // Turns the event loop until `faerdig` holds, at most a few thousand times.
    template <class F> bool Indtil(F faerdig) {
        for (int i = 0; i < 5000 && !faerdig(); ++i) QTest::qWait(1);
        return faerdig();
    }
};

class Modtager : public QObject {
public:
    std::function<void()> ved;

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        ved();
        return true;
    }
};

} // namespace

TEST(Trin, AnEventPostedDuringTheComputersTurnsIsHandledBetweenTheirSteps) {
    Computere p;
    TKvint& k = *p.m().Kvi;
    ASSERT_TRUE(k.TrinVenter()) << "starting the game returned before the computers played";
    EXPECT_EQ(k.Rec().RundeNr, 1);
    bool haandteret = false;
    int runde = 0;
    bool trinVenter = false;
    Modtager r;
    r.ved = [&] {
        haandteret = true;
        runde = k.Rec().RundeNr;
        trinVenter = k.TrinVenter();
    };
    QCoreApplication::postEvent(&r, new QEvent(QEvent::User));
    ASSERT_TRUE(p.Indtil([&] { return k.Rec().RundeNr >= 2 || !k.Rec().SpilOn; }));
    EXPECT_TRUE(haandteret);
    EXPECT_EQ(runde, 1) << "before the round ended";
    EXPECT_TRUE(trinVenter) << "between two steps of the computers";
}

TEST(Trin, NoStepRunsWhileAQuestionIsOpen) {
    Computere p;
    TKvint& k = *p.m().Kvi;
    ASSERT_TRUE(p.Indtil([&] { return k.Rec().KastNr >= 1; }));
    const auto svar = TModalForm::Svar;
    bool uroert = false;
    TModalForm::Svar = [&](TModalForm*) {
        const Stilling foer(k);
        QCoreApplication::processEvents(); // the loop turns while the question is open
        uroert = Stilling(k) == foer && !k.TrinUrKoerer();
        return int(QDialog::Accepted);
    };
    Vinduer().spform->Spoerg(QStringLiteral("Er der nogen?"));
    TModalForm::Svar = svar;
    EXPECT_TRUE(uroert);
    EXPECT_TRUE(k.TrinVenter());
    const int runde = k.Rec().RundeNr;
    EXPECT_TRUE(p.Indtil([&] { return k.Rec().RundeNr != runde; })) << "and the game goes on after";
}

// The one information window is never used twice at once: a message that comes while it is
// open follows when it is closed, and the end of an auto-play waits for it.
TEST(Trin, AMessageThatComesWhileOneIsOpenFollowsIt) {
    Program p;
    p.Vis();
    Tinfform& inf = *Vinduer().infform;
    QStringList vist;
    int dybde = 0, stoerst = 0;
    bool koerteUnder = false;
    const auto svar = TModalForm::Svar;
    TModalForm::Svar = [&](TModalForm* f) {
        if (f != &inf) return svar(f);
        stoerst = std::max(stoerst, ++dybde);
        vist << inf.Tekst();
        if (vist.size() == 1) {
            inf.Vis(QStringLiteral("Anden"));
            // An auto-play that ends meanwhile is not ended before this message is closed.
            TMainformProbe(p.m())->AAuto[1]->trigger();
            EXPECT_TRUE(QTest::qWaitFor([&] { return p.m().Kvi->AutoSpilSpillet(); }, 60000));
            QCoreApplication::processEvents(); // the workers' news comes in
            koerteUnder = TMainformProbe(p.m()).AutospilKoerer();
            EXPECT_EQ(inf.Tekst(), "Første");
        }
        --dybde;
        return int(QDialog::Accepted);
    };
    inf.Vis(QString::fromUtf8("Første"));
    TModalForm::Svar = svar;
    EXPECT_TRUE(koerteUnder);
    ASSERT_TRUE(VentPaaAutospil(p.m()));
    EXPECT_EQ(stoerst, 1);
    ASSERT_GE(vist.size(), 2);
    EXPECT_EQ(vist.mid(0, 2), (QStringList{QString::fromUtf8("Første"), "Anden"}));
}

TEST(Luk, DuringTheComputersTurnsNothingIsLeftScheduled) {
    Computere p;
    TKvint& k = *p.m().Kvi;
    ASSERT_TRUE(p.Indtil([&] { return k.Rec().KastNr >= 1; }));
    p.m().close();
    EXPECT_FALSE(p.m().isVisible());
    EXPECT_FALSE(k.TrinVenter());
    const Stilling efter(k);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Stilling(k) == efter) << "no step ran after closing";
    EXPECT_FALSE(k.TrinUrKoerer());
    EXPECT_TRUE(QFile::exists(p.m().Filer().optFilnavn)) << "the settings are saved on closing";
    EXPECT_FALSE(p.spoergsmaal.contains("Der er et spil i gang! Skal det gemmes?"))
        << "a game of computers only is not offered for saving";
}

TEST(Luk, WithTheQuestionAnsweredNo) {
    Program p;
    p.Vis();
    p.Panel({false, true, true});
    p.m().HeltNytSpil(true);
    TMainformProbe probe(p.m());
    probe.KastKnap(1);
    p.m().Kvi->Meld(mChance);
    ASSERT_TRUE(p.m().Kvi->TrinVenter()) << "the computers' turns wait";
    p.svar = false;
    p.m().close();
    EXPECT_EQ(p.spoergsmaal, QStringList{"Der er et spil i gang! Skal det gemmes?"});
    EXPECT_FALSE(p.m().isVisible());
    EXPECT_FALSE(p.m().Kvi->TrinVenter());
    EXPECT_TRUE(QDir(p.m().Filer().spilDir).entryList({"*.kvi"}).isEmpty())
        << "nothing saved after no";
}

// Asked to save the game on closing, the user gives no name, or declines to overwrite another
// game (Enter's answer there): the window stays open with the game; saved, it closes.
TEST(Luk, AGameTheUserWantedKeptButWasNotKeepsTheWindowOpen) {
    Program p;
    p.Vis();
    p.Panel({false, true});
    p.m().HeltNytSpil(true);
    TMainformProbe(p.m()).KastKnap(1);
    QFile andet(p.m().Filer().spilDir + "Andet.kvi");
    ASSERT_TRUE(andet.open(QIODevice::WriteOnly));
    andet.write("et andet spil");
    andet.close();
    bool nejForvalgt = false;
    const auto svar = TModalForm::Svar;
    TModalForm::Svar = [&](TModalForm* f) {
        if (auto* sp = dynamic_cast<Tspform*>(f); sp && sp->Tekst().contains("overskrives")) {
            nejForvalgt = sp->NejForvalgt();
            return int(QDialog::Rejected);
        }
        return svar(f);
    };
    for (const QString& navn : {QString(), QStringLiteral("Andet")}) {
        p.filnavn = navn; // none: the chooser is cancelled
        p.m().close();
        EXPECT_TRUE(p.m().isVisible()) << navn.toStdString();
        EXPECT_TRUE(p.m().Kvi->Rec().SpilOn);
        EXPECT_EQ(p.m().statusBar()->currentMessage(),
                  QString::fromUtf8("Spillet blev ikke gemt, så Kvint er ikke lukket."));
    }
    EXPECT_TRUE(nejForvalgt) << "Enter does not overwrite";
    ASSERT_TRUE(andet.open(QIODevice::ReadOnly));
    EXPECT_EQ(andet.readAll(), "et andet spil");
    andet.close();
    p.filnavn = QStringLiteral("Aftenspil");
    p.m().close();
    TModalForm::Svar = svar;
    EXPECT_FALSE(p.m().isVisible());
    EXPECT_TRUE(QFile::exists(p.m().Filer().spilDir + "Aftenspil.kvi"));
}

TEST(Luk, DuringAnAutoPlayOnEveryCoreEndsTheRunFirst) {
    Program p;
    p.Vis();
    p.Panel({false, true, true, true});
    const auto typer = p.m().Kvi->Rec().SpillerType;
    TMainformProbe probe(p.m());
    probe->AAuto[7]->trigger();
    ASSERT_TRUE(probe.AutospilKoerer());
    QCoreApplication::processEvents();
    p.m().close();
    EXPECT_FALSE(probe.AutospilKoerer());
    EXPECT_FALSE(p.m().Kvi->AutoSpilKoerer()) << "its workers are joined";
    EXPECT_FALSE(p.m().Kvi->AutoSpil);
    EXPECT_EQ(p.m().Kvi->Rec().SpillerType, typer) << "the participants are given back";
    EXPECT_TRUE(p.spoergsmaal.isEmpty());
}

// A perfect player's first step waits for its table; closing stops the working out.
TEST(Luk, WhileATableIsWorkedOut) {
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    Program p;
    p.Vis();
    p.Panel({true, true});
    p.m().KviDel.Egenskaber[1] = TKviEgenskaber{TKviStil::Perfekt};
    p.m().HeltNytSpil(true);
    TKvint& k = *p.m().Kvi;
    TPerfektForberedelse& perfekt = *TMainformProbe(p.m()).Perfekt();
    if (!perfekt.Beregnes(k.BonusKvi())) GTEST_SKIP() << "the table was ready at once";
    QCoreApplication::processEvents();
    EXPECT_TRUE(k.TrinVenter());
    EXPECT_FALSE(k.TrinUrKoerer()) << "the step waits to be told that the table is ready";
    EXPECT_EQ(k.Rec().KastNr, 0) << "the perfect player waits for its table";
    p.m().close();
    EXPECT_FALSE(perfekt.Beregnes(k.BonusKvi())) << "its threads are stopped and joined";
    EXPECT_FALSE(k.TrinVenter());
    EXPECT_TRUE(QDir(TPerfektForberedelse::StandardMappe()).entryList({"*.tabel"}).isEmpty());
    qunsetenv("XDG_CACHE_HOME");
}
