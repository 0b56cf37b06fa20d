// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ansi.h"
#include "KastForm.h"
#include "KvintCompo.h"
#include "MeldForm.h"
#include "NavnForm.h"
#include "Program.h"
#include "Skema.h"
#include "ValgPic.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <set>
#include <utility>

// After the last entry the game is no longer going on: a question for the unsaved game says it
// has ended, in every command that asks.
TEST(Kommando, AnEndedUnsavedGameIsAskedAboutAsEnded) {
    // Plays one full game to its end, so the game is over but never saved; the two asserts make
    // sure that is the starting point.
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    HeleSpillet(m);
    ASSERT_FALSE(m.Kvi->GameOn());
    ASSERT_FALSE(m.SpilGemt);
    // Every yes/no question gets "no", so no command saves the game and each of the five commands
    // below meets the same unsaved, ended game.
    p.svar = false;
    // If a command opens the startup box, it picks the standard game and then returns Rejected as
    // its result.
    p.box = [](Tboxform* b) {
        b->NytStandardSpil();
        return int(QDialog::Rejected);
    };
    // Each of these five commands must ask exactly one question, and that question must say the
    // game has ended without being saved.
    for (QAction* a :
         {probe->ANytSpil, probe->AKonSpil, probe->AHentSpil, probe->AAuto[1], probe->ALogin}) {
        // Cleared before each trigger, so the size check counts only this command's questions.
        p.spoergsmaal.clear();
        a->trigger();
        ASSERT_EQ(p.spoergsmaal.size(), 1) << a->text().toStdString();
        EXPECT_TRUE(p.spoergsmaal[0].startsWith("Spillet er slut, men ikke gemt"))
            << a->text().toStdString() << ": " << p.spoergsmaal[0].toStdString();
    }
    p.spoergsmaal.clear();
    // Closing the main window asks as well; the whole wording of that question is checked here.
    m.close();
    EXPECT_EQ(p.spoergsmaal, QStringList{"Spillet er slut, men ikke gemt! Skal det gemmes?"});
}

TEST(Kommando, SaveAsThenLoadRestoresTheGame) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    // Two turns move the round counter from 1 to 3.
    Tur(m);
    Tur(m);
    ASSERT_EQ(m.Kvi->GetRundeNr(), 3);
    // Cells taken before saving; after a new game and a load they must read the same again.
    const QString oevre = p.Celle(probe->Skema4, 1), sidste = p.Celle(probe->MeldSkema, 4);
    ASSERT_FALSE(oevre.isEmpty());
    // The name the Save As dialog is answered with. The later load uses it too.
    p.filnavn = "aften";
    probe->AGemSpilSom->trigger();
    // One save writes two files: the game as .kvi in the game folder and the panel as .par in the
    // panel folder.
    EXPECT_TRUE(QFile::exists(m.Filer().spilDir + "aften.kvi"));
    EXPECT_TRUE(QFile::exists(m.Filer().partyDir + "aften.par"));
    EXPECT_TRUE(m.SpilGemt);
    EXPECT_EQ(probe->SpilnavnEdit->text(), "aften");

    // A new game empties this cell, so finding it filled again after the load shows the load
    // filled it.
    probe->ANytSpil->trigger();
    EXPECT_TRUE(p.Celle(probe->Skema4, 1).isEmpty());
    probe->AHentSpil->trigger();
    // The status line gives the game's name, its round and the participant whose turn it is.
    // FromAnsi turns the stored name into the text shown.
    EXPECT_EQ(m.statusBar()->currentMessage().toStdString(),
              "Spillet \"aften\" er hentet: runde 3, " +
                  FromAnsi(m.KviDel.Navn[m.Kvi->SpillerNr()]).toStdString() + " har tur.")
        << "said, and the stale \"er gemt\" gone";
    EXPECT_EQ(p.Celle(probe->Skema4, 1), oevre);
    EXPECT_EQ(p.Celle(probe->MeldSkema, 4), sidste);
    EXPECT_EQ(m.Kvi->GetRundeNr(), 3);
    // After the load the first throw button is enabled, so the person can throw at once.
    EXPECT_TRUE(probe->Kastknap[1]->isEnabled());
    EXPECT_EQ(m.windowTitle(), "Kvint");
}

