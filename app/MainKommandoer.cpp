// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the main window: actions with their captions, shortcuts, hints and enabling
// rules, and what they do.
#include "Mainform.h"
#include "VinduesListe.h"

#include "Ansi.h"
#include "AutospilKoersel.h"
#include "Boxform.h"
#include "Filform.h"
#include "Infform.h"
#include "Infoform.h"
#include "MeldForm.h"
#include "ModalForm.h"
#include "NavnForm.h"
#include "Spform.h"
#include "SpillerForm.h"
#include "Tegninger.h"
#include "Versionform.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Indexed by the auto-play menu item, from 1 to 7, in the same order as the item texts. Entry 0 is
// unused.
constexpr std::array<int, 8> kAutoAntal = {0, 100, 500, 1000, 10000, 50000, 100000, 1000000};
// Indexed by the competition length button's id, from 0 to 5.
constexpr std::array<int, 6> kKonAntal = {10, 20, 30, 40, 50, 100};

// The button's hint says what it does now, also in the status line that showed the old one.
void SkiftHint(QPushButton& knap, QStatusBar& bar, const QString& hint) {
    // The status line is changed only if it is showing this button's old hint. A button with no
    // hint yet never replaces another message.
    if (!knap.statusTip().isEmpty() && bar.currentMessage() == knap.statusTip())
        bar.showMessage(hint);
    knap.setToolTip(hint);
    knap.setStatusTip(hint);
    knap.setAccessibleName(hint);
}

} // namespace

bool Tmainform::Spoerg(const QString& tekst, Tspform::TForvalg forvalg) const {
    return Vinduer().spform->Spoerg(tekst, forvalg);
}

void Tmainform::Besked(const QString& tekst) const {
    Vinduer().infform->Vis(tekst);
}

// The first text is used while a game is on and the second once it has ended. Either is
// translated.
QString Tmainform::Ugemt(const char* igang, const char* slut) const {
    return QCoreApplication::translate("Tmainform", Kvi->GameOn() ? igang : slut);
}

bool Tmainform::AutospilKoerer() const {
    // False before ByggHandlinger has made the controller.
    return autospil_ && autospil_->Koerer();
}

