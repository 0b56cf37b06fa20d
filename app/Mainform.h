// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DelParty.h"
#include "Genopretning.h"
#include "KvintFiler.h"
#include "MainBygger.h"
#include "PointTavle.h"
#include "Skema.h"
#include "Spform.h"
#include "SpilPic.h"
#include "SpilVisning.h"

#include <QMainWindow>
#include <array>
#include <optional>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QAction;
class QButtonGroup;
class QComboBox;
class QSlider;
class QToolButton;

// The main window: dice, score sheet, throw buttons and everything around a game.
class Tmainform : public QMainWindow, private TMainBygger, private TSpilVindue {
public:
    using TMainBygger::KlientBredde;
    using TMainBygger::MidtBredde;
    using TMainBygger::SmalBredde;
    using TMainBygger::VenstreBredde;
    // The same two widths with the original window frame, as the picture chooser's settings
    // file keeps them.
    static constexpr int YdreBredde = 838;
    static constexpr int YdreSmalBredde = 593;

    Tmainform();
    ~Tmainform() override;

    // Wires the other windows (the registry Vinduer()) once they are made.
    void SaetDialoger();

    // The game component.
    TKvint* Kvi;

    TKvintFiler& Filer() { return filer_; }
    const TKvintFiler& Filer() const { return filer_; }

    bool Opstart = true;
    bool StartStraks = false;
    bool AfbrydAutoSpil = false;
    bool optGemt = false;
    TDelParty KviDel;
    bool SpilGemt = true;
    bool NavnForandret = false;

    // The game as the window shows it, and a person's input during a turn.
    TSpilVisning& Visning() { return *visning_; }
    const TSpilVisning& Visning() const { return *visning_; }
    void Info(const QString& s) { visning_->Info(s); }
    // Takes the gallery's panel into the window.
    void DelToSpil();
    // The standard panel, and a whole new game at once.
    void SetStandardPanel();
    // Keeps the panel in play as the last game's participants, for the next start.
    void GemSidsteDeltagere();
    // Hands the panel in play to the game component.
    void KviDelToKvi();
    // Starts a whole new game; `plain` is false when a competition is being started.
    void HeltNytSpil(bool plain);

    // Command steps.
    void GemSpil();
    void GemSpilSom();
    void HentSpil();
    bool LoadSpil(const QString& sti);
    // Keeps the game as it now stands aside, to be continued after a crash (a game that has
    // ended is not kept). Every entry does it; a change of the game by other means calls it.
    void GemGenopretning();
    void Autospil(int antal);
    void NytKonSpil();
    void ShowLogin();
    // Opens the help page titled s.
    void Information(const QString& s);
    // "Pointfordeling" of the last auto-play that ended with its totals.
    void VisFordeling();
    // "Din udvikling" of a person; an empty name: the first person of the panel.
    void VisUdvikling(const QString& navn);
    // "Rekorder", read anew.
    void VisRekorder();
    // The entries taken back in the game being played (a loaded game starts at 0).
    int Fortrydelser() const { return visning_->Fortrydelser(); }
    // Takes back a person's last entry, or says why it cannot.
    void Fortryd();

    // Settings.
    void SetEgenskaber();
    void SetDefaultEgenskaber();
    void loadDesign();
    void newDesign();

