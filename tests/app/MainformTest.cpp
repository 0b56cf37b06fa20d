// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mainform.h"
#include "Infform.h"
#include "KastForm.h"
#include "KvintCompo.h"
#include "NavnForm.h"
#include "Spform.h"
#include "SpillerForm.h"
#include "Vinduer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

#include "Oplaeser.h"
#include "Program.h"

namespace {

// Where the client area's corner is put without a place from the settings: at 200, 200, or at
// the screen's left edge where the screen is narrower than the window (the offscreen one is).
QPoint StandardHjoerne(const Tmainform& m) {
    // The window counts as fitting when its width plus 16 pixels is no more than the screen's
    // available width. For example, a 700-wide window on a 1024-wide screen gives 716 ≤ 1024, so
    // the corner goes to 200, 200. A wider window gets x = 8 instead.
    const bool bredNok = m.width() + 16 <= m.screen()->availableGeometry().width();
    return {bredNok ? 200 : 8, 200};
}

} // namespace

TEST(Mainform, FirstStartBuildsTheFoldersAndOpensAt200) {
    Program p;
    p.Vis();
    // The user folder must lie under the test's own data directory, so every run builds it afresh
    // and never touches a real user's files.
    const QString bruger = p.m().Filer().userDir;
    EXPECT_TRUE(bruger.startsWith(p.data.path() + "/Kvintmappe/"));
    for (const char* mappe : {"Spil", "Paneler", "Egenskaber", "Billeder"})
        EXPECT_TRUE(QDir(bruger + "/" + mappe).exists()) << mappe;
    // The path is joined with no slash, so this holds only when optDir itself ends in a separator.
    EXPECT_TRUE(QFile::exists(p.m().Filer().optDir + "KviOptions.opt"));
    EXPECT_EQ(p.m().geometry().topLeft(), StandardHjoerne(p.m())) << "the client area's corner";
    // With no settings file, the data book opens on page 1. A damaged or too short settings file
    // falls back to the same page.
    EXPECT_EQ(p.k()->dataBog->currentIndex(), 1);
    EXPECT_TRUE(p.m().Visning().visIkoner);
    EXPECT_EQ(p.m().windowTitle(), "Kvint");
    // the standard panel and a new game, the person to throw
    EXPECT_EQ(p.m().KviDel.DelAntal, 4);
    EXPECT_EQ(p.k()->Bil->AntalFelter(), 4);
    EXPECT_EQ(p.k()->Bil->GrundRamme().AfstandLodret(), 6);
    // Only the first throw button is live before any throw, and the status bar counts the throw to
    // come.
    EXPECT_TRUE(p.k()->Kastknap[1]->isEnabled());
    EXPECT_FALSE(p.k()->Kastknap[2]->isEnabled());
    EXPECT_EQ(p.m().statusBar()->currentMessage(), "Kast 1");
    // Status cells 1 and 3 both start at 1. Cell 3 follows the round: it reads 2 once the
    // computers have played round 1.
    EXPECT_EQ(p.Celle(p.k()->SkemaStatus, 1), "1");
    EXPECT_EQ(p.Celle(p.k()->SkemaStatus, 3), "1");
    // the game's settings this window leaves unused
    EXPECT_FALSE(p.m().Kvi->InfoF || p.m().Kvi->InfoS || p.m().Kvi->TimerOn);
}