void Tmainform::ByggHandlinger() {
    TMainKontroller& kontroller = *this;
    TSpilVindue& vindue = *this;
    autospil_ = new TAutospilKoersel(*this, kontroller, *Kvi, *visning_, vindue, AfbrydAutoSpil);
    // Every action refreshes all commands after it runs, so their enabling follows each command.
    // An empty shortcut or hint string leaves that part unset.
    const auto ny = [this](const char* tekst, const char* genvej, const char* hint, auto udfoer) {
        auto* a = new QAction(QCoreApplication::translate("Tmainform", tekst), this);
        if (*genvej) a->setShortcut(QKeySequence(QString::fromLatin1(genvej)));
        if (*hint) {
            a->setStatusTip(QCoreApplication::translate("Tmainform", hint));
            a->setToolTip(a->statusTip());
        }
        connect(a, &QAction::triggered, this, [this, udfoer] {
            udfoer();
            OpdaterHandlinger();
        });
        return a;
    };
    // A running auto-play owns the game: nothing may start, load or change one until it ends.
    const auto spil = [this, ny](const char* tekst, const char* genvej, const char* hint,
                                 auto udfoer) {
        return ny(tekst, genvej, hint, [this, udfoer] {
            if (!AutospilKoerer()) udfoer();
        });
    };
    ANytSpil = spil("Nyt spil", "Ctrl+N", "Helt nyt spil: Ctrl+N", [this] {
        if (!SpilGemt &&
            !Spoerg(Ugemt("Der er et spil i gang!\rSkal der startes et nyt spil alligevel?",
                          "Spillet er slut, men ikke gemt!\rSkal der startes et nyt spil "
                          "alligevel?")))
            return;
        Kvi->KillTheGame = true;
        StartStraks = true;
        HeltNytSpil(true);
    });
    AKonSpil = spil(
        "Konkurrencespil", "F6",
        "Vælg antal spil i egenskaber, der skal spilles som konkurrencespil, før menuen aktiveres",
        [this] { NytKonSpil(); });
    ASpilVid =
        spil("Spil videre", "Ctrl+V", "Spil videre på spillet: Ctrl+V", [this] { SpilVidere(); });
    AGemSpil = spil("Gem", "Ctrl+S", "Gem spil: Ctrl+S", [this] {
        GemSpil();
        if (Kvi->GameOn()) centralWidget()->setFocus();
    });
    AGemSpilSom = spil("Gem spil som...", "Ctrl+Alt+S", "", [this] { GemSpilSom(); });
    AHentSpil = spil("Hent spil...", "Ctrl+H", "Hent et spil: Ctrl+H", [this] { HentSpil(); });
    // Marked for the translation tools; ny does the actual translation when the action is built.
    AFortryd = spil(QT_TRANSLATE_NOOP("Tmainform", "Fortryd"), "Ctrl+Z", "", [this] { Fortryd(); });
    const char* autoTekst[] = {"",
                               "100 spil",
                               "500 spil",
                               "1000 spil",
                               "10.000 spil",
                               "50.000 spil",
                               "100.000 spil",
                               "1.000.000 spil"};
    // Items 1 to 7 each start that many games, from kAutoAntal.
    for (int i = 1; i <= 7; ++i)
        AAuto[static_cast<std::size_t>(i)] = spil(
            autoTekst[i], "", "", [this, i] { Autospil(kAutoAntal[static_cast<std::size_t>(i)]); });
    // Built with ny, not spil, so that it works while an auto-play is running.
    ABreak = ny("Afbryd autospil", "", "", [this] { autospil_->Afbryd(); });
    AGaleri = spil("Vælg deltagere...", "Ctrl+D",
                   "Vælg deltagere; under et spil spørges, om et nyt spil skal startes med dem: "
                   "Ctrl+D",
                   [this] { VaelgDeltagere(); });
    ALogin = spil("Box...", "Ctrl+B", "Opstartsboks: Ctrl+B", [this] { ShowLogin(); });
    ANavn = spil("Skift navn...", "", "Skift til andet navn", [this] { SkiftNavn(); });
    AHelp = ny("Kvint information...", "F1", "", [this] { VisForrest(*Vinduer().infoform); });
    AMeld = ny("Meldingsvejledning...", "Ctrl+M", "", [this] {
        Vinduer().MeldForm->show();
        Vinduer().MeldForm->Centrer();
    });
    AVer = ny("Version...", "", "", [this] { Vinduer().versionform->Vis(); });
    ARaad = ny("Råd om terninger", "Ctrl+R", "Marker de terninger perfekt spil ville holde",
               [this] { visning_->RaadOmTerninger(); });
    AAnalyse = ny("Spilanalyse...", "", "Hvad dine valg i sidste spil kostede mod perfekt spil",
                  [this] { VisAnalyse(); });
    AFordeling =
        ny("Pointfordeling...", "",
           "Hvordan pointene fordelte sig i sidste autospil, og hvor hver stil taber point",
           [this] { VisFordeling(); });
    AUdvikling = ny("Din udvikling...", "", "En persons point og tab spil for spil",
                    [this] { VisUdvikling(QString()); });
    ARekorder = ny(QT_TRANSLATE_NOOP("Tmainform", "Rekorder..."), "",
                   QT_TRANSLATE_NOOP("Tmainform", "De ti bedste spil af personer nogensinde"),
                   [this] { VisRekorder(); });
    aGemOpt = ny("Gem", "", "Gem alle egenskaberne som standardegenskaber", [this] {
        // The colour-selection choice is read from the buttons again before the options are
        // written.
        Kvi->SetAnvendFarveSelect(selectBox->checkedId() == 1);
        // On failure optGemt stays false, so the save command stays enabled.
        if (!Kvi->GemOptions(filer_.optDir)) {
            Besked(QStringLiteral("Egenskaberne kunne ikke gemmes."));
            return;
        }
        Meddel(QStringLiteral("Egenskaberne er gemt"));
        optGemt = true;
    });
    for (QPushButton* b : gemKnap_) connect(b, &QPushButton::clicked, aGemOpt, &QAction::trigger);
    // The three command buttons and the three data buttons are each bound, in order, to the action
    // at the same index.
    for (int i = 0; i < 3; ++i) {
        BindHandling(kommandoKnap_[static_cast<std::size_t>(i)],
                     std::array{ASpilVid, AGemSpil, ANytSpil}[static_cast<std::size_t>(i)]);
        BindHandling(dataKnap_[static_cast<std::size_t>(i)],
                     std::array{AGaleri, ALogin, AHentSpil}[static_cast<std::size_t>(i)]);
    }
    connect(VisSkjulButton, &QPushButton::clicked, this, [this] { VisSkjul(); });
    OpdaterHandlinger();
}

