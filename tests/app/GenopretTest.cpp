// SPDX-License-Identifier: GPL-3.0-or-later
// A game that survives a crash: kept aside after every entry, offered at the next start, and
// removed by a normal close, an answer of "Nej" or a new game.
#include "Aftryk.h"
#include "Program.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <csignal>
#include <optional>
#include <random>

namespace {

const QString kTilbud =
    QString::fromUtf8("Kvint blev ikke lukket rigtigt. Vil du fortsætte det spil, der var i gang?");

QString Mappe(const Program& p) {
    return p.m().Filer().GenopretDir();
}

bool Gemt(const Program& p) {
    return QFileInfo::exists(Mappe(p) + QStringLiteral("spil.kvi"));
}

QByteArray Indhold(const QString& sti) {
    QFile f(sti);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The person throws and enters; the computers' turns are left waiting in their first step.
void PersonMelder(Tmainform& m) {
    Probe(m).KastKnap(1);
    m.Kvi->Meld(AntalMeld); // Kvint, free in the first round
}

// A program that played a turn of the standard panel, and went without closing its window.
QByteArray Nedbrud(const QString& mappe, const QString& gemSom = {}) {
    Program p(mappe);
    p.Vis();
    if (!gemSom.isEmpty()) {
        p.filnavn = gemSom;
        p.m().GemSpilSom();
    }
    Tur(p.m());
    EXPECT_TRUE(Gemt(p));
    return Stilling(p.m().Kvi->Rec());
}

// A program shown on a data folder, its offer answered.
void Start(Program& p, bool svar) {
    p.svar = svar;
    p.Vis();
    QCoreApplication::processEvents();
}

TEST(Genopret, ACrashedGameIsOfferedAndGoesOnUnsavedAndANormalCloseAsksAndRemovesIt) {
    QTemporaryDir d;
    const QByteArray foer = Nedbrud(d.path());
    Program p(d.path());
    Start(p, true);
    EXPECT_EQ(p.spoergsmaal, QStringList{kTilbud});
    EXPECT_EQ(Stilling(p.m().Kvi->Rec()), foer);
    EXPECT_EQ(p.m().KviDel.DelAntal, 4);
    EXPECT_FALSE(p.m().SpilGemt);
    EXPECT_TRUE(p.m().Kvi->GHFilnavn().empty());
    EXPECT_TRUE(Gemt(p)) << "kept until the game moves on or the window closes";
    // The game plays on from there and is kept anew.
    Tur(p.m());
    EXPECT_EQ(Stilling(p.m().Kvi->Rec()).split(' ').at(1), QByteArray("8"));
    p.svar = false;
    p.m().close();
    ASSERT_EQ(p.spoergsmaal.size(), 2);
    EXPECT_TRUE(p.spoergsmaal.last().contains(QStringLiteral("Skal det gemmes")));
    EXPECT_FALSE(Gemt(p));
}

TEST(Genopret, AGameSavedUnderANameIsSavedThereAgainByGem) {
    QTemporaryDir d;
    const QByteArray foer = Nedbrud(d.path(), QStringLiteral("Aften"));
    Program p(d.path());
    Start(p, true);
    EXPECT_EQ(FromAnsi(p.m().Kvi->GHFilnavn()), QStringLiteral("Aften.kvi"));
    EXPECT_EQ(p.k()->SpilnavnEdit->text(), QStringLiteral("Aften"));
    EXPECT_FALSE(p.m().SpilGemt);
    p.filnavn = QString(); // a file chooser would be cancelled
    p.k()->AGemSpil->trigger();
    EXPECT_TRUE(p.m().SpilGemt);
    TKvintRec gemt;
    ASSERT_TRUE(KvintRecFraBytes(Indhold(p.m().Filer().SpilFil(QStringLiteral("Aften"))), gemt));
    EXPECT_EQ(Stilling(gemt), foer);
}

TEST(Genopret, NejAVisibleEndAndANewGameRemoveTheKeptGame) {
    QTemporaryDir d;
    Nedbrud(d.path());
    {
        Program p(d.path());
        Start(p, false);
        EXPECT_EQ(p.spoergsmaal, QStringList{kTilbud});
        EXPECT_FALSE(Gemt(p));
        EXPECT_EQ(Meldinger(p.m().Kvi->Rec()), 0) << "the standard panel's new game stays";
        // A whole game that ends leaves nothing to continue.
        HeleSpillet(p.m());
        EXPECT_FALSE(Gemt(p));
        // A new game gives up the one kept.
        p.k()->ASpilVid->trigger();
        Tur(p.m());
        EXPECT_TRUE(Gemt(p));
        p.svar = true;
        p.k()->ANytSpil->trigger();
        EXPECT_FALSE(Gemt(p));
    }
    Program igen(d.path());
    Start(igen, true);
    EXPECT_TRUE(igen.spoergsmaal.isEmpty());
}

// What is kept, damaged: each is told, removed, and the program starts with a new game.
TEST(Genopret, ADamagedKeptGameIsToldAndRemoved) {
    struct TSkade {
        const char* navn;
        std::function<void(const QString& mappe)> skad;
    };
    const TSkade skader[] = {
        {"short game file",
         [](const QString& m) {
             QFile f(m + QStringLiteral("spil.kvi"));
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.resize(100);
         }},
        {"no panel", [](const QString& m) { QFile::remove(m + QStringLiteral("spil.par")); }},
        {"a game of another count of participants",
         [](const QString& m) {
             QFile f(m + QStringLiteral("spil.par"));
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.write(QByteArray(1, '\x02'));
         }},
        {"garbage", [](const QString& m) {
             QFile f(m + QStringLiteral("spil.kvi"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(TKvintRec::Size, '\xff'));
         }}};
    for (const TSkade& s : skader) {
        SCOPED_TRACE(s.navn);
        QTemporaryDir d;
        Nedbrud(d.path());
        {
            Program laes(d.path()); // only to know the folder
            s.skad(Mappe(laes));
        }
        Program p(d.path());
        Start(p, true);
        EXPECT_TRUE(p.spoergsmaal.isEmpty());
        ASSERT_EQ(p.beskeder.size(), 1);
        EXPECT_TRUE(p.beskeder.first().contains(QStringLiteral("kunne ikke")));
        EXPECT_FALSE(Gemt(p));
        EXPECT_EQ(p.m().KviDel.DelAntal, 4);
        EXPECT_EQ(Meldinger(p.m().Kvi->Rec()), 0);
        EXPECT_TRUE(p.m().Kvi->Rec().SpilOn);
    }
}

TEST(Genopret, AGameKeptAtAComputersTurnGoesOnByItself) {
    QTemporaryDir d;
    QByteArray foer;
    {
        Program p(d.path());
        p.Vis();
        // Kept with the pause, so the computer's first step waits till the game is looked at.
        p.m().Kvi->SetPauseTid(300);
        PersonMelder(p.m());
        ASSERT_TRUE(p.m().Kvi->TrinVenter()); // the computer's turn has not begun
        foer = Stilling(p.m().Kvi->Rec());
    }
    Program p(d.path());
    Start(p, true);
    EXPECT_EQ(Stilling(p.m().Kvi->Rec()), foer);
    EXPECT_EQ(p.m().Kvi->SpillerNr(), 2);
    EXPECT_FALSE(p.k()->Kastknap[1]->isEnabled());
    p.m().Kvi->SetPauseTid(0);
    ASSERT_TRUE(VentPaaComputere(p.m()));
    EXPECT_EQ(p.m().Kvi->SpillerNr(), 1);
    EXPECT_EQ(p.m().Kvi->GetRundeNr(), 2);
    EXPECT_EQ(Meldinger(p.m().Kvi->Rec()), 4);
    EXPECT_TRUE(p.k()->Kastknap[1]->isEnabled());
}

#ifdef KVINT_GENOPRET_SPILLER

// The program of the recovery tests, on a data folder.
void StartSpiller(QProcess& p, const QString& mappe, const QString& arg) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), mappe);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(KVINT_GENOPRET_SPILLER), {arg});
    ASSERT_TRUE(p.waitForStarted());
}

