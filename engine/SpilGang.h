// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Vurdering.h"

#include <QDateTime>
#include <QString>
#include <optional>

// Game flow: new games, the throws of a turn, entering a category, the change of turn, the end
// of a game, and computer participants playing on request or by themselves.
class TSpilGang : public TVurdering {
public:
    void NytSpil();
    void HeltNytSpil();
    // No game is going on and none is counted, and a stop asked of the last one is forgotten:
    // the panel has no participants, or a game of computers only was not wanted.
    void IntetSpil();
    // The turn starts again before its first throw (after an auto-play).
    void NulstilKast() { Kvi.KastNr = 0; }
    bool Kast1() { return Kast(1); }
    bool Kast2() { return Kast(2); }
    bool Kast3() { return Kast(3); }
    void Meld(std::uint8_t nr);
    void Computer(std::uint8_t nr);
    void AutoComputer();
    // A loaded game whose turn is a computer's that throws by itself, before its first throw:
    // the computer's turn goes on as if the turn had just passed to it.
    void FortsaetHentet();

    // A computer's turn goes by steps: a throw with its evaluation (and the hold it makes), the
    // evaluation of a throw the window made, the entry, the change of turn. A window plans each
    // step after the pause that goes before it, so its event loop turns in between; without one
    // (or during auto-play) the steps follow each other at once, in the same order.
    void SetTrinPlan(TTrinPlan plan) { trinPlan_ = std::move(plan); }
    // A step is planned and not taken yet; meanwhile throws and entries from outside are refused.
    bool TrinVenter() const { return trin_ != TTrin::Ingen; }
    // False while the step needs the table of a perfect player that is still being worked out.
    bool TrinKlar();
    // Takes the planned step, which may plan the next.
    void UdfoerTrin();
    // A step is being taken: UdfoerTrin is on the stack.
    bool TrinTages() const { return trinTages_; }
    // Drops the planned step; the turn stays where it is.
    void AfbrydTrin() { trin_ = TTrin::Ingen; }
    void SpillerKast(std::uint8_t spillerNr, std::uint8_t& t1, std::uint8_t& t2, std::uint8_t& t3,
                     std::uint8_t& t4, std::uint8_t& t5) const;

    // Fires OnSpilSlut with the series totals of every participant.
    void GetPoint();

    // The coach: a person's choices priced against perfect play, when the table is at hand.
    bool Traener() const { return traener_; }
    void SetTraener(bool v) { traener_ = v; }
    // The choices of the person whose turn it is, after a throw; none without a ready table,
    // with the coach off, or when it is no person's turn.
    std::optional<TRaad> TraenerRaad();
    // The chances of the bonus and a Kvint for the person at the moment priced in `r`; none
    // while the chance table is not ready.
    std::optional<TChancer> TraenerChancer(const TRaad& r);
    // The optimal-play table the coach prices with, if it is ready.
    const TPerfektTabel* TraenerTabel() { return PerfektTabel(); }
    // The points of the player in turn, with a bonus reached counted before the sheet adds it.
    int PointNu() const;
    // The player in turn has entered a Kvint with points.
    bool KvintMeldt() const;
    // The decisions of the game being played, and of the last one finished.
    const TSpilAnalyse& Analyse() const { return analyse_; }
    const TSpilAnalyse& SidsteAnalyse() const { return sidsteAnalyse_; }
    // The games of the series each participant won; a shared first place is shared out.
    double Sejre(int spiller) const { return sejre_[static_cast<std::size_t>(spiller)]; }
    // Starts the record of decisions again; `fraHentet` for a game loaded from a file.
    void NyAnalyse(bool fraHentet) { analyse_ = TSpilAnalyse{fraHentet, {}}; }

    QString getKlokken();
    QString getUgedag();
    static QString KlokkeTekst(int time, int minut);
    // 0 and 7 are Sunday.
    static QString UgedagTekst(int dag);

protected:
    // The series starts again: totals, placements, averages and the game count.
    void NulstilSerie();
    void ResetKvi();
    // Clears the game and counts it; nobody is told yet and nobody has the turn.
    void StartSpil();
    void NySpiller();
    // Enters YM[nr] for Tur, decides the upper bonus once, and reports it.
    void BeregnPoint(std::uint8_t nr);
    // Adds the finished game to the series totals.
    void EndOfSpil();

    QDateTime SystemTid;
    std::array<double, MaxSA + 1> sejre_{}; // see Sejre

private:
    enum class TTrin : std::uint8_t { Ingen, Kast, Vurder, Meld, TurSkift };
    // Plans step `t` after `pause` ms; without a window it is taken at once.
    void Planlaeg(TTrin t, std::int32_t pause);
    // The computer's next throw, then its evaluation.
    void ComputerKast();
    bool Kast(std::uint8_t nr);
    // A throw's own work, steps 1 to 4: false when not allowed.
    bool KastNu(std::uint8_t nr);
    // Enters category nr for Tur, without the change of turn; false when already scored.
    bool Indfoer(std::uint8_t nr);
    // Records the choice of a person: entering `kategori`, or (0) throwing with the dice held.
    // Never called in auto-play, where nothing is reviewed: the callers check, on the hot path.
    void NoterBeslutning(int kategori);

    bool traener_ = true;
    TSpilAnalyse analyse_, sidsteAnalyse_;
    // Fires OnKast; true when a stop request ended the turn there.
    bool KastMeldt();

    TTrin trin_ = TTrin::Ingen;
    bool trinKoerer_ = false; // the steps are being taken one after the other, without a window
    bool trinTages_ = false;
};