// The figures of a game still running are not in the statistics yet, and the last entries keep
// their points: loading a game shows the data page as it was when the game was saved.
TEST(Kommando, LoadingMidGameShowsTheDataPageAsSaved) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    // A finished game and then "Spil videre" start a second game in the same series, so the
    // statistics already hold the first game's figures.
    HeleSpillet(m);
    probe->ASpilVid->trigger();
    // The person throws a Kvint in the first round of the second game and enters it.
    probe.KastKnap(1);
    // Sets all five dice to 5 and makes the Kvint worth BonusKvi()+25 points, for example 125 when
    // the bonus is 100, before it is entered.
    m.Kvi->InitKast(5, 5, 5, 5, 5);
    Spillet(m).Kvi.YM[mKvint] = m.Kvi->BonusKvi() + 25;
    m.Kvi->Meld(mKvint);
    // Waits until the computers have played, so the person is in turn again in round 2.
    ASSERT_TRUE(VentPaaComputere(m));
    ASSERT_EQ(m.Kvi->GetRundeNr(), 2);
    // Collects the texts of cells fra through til, both included.
    const auto celler = [&](TSkema* s, int fra, int til) {
        QStringList c;
        for (int i = fra; i <= til; ++i) c << p.Celle(s, i);
        return c;
    };
    const auto tekst = [](const QStringList& c) { return c.join(" | ").toStdString(); };
    // Cells 3 to 14 form four rows of three cells: a name and then two shares, which sit at list
    // indexes 3r+1 and 3r+2.
    const QStringList statistik = celler(probe->Skema, 3, 14);
    const QStringList sidste = celler(probe->MeldSkema, 0, 11);
    // In the last-entries sheet, cell 1 names the category and cell 2 holds its points.
    ASSERT_EQ(sidste[1], "Kvint");
    ASSERT_EQ(sidste[2], QString::number(m.Kvi->BonusKvi() + 25) + " point");
    for (int r = 0; r < 4; ++r)
        for (int c : {1, 2}) {
            const QString andel = statistik[3 * r + c];
            EXPECT_TRUE(andel.endsWith(" %")) << andel.toStdString();
            bool tal = false;
            // chopped(2) drops the " %", and the Danish locale reads the decimal comma, so "37,5
            // %" gives 37.5; no share may go above 100.
            EXPECT_LE(QLocale(QLocale::Danish).toDouble(andel.chopped(2).trimmed(), &tal), 100.0);
            EXPECT_TRUE(tal) << andel.toStdString();
        }

    // Save, new game and load one after the other, so the sheets below are the ones rebuilt from
    // the file.
    p.filnavn = "midt";
    probe->AGemSpilSom->trigger();
    probe->ANytSpil->trigger();
    probe->AHentSpil->trigger();
    ASSERT_EQ(m.Kvi->GetRundeNr(), 2);
    // Whole rows are compared as joined strings, so a failure prints every cell at once.
    EXPECT_EQ(tekst(celler(probe->Skema, 3, 14)), tekst(statistik)) << "statistics";
    EXPECT_EQ(tekst(celler(probe->MeldSkema, 0, 11)), tekst(sidste)) << "last entries";
}

// A new name goes in the participant's own statistics row, which stands by placement.
TEST(Kommando, ARenamedParticipantKeepsTheFiguresOfTheRow) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    QStringList deltagere;
    // The participants' names in slot order 1 to 4, counted from zero in the list.
    for (int i = 1; i <= 4; ++i) deltagere << FromAnsi(m.KviDel.Navn[static_cast<std::size_t>(i)]);
    // Games until the series places the participants in another order than their own.
    QStringList foer, raekker;
    // Before the first game raekker is empty. The loop stops as soon as the ranking differs from
    // slot order, and it gives up after ten games.
    for (int spil = 1; spil <= 10 && (raekker.isEmpty() || raekker == deltagere); ++spil) {
        // From the second game on, "Spil videre" continues the same series.
        if (spil > 1) probe->ASpilVid->trigger();
        HeleSpillet(m);
        foer.clear();
        for (int c = 3; c <= 14; ++c) foer << p.Celle(probe->Skema, c);
        // The names sit at list indexes 0, 3, 6 and 9 of the twelve statistics cells.
        raekker = {foer[0], foer[3], foer[6], foer[9]};
    }
    ASSERT_NE(raekker.join(' ').toStdString(), deltagere.join(' ').toStdString());
    const int nr = m.Kvi->SpillerNr();
    ASSERT_GE(nr, 1);
    // The participant in turn is numbered from 1, while deltagere counts from 0.
    const QString gammel = deltagere[nr - 1];
    ASSERT_TRUE(raekker.contains(gammel));
    const QString ny = QStringLiteral("Mette-Sofie");
    // Every modal dialog is accepted; the name dialog gets the new name typed in first.
    TModalForm::Svar = [&](TModalForm* f) {
        if (auto* n = dynamic_cast<TNavnForm*>(f)) n->NavnEdit->setText(ny);
        return int(QDialog::Accepted);
    };
    // The info line before the rename. It must stay the same unless the renamed participant leads
    // the ranking.
    const QString vinder = probe->infoLabel->text();
    probe.SkiftNavn();
    QStringList efter;
    for (int c = 3; c <= 14; ++c) efter << p.Celle(probe->Skema, c);
    QStringList forventet = foer;
    // Only that participant's name cell changes. Row 2, for example, gives list index 6, which is
    // sheet cell 9, and its figures stay put.
    forventet[3 * raekker.indexOf(gammel)] = ny;
    EXPECT_EQ(efter.join(" | ").toStdString(), forventet.join(" | ").toStdString());
    EXPECT_EQ(probe->infoLabel->text(),
              raekker[0] == gammel ? QStringLiteral("Flest point i alt: ") + ny : vinder);
    EXPECT_EQ(probe->spillerLabel->text().toStdString(), ny.toStdString()) << "the one in turn";
    // The wins sheet keeps the name of participant nr at cell 2*nr.
    EXPECT_EQ(p.Celle(probe->SejrSkema, 2 * nr).toStdString(), ny.toStdString());
}

TEST(Kommando, SaveOnANeverSavedGameAsksForAName) {
    Program p;
    p.Vis();
    Tur(p.m());
    EXPECT_TRUE(p.k()->AGemSpil->isEnabled());
    p.filnavn = "foerste";
    // A plain save of a game that has no name yet asks for a name, just like Save As, and then
    // uses filnavn.
    p.k()->AGemSpil->trigger();
    EXPECT_TRUE(QFile::exists(p.m().Filer().spilDir + "foerste.kvi"));
    // The save command stays disabled until the game changes again.
    EXPECT_FALSE(p.k()->AGemSpil->isEnabled()) << "saved";
    // no name: a message, nothing written
    Tur(p.m());
    p.filnavn = "";
    p.k()->AGemSpilSom->trigger();
    EXPECT_EQ(p.beskeder.last(), "Der mangler et filnavn.");
}