QByteArray LaesLinje(QProcess& p) {
    while (!p.canReadLine())
        if (!p.waitForReadyRead(30000)) return {};
    return p.readLine().trimmed();
}

void Draeb(QProcess& p) {
    ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
    p.waitForFinished();
}

TEST(Genopret, AnotherRunningProgramsLockIsLeftAloneUntilItIsKilled) {
    QTemporaryDir d;
    const QByteArray foer = Nedbrud(d.path());
    QProcess laas;
    StartSpiller(laas, d.path(), QStringLiteral("laas"));
    ASSERT_EQ(LaesLinje(laas), QByteArray("laast"));
    QByteArray gemt;
    {
        Program p(d.path());
        Start(p, true);
        EXPECT_TRUE(p.spoergsmaal.isEmpty()) << "no offer without the lock";
        gemt = Indhold(Mappe(p) + QStringLiteral("spil.kvi"));
        Tur(p.m());
        EXPECT_EQ(Indhold(Mappe(p) + QStringLiteral("spil.kvi")), gemt) << "nothing written";
        p.svar = false;
        p.m().close();
        EXPECT_TRUE(Gemt(p)) << "nothing removed";
    }
    // The lock of a killed run is taken over.
    Draeb(laas);
    Program p(d.path());
    Start(p, true);
    EXPECT_EQ(p.spoergsmaal, QStringList{kTilbud});
    EXPECT_EQ(Stilling(p.m().Kvi->Rec()), foer);
}