TEST(Mainform, SettingsFileRestoresPagePositionAndIcons) {
    // Each settings file is read line by line: the page, then the client's top (y), then its left
    // (x), the icons flag and the optional auto-save flag. So "0\n150\n120\n0\n" yields page 0 at
    // x 120, y 150.
    struct Case {
        const char* indhold;
        int side;
        QPoint pos;
        bool ikoner, autoGem;
    };
    // A page past the last tab is clamped to tab 3. A line that is no number keeps only its own
    // default, so "1z0" leaves x at 200 while y is still read as 150. A file with fewer than four
    // lines is ignored whole, even its valid "0" page.
    const Case cases[] = {
        {"0\n150\n120\n0\n", 0, {120, 150}, false, false},
        {"2\n10\n20\n1\n1\n", 2, {20, 10}, true, true},
        {"3\n150\n120\n1\n", 3, {120, 150}, true, false}, // the last tab, "Sejr"
        {"9\n150\n120\n1\n", 3, {120, 150}, true, false}, // past the tabs: the last
        {"x\n150\n1z0\n0\n",
         1,
         {200, 150},
         false,
         false},                          // lines that are no number keep their default
        {"0\n150\n", 1, {}, true, false}, // too short: all defaults, the default corner
    };
    for (const Case& c : cases) {
        Program p;
        QFile f(p.m().Filer().optFilnavn);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.indhold);
        f.close();
        p.Vis();
        EXPECT_EQ(p.k()->dataBog->currentIndex(), c.side) << c.indhold;
        // An empty pos marks the cases that expect the computed default corner. A real place of 0,
        // 0 would be taken for it too, and no case uses one.
        EXPECT_EQ(p.m().geometry().topLeft(), c.pos.isNull() ? StandardHjoerne(p.m()) : c.pos)
            << "the client's corner: " << c.indhold;
        EXPECT_EQ(p.m().Visning().visIkoner, c.ikoner) << c.indhold;
        // The icons checkbox must agree with the view setting read from the same line.
        EXPECT_EQ(p.k()->ikonCheck->isChecked(), c.ikoner);
        EXPECT_EQ(p.k()->CheckBoxAutoGem->isChecked(), c.autoGem) << c.indhold;
    }
}

// The file keeps the client area's corner: what is read is what is written back, so the window
// stays where it was. A place off the screen is brought back with the title bar on it.
TEST(Mainform, TheWindowStaysWhereItWasAndItsTitleBarOnTheScreen) {
    struct Case {
        const char* indhold;
        bool uaendret;
    };
    // The first case lies well on the screen and must be kept exactly. A top of 0 leaves the frame
    // no room above the client area. The extreme int values check that far-off places are pulled
    // back without overflow. For the last two cases only the on-screen bounds are checked.
    const Case cases[] = {{"1\n150\n300\n1\n", true},
                          {"1\n0\n300\n1\n", false},
                          {"1\n-2147483648\n2147483647\n1\n", false}};
    for (const Case& c : cases) {
        Program p;
        QFile f(p.m().Filer().optFilnavn);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.indhold);
        f.close();
        p.Vis();
        const QRect skaerm = p.m().screen()->availableGeometry();
        EXPECT_GE(p.m().frameGeometry().top(), skaerm.top()) << "the title bar: " << c.indhold;
        EXPECT_GT(p.m().geometry().top(), skaerm.top()) << c.indhold;
        // At least 50 pixels of the window stay left of the screen's right edge, so it can still
        // be grabbed.
        EXPECT_LE(p.m().geometry().left(), skaerm.right() - 50) << "a grip on the screen";
        const QRect foer = p.m().geometry();
        p.m().close();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList linjer = QString::fromLatin1(f.readAll()).split('\n');
        f.close();
        ASSERT_GE(linjer.size(), 3);
        // Closing writes back the geometry that was shown, corrected or not. A corrected place
        // therefore becomes the next start's place.
        EXPECT_EQ(linjer[1].toInt(), foer.top()) << "the client's top";
        EXPECT_EQ(linjer[2].toInt(), foer.left());
        if (c.uaendret) {
            EXPECT_EQ(foer.topLeft(), QPoint(300, 150));
        }
    }
}

TEST(Mainform, ClosingWritesTheSettings) {
    Program p;
    p.Vis();
    p.k()->dataBog->setCurrentIndex(2);
    p.k()->ikonCheck->setChecked(false);
    p.m().close();
    QFile f(p.m().Filer().optFilnavn);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Empty parts are skipped, so the trailing newline does not count as a sixth line. Five lines
    // means the auto-save flag is always written.
    const QStringList linjer = QString::fromLatin1(f.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linjer.size(), 5);
    EXPECT_EQ(linjer[0], "2");
    EXPECT_EQ(linjer[3], "0");
    // Before the first throw the game holds nothing worth saving, so closing asks no question.
    EXPECT_EQ(p.spoergsmaal.size(), 0) << "nothing to save before the first throw";
}