std::array<int, 3> Tmainform::Stilling() const {
    // Changes with every throw, entry and round, so comparing two values shows whether the game
    // has moved on.
    return {Kvi->GetRundeNr(), Kvi->SpillerNr(), Kvi->KastNummer()};
}

void Tmainform::MeldGemt(const QString& besked) {
    Meddel(besked);
    gemtBesked_ = besked;
    gemtStilling_ = Stilling();
}

void Tmainform::OpdaterHandlinger() {
    opdateringVenter_ = false;
    // A throw or an entry has been made since the game was saved.
    if (!gemtBesked_.isEmpty() && Stilling() != gemtStilling_) {
        if (statusBar()->currentMessage() == gemtBesked_) Info(QString());
        gemtBesked_.clear();
    }
    // The window's own flag is set before the auto-play lets any event through; the
    // component's flag only once its games have begun.
    const bool autospil = AutospilKoerer() || Kvi->AutoSpil;
    // A person may start, save or load only at their own turn before the first throw, and not
    // during auto-play.
    const bool person = Kvi->SpillerTyp() == Menneske && Kvi->KastNummer() == 0 && !autospil;
    const bool deltagere = KviDel.DelAntal > 0;
    ANytSpil->setEnabled(person && deltagere);
    AKonSpil->setEnabled(person && deltagere);
    // Continuing is possible only between games, after at least one game.
    ASpilVid->setEnabled(!autospil && !Kvi->GameOn() && Kvi->AntalSpil() > 0);
    AGemSpil->setEnabled(person && !SpilGemt && deltagere);
    AGemSpilSom->setEnabled(person && deltagere);
    AHentSpil->setEnabled(person);
    AFortryd->setEnabled(visning_->KanFortryde());
    const QString fortrydHint = visning_->FortrydHint();
    AFortryd->setStatusTip(fortrydHint);
    AFortryd->setToolTip(fortrydHint);
    AFortryd->setText(visning_->FortrydMenu());
    const bool computerKaster =
        Kvi->GameOn() && Kvi->SpillerTyp() == CompSpiller && Kvi->AutoKast();
    for (int i = 1; i <= 7; ++i)
        AAuto[static_cast<std::size_t>(i)]->setEnabled(!autospil && deltagere && !computerKaster);
    ABreak->setEnabled(autospil);
    AGaleri->setEnabled(person);
    ALogin->setEnabled(person);
    // The guide may not exist yet. In that case the command is enabled.
    AMeld->setEnabled(!Vinduer().MeldForm || !Vinduer().MeldForm->isVisible());
    aGemOpt->setEnabled(!optGemt);
    for (QPushButton* b : gemKnap_) b->setEnabled(!optGemt);
    const bool tur = !autospil && Kvi->GameOn() && Kvi->SpillerTyp() == Menneske &&
                     Kvi->KastNummer() >= 1 && Kvi->KastNummer() <= 3;
    ARaad->setVisible(visning_->visTraener);
    ARaad->setEnabled(visning_->visTraener && tur);
    // The guide's button is the same command.
    if (Vinduer().MeldForm) Vinduer().MeldForm->RaadKnap->setEnabled(ARaad->isEnabled());
    const bool analyse =
        visning_->visTraener && !autospil && !Kvi->SidsteAnalyse().beslutninger.empty();
    AAnalyse->setVisible(visning_->visTraener);
    AAnalyse->setEnabled(analyse);
    analyseKnap->setEnabled(analyse);
    const bool fordeling = !autospil && Kvi->Fordeling().Spil() > 0;
    AFordeling->setEnabled(fordeling);
    fordelingKnap->setEnabled(fordeling);
}

