// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DelParty.h"
#include "MainBygger.h"
#include "PointTavle.h"
#include "Random.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class QKeyEvent;
class QMainWindow;
class QStatusBar;
class QWidget;
class TOplaeser;
class TPerfektForberedelse;

// How much of a computer's turn a screen reader hears: the whole turn as one message when it
// ends, its entry only, or nothing.
enum class TOplaesning { HeleTuren, KunMeldingen, Ingen };

// What the game's view asks of the window that holds it.
class TSpilVindue {
public:
    virtual void OpdaterHandlinger() = 0;
    virtual bool AutospilKoerer() const = 0;
    // A person has thrown: the game is no longer as it was saved.
    virtual void SpilAendret() = 0;
    // A whole game of persons has ended: their histories get it.
    virtual void GemHistorik() = 0;
    // ... and the ten best of all time, where it belongs there.
    virtual void GemRekorder() = 0;
    // An entry has been made and the turn has passed; `slut`: the game ended with it.
    virtual void TurSkiftet(bool slut) = 0;

protected:
    ~TSpilVindue() = default;
};

// The game as the main window shows it: the component's events become the score sheets, the
// labels, the status bar, the picture panel, the last entries and what a screen reader hears.
// A person's throws, entries and keys during a turn come in here, and the coach's advice on the
// dice goes out.
class TSpilVisning {
public:
    TSpilVisning(QMainWindow& w, TMainKontroller& k, TKvint& kvi, const TDelParty& del,
                 TTopFem& top, TPerfektForberedelse& perfekt, TSpilVindue& vindue);
    ~TSpilVisning();
    TSpilVisning(const TSpilVisning&) = delete;
    TSpilVisning& operator=(const TSpilVisning&) = delete;

    // Hooks the component's events and those of the dice buttons and the last entries.
    void ForbindKvi();

    bool visIkoner = true;
    // Set at an entry, read after a throw; a computer's entry is a step of its own, so it is
    // never set there any more. Kept for what it says.
    bool TurSkift = false;
    std::int32_t sidstePoint = 0;
    TPladser spilSum{};
    TPladser delPos{};
    TPladser sumPos{};
    bool visTraener = true;
    TOplaesning oplaesning = TOplaesning::HeleTuren;
    // Whether a screen reader listens, where a test stands in for the desktop's; empty asks Qt.
    std::function<bool()> laeserLytter;

    // Shows a text in the status bar; an empty text clears it.
    void Info(const QString& s);
    // A message in the status line that a reader hears too: a command's result, an advice.
    // Hints of the mouse and the keys stay silent.
    void Meddel(const QString& s);
    // Numbers with "." after every third digit from the right.
    static QString getFormatedS(long long tal);
    static QString getAntalSpilS(const QString& antal);
    // A name's genitive in Danish: "Mettes", but "Hans'" after s, x or z.
    static QString Ejefald(const QString& navn);
    QString Navn(int i) const;
    // The panel's names in the sheets, the tables and the picture panel.
    void InitialiserNavne();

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
    void ClearSejr();
    void ClearInfoLinie();
    void ClearVidere();
    void ClearAlt();
    void SaetKastIkon(int k, int ikon);

    // A click on a throw button, as the user gives it.
    void KastKnap(int k);
    // The last entries: participant p's last throw in the small window.
    void MeldSkemaMus(int celle);
    // Shows every participant's chance to win now, after a throw or an entry.
    void VisSejrChancer();

    // Play by keys: Enter throws, Up and Down mark an open category, Space enters it, Escape
    // removes the mark, Ctrl+1..Ctrl+5 hold or release one die. True when the key was the game's.
    bool SpilTast(const QWidget* w, const QKeyEvent& k);
    // The held dice as a bit set (bit i - 1 for die i), and said aloud by their values.
    int HoldteTerninger() const;
    void SigHold();
    // A hold key that changed nothing says why.
    void HoldUdenVirkning(const QWidget* w, const QKeyEvent& k);
    int ForslagTilMaerke();
    int TastMaerke() const { return tastMaerke_; }

    // The coach: marks the dice perfect play would hold and prices the hold in the status bar;
    // after the last throw it names the entry perfect play would make.
    void RaadOmTerninger();
    // The dice changed or the turn ended: the coach's words and marks were for the old dice.
    void GlemRaad();
    // The table for perfect play has become ready: advice that waited for it is given now.
    void PerfektKlar();