TEST(Kommando, OverwriteQuestions) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    Tur(m);
    p.filnavn = "spil";
    probe->AGemSpilSom->trigger();
    // The saved file's bytes, kept so the refused overwrite can be checked byte for byte.
    const QByteArray foer = [&] {
        QFile f(m.Filer().spilDir + "spil.kvi");
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // One more turn, so a save that went through would write different content.
    Tur(m);
    p.svar = false;
    probe->AGemSpilSom->trigger();
    ASSERT_EQ(p.spoergsmaal.size(), 1);
    EXPECT_EQ(p.spoergsmaal[0],
              "Der findes allerede et spil med filnavnet:\nspil\nSkal filen overskrives?");
    QFile f(m.Filer().spilDir + "spil.kvi");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), foer) << "Nej writes nothing";

    // Only an empty panel file carries this name and no game file does, so the save meets the
    // panel question instead of the game question.
    QFile panel(m.Filer().partyDir + "kun panel.par");
    ASSERT_TRUE(panel.open(QIODevice::WriteOnly));
    panel.close();
    p.filnavn = "kun panel";
    probe->AGemSpilSom->trigger();
    EXPECT_EQ(
        p.spoergsmaal.last(),
        QString::fromUtf8("Der findes allerede et panel med filnavnet:\nkun panel.par\nSkal filen "
                          "overskrives?\nHvis ikke, så gem spillet med et andet navn."));
    // The question got "no", so no game file is written under that name.
    EXPECT_FALSE(QFile::exists(m.Filer().spilDir + "kun panel.kvi"));
}

TEST(Kommando, NamesWithPathsAreRefused) {
    Program p;
    p.Vis();
    Tur(p.m());
    // Names with a parent folder, a slash, a drive colon, a bare "..", and a backslash; each one
    // must be refused with a message about the filename.
    for (const char* navn : {"../ude", "a/b", "c:d", "..", "e\\f"}) {
        p.filnavn = navn;
        p.k()->AGemSpilSom->trigger();
        EXPECT_TRUE(p.beskeder.last().startsWith("Filnavnet")) << navn;
    }
    // None of the five attempts left a file in the game folder, and none wrote ude.kvi into the
    // user folder.
    EXPECT_TRUE(QDir(p.m().Filer().spilDir).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(p.m().Filer().userDir + "/ude.kvi"));
}

TEST(Kommando, PanelNameFromTheGameFileStaysInThePanelFolder) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    Tur(m);
    p.filnavn = "hjemme";
    probe->AGemSpilSom->trigger();
    // Stores a panel name with a relative path that climbs two folders. NavnForandret marks the
    // name as changed, so the next save writes the panel under it.
    m.Kvi->SetFilnavn("../../andetsteds.par");
    m.NavnForandret = true;
    Tur(m);
    probe->AGemSpil->trigger();
    // The panel lands in the panel folder under its base name only, and nothing is written above
    // the program folder.
    EXPECT_TRUE(QFile::exists(m.Filer().partyDir + "andetsteds.par"));
    EXPECT_FALSE(QFile::exists(m.Filer().programDir + "/andetsteds.par"));
}

TEST(Kommando, LoadingWithoutItsPanelShowsTheReadErrorAndLoads) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    Tur(m);
    p.filnavn = "alene";
    probe->AGemSpilSom->trigger();
    // The panel file is deleted and the game file kept, so the load finds the game without its
    // panel.
    QFile::remove(m.Filer().partyDir + "alene.par");
    probe->ANytSpil->trigger();
    probe->AHentSpil->trigger();
    // The read error is the first message shown, yet the game still loads with its round and its
    // sheet.
    ASSERT_GE(p.beskeder.size(), 1);
    EXPECT_EQ(
        p.beskeder.first(),
        QString::fromUtf8("Filen kunne ikke læses!\nOpsætningen kan derfor ikke stilles op."));
    EXPECT_EQ(m.Kvi->GetRundeNr(), 2);
    EXPECT_FALSE(p.Celle(probe->Skema4, 1).isEmpty());
}

TEST(Kommando, CompetitionOfTwentyGames) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    // Button id 1 chooses the 20-game competition, as the window title then confirms.
    probe->AntalKonSpil->button(1)->setChecked(true);
    probe->AKonSpil->trigger();
    EXPECT_EQ(m.windowTitle(), "Kvint: 20 spils konkurrence");
    EXPECT_EQ(p.beskeder.last(), QString::fromUtf8("Der kan nu begyndes et konkurrencespil, der "
                                                   "strækker sig over 20 spil.\nGod fornøjelse!"));
    EXPECT_FALSE(probe->ASpilVid->isEnabled()) << "a game is on";
    HeleSpillet(m);
    // Refreshes the actions' enabled state at once instead of waiting for the queued pass, so
    // "Spil videre" can be checked right after the game.
    m.OpdaterHandlinger();
    EXPECT_TRUE(probe->ASpilVid->isEnabled());
    EXPECT_EQ(m.windowTitle(), "Kvint: 20 spils konkurrence");
    p.filnavn = "kamp";
    // Starts game 2 of the competition, which is then saved under "kamp".
    probe->ASpilVid->trigger();
    EXPECT_EQ(m.Kvi->AntalSpil(), 2);
    probe->AGemSpilSom->trigger();
    probe->ANytSpil->trigger();
    EXPECT_EQ(m.windowTitle(), "Kvint");
    probe->AHentSpil->trigger();
    // Loading brings back both the competition title and the checked game count.
    EXPECT_EQ(m.windowTitle(), "Kvint: 20 spils konkurrence");
    EXPECT_EQ(probe->AntalKonSpil->checkedId(), 1);
}

