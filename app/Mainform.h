// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DelParty.h"
#include "KvintFiler.h"
#include "MainBygger.h"
#include "PointTavle.h"
#include "Random.h"
#include "Skema.h"
#include "Spform.h"
#include "SpilPic.h"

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
class QTimer;
class QToolButton;

class TKastForm;
class TSpillerForm;
class TMeldForm;
class TNavnForm;
class Tfilform;
class Tboxform;
class Tversionform;
class TBilForm;
class Tinfoform;
class Tinfform;
class Tspform;

// The main window: dice, score sheet, throw buttons and everything around a game.
class Tmainform : public QMainWindow, private TMainBygger {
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
    bool visIkoner = true;
    bool StartStraks = false;
    bool AfbrydAutoSpil = false;
    // Set at an entry, read after a throw; a computer's entry is a step of its own, so it is
    // never set there any more. Kept for what it says.
    bool TurSkift = false;
    std::int32_t sidstePoint = 0;
    TPladser spilSum{};
    TPladser delPos{};
    TPladser sumPos{};
    bool optGemt = false;
    TDelParty KviDel;
    bool SpilGemt = true;
    bool NavnForandret = false;

    // Shows a text in the status bar; an empty text clears it.
    void Info(const QString& s);
    // Takes the gallery's panel into the window.
    void DelToSpil();
    // The standard panel, and a whole new game at once.
    void SetStandardPanel();
    // Hands the panel in play to the game component.
    void KviDelToKvi();
    // Starts a whole new game; `plain` is false when a competition is being started.
    void HeltNytSpil(bool plain);

    // Numbers with "." after every third digit from the right.
    static QString getFormatedS(long long tal);
    static QString getAntalSpilS(const QString& antal);

    // Reset operations.
    void InaktiverKK();
    void AktiverKK(int k);
    void SpilOpstart();
    void InaktiverAlt();
    void ClearData();
    void ClearPoint();
    void ClearSpilRunde();
    void ClearMeld();
    void ClearSkema();
    void ClearInfoLinie();
    void ClearVidere();
    void ClearAlt();

    // Command steps.
    void GemSpil();
    void GemSpilSom();
    void HentSpil();
    bool LoadSpil(const QString& sti);
    void Autospil(int antal);
    void NytKonSpil();
    void ShowLogin();
    // Opens the help page titled s.
    void Information(const QString& s);
    // "Pointfordeling" of the last auto-play that ended with its totals.
    void VisFordeling();
    // "Din udvikling" of a person; an empty name: the first person of the panel.
    void VisUdvikling(const QString& navn);

    // Settings.
    void SetEgenskaber();
    void SetDefaultEgenskaber();
    void loadDesign();
    void newDesign();

    // What the window registry wires to the other windows.
    // The right panel shown or hidden, as the picture chooser's settings file keeps it.
    void SaetHoejrePanel(int ikon, int bredde, const QString& hint);
    // Runs the enabling rules of every command.
    void OpdaterHandlinger();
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
    friend class TMainAutospil;

    TKvintFiler filer_;

    void ByggMapper();
    // What the built controls do.
    void ForbindKontroller();
    void ByggHandlinger();
    // What the settings pages' controls change.
    void ForbindIndstillinger();
    void InitialiserNavne();
    void ForbindKvi();

    // A click on a throw button, as the user gives it.
    void KastKnap(int k);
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
    bool AutospilKoerer() const;
    void SaetTernDesign(int position);
    // The last entries: participant p's last throw in the small window.
    void MeldSkemaMus(int celle);

    // Event handlers of the game component.
    void KviAutoSpil(std::int32_t antal);
    void KviHentInfo(std::uint8_t meldNr, std::int32_t point);
    void KviKast(std::uint8_t kastNr);
    void KviEfterKast(std::int32_t tur, std::int32_t funktionsNr);
    void KviBeforeMeld(std::uint8_t nr, std::int32_t point);
    void KviMelding(std::uint8_t tur, std::uint8_t melding, std::int32_t point, std::int32_t sum6,
                    std::int32_t bonus, std::int32_t sum, bool bonusTid);
    void KviTurSkift(std::uint8_t rundeNr, std::uint8_t tur, std::uint8_t sidsteTur,
                     const std::string& melding);
    void KviNytSpil(std::int32_t spilNr);
    void KviHentStart();
    void KviHentSlut(std::int32_t spilAntal, std::int32_t rundeNr, std::uint8_t tur);
    void KviMusOver(std::int32_t ternNr);
    void KviSpilSlut(std::uint8_t spillerNr, std::int32_t pointIalt, double gennemsnit);
    void KviStatistik(std::uint8_t spillerNr, const std::string& spilAntal,
                      const std::string& gBonus, const std::string& gKvint);