// What a killed run's output says a start must offer.
struct TForventet {
    std::optional<QByteArray> stilling; // the game kept; none when nothing is
    bool skriver = false;               // killed while an entry's turn change was under way
    bool slut = false;                  // ... one that ends the game

    void Linje(const QByteArray& l) {
        if (l.startsWith("skriver")) {
            skriver = true;
            slut = l == "skriver slut";
            return;
        }
        skriver = slut = false;
        if (l.startsWith("skrevet ") || l.startsWith("hentet "))
            stilling = l.mid(l.indexOf(' ') + 1);
        else if (l == "ingen" || l == "intet")
            stilling.reset();
        else
            ADD_FAILURE() << l.constData();
    }

    // The offer at the next start: the game of the last turn change, or, when killed during
    // one, the game with that entry too (or nothing, if that entry ended it).
    void Tjek(const std::optional<QByteArray>& tilbudt) const {
        if (tilbudt == stilling) return;
        if (skriver && slut && !tilbudt) return;
        ASSERT_TRUE(skriver && tilbudt && stilling)
            << (tilbudt ? tilbudt->constData() : "nothing offered") << " / "
            << (stilling ? stilling->constData() : "nothing kept");
        const QList<QByteArray> a = stilling->split(' '), b = tilbudt->split(' ');
        EXPECT_EQ(b.at(0), a.at(0)) << "the same game";
        EXPECT_EQ(b.at(1).toInt(), a.at(1).toInt() + 1) << "with one entry more";
    }
};

TEST(Genopret, ARunKilledAtRandomMomentsOffersTheGameOfItsLastEntry) {
    QTemporaryDir d;
    std::mt19937 tilfaeldig(20240611);
    TForventet forventet;
    int tilbudt = 0;
    for (int drab = 0; drab < 5; ++drab) {
        SCOPED_TRACE(drab);
        QProcess p;
        StartSpiller(p, d.path(), QString::number(1000 + drab));
        const QByteArray foerste = LaesLinje(p);
        ASSERT_FALSE(foerste.isEmpty());
        forventet.Tjek(foerste == "intet" ? std::nullopt
                                          : std::optional(foerste.mid(foerste.indexOf(' ') + 1)));
        tilbudt += foerste != "intet";
        forventet.Linje(foerste);
        // Killed after a random number of lines, at whatever the run does then.
        const int linjer = std::uniform_int_distribution<int>(4, 60)(tilfaeldig);
        for (int i = 0; i < linjer; ++i) {
            const QByteArray l = LaesLinje(p);
            ASSERT_FALSE(l.isEmpty()) << "the run ended by itself";
            forventet.Linje(l);
        }
        Draeb(p);
        for (const QByteArray& l : p.readAllStandardOutput().split('\n'))
            if (!l.trimmed().isEmpty()) forventet.Linje(l.trimmed());
    }
    Program p(d.path());
    p.m().Kvi->SetTrinPlan([](std::int32_t) {}); // a computer in turn waits to be looked at
    Start(p, true);
    forventet.Tjek(p.spoergsmaal.isEmpty() ? std::nullopt
                                           : std::optional(Stilling(p.m().Kvi->Rec())));
    tilbudt += !p.spoergsmaal.isEmpty();
    EXPECT_GE(tilbudt, 3) << "most kills come in the middle of a game";
}

#endif

} // namespace