TEST(Kommando, AutoPlayFillsTheStatistics) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    // Starts a run of auto play. The command returns while the run is still going, which the next
    // check shows.
    probe->AAuto[1]->trigger();
    EXPECT_TRUE(probe.AutospilKoerer()) << "the command returns at once";
    EXPECT_EQ(m.windowTitle(), "Kvint: Autospil");
    ASSERT_TRUE(VentPaaAutospil(m));
    // The status cell gives the number of games played in the run.
    EXPECT_EQ(p.Celle(probe->SkemaStatus, 1), "100");
    EXPECT_FALSE(p.Celle(probe->Skema, 4).isEmpty()) << "statistics rows";
    EXPECT_FALSE(p.Celle(probe->PointSkema, 1).isEmpty());
    EXPECT_EQ(m.windowTitle(), "Kvint");
    EXPECT_FALSE(m.Kvi->AutoSpil);
    // When the run has ended, no throw button and no break command are enabled, and a new game can
    // be started.
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(probe->Kastknap[static_cast<std::size_t>(k)]->isEnabled());
    EXPECT_FALSE(probe->ABreak->isEnabled());
    EXPECT_TRUE(probe->ANytSpil->isEnabled());
    // Auto play changes the player types while it runs; afterwards participant 1 is a person
    // again.
    EXPECT_EQ(m.Kvi->Rec().SpillerType[1], Menneske) << "types restored";
}

// A run of three after a run of four: every results table holds the three and no row of the
// fourth from before.
TEST(Kommando, ResultTablesHoldOnlyTheLastRunsParticipants) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    ASSERT_EQ(m.KviDel.DelAntal, 4);
    // One run with four participants fills the competition table down to its fourth place.
    ASSERT_TRUE(Autospil(m, 1));
    ASSERT_FALSE(p.Celle(probe->konSkema, 9).isEmpty()) << "the fourth place of the first run";
    // The gallery puts together a panel of one person and two computers, which leaves three
    // participants.
    p.galleri = [](TSpillerForm* g) {
        g->NytPanel();
        g->TilfoejPerson(1);
        g->TilfoejComputer(2);
        g->TilfoejComputer(3);
        g->BevarOgLuk();
        return g->result();
    };
    probe->AGaleri->trigger();
    ASSERT_EQ(m.KviDel.DelAntal, 3);
    ASSERT_TRUE(Autospil(m, 1));
    // Reads four cells, starting at foerste and moving skridt at a time: cells 2, 4, 6 and 8 of
    // the competition table, and 3, 6, 9 and 12 of the statistics.
    const auto navne = [&](TSkema* s, int foerste, int skridt) {
        QStringList n;
        for (int r = 0; r < 4; ++r) n << p.Celle(s, foerste + skridt * r);
        return n;
    };
    for (const QStringList& raekker : {navne(probe->konSkema, 2, 2), navne(probe->Skema, 3, 3)}) {
        EXPECT_TRUE(raekker[3].isEmpty()) << raekker.join(", ").toStdString();
        // Once sorted and rid of duplicates, three names remain only if all three differ.
        QStringList deltagere = raekker.mid(0, 3);
        deltagere.sort();
        deltagere.removeDuplicates();
        EXPECT_EQ(deltagere.size(), 3) << raekker.join(", ").toStdString();
    }
    // The fourth row's figure cells are empty as well, not only its name.
    EXPECT_TRUE(p.Celle(probe->konSkema, 9).isEmpty());
    EXPECT_TRUE(p.Celle(probe->Skema, 13).isEmpty());
}

// The result's message is read while the window's event loop turns: the run stays one run.
TEST(Kommando, TheResultMessageOfAutoPlayIsShownOnce) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    QStringList beskeder;
    bool koererUnder = false;
    // Collects the text of every info message. processEvents runs queued events while the message
    // is still open, as it would while a user reads it.
    TModalForm::Svar = [&](TModalForm* f) {
        if (auto* inf = dynamic_cast<Tinfform*>(f)) {
            beskeder << inf->Tekst();
            QCoreApplication::processEvents(); // the user reads it
            // Notes whether the run still counted as running while its result message was open.
            koererUnder = probe.AutospilKoerer();
        }
        return int(QDialog::Accepted);
    };
    ASSERT_TRUE(Autospil(m, 1));
    // A single result message shows the run was finished once, not twice.
    EXPECT_EQ(beskeder, QStringList{"Spillet er forbi!\nSe infosiden."});
    EXPECT_TRUE(koererUnder) << "the run ended only after its message";
    EXPECT_EQ(m.windowTitle(), "Kvint");
    EXPECT_EQ(p.Celle(probe->SkemaStatus, 1), "100");
}