TEST(Mainform, APersonsTurnThroughTheWindow) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    // The first throw enables the score sheet and the second throw button, and marks the game
    // unsaved.
    QTest::mouseClick(probe->Kastknap[1], Qt::LeftButton);
    EXPECT_TRUE(probe->Skema3->isEnabled());
    EXPECT_TRUE(probe->Kastknap[2]->isEnabled());
    EXPECT_FALSE(m.SpilGemt);
    // The Chance score is read before entering it, because the entry is what the sheet must then
    // show.
    const std::int32_t chance = m.Kvi->Rec().YM[mChance];
    // Row 40 is the Chance label; its score is in cell 41.
    p.Klik(probe->Skema3, 40); // "Chance" row
    EXPECT_EQ(p.Celle(probe->Skema3, 41), QString::number(chance));
    EXPECT_EQ(p.Celle(probe->Skema4, 1), QString::number(m.Kvi->Rec().SUM[1]));
    // The last-entries table holds three cells per player: name, category and points. Player 1's
    // entry therefore sits in cells 1 and 2, and player 2's category in cell 4.
    EXPECT_EQ(p.Celle(probe->MeldSkema, 1), "Chance");
    EXPECT_EQ(p.Celle(probe->MeldSkema, 2), QString::number(chance) + " point");
    // the computer players have played their turns; the person is in turn in round 2
    EXPECT_EQ(m.Kvi->SpillerNr(), 1);
    EXPECT_EQ(m.Kvi->GetRundeNr(), 2);
    EXPECT_EQ(probe->spillerLabel->text(), "Mette");
    EXPECT_TRUE(probe->meldLabel->text().startsWith("Dorthe: "));
    EXPECT_FALSE(p.Celle(probe->MeldSkema, 4).isEmpty()) << "Bente's entry";
    // Status cell 3 now reads the round number 2.
    EXPECT_EQ(p.Celle(probe->SkemaStatus, 3), "2");
    EXPECT_TRUE(probe->Kastknap[1]->isEnabled());
    EXPECT_FALSE(probe->Skema3->isEnabled());

    // a filled category changes nothing and the turn stays
    QTest::mouseClick(probe->Kastknap[1], Qt::LeftButton);
    EXPECT_TRUE(p.Celle(probe->MeldSkema, 4).isEmpty())
        << "the first throw of a round clears the last entries";
    // Clicking an already filled category leaves its score, the player in turn and the round
    // unchanged, and the sheet stays enabled for a valid choice.
    p.Klik(probe->Skema3, 40);
    EXPECT_EQ(p.Celle(probe->Skema3, 41), QString::number(chance));
    EXPECT_EQ(m.Kvi->SpillerNr(), 1);
    EXPECT_EQ(m.Kvi->GetRundeNr(), 2);
    EXPECT_TRUE(probe->Skema3->isEnabled());
}

TEST(Mainform, AWholeGameEndsWithThePlacements) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    // Each person's turn throws until VurderSelect reports a decision, then enters the category
    // held in KviNr. The loop then waits for the computers, and stops once the game is off.
    while (m.Kvi->Rec().SpilOn) {
        probe.KastKnap(1);
        for (int k = 2; m.Kvi->VurderSelect() == 0; ++k)
            probe.KastKnap(k); // the third throw always decides
        m.Kvi->Meld(m.Kvi->Rec().KviNr);
        ASSERT_TRUE(VentPaaComputere(m));
    }
    std::vector<int> summer;
    // Each placement label reads "name: sum", so the text after ": " is the sum and the text
    // before it is the name.
    for (int r = 1; r <= 4; ++r) {
        const QString t = probe->sdLabels[static_cast<std::size_t>(r)]->text();
        ASSERT_TRUE(t.contains(": ")) << t.toStdString();
        summer.push_back(t.section(": ", 1).toInt());
    }
    // Checking the reversed range for ascending order means the sums fall or tie from first to
    // last. For example, 250, 230, 230, 190 passes.
    EXPECT_TRUE(std::is_sorted(summer.rbegin(), summer.rend())) << "best first";
    // And said, for a reader who does not see the info page.
    QString resultat = QStringLiteral("Resultat:");
    for (int r = 1; r <= 4; ++r) {
        const QString t = probe->sdLabels[static_cast<std::size_t>(r)]->text();
        resultat += QStringLiteral(" %1. %2, %3 point.")
                        .arg(r)
                        .arg(t.section(": ", 0, 0))
                        .arg(summer[r - 1]);
    }
    // Pending events are processed so that queued speech has run before Sagt is read.
    QCoreApplication::processEvents();
    const TOplaeser* oplaeser = Stemme(m.centralWidget());
    ASSERT_NE(oplaeser, nullptr);
    EXPECT_TRUE(oplaeser->Sagt().contains(resultat))
        << oplaeser->Sagt().toStdString() << " / " << resultat.toStdString();
    EXPECT_EQ(p.beskeder, QStringList{"Spillet er forbi!\nSe infosiden."});
    EXPECT_EQ(probe->spilBog->currentIndex(), 1);
    EXPECT_EQ(probe->ResLabel->text(), "Spil: Resultat");
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(probe->Kastknap[static_cast<std::size_t>(k)]->isEnabled());
    EXPECT_FALSE(p.Celle(probe->TopSkema, 2).isEmpty()) << "the top 5 has its first entry";
    // Once the game is over, the status bar no longer shows a throw count.
    EXPECT_EQ(m.statusBar()->currentMessage(), QString()) << "no throw count after the game";
}