void Tmainform::Fortryd() {
    // When nothing can be undone, the hint that says why is shown instead.
    if (!visning_->Fortryd()) {
        Meddel(visning_->FortrydHint());
        return;
    }
    // What a crash would give back is the game as it now stands.
    GemGenopretning();
    // Keys go to the game again, as after the throw.
    centralWidget()->setFocus();
}

bool Tmainform::GyldigtFilnavn(const QString& navn) {
    const bool gyldig = TKvintFiler::GyldigtFilnavn(navn);
    if (!gyldig)
        Besked(QString::fromUtf8("Filnavnet \"%1\" kan ikke bruges.\rEt navn må ikke indeholde "
                                 "tegnene / \\ : * ? \" < > |.")
                   .arg(navn));
    // The same check as the saved-game files use. An invalid name is reported with the characters
    // that are not allowed.
    return gyldig;
}

void Tmainform::VaelgDeltagere() {
    TSpillerForm& g = *Vinduer().SpillerForm;
    g.Del = KviDel;
    // On cancel the form is set back to the participants now playing.
    if (g.Vis() != QDialog::Accepted) {
        g.Genkald(KviDel, BilListe);
        return;
    }
    // Before any game has been numbered, the chosen panel simply takes over, and it is stored as
    // the last participants.
    if (!Kvi->GameOn() && Kvi->Rec().SpilNr == 0) {
        DelToSpil();
        NavnForandret = true;
        GemSidsteDeltagere();
        return;
    }
    // The window shows the participants who play the game on, or whose finished game's results
    // stand: a new panel either starts a new game now or waits for the next one.
    if (Spoerg(QStringLiteral("Start et nyt spil med de valgte deltagere nu?"))) {
        DelToSpil();
        // Only a game in progress has to be stopped.
        Kvi->KillTheGame = Kvi->GameOn();
        StartStraks = true;
        HeltNytSpil(true);
        NavnForandret = true;
        return;
    }
    // The choice is kept while the form goes back to the current panel. TagVentendePanel applies
    // it later, for example before an auto-play.
    const TDelParty valgt = g.Del;
    g.Genkald(KviDel, BilListe);
    ventendePanel_ = valgt;
}

void Tmainform::TagVentendePanel() {
    if (!ventendePanel_) return;
    TSpillerForm& g = *Vinduer().SpillerForm;
    g.Del = *ventendePanel_;
    DelToSpil();
    NavnForandret = true;
}

void Tmainform::GemSpil() {
    const QString fil = FromAnsi(Kvi->GHFilnavn());
    // A game without a file name is saved through the "save as" dialog.
    if (fil.isEmpty()) {
        GemSpilSom();
        return;
    }
    if (!Kvi->GemSpil(filer_.spilDir + fil)) {
        Besked(QStringLiteral("Spillet kunne ikke gemmes."));
        return;
    }
    MeldGemt(QStringLiteral("Spillet \"%1\" er gemt").arg(QFileInfo(fil).completeBaseName()));
    SpilGemt = true;
    // The panel is written as well only when the participants or names have changed since the last
    // save.
    if (NavnForandret) {
        NavnForandret = false;
        TSpillerForm& g = *Vinduer().SpillerForm;
        g.Del = KviDel;
        // The name comes from a game file that may have been made elsewhere: only its file part
        // counts.
        const QString panel = QFileInfo(FromAnsi(Kvi->GetFilnavn())).fileName();
        // Failing to write the panel is reported, but the game stays saved.
        if (panel.isEmpty() || !g.GemParty(panel))
            Besked(QStringLiteral("Panelet kunne ikke gemmes."));
    }
}