// The workers may finish the run while the break question is open; it is not ended before the
// answer, and "Ja" then ends it without a result.
TEST(Kommando, TheBreakQuestionHoldsTheEndOfTheRun) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    QStringList forloeb;
    TModalForm::Svar = [&](TModalForm* f) {
        auto* sp = dynamic_cast<Tspform*>(f);
        // The break question is told apart from other dialogs by the start of its text.
        if (sp && sp->Tekst().startsWith("Der spilles autospil!")) {
            forloeb << "spørgsmål";
            // the user thinks, the workers play on to the end
            EXPECT_TRUE(QTest::qWaitFor([&] { return m.Kvi->AutoSpilSpillet(); }, 60000));
            // If AutoSpil is still set when the answer is given, the run has been held open until
            // the answer.
            forloeb << (m.Kvi->AutoSpil ? "svar under kørslen" : "svar efter kørslen");
            return int(QDialog::Accepted);
        }
        // Any info message would be logged here; the expected list has none, so no result is shown
        // after "Ja".
        if (dynamic_cast<Tinfform*>(f)) forloeb << "besked";
        return int(QDialog::Accepted);
    };
    // At the first step the break is asked for as a click would: posted, out of the run's tick.
    bool spurgt = false;
    // probe.KviAutoSpil passes each step on to the window's own handler, so progress keeps being
    // shown.
    m.Kvi->OnAutoSpil = [&](QObject*, std::int32_t n) {
        probe.KviAutoSpil(n);
        // std::exchange returns the old value and sets spurgt to true, so only the first step
        // posts the break.
        if (!std::exchange(spurgt, true))
            QMetaObject::invokeMethod(
                &m, [&] { probe->ABreak->trigger(); }, Qt::QueuedConnection);
    };
    ASSERT_TRUE(Autospil(m, 4)); // 10,000 games
    EXPECT_EQ(forloeb, (QStringList{"spørgsmål", "svar under kørslen"}));
    EXPECT_TRUE(p.Celle(probe->SkemaStatus, 1).isEmpty()) << "no result after Ja";
}

TEST(Kommando, BrokenAutoPlayShowsNoResult) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    int trin = 0;
    m.Kvi->OnAutoSpil = [&](QObject*, std::int32_t n) {
        probe.KviAutoSpil(n);
        // At each step the progress bar shows the step number, and the break command is available.
        EXPECT_EQ(probe->StepBar->value(), n) << "the progress bar moves";
        EXPECT_TRUE(probe->ABreak->isEnabled());
        // The third step asks for the break. After that no step may be reported.
        if (++trin == 3) probe->ABreak->trigger();
    };
    ASSERT_TRUE(Autospil(m, 5)); // 50,000 games
    EXPECT_EQ(trin, 3) << "no progress after the break";
    // 1500 equals three reported steps of 500 games, a hundredth of 50,000 each, as the 100 steps
    // of the 10,000-game run further down suggest.
    EXPECT_GE(m.Kvi->Rec().SpilNr, 1500);
    EXPECT_LT(m.Kvi->Rec().SpilNr, 50000) << "the workers stopped before their next game";
    EXPECT_TRUE(p.Celle(probe->SkemaStatus, 1).isEmpty());
    EXPECT_EQ(p.spoergsmaal.last(), "Der spilles autospil! Skal autospillene afbrydes?");
    // The break flag has been cleared again after the break.
    EXPECT_FALSE(m.AfbrydAutoSpil);
    // A broken run leaves no competition result.
    EXPECT_TRUE(p.Celle(probe->konSkema, 2).isEmpty());
}

TEST(Kommando, NothingChangesTheGameDuringAutoPlay) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    // A click queues the enabling pass, as the menu click that starts the run does.
    QTest::mouseClick(probe->StepBar, Qt::LeftButton);
    int trin = 0;
    // Each step runs the queued events first, so the enabling pass has run before the commands are
    // checked for being disabled.
    m.Kvi->OnAutoSpil = [&](QObject*, std::int32_t n) {
        probe.KviAutoSpil(n);
        QCoreApplication::processEvents();
        for (QAction* a : {probe->ANytSpil, probe->ASpilVid, probe->AGemSpil, probe->AGaleri,
                           probe->ALogin, probe->AHentSpil})
            EXPECT_FALSE(a->isEnabled()) << a->text().toStdString() << " at " << n;
        // At step 23, every way of changing the game is tried: the menus, a direct new game, a
        // throw and a key. None of them may stop the run.
        if (++trin == 23) {
            probe->ANytSpil->trigger();
            probe->AKonSpil->trigger();
            m.HeltNytSpil(true);
            probe.KastKnap(1);
            QTest::keyClick(&m, Qt::Key_1);
            EXPECT_GE(m.Kvi->Rec().SpilNr, n) << "the series goes on";
            EXPECT_TRUE(m.Kvi->AutoSpil);
        }
    };
    ASSERT_TRUE(Autospil(m, 4)); // 10,000 games
    // 10,000 games are reported in 100 steps, and the full count is played.
    EXPECT_EQ(trin, 100);
    EXPECT_EQ(m.Kvi->Rec().SpilNr, 10000);
    // The status cell uses the Danish thousands separator.
    EXPECT_EQ(p.Celle(probe->SkemaStatus, 1), "10.000") << "the result of the whole run";
    EXPECT_FALSE(p.Celle(probe->PointSkema, 1).isEmpty());
    EXPECT_EQ(m.windowTitle(), "Kvint");
    EXPECT_FALSE(probe.AutospilKoerer());
    EXPECT_TRUE(probe->ANytSpil->isEnabled());
}