    // What the window registry wires to the other windows.
    // The right panel shown or hidden, as the picture chooser's settings file keeps it.
    void SaetHoejrePanel(int ikon, int bredde, const QString& hint);
    // Runs the enabling rules of every command.
    void OpdaterHandlinger() override;
    // With the coach on and no table for perfect play kept, starts working one out in the
    // background, so that the coach's first use rarely waits.
    void ForberedTraener();
    // A typed name is used only as a plain file name inside its folder; another is refused with
    // a message.
    bool GyldigtFilnavn(const QString& navn);
    // Icon `nr` of the program's tool pictures.
    QIcon ToolIkon(int nr) const;
    // The participants' pictures as the picture panel shows them.
    const TImageList& Deltagerbilleder() const { return BilListe; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Keys reach the window before its controls.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class TMainformProbe;

    TKvintFiler filer_;
    TGenopretning genopret_;
    // A game kept by a run that did not end normally waits for the user's answer: meanwhile
    // nothing is written over it or removed.
    bool tilbudVenter_ = false;
    bool genopretFejlet_ = false; // told once that it could not be kept
    void TurSkiftet(bool slut) override;
    // Removes what is kept, unless it waits for the user's answer.
    void FjernGenopretning();
    void KasserGenopretning();
    // The panel and the name last kept.
    std::optional<TDelParty> genopretDel_;
    std::optional<QString> genopretNavn_;
    // Asks whether to continue the game kept by a run that did not end normally.
    void TilbydGenopretning();
    // The kept game's panel, when the panel and the game can both be read and belong together.
    std::optional<TDelParty> GenopretPanel() const;
    // The kept game loaded with its panel as an unsaved game.
    bool HentGenopretning(const TDelParty& panel);
    // The loading of a game file once its panel is in: LoadSpil's steps after the panel.
    bool HentSpilFil(const QString& sti);

    void ByggMapper();
    // What the built controls do.
    void ForbindKontroller();
    void ByggHandlinger();
    // What the settings pages' controls change.
    void ForbindIndstillinger();
    void SpilVidere();
    // The gallery; during a game the new panel starts a new game now or waits for the next.
    void VaelgDeltagere();
    // A panel that waited for the next new game comes in.
    void TagVentendePanel();
    std::optional<TDelParty> ventendePanel_;
    void SkiftNavn();
    void VisSkjul();
    void TopFem();
    // True from the start of an auto-play command until it has ended.
    bool AutospilKoerer() const override;
    void SpilAendret() override { SpilGemt = false; }
    void SaetTernDesign(int position);
    void KviAutoSpil(std::int32_t antal);

    // The panel the program starts with: the last game's participants when the setting says so
    // and their file is sound, else the standard panel; and its first game. False when the file
    // was there but damaged.
    bool StartPanel();
    // Every participant of the panel in play is a computer player (also with none).
    bool KunComputere() const;

    // Reads and writes mainegenskaber.txt.
    void LaesEgenskaber();
    void GemEgenskaber() const;
    // Places the client area's corner as the settings file keeps it, with the title bar inside
    // the screen's available area.
    // `helt`: the place is the default one, and the whole window is brought onto the screen.
    void PlacerKlient(int venstre, int top, bool helt);

    // The question for a game not saved: `igang` while it runs, `slut` once it has ended.
    QString Ugemt(const char* igang, const char* slut) const;
    // Asks or tells through the program's own dialogs.
    bool Spoerg(const QString& tekst, Tspform::TForvalg forvalg = Tspform::TForvalg::Ja) const;
    void Besked(const QString& tekst) const;
    QString Navn(int i) const { return visning_->Navn(i); }
    // The whole name in a name cell of a data grid at p, for the cell's hint.
    QString NavneHint(const QObject* o, QPoint p) const;

    class TPerfektForberedelse* perfekt_ = nullptr;
    void Meddel(const QString& s) { visning_->Meddel(s); }
    class TAnalyseForm* analyseForm_ = nullptr;
    class TFordelingForm* fordelingForm_ = nullptr;
    class TUdviklingForm* udviklingForm_ = nullptr;
    // Adds the game that has just ended to the history of every person who played it.
    void GemHistorik() override;
    class TRekordForm* rekordForm_ = nullptr;
    // Takes the persons' totals of the game that has just ended into the records.
    void GemRekorder() override;

    // The table for perfect play has become ready.
    void PerfektKlar();
    // Opens the review of the last finished game.
    void VisAnalyse();
    void SaetTraener(bool vis);
    // What a screen reader hears of the computers' turns, by the setting's place in its list.
    void SaetOplaesning(int valg);
    bool opdateringVenter_ = false;
    // "Spillet er gemt" in the status line, and where the game stood then: the message goes once
    // the game has moved on, as it no longer tells the truth.
    QString gemtBesked_;
    std::array<int, 3> gemtStilling_{};
    std::array<int, 3> Stilling() const;
    void MeldGemt(const QString& besked);
    class TAutospilKoersel* autospil_ = nullptr;
    std::unique_ptr<TSpilVisning> visning_;
};
