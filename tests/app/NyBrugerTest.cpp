// SPDX-License-Identifier: GPL-3.0-or-later
// The main window, keyboard play and the coach as a new user meets them: the keys, the coach's
// words and timing, a new panel during a game, auto-play's results, figures, names and texts.
#include "AnalyseForm.h"
#include "Katalog.h"
#include "MeldForm.h"
#include "NavnForm.h"
#include "NulTabel.h"
#include "PerfektForberedelse.h"
#include "PerfektTabel.h"
#include "Program.h"
#include "Skema.h"
#include "TraenerTekst.h"

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>

namespace {

struct Bruger : Program {
    Tmainform& w = m();
    const TMainformProbe probe{w};
    TMeldForm& guide = *Vinduer().MeldForm;
    Bruger() {
        Vis();
        w.activateWindow();
    }
    ~Bruger() { guide.hide(); }
    // A key as a person types it: to the control with the focus.
    void Tast(int key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QWidget* modtager = w.focusWidget() ? w.focusWidget() : &w;
        QTest::keyClick(modtager, static_cast<Qt::Key>(key), mod);
    }
    int Holdt() const {
        int h = 0;
        for (int i = 1; i <= 5; ++i)
            if (w.Kvi->TernSelected(static_cast<std::uint8_t>(i))) h |= 1 << (i - 1);
        return h;
    }
    QString Status() const { return w.statusBar()->currentMessage(); }
    // The person enters `kategori`; the computers play their turns.
    void Meld(int kategori) {
        w.Kvi->Meld(static_cast<std::uint8_t>(kategori));
        ASSERT_TRUE(VentPaaComputere(w));
        ASSERT_EQ(w.Kvi->SpillerNr(), 1);
    }
    void Navn(const QString& navn) {
        TModalForm::Svar = [navn](TModalForm* f) {
            if (auto* n = dynamic_cast<TNavnForm*>(f)) n->NavnEdit->setText(navn);
            return int(QDialog::Accepted);
        };
        probe.SkiftNavn();
    }
};

QPoint Midt(const TSkema* s, int c) {
    const TRect r = s->CelleIR(c);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

} // namespace

// Space with no category marked does nothing: the dice the player keeps stay, no throw is made.
TEST(Taster, SpaceWithoutAMarkNeitherThrowsNorEnters) {
    Bruger p;
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(p.probe->Kastknap[static_cast<std::size_t>(k)]->focusPolicy(), Qt::NoFocus);
    p.Tast(Qt::Key_Return);
    ASSERT_EQ(p.w.Kvi->KastNummer(), 1);
    p.w.Kvi->SelectTerning(2);
    p.Tast(Qt::Key_Down);
    p.Tast(Qt::Key_Escape);
    p.Tast(Qt::Key_Space);
    p.Tast(Qt::Key_Space);
    EXPECT_EQ(p.w.Kvi->KastNummer(), 1) << "no throw by Space";
    EXPECT_EQ(p.Holdt(), 0b00010) << "the kept die is kept";
    EXPECT_EQ(p.w.Kvi->SpillerNr(), 1) << "nothing entered";
    EXPECT_FALSE(qobject_cast<QPushButton*>(p.w.focusWidget())) << "no button has the focus";
    // Enter still throws, and a marked category is entered by Space.
    p.Tast(Qt::Key_Return);
    EXPECT_EQ(p.w.Kvi->KastNummer(), 2);
    p.Tast(Qt::Key_Down);
    p.Tast(Qt::Key_Space);
    ASSERT_TRUE(VentPaaComputere(p.w));
    EXPECT_EQ(p.w.Kvi->GetRundeNr(), 2);
}

// Ctrl+1 .. Ctrl+5 hold or release one die: every one of the 32 holds can be made by keys, also
// one six out of two. After the last throw they hold nothing.
TEST(Taster, CtrlAndADigitTogglesOneDieSoEveryHoldCanBeMade) {
    Bruger p;
    p.Tast(Qt::Key_Return);
    p.w.Kvi->InitKast(6, 2, 6, 5, 1);
    for (int hold = 0; hold < 32; ++hold) {
        p.Tast(Qt::Key_D); // release all
        for (int i = 0; i < 5; ++i)
            if (hold >> i & 1) p.Tast(Qt::Key_1 + i, Qt::ControlModifier);
        EXPECT_EQ(p.Holdt(), hold);
    }
    p.Tast(Qt::Key_D);
    p.Tast(Qt::Key_3, Qt::ControlModifier);
    p.Tast(Qt::Key_3, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(p.Holdt(), 0) << "the second press releases";
    p.Tast(Qt::Key_6, Qt::ControlModifier);
    EXPECT_EQ(p.Holdt(), 0) << "there is no die 6";
    p.Tast(Qt::Key_Return);
    p.Tast(Qt::Key_Return);
    ASSERT_EQ(p.w.Kvi->KastNummer(), 3);
    p.Tast(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(p.Holdt(), 0) << "no holding after the last throw";
    // Named where a person looks for them.
    EXPECT_TRUE(p.probe->Kastknap[1]->toolTip().contains("Ctrl+1")) << "the throw button's hint";
    QFile side(KVINT_HJAELP "/Kvint/tekstfiler/Taster.html");
    ASSERT_TRUE(side.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(side.readAll()).contains("Ctrl+1 til Ctrl+5"));
}

// With an empty cache the guide waits for the table and fills in the current throw when it is
// ready; advice for dice thrown again meanwhile is not given late.
TEST(Traener, AdviceThatWaitedForTheTableComesWhenItIsReady) {
    Bruger p;
    const TPerfektTabel* klar = nullptr;
    p.w.Kvi->SetPerfektTabel(nullptr);
    p.w.Kvi->SetPerfektKilde([&klar](std::int32_t) { return TTabelSvar{klar, false}; });
    p.probe->AMeld->trigger();
    p.probe.KastKnap(1);
    p.guide.Vejledning();
    p.probe.RaadOmTerninger();
    EXPECT_EQ(p.guide.PerfektLabel->text(),
              QString::fromUtf8("Træneren venter på tabellen for perfekt spil."));
    EXPECT_TRUE(p.Status().contains("venter"));
    klar = &NulTabel();
    p.probe.PerfektKlar();
    EXPECT_TRUE(p.guide.PerfektLabel->text().startsWith("Perfekt spil: "));
    EXPECT_FALSE(p.guide.TraenerSkema->TekstListe().at(2 * mChance + 1).isEmpty());
    EXPECT_TRUE(p.Status().startsWith("Perfekt spil: ")) << p.Status().toStdString();

    // Waiting, then a new throw: the old throw's advice does not come.
    klar = nullptr;
    p.w.Kvi->SetPerfektTabel(nullptr);
    p.probe.KastKnap(2);
    p.guide.Vejledning();
    p.probe.RaadOmTerninger();
    p.probe.KastKnap(3);
    klar = &NulTabel();
    p.probe.PerfektKlar();
    EXPECT_TRUE(p.guide.PerfektLabel->text().isEmpty());
    EXPECT_FALSE(p.Status().startsWith("Perfekt spil"));
}

// The program begins the table at its start when the coach is on and none is kept.
TEST(Traener, TheTableIsBegunAtTheStartOnlyWhenNoneIsKept) {
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    const auto forbereder = [](Tmainform& m) {
        for (const QLabel* l : m.statusBar()->findChildren<QLabel*>())
            if (l->isVisible() && l->text().contains("forberedes")) return true;
        return false;
    };
    {
        Bruger p;
        EXPECT_FALSE(forbereder(p.w)) << "a window by itself starts nothing";
        p.probe->traenerCheck->setChecked(false);
        p.w.ForberedTraener();
        EXPECT_FALSE(forbereder(p.w)) << "coach off";
    }
    QDir().mkpath(TPerfektForberedelse::StandardMappe());
    QFile kept(TPerfektForberedelse::StandardMappe() + "/perfekt-spil-100.tabel");
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("kept");
    kept.close();
    for (const char* afledt : {"/perfekt-chancer-100.tabel", "/perfekt-momenter-100.tabel"}) {
        QFile f(TPerfektForberedelse::StandardMappe() + afledt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    {
        Bruger p;
        p.w.ForberedTraener();
        EXPECT_FALSE(forbereder(p.w)) << "a kept table is read when it is needed";
        ASSERT_TRUE(kept.remove());
        p.w.ForberedTraener();
        EXPECT_TRUE(forbereder(p.w)) << "none kept: it is worked out now";
    }
    qunsetenv("XDG_CACHE_HOME");
}

// The coach's words go with the dice they were for, and its controls follow one rule.
TEST(Traener, CoachTextsGoWithTheirDiceAndItsControlsWithTheirCommand) {
    Bruger p;
    p.w.Kvi->SetPerfektTabel(&NulTabel());
    p.probe->AMeld->trigger();
    p.w.OpdaterHandlinger();
    EXPECT_FALSE(p.guide.RaadKnap->isEnabled()) << "no advice before the first throw";
    EXPECT_FALSE(p.probe->ARaad->isEnabled());
    p.probe.KastKnap(1);
    p.probe.KastKnap(2);
    EXPECT_TRUE(p.guide.RaadKnap->isEnabled());
    p.guide.Vejledning();
    p.probe.RaadOmTerninger();
    ASSERT_TRUE(p.Status().startsWith("Perfekt spil: hold")) << p.Status().toStdString();
    ASSERT_FALSE(p.guide.PerfektLabel->text().isEmpty());
    p.probe.KastKnap(3);
    EXPECT_FALSE(p.Status().contains("Perfekt spil")) << "the advice was for the old dice";
    EXPECT_TRUE(p.guide.PerfektLabel->text().isEmpty());
    EXPECT_EQ(p.w.Kvi->Raad(), 0);
    // After the last throw: no throw left, and what perfect play would enter.
    EXPECT_TRUE(p.probe->ARaad->isEnabled());
    EXPECT_TRUE(p.guide.RaadKnap->isEnabled());
    p.probe->ARaad->trigger();
    EXPECT_TRUE(p.Status().startsWith("Ingen kast tilbage. Perfekt spil: meld "))
        << p.Status().toStdString();
    p.Meld(mChance);
    p.w.OpdaterHandlinger();
    EXPECT_FALSE(p.guide.RaadKnap->isEnabled()) << "a new turn, no throw yet";
}

// A damaged kept table is worked out again, and the status says so, not "first time only".
TEST(Traener, ADamagedTableIsNotCalledTheFirstTime) {
    QTemporaryDir mappe;
    QFile fil(mappe.path() + "/perfekt-spil-100.tabel");
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
    fil.write(QByteArray(4096, 'x'));
    fil.close();
    QStatusBar bar;
    TPerfektForberedelse f(&bar, mappe.path(), nullptr);
    f.Forbered(100);
    QStringList tekster;
    for (const QLabel* l : bar.findChildren<QLabel*>()) tekster << l->text();
    const QString alle = tekster.join('|');
    EXPECT_TRUE(alle.contains("beskadiget")) << alle.toStdString();
    EXPECT_FALSE(alle.contains(QString::fromUtf8("kun første gang"))) << alle.toStdString();
}

// One name per category in a window, held dice in order, and every sentence ends.
TEST(Traener, TheCoachSpeaksWithTheSheetsNamesInWholeSentences) {
    EXPECT_EQ(TraenerTekst::Hold({4, 2, 3, 1, 6}, 0b01111), "1 2 3 4");
    EXPECT_EQ(TraenerTekst::Hold({6, 2, 6, 5, 1}, 0b00101), "6 6");
    Bruger p;
    p.w.Kvi->SetPerfektTabel(&NulTabel());
    p.probe.KastKnap(1);
    p.Meld(mChance);
    p.probe->AMeld->trigger();
    for (int k = 1; k <= 3; ++k) p.probe.KastKnap(k);
    p.w.Kvi->InitKast(6, 6, 5, 5, 1); // "2 Par" scores most now
    p.guide.Vejledning();
    const QStringList linjer = p.guide.PerfektLabel->text().split('\n');
    EXPECT_EQ(linjer.first(), "Perfekt spil: meld To Par.");
    for (const QString& l : linjer) {
        EXPECT_TRUE(l.endsWith('.')) << l.toStdString();
        EXPECT_FALSE(l.contains("2 Par")) << l.toStdString();
    }
    EXPECT_EQ(p.guide.Skema->TekstListe().at(2 * mPar2), "To Par") << "the guide's own sheet";
    p.probe.RaadOmTerninger();
    EXPECT_TRUE(p.Status().startsWith("Ingen kast tilbage. Perfekt spil: meld 2 Par."))
        << "the main window's name in the main window: " << p.Status().toStdString();
    EXPECT_FALSE(p.Status().contains("To Par")) << p.Status().toStdString();
    EXPECT_TRUE(p.Status().endsWith('.')) << p.Status().toStdString();
    p.Meld(mKvint);
    p.probe.KastKnap(1);
    p.w.Kvi->InitKast(6, 6, 6, 6, 2);
    p.w.Kvi->SelectTerning(5); // the person holds the 2
    p.probe.RaadOmTerninger();
    EXPECT_TRUE(p.Status().contains(" point i gennemsnit.")) << p.Status().toStdString();
    EXPECT_TRUE(p.Status().endsWith('.')) << p.Status().toStdString();
}

// "Spilanalyse": each column as wide as its texts, the total "i gennemsnit".
TEST(Traener, TheReviewSizesItsColumnsByTheirContents) {
    Bruger p;
    TSpilAnalyse a;
    TBeslutning b;
    b.spiller = 1;
    b.runde = 3;
    b.kast = 2;
    b.tern = {3, 3, 3, 6, 1};
    b.valg = 0b00111;
    b.bedstMeld = false;
    b.bedst = 0b01111;
    b.tab = 4.25;
    a.beslutninger.push_back(b);
    TAnalyseForm f(&p.w);
    f.Vis(a, {"", "Mette"}, {1});
    EXPECT_TRUE(f.Overskrift->text().contains("point tabt i alt mod perfekt spil i gennemsnit."))
        << f.Overskrift->text().toStdString();
    ASSERT_EQ(f.Tabel->rowCount(), 1);
    const QHeaderView* h = f.Tabel->horizontalHeader();
    const QFontMetrics fm(f.Tabel->font());
    EXPECT_EQ(f.Tabel->item(0, 4)->text(), "holdt 3 3 3 og kastede");
    for (int k = 0; k < f.Tabel->columnCount(); ++k) {
        const int tekst = fm.horizontalAdvance(f.Tabel->item(0, k)->text());
        const int hoved =
            h->fontMetrics().horizontalAdvance(f.Tabel->horizontalHeaderItem(k)->text());
        EXPECT_GE(h->sectionSize(k), tekst) << "column " << k << " shows its text whole";
        EXPECT_LE(h->sectionSize(k), std::max(tekst, hoved) + 40) << "column " << k;
    }
    EXPECT_LE(h->length(), f.Tabel->viewport()->width()) << "every column in view";
    f.hide();
}

// Kept during a game, a new panel asks; "Nej" keeps the game and the window showing who plays
// it until the next new game, "Ja" starts a new game with the new panel.
TEST(Galleri, ANewPanelDuringAGameAsksForANewGame) {
    {
        Bruger p;
        p.galleri = TrePanel;
        p.svar = false;
        p.probe->AGaleri->trigger();
        ASSERT_EQ(p.spoergsmaal.size(), 1);
        EXPECT_EQ(p.spoergsmaal[0], "Start et nyt spil med de valgte deltagere nu?");
        EXPECT_EQ(p.w.KviDel.DelAntal, 4) << "the game goes on with its participants";
        EXPECT_EQ(p.Celle(p.probe->MeldSkema, 3), "Bente");
        EXPECT_EQ(p.probe->Bil->AntalFelter(), 4);
        // the old game is played on, under its own names
        p.probe.KastKnap(1);
        p.Meld(mChance);
        EXPECT_TRUE(p.probe->meldLabel->text().startsWith("Dorthe: "));
        // the next new game brings the new panel
        p.w.SpilGemt = true;
        p.probe->ANytSpil->trigger();
        EXPECT_EQ(p.w.KviDel.DelAntal, 3);
        EXPECT_EQ(p.w.Kvi->AntalSpillere(), 3);
        EXPECT_EQ(p.Celle(p.probe->MeldSkema, 3), GetCompNavn(7));
    }
    {
        Bruger p;
        p.galleri = TrePanel;
        p.probe.KastKnap(1);
        p.Meld(mChance);
        p.probe->AGaleri->trigger();
        ASSERT_EQ(p.spoergsmaal.size(), 1);
        EXPECT_EQ(p.w.KviDel.DelAntal, 3);
        EXPECT_EQ(p.w.Kvi->AntalSpillere(), 3);
        EXPECT_EQ(p.w.Kvi->GetRundeNr(), 1) << "a new game";
        EXPECT_EQ(p.probe->Bil->AntalFelter(), 3);
        EXPECT_TRUE(p.w.NavnForandret) << "the new panel is saved with the game";
    }
}

// The results of a finished game keep the names of those who played it: a new panel asks as
// during a game, and "Nej" leaves every name standing until the next new game.
TEST(Galleri, AFinishedGamesResultsKeepTheirPlayersNames) {
    Bruger p;
    HeleSpillet(p.w);
    ASSERT_FALSE(p.w.Kvi->GameOn());
    const auto navne = [&p] {
        QStringList l{p.probe->infoLabel->text()};
        for (int c = 3; c <= 14; ++c) l << p.Celle(p.probe->Skema, c);
        for (TSkema* s : {p.probe->PointSkema, p.probe->MeldSkema, p.probe->konSkema})
            for (int c = 0; c < s->CelleAntal(); ++c) l << p.Celle(s, c);
        return l.join(" | ");
    };
    const QString foer = navne();
    ASSERT_TRUE(foer.startsWith("Flest point i alt: ")) << foer.toStdString();
    p.galleri = TrePanel;
    p.svar = false;
    p.probe->AGaleri->trigger();
    ASSERT_EQ(p.spoergsmaal.join(" / ").toStdString(),
              "Start et nyt spil med de valgte deltagere nu?");
    EXPECT_EQ(navne().toStdString(), foer.toStdString());
    EXPECT_EQ(p.probe->Bil->AntalFelter(), 4);
    p.w.SpilGemt = true;
    p.probe->ANytSpil->trigger();
    EXPECT_EQ(p.w.Kvi->AntalSpillere(), 3) << "the next new game brings the new panel";
    EXPECT_EQ(p.Celle(p.probe->MeldSkema, 3), GetCompNavn(7));
    // "Ja" after a finished game starts the new one at once
    HeleSpillet(p.w);
    p.spoergsmaal.clear();
    p.svar = true;
    p.galleri = [](TSpillerForm* g) {
        g->NytPanel();
        g->TilfoejPerson(5);
        g->TilfoejComputer(9);
        g->BevarOgLuk();
        return g->result();
    };
    p.probe->AGaleri->trigger();
    ASSERT_EQ(p.spoergsmaal.size(), 1);
    EXPECT_TRUE(p.w.Kvi->GameOn());
    EXPECT_EQ(p.w.Kvi->AntalSpillere(), 2);
}

// "Top 5" during auto-play: no action while a computer is in turn.
TEST(Kommando, TopFiveDoesNothingDuringAutoPlay) {
    Bruger p;
    bool spurgt = false;
    p.w.Kvi->OnAutoSpil = [&](QObject*, std::int32_t n) {
        p.probe.KviAutoSpil(n);
        if (!std::exchange(spurgt, true)) p.probe.TopFem();
    };
    ASSERT_TRUE(Autospil(p.w, 1));
    EXPECT_TRUE(spurgt);
    for (const QString& b : p.beskeder) EXPECT_FALSE(b.contains("top 5")) << b.toStdString();
}

// An auto-play after a competition was started always ends with its result.
TEST(Kommando, AutoPlayAfterACompetitionEndsWithItsResult) {
    Bruger p;
    p.probe->AKonSpil->trigger();
    ASSERT_TRUE(p.w.windowTitle().contains("konkurrence"));
    p.beskeder.clear();
    ASSERT_TRUE(Autospil(p.w, 1));
    EXPECT_EQ(p.beskeder, QStringList{"Spillet er forbi!\nSe infosiden."});
    EXPECT_EQ(p.probe->ResLabel->text(), "Spil: Resultat");
    EXPECT_FALSE(p.Celle(p.probe->konSkema, 2).isEmpty());
    EXPECT_EQ(p.w.windowTitle(), "Kvint");
}

// The figures in the window are Danish whatever the desktop's locale is.
TEST(Vindue, FiguresHaveTheDecimalComma) {
    const QLocale foer;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    {
        Bruger p;
        ASSERT_TRUE(Autospil(p.w, 1));
        const QRegularExpression dansk("^ *\\d{1,3}(\\.\\d{3})*,\\d\\d$");
        for (const int c : {2, 5, 8, 11}) {
            const QString snit = p.Celle(p.probe->PointSkema, c);
            EXPECT_TRUE(dansk.match(snit).hasMatch()) << snit.toStdString();
        }
        // The shares are in per cent, marked as on the other pages.
        const QRegularExpression procent("^ *\\d{1,3},\\d\\d %$");
        for (const int c : {4, 5, 7, 8}) {
            const QString andel = p.Celle(p.probe->Skema, c);
            EXPECT_TRUE(procent.match(andel).hasMatch()) << andel.toStdString();
        }
        EXPECT_EQ(p.probe->spilStatistikLabel->text(), "Statistik efter 100 spil");
        EXPECT_EQ(p.Celle(p.probe->SkemaStatus, 1), "100");
    }
    QLocale::setDefault(foer);
}

// The dice-pick strip draws its texts grey before the first throw and in colour after it.
TEST(Vindue, TheStripLooksInactiveWhenItIs) {
    Bruger p;
    const auto farvede = [&p] {
        const QImage& billede = p.probe->SelKnap->Image();
        int antal = 0;
        for (int y = 0; y < billede.height(); ++y)
            for (int x = 0; x < billede.width(); ++x) {
                const QColor c = billede.pixelColor(x, y);
                if (std::max({c.red(), c.green(), c.blue()}) -
                        std::min({c.red(), c.green(), c.blue()}) >
                    60)
                    ++antal;
            }
        return antal;
    };
    p.probe->SelKnap->Repaint();
    const QImage foer = p.probe->SelKnap->Image();
    EXPECT_EQ(farvede(), 0) << "grey texts";
    p.probe.KastKnap(1);
    p.probe->SelKnap->Repaint();
    EXPECT_NE(p.probe->SelKnap->Image(), foer);
    EXPECT_GT(farvede(), 50) << "coloured texts";
    p.probe.KastKnap(2);
    p.probe.KastKnap(3);
    p.probe->SelKnap->Repaint();
    EXPECT_EQ(farvede(), 0) << "grey again after the last throw";
}

// A long name is cut in a narrow cell without an ellipsis; the cell's hint has it whole.
TEST(Vindue, LongNamesAreWholeInTheCellsHint) {
    Bruger p;
    const QFontMetrics fm(PixelFont(13).Font);
    const auto plads = [](const TSkema* s, int c) {
        const TRect r = s->CelleIR(c);
        return r.Right - r.Left - 8; // the data grids' text margins
    };
    p.probe->dataBog->setCurrentIndex(0);
    p.probe->spilBog->setCurrentIndex(0);
    p.Navn("Alexandersson");
    p.probe->PointSkema->Repaint();
    EXPECT_GE(plads(p.probe->PointSkema, 0), fm.horizontalAdvance("Alexandersson"))
        << "the points grid has room for it";
    EXPECT_GE(plads(p.probe->PointSkema, 1), fm.horizontalAdvance("280.000.000"));
    const QString w13(13, QLatin1Char('W'));
    p.Navn(w13);
    for (TSkema* s : {p.probe->PointSkema, p.probe->MeldSkema}) {
        ASSERT_EQ(s->TekstListe().at(0), w13);
        QHelpEvent hint(QEvent::ToolTip, Midt(s, 0), s->mapToGlobal(Midt(s, 0)));
        QApplication::sendEvent(s, &hint);
        EXPECT_EQ(QToolTip::text(), w13);
        QToolTip::hideText();
    }
    EXPECT_EQ(p.probe.NavneHint(p.probe->PointSkema, Midt(p.probe->PointSkema, 1)), "")
        << "a figure has no name hint";
    EXPECT_EQ(p.probe.NavneHint(p.probe->MeldSkema, Midt(p.probe->MeldSkema, 3)), "Bente");
}

// "Konkurrence: Resultat" has room beside nothing; the review's and the distribution's buttons
// are clear of each other, inside their page and wide enough for their texts.
TEST(Vindue, TheResultLabelAndTheInfoPagesButtonsAreClearOfEachOther) {
    Bruger p;
    p.probe->ResLabel->setText("Konkurrence: Resultat");
    EXPECT_LE(p.probe->ResLabel->fontMetrics().horizontalAdvance(p.probe->ResLabel->text()),
              p.probe->ResLabel->width());
    const QRect luft = p.probe->ResLabel->geometry().adjusted(-4, -4, 4, 4);
    const QPushButton* knapper[] = {p.probe->analyseKnap, p.probe->fordelingKnap};
    for (const QPushButton* k : knapper) {
        EXPECT_FALSE(luft.intersects(k->geometry())) << k->text().toStdString();
        EXPECT_TRUE(k->parentWidget()->rect().contains(k->geometry())) << k->text().toStdString();
        EXPECT_GE(k->width(), k->sizeHint().width()) << k->text().toStdString();
    }
    EXPECT_FALSE(knapper[0]->geometry().intersects(knapper[1]->geometry()));
}

// The fixed texts a Danish reader reads: the sheet's "Chance" as the rules say it, a die's
// hint, the gallery's comma.
TEST(Vindue, FixedTextsAreSpelledAsTheRulesSpellThem) {
    Bruger p;
    EXPECT_EQ(p.Celle(p.probe->Skema3, 40), "Chance");
    EXPECT_EQ(p.Celle(p.probe->Skema3, 40), TraenerTekst::Navn(mChance));
    p.probe.KastKnap(1);
    const TTernFelt& t = p.w.Kvi->TF(2);
    const QPointF over((t.X1 + t.X2) / 2, (t.Y1 + t.Y2) / 2);
    QMouseEvent flyt(QEvent::MouseMove, over, p.w.Kvi->mapToGlobal(over), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(p.w.Kvi, &flyt);
    EXPECT_TRUE(p.Status().contains(QString::fromUtf8("terning 2"))) << p.Status().toStdString();
    QStringList hints;
    for (const QWidget* c : Vinduer().SpillerForm->findChildren<QWidget*>()) hints << c->toolTip();
    EXPECT_TRUE(hints.join('|').contains("det, der giver"));
}