TEST(Kommando, TopFiveOrdering) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    // Fills all five places of the top five with 300 points each.
    for (int i = 1; i <= 5; ++i)
        m.Filer().Topt[static_cast<std::size_t>(i)] =
            TTopRekord{QStringLiteral("Gammel%1").arg(i), 300};
    // Four participants in round 16, so the call that follows reports a final entry: 300 points
    // for participant 2.
    m.KviDel.DelAntal = 4;
    Spillet(m).Kvi.RundeNr = 16;
    probe.KviMelding(2, 16, 0, 0, 0, 300, false);
    // A tie does not get in; a score has to beat the fifth place.
    EXPECT_EQ(m.Filer().Topt[5].Navn, "Gammel5") << "300 does not enter five 300s";
    // 301 points for participant 3 takes first place and moves the others down one.
    probe.KviMelding(3, 16, 0, 0, 0, 301, false);
    EXPECT_EQ(m.Filer().Topt[1].Navn, "Anders");
    EXPECT_EQ(m.Filer().Topt[1].Point, 301);
    EXPECT_EQ(m.Filer().Topt[5].Navn, "Gammel4") << "the old fifth dropped out";
    EXPECT_EQ(p.Celle(probe->TopSkema, 2), "Anders");
    // the label empties it after asking
    probe.TopFem();
    EXPECT_EQ(
        p.spoergsmaal.last(),
        QString::fromUtf8(
            "Hvis der startes en ny top 5, går den nuværende tabt.\nSkal der begyndes en ny?"));
    // The question was answered, and the top five was emptied.
    EXPECT_TRUE(m.Filer().Topt[1].Navn.isEmpty());
    // Asking again while the table is empty gives a message instead of a question.
    probe.TopFem();
    EXPECT_EQ(p.beskeder.last(),
              QString::fromUtf8("Der er ikke begyndt på en top 5.\nGod fornøjelse med spillet!"));
}

TEST(Kommando, SettingsHentAndGem) {
    QString data;
    {
        Program p;
        p.Vis();
        Tmainform& m = p.m();
        const TMainformProbe probe(m);
        // The data folder is kept after this Program is gone, so the second start further down can
        // read the saved options.
        data = p.data.path();
        p.data.setAutoRemove(false);
        // Changes three options. The save command becomes enabled, and saving disables it again.
        probe->pausetidBar->setValue(1200);
        probe->RadioGroupBonus->button(0)->setChecked(true);
        probe->ternBar->setValue(4);
        EXPECT_EQ(m.Kvi->ColorEye(), 0x000080u) << "maroon eyes";
        EXPECT_TRUE(probe->aGemOpt->isEnabled());
        probe->aGemOpt->trigger();
        EXPECT_FALSE(probe->aGemOpt->isEnabled());
        EXPECT_EQ(p.m().statusBar()->currentMessage(), "Egenskaberne er gemt");
        // Resetting to the defaults gives a pause of 600, a bonus of 100 and dice index 7. The
        // values read at the next start must therefore come from the saved file.
        m.SetDefaultEgenskaber();
        EXPECT_EQ(m.Kvi->PauseTid(), 600);
        EXPECT_EQ(m.Kvi->BonusKvi(), 100);
        EXPECT_EQ(m.Kvi->TernIndex(), 7);
        EXPECT_EQ(m.Kvi->ColorEye(), 0x0020C0u) << "192, 32, 0";
    }
    // the next start uses the saved standard options
    qputenv("XDG_DATA_HOME", data.toLocal8Bit());
    // Creates the windows anew. They are destroyed again before the folder they read from is
    // removed.
    OpretVinduer();
    Tmainform& m = *Vinduer().mainform;
    EXPECT_EQ(m.Kvi->PauseTid(), 1200);
    EXPECT_EQ(m.Kvi->BonusKvi(), 50);
    EXPECT_EQ(Probe(m)->pausetidBar->value(), 1200);
    EXPECT_EQ(Probe(m)->ternBar->value(), 4);
    NedlaegVinduer();
    // The folder has to be removed by hand, because automatic removal was turned off above.
    QDir(data).removeRecursively();
}

TEST(Kommando, StartupBoxListsPreviewsAndDeletes) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    Tur(m);
    // Saves two games, et and to.
    for (const char* n : {"et", "to"}) {
        p.filnavn = n;
        probe->AGemSpilSom->trigger();
    }
    Tboxform& b = *Vinduer().boxform;
    // Listing mode 1 shows saved games and mode 2 shows panels, as the load button's text shows.
    b.makeStruktur(m.Filer().spilDir, 1);
    // The list is sorted as a copy, so the check does not rely on the box's own order.
    QStringList navne = b.SL;
    navne.sort();
    EXPECT_EQ(navne, (QStringList{"et", "to"}));
    EXPECT_EQ(b.HentKnap->text(), "Hent spil");
    b.Vaelg(0);
    EXPECT_EQ(b.DelBox->AntalFelter(), 4);
    // VisDeltager counts from 0, while the gallery's DelNr counts from 1: index 1 is participant
    // 2, Bente.
    b.VisDeltager(1);
    EXPECT_EQ(b.DataSkemaet->TekstListe().at(4), "Bente");
    EXPECT_EQ(b.DataSkemaet->TekstListe().at(5), "279");
    EXPECT_EQ(Vinduer().SpillerForm->DelNr, 2) << "the gallery's current participant";
    b.VisDeltager(0);
    EXPECT_EQ(b.DataSkemaet->TekstListe().at(5), "???");
    EXPECT_EQ(Vinduer().SpillerForm->DelNr, 1);
    b.show();
    std::set<int> soejler;
    // The x positions of the sympathy boxes, mapped into the box; two different values mean two
    // columns.
    for (const QCheckBox* c : b.sympBox) soejler.insert(c->mapTo(&b, QPoint(0, 0)).x());
    EXPECT_EQ(soejler.size(), 2) << "the sympathies in two columns";
    b.hide();
    // deleting a game takes its panel along
    b.filbox->setCurrentRow(b.SL.indexOf("et"));
    // Asks first; the yes answer deletes both the game file and its panel file.
    b.Slet();
    EXPECT_EQ(p.spoergsmaal.last(), "Skal spillet \"et\" slettes?") << "the name in quotes";
    EXPECT_FALSE(QFile::exists(m.Filer().spilDir + "et.kvi"));
    EXPECT_FALSE(QFile::exists(m.Filer().partyDir + "et.par"));
    EXPECT_EQ(b.SL, QStringList{"to"});
    // The panel listing also lacks "et", because its .par went along with the game.
    b.makeStruktur(m.Filer().partyDir, 2);
    EXPECT_EQ(b.SL, QStringList{"to"});
    EXPECT_EQ(b.HentKnap->text(), "Hent panel");
    QTemporaryDir tom;
    // An empty folder disables the load button and clears the name field.
    b.makeStruktur(tom.path(), 2);
    EXPECT_FALSE(b.HentKnap->isEnabled());
    EXPECT_TRUE(b.EditFilnavn->text().isEmpty());

    // the box's standard-panel new game
    p.box = [](Tboxform* box) {
        box->NytStandardSpil();
        return box->result();
    };
    probe->ALogin->trigger();
    EXPECT_EQ(m.KviDel.DelAntal, 4);
    EXPECT_EQ(m.Kvi->GetRundeNr(), 1);
}