    // Reads and writes mainegenskaber.txt.
    void LaesEgenskaber();
    void GemEgenskaber() const;
    // Places the client area's corner as the settings file keeps it, with the title bar inside
    // the screen's available area.
    // `helt`: the place is the default one, and the whole window is brought onto the screen.
    void PlacerKlient(int venstre, int top, bool helt);

    // Asks or tells through the program's own dialogs.
    bool Spoerg(const QString& tekst, Tspform::TForvalg forvalg = Tspform::TForvalg::Ja) const;
    void Besked(const QString& tekst) const;
    void SaetKastIkon(int k, int ikon);
    // One of the three changing throw-button icons.
    int SkiftendeKastIkon();
    void SkemaKlik(int celle, int forskydning);
    // Enters the throw in a category, as a click on it does.
    void MeldKategori(int kategori);
    // Play by keys: Enter throws, Up and Down mark an open category, Space enters it, Escape
    // removes the mark, Ctrl+1..Ctrl+5 hold or release one die. True when the key was the game's.
    bool SpilTast(const QWidget* w, const QKeyEvent& k);
    // The die (1..5) that Ctrl and a digit holds or releases, 0 for another key.
    static int TernTast(const QKeyEvent& k);
    int ForslagTilMaerke();
    void FlytMaerke(int retning);
    void VisMaerke(int kategori);
    int tastMaerke_ = 0; // the category marked by keys, 0 for none
    void SkemaOver(const TSkema* skema, int celle, int forskydning);
    void Slutsummer(std::uint8_t tur, std::int32_t sum);
    QString Navn(int i) const;
    // Shows every participant's chance to win now, after a throw or an entry.
    void VisSejrChancer();
    // The whole name in a name cell of a data grid at p, for the cell's hint.
    QString NavneHint(const QObject* o, QPoint p) const;

    std::unique_ptr<TPointTavle> tavle_;
    class TPerfektForberedelse* perfekt_ = nullptr;
    // What a screen reader says of the game as it goes: throws, plans, entries, turns.
    class TOplaeser* oplaeser_ = nullptr;
    void SigKast(std::uint8_t kastNr);
    // A message in the status line that a reader hears too: a command's result, an advice.
    // Hints of the mouse and the keys stay silent.
    void Meddel(const QString& s);
    // The placings at the end of a game, said aloud.
    void SigResultat(const std::array<std::int32_t, MaxSA + 1>& point);
    // The held dice as a bit set (bit i - 1 for die i), and said aloud by their values.
    int HoldteTerninger() const;
    void SigHold();
    class TAnalyseForm* analyseForm_ = nullptr;
    class TFordelingForm* fordelingForm_ = nullptr;
    class TUdviklingForm* udviklingForm_ = nullptr;
    // Who sat where in the last auto-play, and its Kvint value.
    QStringList fordelingNavne_;
    std::int32_t fordelingBonus_ = 100;
    // Adds the game that has just ended to the history of every person who played it.
    void GemHistorik();
    bool visTraener_ = true;

    // The coach: marks the dice perfect play would hold and prices the hold in the status bar;
    // after the last throw it names the entry perfect play would make.
    void RaadOmTerninger();
    void VisRaad(const QString& tekst);
    // The dice changed or the turn ended: the coach's words and marks were for the old dice.
    void GlemRaad();
    // The table for perfect play has become ready: advice that waited for it is given now.
    void PerfektKlar();
    bool raadVist_ = false;   // the status bar shows the coach's words
    bool raadVenter_ = false; // the hold advice waits for the table
    // Opens the review of the last finished game.
    void VisAnalyse();
    void SaetTraener(bool vis);
    bool opdateringVenter_ = false;
    class TMainAutospil* autospil_ = nullptr;
    // Cosmetic choices draw from their own generator, so a seeded game's dice do not depend on
    // them.
    TRandom ikonValg_;
};
