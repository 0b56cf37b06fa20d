// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <cstdint>

class QMainWindow;
class TKvint;
class TSpilVindue;
class TSpilVisning;
struct TMainKontroller;

// The main window's auto-play: the command that starts a run on the workers, the break question
// and the end of a run. The run tells its progress from the workers, queued to this thread; a
// run does not start before a perfect player's table is ready, and its end waits while a
// question or message is open. Nothing here looks again by a timer: each step is told.
class TAutospilKoersel : public QObject {
public:
    // `afbryd` is the window's AfbrydAutoSpil: a run that ends by it gives no result.
    TAutospilKoersel(QMainWindow& w, TMainKontroller& k, TKvint& kvi, TSpilVisning& visning,
                     TSpilVindue& vindue, bool& afbryd);

    enum class TFase : std::uint8_t {
        Ingen,          // no run
        VenterPaaTabel, // the command was given; a perfect player's table is being worked out
        Koerer,         // the workers play
        Stopper,        // the break was answered yes: the run ends at its next news
    };
    TFase Fase() const { return fase_; }
    // True from the start of the command until the run has ended.
    bool Koerer() const { return fase_ != TFase::Ingen; }
    // The command: `antal` games with the panel the game has been given.
    void Start(int antal);
    // The break command: asks, and ends the run at its next step when the answer is yes.
    void Afbryd();
    // Ends a run at once, without its result (on closing).
    void Stop();
    // Progress of the run: `antal` games played.
    void Fremdrift(std::int32_t antal);
    // The table a waiting run needs may be ready.
    void TabelKlar();
    // Who sat where in the last run, and its Kvint value.
    const QStringList& FordelingNavne() const { return fordelingNavne_; }
    std::int32_t FordelingBonus() const { return fordelingBonus_; }

private:
    void BegyndKoersel();
    // News of the run: progress is shown, and the last news ends it.
    void Nyt();
    void Slut();

    QMainWindow& w_;
    TMainKontroller& k_;
    TKvint& kvi_;
    TSpilVisning& visning_;
    TSpilVindue& vindue_;
    bool& afbryd_;
    QStringList fordelingNavne_;
    std::int32_t fordelingBonus_ = 100;
    TFase fase_ = TFase::Ingen;
    // A look at the run is under way (a handler of its progress may let events through), and
    // news came meanwhile.
    bool ser_ = false, igen_ = false;
    int antal_ = 0;
};