// The message of a game's end comes after its last entry is on the sheet, in the last-entries
// table and the entry label and has been said, and outside any step of the game.
TEST(Mainform, TheEndsMessageFollowsTheLastEntryEverywhere) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    const TOplaeser* oplaeser = Stemme(m.centralWidget());
    ASSERT_NE(oplaeser, nullptr);
    int sidsteTur = 0;
    QString sidsteMelding;
    // The window's own entry handler is moved out and wrapped, so the window still gets every
    // entry while the test records the last player and category. It is moved back after the game.
    TMeldEvent vindue = std::move(m.Kvi->OnMelding);
    m.Kvi->OnMelding = [&](QObject* s, std::uint8_t tur, std::uint8_t nr, std::int32_t pt,
                           std::int32_t s6, std::int32_t b, std::int32_t sum, bool tid) {
        vindue(s, tur, nr, pt, s6, b, sum, tid);
        sidsteTur = tur;
        sidsteMelding = QString::fromStdString(TFilMetoder::MeldingS(nr));
    };
    // A snapshot taken when the end message appears: whether a game step was running, the table
    // cell, the label and what had been said.
    struct TVed {
        bool iTrin = true;
        QString tabel, label, sagt;
    };
    std::vector<TVed> ved;
    const std::function<int(TModalForm*)> svar = std::move(TModalForm::Svar);
    // Only the info form is recorded. Every form is still passed to the saved answerer, so the
    // dialog is answered as usual.
    TModalForm::Svar = [&](TModalForm* f) {
        if (dynamic_cast<Tinfform*>(f))
            ved.push_back({m.Kvi->TrinTages(), p.Celle(probe->MeldSkema, 3 * sidsteTur - 2),
                           probe->meldLabel->text(), oplaeser->Sagt()});
        return svar(f);
    };
    while (m.Kvi->Rec().SpilOn) {
        probe.KastKnap(1);
        for (int k = 2; m.Kvi->VurderSelect() == 0; ++k) probe.KastKnap(k);
        m.Kvi->Meld(m.Kvi->Rec().KviNr);
        ASSERT_TRUE(VentPaaComputere(m));
    }
    QCoreApplication::processEvents();
    // The hooks are restored before the assertions, so a failed ASSERT cannot leave the wrapped
    // handlers in place.
    TModalForm::Svar = svar;
    m.Kvi->OnMelding = std::move(vindue);
    // Exactly one end message may appear in a whole game.
    ASSERT_EQ(ved.size(), 1u);
    EXPECT_EQ(sidsteTur, 4) << "the last in turn ends the game";
    EXPECT_FALSE(ved[0].iTrin) << "the message ran inside a step of the game";
    EXPECT_EQ(ved[0].tabel, sidsteMelding);
    EXPECT_TRUE(ved[0].label.contains(sidsteMelding)) << ved[0].label.toStdString();
    // A computer's turn is said whole, ending with the entry as the label has it.
    EXPECT_TRUE(ved[0].sagt.contains(QStringLiteral("meldte ") +
                                     ved[0].label.section(QStringLiteral(": "), 1)))
        << ved[0].sagt.toStdString();
    EXPECT_EQ(p.beskeder, QStringList{"Spillet er forbi!\nSe infosiden."});
}