// Clicks, keys, a new listing and the standard panel alike: the pictures and the details are
// those of the selected entry, and empty when there is none.
TEST(Kommando, StartupBoxShowsTheSelectedEntryOnly) {
    Program p;
    TSpillerForm& g = *Vinduer().SpillerForm;
    // Saves two panels, a with two participants and b with three; in a, participant 2 gets a
    // sympathy.
    p.Panel({false, true});
    g.Del.Egenskaber[2].Med(TKviStil::EnsGlad);
    ASSERT_TRUE(g.GemParty("a.par"));
    p.Panel({false, true, true});
    ASSERT_TRUE(g.GemParty("b.par"));
    Tboxform& b = *Vinduer().boxform;
    // Four detail cells followed by one mark per sympathy box, joined with '|'; all empty gives
    // the eight bars of tom.
    const auto detaljer = [&] {
        QStringList l;
        for (int c = 4; c < 8; ++c) l << p.Celle(b.DataSkemaet, c);
        for (const QCheckBox* c : b.sympBox) l << (c->isChecked() ? "x" : "");
        return l.join('|');
    };
    const QString tom = "||||||||";
    b.makeStruktur(p.m().Filer().partyDir, 2);
    // A new listing selects its first row and shows that entry without a click, whichever of a and
    // b comes first.
    ASSERT_EQ(b.filbox->currentRow(), 0);
    EXPECT_EQ(b.DelBox->AntalFelter(), b.SL.first() == "a" ? 2 : 3)
        << "the first entry is shown without a click";
    b.filbox->setCurrentRow(static_cast<int>(b.SL.indexOf("a")));
    EXPECT_EQ(b.DelBox->AntalFelter(), 2);
    b.VisDeltager(1);
    EXPECT_EQ(p.Celle(b.DataSkemaet, 4), "Bente");
    EXPECT_TRUE(b.sympBox[0]->isChecked());
    b.filbox->setCurrentRow(static_cast<int>(b.SL.indexOf("b"))); // as the arrow keys do
    EXPECT_EQ(b.EditFilnavn->text(), "b");
    EXPECT_EQ(b.DelBox->AntalFelter(), 3);
    // The details shown for a are cleared when the selection moves to b.
    EXPECT_EQ(detaljer(), tom) << "no details of the entry before";
    b.VisDeltager(2);
    EXPECT_EQ(p.Celle(b.DataSkemaet, 4), "Anders");
    b.filbox->setCurrentRow(static_cast<int>(b.SL.indexOf("a")));
    // Panel a has only two participants, so index 2 shows nothing.
    b.VisDeltager(2);
    EXPECT_EQ(detaljer(), tom) << "a picture the panel does not have";

    b.VisDeltager(1);
    // The standard panel shows four pictures and no details, not even those of the panel shown
    // before it.
    b.StandardPanelet();
    EXPECT_EQ(b.DelBox->AntalFelter(), 4);
    EXPECT_EQ(detaljer(), tom);
    b.VisDeltager(1);
    EXPECT_EQ(detaljer(), tom) << "no details of another panel under the standard pictures";

    // Row -1 clears the selection, and with it the pictures, the name field and the delete button.
    b.filbox->setCurrentRow(-1);
    EXPECT_EQ(b.DelBox->AntalFelter(), 0) << "nothing selected, nothing shown";
    EXPECT_TRUE(b.EditFilnavn->text().isEmpty());
    EXPECT_FALSE(b.SletKnap->isEnabled());
    b.makeStruktur(p.m().Filer().partyDir, 2);
    // Shows a participant before listing an empty folder, so the empty listing has details of its
    // own to clear.
    b.VisDeltager(0);
    QTemporaryDir tomMappe;
    b.makeStruktur(tomMappe.path(), 2);
    EXPECT_EQ(b.DelBox->AntalFelter(), 0);
    EXPECT_EQ(detaljer(), tom);
}

TEST(Kommando, StripAndKeysOnlyBetweenThrows) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    EXPECT_FALSE(probe->SelKnap->isEnabled()) << "before the first throw";
    // A digit key before the first throw selects no die.
    m.Kvi->KeyTrykket('1');
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(m.Kvi->TernSelected(static_cast<std::uint8_t>(i)));
    probe.KastKnap(1);
    EXPECT_TRUE(probe->SelKnap->isEnabled());
    probe.KastKnap(2);
    probe.KastKnap(3);
    EXPECT_FALSE(probe->SelKnap->isEnabled()) << "after the third throw";
    // After the third throw, the key for the value of die 1 does not select it.
    m.Kvi->KeyTrykket(static_cast<char>('0' + m.Kvi->Rec().Tern[1]));
    EXPECT_FALSE(m.Kvi->TernSelected(1));
}