void Tmainform::GemSpilSom() {
    Tfilform& f = *Vinduer().filform;
    f.setWindowTitle(QStringLiteral("Gem spil"));
    f.makeStruktur(filer_.spilDir, Ikon(Toolliste, 3), 0);
    if (f.Vis() != QDialog::Accepted) return;
    const QString n = f.filnavn.trimmed();
    if (n.isEmpty()) {
        Besked(QStringLiteral("Der mangler et filnavn."));
        return;
    }
    if (!GyldigtFilnavn(n)) return;
    const QString sti = filer_.SpilFil(n);
    const QString panel = TKvintFiler::PanelNavn(n);
    // The game file is checked first. Only when there is none is a panel with the same name asked
    // about. Both questions default to No.
    if (filer_.SpilFindes(n)) {
        if (!Spoerg(QStringLiteral("Der findes allerede et spil med filnavnet:\r") + n +
                        QStringLiteral("\rSkal filen overskrives?"),
                    Tspform::TForvalg::Nej))
            return;
    } else if (filer_.PanelFindes(n)) {
        if (!Spoerg(QStringLiteral("Der findes allerede et panel med filnavnet:\r") + panel +
                        QStringLiteral("\rSkal filen overskrives?\rHvis ikke, så gem spillet med "
                                       "et andet navn."),
                    Tspform::TForvalg::Nej))
            return;
    }
    Kvi->SetFilnavn(ToAnsi(panel));
    TSpillerForm& g = *Vinduer().SpillerForm;
    g.Del = KviDel;
    // The panel is written before the game. Failing to write it is reported, but the game is still
    // saved.
    if (!g.GemParty(panel)) Besked(QStringLiteral("Panelet kunne ikke gemmes."));
    SpilnavnEdit->setText(n);
    if (!Kvi->GemSpil(sti)) {
        Besked(QStringLiteral("Spillet kunne ikke gemmes."));
        return;
    }
    MeldGemt(QStringLiteral("Spillet \"%1\" er gemt").arg(n));
    SpilGemt = true;
}

void Tmainform::HentSpil() {
    if (!SpilGemt &&
        !Spoerg(Ugemt("Det er midt i et spil!\rHvis spillet ikke er gemt, vil det gå "
                      "tabt!\rSkal der hentes et andet spil alligevel?",
                      "Spillet er slut, men ikke gemt, og det vil gå tabt!\rSkal der hentes et "
                      "andet spil alligevel?")))
        return;
    Tfilform& f = *Vinduer().filform;
    f.setWindowTitle(QStringLiteral("Hent spil"));
    f.makeStruktur(filer_.spilDir, Ikon(Toolliste, 3), 1);
    // Whether or not a game was loaded, the clock fields are refreshed and the second info fields
    // are emptied.
    if (f.Vis() == QDialog::Accepted) {
        const QString n = f.filnavn.trimmed();
        if (n.isEmpty() || !GyldigtFilnavn(n)) return;
        SpilnavnEdit->setText(n);
        LoadSpil(filer_.SpilFil(n));
    }
    infoKlokkenSkema1->TekstFelt(0, Kvi->getUgedag());
    infoKlokkenSkema1->TekstFelt(1, Kvi->getKlokken());
    infoSpilSkema2->TekstFelt(1, QString());
    infoKlokkenSkema2->TekstFelt(0, QString());
    infoKlokkenSkema2->TekstFelt(1, QString());
}

bool Tmainform::LoadSpil(const QString& sti) {
    if (AutospilKoerer()) return false;
    TSpillerForm& g = *Vinduer().SpillerForm;
    // The panel belonging to the game is loaded first, so the game is read with its participants.
    // Without one, the current panel stays.
    if (g.HentParty(TKvintFiler::PanelNavn(QFileInfo(sti).completeBaseName()))) DelToSpil();
    if (!HentSpilFil(sti)) return false;
    // The game in the window is the saved one: nothing kept aside is left to lose.
    FjernGenopretning();
    // Said, so one who does not see the sheets knows where the game stands.
    const QString navn = QFileInfo(sti).completeBaseName();
    Meddel(Kvi->GameOn()
               ? QCoreApplication::translate("Tmainform",
                                             "Spillet \"%1\" er hentet: runde %2, %3 har tur.")
                     .arg(navn)
                     .arg(Kvi->GetRundeNr())
                     .arg(Navn(Kvi->SpillerNr()))
               : QCoreApplication::translate("Tmainform", "Spillet \"%1\" er hentet.").arg(navn));
    return true;
}

