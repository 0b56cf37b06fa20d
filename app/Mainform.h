#pragma once

#include "Bitmap.h"
#include "CompoTekst.h"
#include "DelParty.h"
#include "Knabber.h"
#include "KvintCompo.h"
#include "Skema.h"
#include "SpilPic.h"

#include <QMainWindow>
#include <array>

class QCheckBox;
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

struct TTopRekord {
    QString Navn; // at most 16 characters
    std::int32_t Point = 0;
};

// The main window: dice, score sheet, throw buttons and everything around a game.
class Tmainform : public QMainWindow {
public:
    // Client widths: everything, and the left and middle panels without the right page control.
    static constexpr int VenstreBredde = 313, MidtBredde = 265;
    static constexpr int KlientBredde = 822;
    static constexpr int SmalBredde = VenstreBredde + MidtBredde;
    // The same two widths with the original window frame, as the picture chooser's settings
    // file keeps them.
    static constexpr int YdreBredde = 838;
    static constexpr int YdreSmalBredde = 593;

    Tmainform();
    ~Tmainform() override;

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

    // A click on a throw button, as the user gives it.
    void KastKnap(int k);

    // Folders of the data tree and the settings file.
    QString Dir, programDir, userDir, spilDir, partyDir, optDir, billedDir, strukturDir, optFilnavn;

    std::array<TTopRekord, 6> Topt{}; // 1..5
    bool Opstart = true;
    bool visIkoner = true;
    bool StartStraks = false;
    bool AfbrydAutoSpil = false;
    bool TurSkift = false;
    std::int32_t sidstePoint = 0;
    std::array<std::int32_t, MaxSA + 1> spilSum{};
    std::array<std::int32_t, MaxSA + 1> delPos{};
    std::array<std::int32_t, MaxSA + 1> sumPos{};
    bool optGemt = false;
    TDelParty KviDel;
    bool SpilGemt = true;
    bool NavnForandret = false;

    TKvint* Kvi;
    TSpilPic* Bil;
    TKnabber* SelKnap;
    std::array<QPushButton*, 4> Kastknap{}; // 1..3
    TSkema *Skema1, *Skema2, *Skema3, *Skema4;
    TSkema *SkemaStatus, *PointSkema, *Skema, *TopSkema, *MeldSkema;
    TSkema *infoSpilSkema1, *infoKlokkenSkema1, *infoSpilSkema2, *infoKlokkenSkema2, *konSkema;
    QLabel *meldLabel, *spillerLabel, *infoLabel, *sdLabel;
    std::array<QLabel*, 5> sdLabels{}; // sdLabel1..sdLabel4
    QLabel *spilInfoLabel, *spilStatistikLabel, *ResLabel;
    QLineEdit* SpilnavnEdit;
    QTabWidget *dataBog, *spilBog;
    QProgressBar* StepBar;
    QPushButton* VisSkjulButton;
    QCheckBox* ikonCheck;
    QCheckBox* CheckBoxAutoGem;

    // Settings pages "1" and "2".
    QSlider* pausetidBar;
    QCheckBox* CheckBoxAutokast;
    QButtonGroup* RadioGroupBonus;
    QButtonGroup* AntalKonSpil;
    QButtonGroup* selectBox;
    QSlider* ternBar;
    QComboBox* designBox;
    QLabel* topFemKnap2;

    // The commands, bound to menu items and buttons.
    QAction *ANytSpil, *AKonSpil, *ASpilVid, *AGemSpil, *AGemSpilSom, *AHentSpil, *ABreak, *AGaleri,
        *ALogin, *ANavn, *AHelp, *AMeld, *AVer, *aGemOpt;
    std::array<QAction*, 8> AAuto{}; // 1..7

    // Command steps other windows and tests use.
    void GemSpil();
    void GemSpilSom();
    void HentSpil();
    bool LoadSpil(const QString& sti);
    void Autospil(int antal);
    void NytKonSpil();
    void SpilVidere();
    void ShowLogin();
    void SkiftNavn();
    void VisSkjul();
    // The right panel shown or hidden, as the picture chooser's settings file keeps it.
    void SaetHoejrePanel(int ikon, int bredde, const QString& hint);
    // Opens the help page titled s.
    void Information(const QString& s);
    void TopFem();
    // Runs the enabling rules of every command.
    void OpdaterHandlinger();
    // True from the start of an auto-play command until it has ended.
    bool AutospilKoerer() const { return autospilKoerer_; }

    // Settings.
    void SetEgenskaber();
    void SetDefaultEgenskaber();
    void loadDesign();
    void newDesign();
    void SaetTernDesign(int position);
    // The last entries: participant p's last throw in the small window.
    void MeldSkemaMus(int celle);
    void KviAutoSpil(std::int32_t antal);
    void KviHentInfo(std::uint8_t meldNr, std::int32_t point);

    TImageList BilListe{70, 100};
    TImageList Toolliste;
    TImageList TernListe;
    TCompoTekst SkemaTekst, PointTekst, NytTekst, infoTekst, LeftTekst;

    // Event handlers of the game component.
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

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Keys reach the window before its controls.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ByggMapper();
    void ByggVindue();
    void ByggMenu();
    void SaetHojde();
    void ByggHandlinger();
    void ByggIndstillinger(QWidget* side1, QWidget* side2);
    // A typed name is used only as a plain file name inside its folder.
public:
    bool GyldigtFilnavn(const QString& navn);

private:
    void InitialiserNavne();
    bool opdateringVenter_ = false;
    bool autospilKoerer_ = false;
    std::array<QToolButton*, 3> kommandoKnap_{}; // "Spil videre", "Gem", "Nyt spil"
    std::array<QToolButton*, 3> dataKnap_{};     // "Vælg deltagere...", "Box...", "Hent spil..."
    std::array<QPushButton*, 2> gemKnap_{}, hentKnap_{}; // the settings pages' "Gem" and "Hent"
    void ForbindKvi();
    void SaetKastIkon(int k, int ikon);
    void SkemaKlik(int celle, int forskydning);
    void SkemaOver(const TSkema* skema, int celle, int forskydning);
    void Slutsummer(std::uint8_t tur, std::int32_t sum);
    // Ranks 1.. by points, the higher participant number first on equal points.
    static void Placer(const std::array<std::int32_t, MaxSA + 1>& point, int antal,
                       std::array<std::int32_t, MaxSA + 1>& plads);
    QString Navn(int i) const;
};