// The commands that start a game ask the running computer turn to stop. When no game begins, or
// a game is loaded instead, the request must not stop the next computer's throw.
TEST(Mainform, AStopRequestDoesNotOutliveItsGame) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    // An empty panel has no participants, so the new-game command starts nothing and must clear
    // its own stop request.
    p.Panel({});
    m.SpilGemt = true;
    p.k()->ANytSpil->trigger();
    EXPECT_FALSE(m.Kvi->Rec().SpilOn);
    EXPECT_FALSE(m.Kvi->KillTheGame) << "no participants, no game";

    // In Panel, true marks a computer player. So this panel is a person and a computer, and this
    // game is saved for loading later.
    p.Panel({false, true});
    m.HeltNytSpil(true);
    const QString fil = p.data.filePath(QStringLiteral("stop.kvi"));
    ASSERT_TRUE(m.Kvi->GemSpil(fil));
    p.Panel({true, true});
    m.SpilGemt = true;
    // Answering "no" to the all-computers question means HeltNytSpil starts no game. The stop flag
    // set by hand must then be cleared.
    p.svar = false;            // no game of computers only now
    m.Kvi->KillTheGame = true; // as the command leaves it
    m.HeltNytSpil(true);
    EXPECT_FALSE(m.Kvi->KillTheGame) << "no game began";
    // Loading a game must also clear a pending stop. Otherwise the computer's turn after the
    // person's entry would be cut short.
    m.Kvi->KillTheGame = true;
    ASSERT_TRUE(m.LoadSpil(fil));
    p.k().KastKnap(1);
    m.Kvi->Meld(1);
    ASSERT_TRUE(VentPaaComputere(m));
    EXPECT_TRUE(m.Kvi->GameOn()) << "the computer's turn was stopped";
    EXPECT_EQ(m.Kvi->SpillerNr(), 1);
    const auto& brugt = m.Kvi->Rec().YMBrugt[2];
    // Index 0 is skipped because categories start at 1. The computer, player 2, must have entered
    // exactly one.
    EXPECT_EQ(std::count(brugt.begin() + 1, brugt.end(), true), 1) << "the computer entered one";
}

TEST(Mainform, OnlyComputerPlayersAskFirst) {
    Program p;
    p.Vis();
    p.Panel({true, true});
    p.svar = false;
    p.m().HeltNytSpil(true);
    // An all-computer panel asks once. Answered "no", it leaves the throw buttons, the sheet and
    // the strip disabled.
    ASSERT_EQ(p.spoergsmaal.size(), 1);
    EXPECT_EQ(
        p.spoergsmaal[0],
        QString::fromUtf8(
            "Ida og Bente er computerspillere!\nSkal der startes på et helt nyt spil straks?"));
    EXPECT_FALSE(p.m().Kvi->Rec().SpilOn);
    EXPECT_FALSE(p.m().Kvi->GameOn());
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(p.k()->Kastknap[static_cast<std::size_t>(k)]->isEnabled());
    EXPECT_FALSE(p.k()->Skema1->isEnabled());
    EXPECT_FALSE(p.k()->SelKnap->isEnabled());

    p.Panel({true, false, true});
    p.m().HeltNytSpil(true);
    // With a person among the players, no new question is added, so the count stays at one.
    EXPECT_EQ(p.spoergsmaal.size(), 1) << "a person plays: no question";
    p.Panel({true, true, true});
    p.m().HeltNytSpil(true);
    EXPECT_EQ(p.spoergsmaal.last(),
              QString::fromUtf8("Ida, Bente og Anders er alle computerspillere!\nSkal der startes "
                                "på et helt nyt spil straks?"));
}

TEST(Mainform, NumberFormats) {
    // Thousands are grouped by dots in threes. Numbers below 1000 stay as they are, and
    // getAntalSpilS formats a number given as a string.
    EXPECT_EQ(TSpilVisning::getFormatedS(1000000), "1.000.000");
    EXPECT_EQ(TSpilVisning::getFormatedS(12345), "12.345");
    EXPECT_EQ(TSpilVisning::getFormatedS(100), "100");
    EXPECT_EQ(TSpilVisning::getFormatedS(0), "0");
    EXPECT_EQ(TSpilVisning::getAntalSpilS("2500"), "2.500");
}

TEST(Mainform, PicturePanelSpacingByParticipants) {
    Program p;
    p.Vis();
    p.Panel({false});
    EXPECT_EQ(p.k()->Bil->GrundRamme().AfstandLodret(), 111);
    EXPECT_EQ(p.k()->Bil->AntalFelter(), 1);
}