bool Tmainform::HentSpilFil(const QString& sti) {
    if (!Kvi->HentSpil(sti)) {
        Besked(QString::fromUtf8(
            "Filen kunne ikke findes eller læses, så spillet kan ikke hentes ind."));
        return false;
    }
    visning_->SpilOpstart();
    SpilGemt = true;
    GemSidsteDeltagere();
    Kvi->HentStatistik();
    std::string laengde;
    if (Kvi->KonSpil(laengde)) {
        // The stored length is matched against the length buttons. A length that is not among them
        // leaves the selection as it was.
        const int n = std::stoi(laengde);
        for (int i = 0; i < 6; ++i)
            if (kKonAntal[static_cast<std::size_t>(i)] == n)
                AntalKonSpil->button(i)->setChecked(true);
        setWindowTitle(QStringLiteral("Kvint: %1 spils konkurrence").arg(n));
    } else {
        setWindowTitle(QStringLiteral("Kvint"));
    }
    SetEgenskaber();
    for (int c = 2; c <= 9; ++c) konSkema->TekstFelt(c, QString());
    // A game kept aside after an entry may stand at a computer's turn: it plays on by itself.
    if (Kvi->GameOn() && Kvi->SpillerTyp() == CompSpiller && Kvi->AutoKast()) {
        visning_->InaktiverKK();
        Kvi->FortsaetHentet();
    }
    return true;
}

void Tmainform::NytKonSpil() {
    if (KviDel.DelAntal == 0) return;
    if (!SpilGemt &&
        !Spoerg(Ugemt("Det er midt i et spil, hvis spillet ikke er gemt, vil det gå "
                      "tabt!\rSkal der startes på et helt nyt spil alligevel?",
                      "Spillet er slut, men ikke gemt, og det vil gå tabt!\rSkal der startes på "
                      "et helt nyt spil alligevel?")))
        return;
    SpilGemt = true;
    StartStraks = true;
    HeltNytSpil(false);
    const int valg = AntalKonSpil->checkedId();
    // With no button checked, checkedId is −1, and the competition runs 100 games.
    const int laengde = valg >= 0 && valg < 6 ? kKonAntal[static_cast<std::size_t>(valg)] : 100;
    Kvi->SetKonSpil(static_cast<std::uint8_t>(laengde));
    Besked(QStringLiteral("Der kan nu begyndes et konkurrencespil, der strækker sig over %1 "
                          "spil.\rGod fornøjelse!")
               .arg(laengde));
    setWindowTitle(QStringLiteral("Kvint: %1 spils konkurrence").arg(laengde));
}

void Tmainform::SpilVidere() {
    // The next game's number is one more than the games played so far.
    visning_->ClearVidere();
    Meddel(QStringLiteral("Spil nummer %1 kan begyndes").arg(Kvi->AntalSpil() + 1));
    SpilGemt = false;
    Kvi->NytSpil();
    MeldSkema->setEnabled(false);
    if (CheckBoxAutoGem->isChecked()) GemSpil();
}

void Tmainform::Autospil(int antal) {
    if (AutospilKoerer()) return;
    if (!SpilGemt &&
        !Spoerg(Ugemt("Det er midt i et spil! Hvis spillet ikke er gemt, vil det gå "
                      "tabt!\rSkal der spilles autospil alligevel?",
                      "Spillet er slut, men ikke gemt, og det vil gå tabt!\rSkal der spilles "
                      "autospil alligevel?")))
        return;
    SpilGemt = true;
    // The order matters: undo and the kept game are dropped, and any waiting panel is applied,
    // before the participants go to the component and the games begin.
    visning_->GlemFortryd(); // the games played take the game's place
    FjernGenopretning();
    TagVentendePanel();
    KviDelToKvi();
    autospil_->Start(antal);
}

void Tmainform::KviAutoSpil(std::int32_t antal) {
    autospil_->Fremdrift(antal);
}