    // Taking back a person's entry: the game, the window's figures and what it showed, as they
    // were just before it. Possible in a plain game until a person acts again and before the
    // game's last entry; a new game, a load or an auto-play forget it.
    bool KanFortryde() const;
    // What Fortryd would take back, or why it cannot.
    QString FortrydHint() const;
    // The menu item's text: with the reason when it is greyed.
    QString FortrydMenu() const;
    // False when there was nothing to take back.
    bool Fortryd();
    void GlemFortryd();
    // The entries taken back in the game being played.
    int Fortrydelser() const { return fortrydelser_; }

    void KviMelding(std::uint8_t tur, std::uint8_t melding, std::int32_t point, std::int32_t sum6,
                    std::int32_t bonus, std::int32_t sum, bool bonusTid);

private:
    void KviHentInfo(std::uint8_t meldNr, std::int32_t point);
    void KviKast(std::uint8_t kastNr);
    void KviEfterKast(std::int32_t tur, std::int32_t funktionsNr);
    void KviBeforeMeld(std::uint8_t nr, std::int32_t point);
    void KviTurSkift(std::uint8_t rundeNr, std::uint8_t tur, std::uint8_t sidsteTur,
                     const std::string& melding);
    void KviNytSpil(std::int32_t spilNr);
    void KviHentStart();
    void KviHentSlut(std::int32_t spilAntal, std::int32_t rundeNr, std::uint8_t tur);
    void KviMusOver(std::int32_t ternNr);
    void KviSpilSlut(std::uint8_t spillerNr, std::int32_t pointIalt, double gennemsnit);
    void KviStatistik(std::uint8_t spillerNr, const std::string& spilAntal,
                      const std::string& gBonus, const std::string& gKvint);

    struct TFortrydelse;
    const struct TFortrydHindring* FortrydHindring() const;
    std::unique_ptr<TFortrydelse> fortryd_;
    int fortrydelser_ = 0;
    // What taking back the entry about to be made needs; none where it will not be allowed.
    std::unique_ptr<TFortrydelse> FoerMelding() const;
    // The turn as it stood after the throw the taken-back entry was made on.
    void VisKastIgen();

    void SkemaKlik(int celle, int forskydning);
    // Enters the throw in a category, as a click on it does.
    void MeldKategori(int kategori);
    void SkemaOver(const TSkema* skema, int celle, int forskydning);
    void Slutsummer(std::uint8_t tur, std::int32_t sum);
    // The placings at the end of a game, said aloud.
    void SigResultat(const std::array<std::int32_t, MaxSA + 1>& point);
    void SigKast(std::uint8_t kastNr);
    // The dice as they lie, "4 1 1 1 3", and a throw as said: "Ida, kast 3: 4 1 1 1 3".
    QString KastOejne() const;
    QString KastTekst(std::uint8_t kastNr) const;
    // The entry that ends a turn; a computer's turn with its throws and plans.
    void SigMelding(std::uint8_t tur, const QString& melding);
    // The values of the held dice.
    QStringList HoldteOejne() const;
    // The player in turn is a computer throwing for itself: its throws and plans are gathered
    // and said, as the setting wants, when the turn ends.
    bool SamlerTur() const;
    // How long the computer's next step waits for a reader to say what was said, in ms.
    int LaeserVent() const;
    bool computerSagt_ = false; // the computer's entry was said as it was made
    // Adds to the throw gathered last.
    void Saml(const QString& tekst);
    QStringList computerTur_;
    QString computerMaal_; // what the computer in turn was last said to collect for
    // One of the three changing throw-button icons.
    int SkiftendeKastIkon();

    // The die (1..5) that Ctrl and a digit holds or releases, 0 for another key.
    static int TernTast(const QKeyEvent& k);
    void FlytMaerke(int retning);
    void VisMaerke(int kategori);
    int tastMaerke_ = 0; // the category marked by keys, 0 for none

    void VisRaad(const QString& tekst);
    // The advice priced the hold it was given for: another hold takes it away.
    void HoldSkiftet();
    // The coach's words in the status bar and its marks on the dice go.
    void GlemHoldRaad();
    bool raadVist_ = false;   // the status bar shows the coach's words
    int raadHold_ = 0;        // the hold the words were for
    bool holdTjek_ = false;   // a look at the hold is queued
    bool raadVenter_ = false; // the hold advice waits for the table

    QMainWindow& w_;
    TMainKontroller& k_;
    TKvint* const Kvi;
    const TDelParty& KviDel;
    TTopFem& Topt;
    TPerfektForberedelse& perfekt_;
    TSpilVindue& vindue_;
    QStatusBar& status_;
    std::unique_ptr<TPointTavle> tavle_;
    // What a screen reader says of the game as it goes: throws, plans, entries, turns.
    TOplaeser* oplaeser_ = nullptr;
    // Cosmetic choices draw from their own generator, so a seeded game's dice do not depend on
    // them.
    TRandom ikonValg_;
};