TEST(Mainform, KeysAndTheStripHoldDice) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    m.activateWindow();
    QTest::mouseClick(probe->Kastknap[1], Qt::LeftButton);
    // InitKast sets the five dice. Key 3 then holds every die showing three, here dice 1 and 3,
    // and Delete releases them all.
    m.Kvi->InitKast(3, 1, 3, 5, 6);
    QTest::keyClick(probe->Kastknap[2], Qt::Key_3);
    EXPECT_TRUE(m.Kvi->TernSelected(1));
    EXPECT_FALSE(m.Kvi->TernSelected(2));
    EXPECT_TRUE(m.Kvi->TernSelected(3));
    QTest::keyClick(probe->Kastknap[2], Qt::Key_Delete);
    EXPECT_FALSE(m.Kvi->TernSelected(1));
    // the strip's "6" button, then its release-all button
    const auto klik = [&](int celle) {
        // A click goes to the centre of the strip's cell. Cell 5 holds the sixes, which is die 5
        // here, and cell 9 releases all.
        const TRect r = probe->SelKnap->CelleIR(celle);
        QTest::mouseClick(probe->SelKnap, Qt::LeftButton, Qt::NoModifier,
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    };
    klik(5);
    EXPECT_TRUE(m.Kvi->TernSelected(5));
    klik(9);
    EXPECT_FALSE(m.Kvi->TernSelected(5));
}

TEST(Mainform, LastThrowOnASecondPanel) {
    Program p;
    p.Vis();
    TKastForm& k = *Vinduer().KastForm;
    // The second panel must show the given dice in order, with die 1 as 6 and die 5 as 3, using
    // the main game's dice index.
    k.VisKast(*p.m().Kvi, "Mette", 6, 6, 1, 2, 3);
    EXPECT_EQ(k.Terninger->TernIndex(), p.m().Kvi->TernIndex());
    EXPECT_EQ(k.Terninger->VistOeje(1), 6);
    EXPECT_EQ(k.Terninger->VistOeje(5), 3);
    EXPECT_EQ(k.Terninger->BitmapListe().Count(), 7);
}

TEST(Mainform, ClientWidthsAndTheHiddenPanel) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    const auto hoejreKant = [&m](const QWidget* w) {
        return w->mapTo(&m, QPoint(w->width(), 0)).x();
    };
    // Only the width can vary, between the narrow and the full client width, and the status bar
    // has no size grip.
    EXPECT_EQ(m.width(), Tmainform::KlientBredde);
    EXPECT_EQ(m.minimumWidth(), Tmainform::SmalBredde);
    EXPECT_EQ(m.maximumWidth(), Tmainform::KlientBredde);
    EXPECT_EQ(m.minimumHeight(), m.maximumHeight()) << "only the width can change";
    EXPECT_FALSE(m.statusBar()->isSizeGripEnabled());
    EXPECT_GE(m.statusBar()->geometry().top(), m.centralWidget()->geometry().bottom())
        << "the status bar below the panels, not over them";
    EXPECT_EQ(m.statusBar()->height(), m.statusBar()->sizeHint().height());
    EXPECT_LE(hoejreKant(probe->spilBog), m.width());
    // The game book reaches within 6 pixels of the window's right edge.
    EXPECT_GE(hoejreKant(probe->spilBog), m.width() - 6) << "no empty strip at the right";
    // The button's hint is shown first, as if the mouse were on it. After the toggle, that message
    // must change to the button's new action.
    m.statusBar()->showMessage(probe->VisSkjulButton->statusTip()); // the mouse on the button
    probe.VisSkjul();
    EXPECT_EQ(m.width(), Tmainform::SmalBredde);
    // In the narrow width the whole page lies right of the window's edge, while the score sheet
    // stays whole.
    EXPECT_GE(probe->spilBog->mapTo(&m, QPoint(0, 0)).x(), m.width())
        << "nothing of the page shows";
    EXPECT_LE(hoejreKant(probe->Skema1), m.width()) << "the score sheet whole";
    EXPECT_EQ(m.statusBar()->currentMessage(), QString::fromUtf8("Vis højre panel"))
        << "the hint says what the button does now";
    m.statusBar()->showMessage("Kast 1");
    probe.VisSkjul();
    EXPECT_EQ(m.width(), Tmainform::KlientBredde);
    // Toggling back replaces only the button's own hint, not an unrelated message.
    EXPECT_EQ(m.statusBar()->currentMessage(), "Kast 1") << "another message is left alone";
    EXPECT_EQ(probe->VisSkjulButton->statusTip(), QString::fromUtf8("Skjul højre panel"));
}