void Tmainform::ShowLogin() {
    Tboxform& b = *Vinduer().boxform;
    TSpillerForm& g = *Vinduer().SpillerForm;
    b.makeStruktur(filer_.partyDir, 2);
    if (b.Vis() != QDialog::Accepted) {
        // A cancelled box with SpilPanel 2 sets the standard panel.
        if (b.SpilPanel == 2) {
            SetStandardPanel();
        } else {
            g.Genkald(KviDel, BilListe); // undo the box's previews
        }
        return;
    }
    if (b.filnavn.isEmpty()) return;
    // SpilPanel 0 names a saved game. Any other value names a panel, which starts a new game.
    if (b.SpilPanel == 0) {
        LoadSpil(filer_.SpilFil(b.filnavn));
        return;
    }
    if (!SpilGemt &&
        !Spoerg(Ugemt("Der er et spil i gang! Skal der startes et nyt spil alligevel?",
                      "Spillet er slut, men ikke gemt! Skal der startes et nyt spil alligevel?")))
        return;
    Kvi->KillTheGame = true;
    if (g.HentParty(TKvintFiler::PanelNavn(b.filnavn))) DelToSpil();
    StartStraks = true;
    HeltNytSpil(true);
}

void Tmainform::SkiftNavn() {
    TNavnForm& n = *Vinduer().NavnForm;
    const int nr = Kvi->SpillerNr();
    if (nr < 1 || nr > MaxSA) return;
    n.NavnEdit->setText(Navn(nr));
    if (n.Vis() != QDialog::Accepted) return;
    // The new name is cut to the panel's name capacity.
    KviDel.Navn[static_cast<std::size_t>(nr)] =
        CutShort(ToAnsi(n.NavnEdit->text()), TDelParty::NavnKapacitet);
    visning_->InitialiserNavne();
    NavnForandret = true;
    SpilGemt = false;
    // The new name is the one the person's history and records go on under.
    GemSidsteDeltagere();
}

void Tmainform::Information(const QString& s) {
    // Above the window that asks, and usable while a modal one is open.
    Tinfoform& i = *Vinduer().infoform;
    VisForrest(i);
    i.goToInfo(s);
}

void Tmainform::SaetHoejrePanel(int ikon, int bredde, const QString& hint) {
    // Any width other than the narrow outer width gives the full client width.
    resize(bredde == YdreSmalBredde ? SmalBredde : KlientBredde, height());
    VisSkjulButton->setIcon(Ikon(Toolliste, ikon == 15 ? 15 : 14));
    SkiftHint(*VisSkjulButton, *statusBar(), hint);
}

void Tmainform::VisSkjul() {
    const int hojde = height();
    // Any width other than the full client width counts as narrow, so the first press widens the
    // window.
    if (width() != KlientBredde) {
        resize(KlientBredde, hojde);
        VisSkjulButton->setIcon(Ikon(Toolliste, 14));
        SkiftHint(*VisSkjulButton, *statusBar(), QString::fromUtf8("Skjul højre panel"));
    } else {
        resize(SmalBredde, hojde);
        VisSkjulButton->setIcon(Ikon(Toolliste, 15));
        SkiftHint(*VisSkjulButton, *statusBar(), QString::fromUtf8("Vis højre panel"));
    }
}

void Tmainform::TopFem() {
    // No answer while a computer is in turn, and in auto-play every seat is a computer's.
    if (Kvi->SpillerTyp() == CompSpiller || AutospilKoerer() || Kvi->AutoSpil) return;
    // An empty first entry means there is no top list to replace.
    if (filer_.Topt[1].Navn.isEmpty()) {
        Besked(QStringLiteral("Der er ikke begyndt på en top 5.\rGod fornøjelse med spillet!"));
        return;
    }
    if (!Spoerg(QStringLiteral(
            "Hvis der startes en ny top 5, går den nuværende tabt.\rSkal der begyndes en ny?")))
        return;
    // Cells 2 to 11 show the list. All five records are emptied as well.
    for (int c = 2; c <= 11; ++c) TopSkema->TekstFelt(c, QString());
    for (int i = 1; i <= 5; ++i) filer_.Topt[static_cast<std::size_t>(i)] = TTopRekord{};
}
