// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole game without a window: every rule layer and auto-play.
#include "FilMetoder.h"
#include "Fordeling.h"
#include "GrundElement.h"
#include "KastFunk.h"
#include "KvintRec.h"
#include "KvintTyper.h"
#include "PerfektSnit.h"
#include "PointVurder.h"
#include "SelectElement.h"
#include "SlutVurdering.h"
#include "SpilGang.h"
#include "TerningElement.h"
#include "Vurdering.h"

#include "ArbejdsHold.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Auto-play, competition series, status texts and access to participant types and styles.
class TKvintSpil : public TSpilGang {
public:
    TKvintSpil();
    ~TKvintSpil() override;
    TKvintSpil& operator=(const TKvintSpil&) = delete;
    // The one way to copy a game: the same state without listeners, window or sender.
    std::unique_ptr<TKvintSpil> Kopi() const;
    // The whole game at one moment with the state of the generator it draws from: going back to
    // it gives the same dice again, so taking back a move cannot buy new ones.
    struct TBillede {
        std::unique_ptr<TKvintSpil> spil;
        TRandom generator;
    };
    TBillede Billede() const;
    // Back to `billede`. The game keeps its own listeners, window and generator; the generator's
    // state is set back. A planned step of the game left is dropped with it.
    void TilbageTil(const TBillede& billede);

    // A number of auto-play workers: one per core.
    static constexpr int AlleKerner = 0;

    void SetKonSpil(std::uint8_t antal) { Kvi.Konspil = antal; }
    bool KonSpil(std::string& s) const;
    std::int32_t getKonSpilAntal() const { return Kvi.Konspil; }
    // True when a game (or the whole competition) has just ended.
    bool KonUpdate() const;

    // Plays `antal` games with computer participants only, reporting progress every
    // `eventFrekvens` games. `jobs` workers play them side by side; with 1 they are played here,
    // one after the other.
    void SpilAutoSpil(std::int32_t antal, std::int32_t eventFrekvens, int jobs = AlleKerner);
    // The same without waiting for the games: the workers start, and FortsaetAutoSpil, called on
    // this thread, reports their progress and ends the run. `nyt` is told, on a worker's thread,
    // whenever progress is due or a worker has ended: the time to call FortsaetAutoSpil.
    void BegyndAutoSpil(std::int32_t antal, std::int32_t eventFrekvens, int jobs = AlleKerner,
                        std::function<void()> nyt = {});
    // Waits at most `vent` for progress, fires the progress events that are due, in order, and
    // ends the run when every game is played (totals reported), KillTheGame is set or a worker
    // failed (none). False once the run has ended.
    bool FortsaetAutoSpil(std::chrono::milliseconds vent = std::chrono::milliseconds(0));
    // A run is going on workers.
    bool AutoSpilKoerer() const { return static_cast<bool>(koersel_.p); }
    // Ends a running run at once, without its totals; its participants are given back.
    void StopAutoSpil() {
        if (koersel_.p) AfslutAutoSpil(false);
    }
    // Every worker of the running run has ended; its end is taken at the next FortsaetAutoSpil.
    bool AutoSpilSpillet() const;
    // The last run ended because a worker failed.
    bool AutoSpilFejlede() const { return autoSpilFejlede_; }
    // Workers a run with `jobs` gets.
    static int AutoSpilJobs(int jobs);
    void ResetKvint();
    void HentStatistik();
    void GetStatus(std::uint8_t spillerNr, std::string& spilAntal, std::string& point,
                   std::string& gSnit, std::string& bonusP, std::string& kvintP) const;
    // The spread of the last auto-play that ended with its totals; empty after a stop, or
    // when collecting it is turned off (only to measure what it costs).
    const TFordeling& Fordeling() const { return fordeling_; }
    void SetSamlFordeling(bool saml) { samlFordeling_ = saml; }

protected:
    // Only through Kopi.
    TKvintSpil(const TKvintSpil&) = default;

private:
    // The bonuses and Kvints of participant p over the finished games.
    std::int32_t FaerdigeBonus(std::size_t p, bool igang) const;
    std::int32_t FaerdigeKvint(std::size_t p, bool igang) const;
    // What a run changes and gives back at its end.
    struct TGemt {
        std::array<std::uint8_t, MaxSA + 1> typer{};
        bool autoKast = false;
        std::int32_t pauseTid = 0;
    };
    TGemt KlarTilAutoSpil();
    void Gendan(const TGemt& gemt);
    // Starts a game without events, participant 1 to throw.
    void StartAutoSpil();
    void SpilEtAutoSpil();
    // A copy that plays as this one, without the window, its listeners and its coach.
    std::unique_ptr<TKvintSpil> AutoSpilKopi(const TPerfektTabel* tabel) const;
    // Settles a run of `jobs` copies (a run going on is ended first): each with a random
    // stream of its own, or all drawing from this game's generator. Gives their work.
    std::vector<TArbejdsHold::TArbejde>
    ForberedAutoSpil(std::int32_t antal, std::int32_t eventFrekvens, int jobs, bool egneStroemme);
    // Ends a run of workers, with the totals reported or, after a stop, without.
    void AfslutAutoSpil(bool medResultat);

    TFordeling fordeling_;
    bool samlFordeling_ = true;

    // A run on workers, while it lasts; a copy of the game starts without one.
    struct TKoersel;
    struct TEgenKoersel {
        std::unique_ptr<TKoersel> p;
        TEgenKoersel();
        TEgenKoersel(const TEgenKoersel&) noexcept;
        TEgenKoersel& operator=(const TEgenKoersel&) noexcept { return *this; }
        ~TEgenKoersel();
    };
    TEgenKoersel koersel_;
    bool autoSpilFejlede_ = false;
};

// Plays TPerfektSnit::Spil games of a perfect player alone with a fixed seed, on a fixed number
// of workers so that every machine gets the same figures. Nothing when `stop` was set. What the
// table store plays for TPerfektLager::Snit.
std::optional<TPerfektSnit> SpilPerfektSnit(const TPerfektTabel& tabel,
                                            const std::atomic<bool>& stop);