TEST(Mainform, ButtonsKeepTheirDotsAndLongNamesShowWhole) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    QStringList tekster;
    for (const QToolButton* b : m.findChildren<QToolButton*>()) tekster << b->text();
    for (const char* t : {"Vælg deltagere...", "Box...", "Hent spil..."})
        EXPECT_TRUE(tekster.contains(QString::fromUtf8(t))) << t;
    // The enabling pass must not rewrite the buttons' texts, for example cutting "Box..." to
    // "Box".
    m.OpdaterHandlinger();
    for (const QToolButton* b : m.findChildren<QToolButton*>())
        EXPECT_FALSE(b->text() == "Box") << "still whole after the enabling pass";

    // The name dialog allows 13 characters; the data page shows them all.
    const QString navn = QStringLiteral("Karl-Heinrich");
    // Every modal form is accepted, and the name form is given the 13-character name.
    TModalForm::Svar = [&](TModalForm* f) {
        if (auto* n = dynamic_cast<TNavnForm*>(f)) n->NavnEdit->setText(navn);
        return int(QDialog::Accepted);
    };
    probe.SkiftNavn();
    const QFontMetrics fm(PixelFont(13).Font);
    const auto plads = [](TSkema* s, int c) {
        const TRect r = s->CelleIR(c);
        return r.Right - r.Left - 8; // the data grids' text margins
    };
    // A repaint is needed so that the cell rectangles reflect the new texts before their widths
    // are measured.
    for (TSkema* s : {probe->Skema, probe->MeldSkema}) s->Repaint();
    EXPECT_EQ(p.Celle(probe->Skema, 3), navn);
    EXPECT_GE(plads(probe->Skema, 3), fm.horizontalAdvance(navn));
    EXPECT_GE(plads(probe->Skema, 1), fm.horizontalAdvance("Bonus"));
    EXPECT_EQ(p.Celle(probe->MeldSkema, 0), navn);
    EXPECT_GE(plads(probe->MeldSkema, 0), fm.horizontalAdvance(navn));
    EXPECT_GE(plads(probe->MeldSkema, 1), fm.horizontalAdvance("Fuldt Hus"));
    EXPECT_GE(plads(probe->MeldSkema, 2), fm.horizontalAdvance("150 point"));
    // The right edge of the last-entries table, in the game book's coordinates, lies inside the
    // current page.
    EXPECT_LE(probe->MeldSkema->mapTo(probe->spilBog, QPoint(probe->MeldSkema->width(), 0)).x(),
              probe->spilBog->currentWidget()
                  ->mapTo(probe->spilBog, QPoint(probe->spilBog->currentWidget()->width(), 0))
                  .x())
        << "inside its page";
}

TEST(Mainform, HandCursorAndHintsInTheStatusBar) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const TMainformProbe probe(m);
    probe.KastKnap(1);
    // After the first throw, the pick strip and the entries table show a hand cursor.
    QTest::mouseMove(probe->SelKnap, QPoint(15, 15));
    EXPECT_EQ(probe->SelKnap->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(probe->MeldSkema, QPoint(20, 10));
    EXPECT_EQ(probe->MeldSkema->cursor().shape(), Qt::PointingHandCursor);

    // Every hinted control shows its hint in the status bar as well.
    for (const QWidget* w : m.findChildren<QWidget*>()) {
        // Only controls in the main window and the box, name and file forms are checked. Tool
        // buttons are left out of the equality.
        const bool eget = w->window() == &m || w->window() == Vinduer().boxform ||
                          w->window() == Vinduer().NavnForm || w->window() == Vinduer().filform;
        if (!eget || w->toolTip().isEmpty() || qobject_cast<const QToolButton*>(w)) continue;
        EXPECT_EQ(w->statusTip(), w->toolTip()) << w->toolTip().toStdString();
    }
    for (const QAbstractButton* b : probe->AntalKonSpil->buttons())
        EXPECT_FALSE(b->statusTip().isEmpty());
    // A dialog's hint reaches the main window's status bar.
    TNavnForm& n = *Vinduer().NavnForm;
    QPushButton* knap = n.findChildren<QPushButton*>().first();
    // A status tip sent to a button in the name dialog must appear in the main window's status
    // bar, although the dialog is a separate window.
    QStatusTipEvent tip(knap->statusTip());
    QCoreApplication::sendEvent(knap, &tip);
    EXPECT_EQ(m.statusBar()->currentMessage(), knap->statusTip());
}