TEST(Kommando, EntryGuideSuggests) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    // Opening the guide disables its own command while the guide window is open.
    probe->AMeld->trigger();
    TMeldForm& g = *Vinduer().MeldForm;
    EXPECT_TRUE(g.isVisible());
    EXPECT_FALSE(probe->AMeld->isEnabled());
    EXPECT_FALSE(g.VejledningKnap->isEnabled()) << "no throw yet";
    probe.KastKnap(1);
    EXPECT_TRUE(g.VejledningKnap->isEnabled());
    // A copy of the points each category would give, taken before the guide fills its sheet.
    const auto ym = m.Kvi->Rec().YM;
    g.Vejledning();
    // Cell 2r+1 shows the points of category r for each of the 16 categories.
    for (int r = 1; r <= 16; ++r)
        EXPECT_EQ(g.Skema->TekstListe().at(2 * r + 1),
                  QString::number(ym[static_cast<std::size_t>(r)]));
    // KviNr 0 means throw again: no row is marked, and the active cell is -1. Otherwise row valgt
    // is marked at cell 2*valgt.
    const int valgt = m.Kvi->Rec().KviNr;
    EXPECT_EQ(g.Skema->GetAktivNr(), valgt == 0 ? -1 : 2 * valgt)
        << "the suggestion, or none when it would throw again";
    EXPECT_FALSE(g.VejledningKnap->isEnabled());
    // a scored category shows "Meldt"
    m.Kvi->Meld(mChance);
    ASSERT_TRUE(VentPaaComputere(m));
    probe.KastKnap(1);
    g.Vejledning();
    EXPECT_EQ(g.Skema->TekstListe().at(2 * mChance + 1), "Meldt");
    g.hide();
}

TEST(Kommando, LastThrowWindowFromTheTable) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    QString titel;
    std::array<int, 6> vist{};
    // Keeps the title and the eyes of the five dice of the last-throw window each time it opens.
    TModalForm::Svar = [&](TModalForm* f) {
        if (auto* k = dynamic_cast<TKastForm*>(f)) {
            titel = k->windowTitle();
            for (int i = 1; i <= 5; ++i)
                vist[static_cast<std::size_t>(i)] = k->Terninger->VistOeje(i);
        }
        return int(QDialog::Accepted);
    };
    // Row 3 of the last-entries sheet belongs to Bente.
    probe.MeldSkemaMus(3); // Bente, nothing entered yet
    EXPECT_EQ(titel, "Bentes sidste kast");
    const std::string bente = m.KviDel.Navn[2];
    // Renamed for a moment to test the possessive form after a final s, then restored.
    m.KviDel.Navn[2] = "Jens";
    probe.MeldSkemaMus(3);
    EXPECT_EQ(titel, "Jens' sidste kast") << "Danish genitive after an s";
    m.KviDel.Navn[2] = bente;
    EXPECT_EQ(vist[1], 7);
    Tur(m);
    // Colours are set on the main panel after a turn; the last-throw window must copy them.
    m.Kvi->SetColor(Colors::clTeal);
    m.Kvi->RammeTern().SetFarve(Colors::clNavy);
    m.Kvi->SetColorSelect(Colors::clLime);
    probe.MeldSkemaMus(3);
    // The window shows Bente's last throw, participant 2's row of SidsteKast.
    EXPECT_EQ(vist[1], m.Kvi->Rec().SidsteKast[2][1]);
    const TKastForm& k = *Vinduer().KastForm;
    EXPECT_EQ(k.Terninger->Color(), Colors::clTeal) << "the main panel's background";
    EXPECT_EQ(k.Terninger->RammeTern().Farve(), Colors::clNavy);
    EXPECT_EQ(k.Terninger->ColorSelect(), Colors::clLime);
    TKastForm& vindue = *Vinduer().KastForm;
    vindue.show();
    QPushButton* luk = nullptr;
    // The close button is found by its text.
    for (QPushButton* b : vindue.findChildren<QPushButton*>())
        if (b->text() == "Luk") luk = b;
    ASSERT_NE(luk, nullptr);
    luk->click();
    EXPECT_FALSE(vindue.isVisible());
}

TEST(Kommando, F6StartsACompetition) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    // The window must be active before F6 can reach its shortcut.
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    QTest::keyClick(&m, Qt::Key_F6);
    ASSERT_FALSE(p.beskeder.isEmpty());
    EXPECT_TRUE(p.beskeder.last().startsWith("Der kan nu begyndes et konkurrencespil"));
    EXPECT_TRUE(m.windowTitle().endsWith("spils konkurrence"));
}

// The same seed gives the same game whether the throw buttons change their icons or not.
TEST(Kommando, ThrowButtonIconsLeaveTheDiceAlone) {
    std::vector<std::vector<int>> spil;
    // Plays the same three turns from seed 4242, once with icons shown and once without.
    for (const bool ikoner : {true, false}) {
        Program p;
        p.Vis();
        p.m().Visning().visIkoner = ikoner;
        RandSeed(4242);
        for (int i = 0; i < 3; ++i) Tur(p.m());
        std::vector<int> v;
        // The four totals and the five dice of the game must match in both runs.
        for (int d = 1; d <= 4; ++d) v.push_back(p.m().Kvi->Rec().SUM[d]);
        for (int t = 1; t <= 5; ++t) v.push_back(p.m().Kvi->Rec().Tern[t]);
        spil.push_back(v);
    }
    EXPECT_EQ(spil[0], spil[1]);
}
