// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PerfektTabel.h"
#include "SejrChance.h"
#include "SlutVurdering.h"
#include "Traener.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// Throw evaluation of computer participants: enter a category now, or hold dice and throw again.
class TVurdering : public TSlutVurdering {
public:
    // The category the held dice aim at.
    std::int32_t FunkNr = 0;

    // True: enter KviNr now; false: throw again with the dice now held.
    bool VurderKast(std::uint8_t nr);

    // The optimal-play table perfect players use; without one for the game's Kvint value they
    // play by their other flags.
    void SetPerfektTabel(const TPerfektTabel* tabel) {
        perfekt_ = tabel;
        perfektTur_ = {};
        sejrNoegle_ = {-1, -1, -1};
    }
    // Where perfect players get the table of a Kvint value when the one set does not fit.
    // Without a table perfect players play by their other flags.
    void SetPerfektKilde(TPerfektKilde kilde) { kilde_ = std::move(kilde); }
    // Where the coach gets the chance table of a Kvint value, if it is ready; or the table
    // itself.
    void SetChanceKilde(TChanceKilde kilde) { chanceKilde_ = std::move(kilde); }
    void SetChanceTabel(const TAfledtTabel* tabel) { chancer_ = tabel; }
    // The same for the table of the mean and variance of the points to come, which the chance
    // to win needs beside the chance table.
    void SetSpredningKilde(TChanceKilde kilde) { spredningKilde_ = std::move(kilde); }
    void SetSpredningTabel(const TAfledtTabel* tabel) { spredning_ = tabel; }
    // A participant's sheet as the chance to win reads it.
    TSejrChance::TArk SejrArk(int spiller) const;
    // Every participant's chance to win now, each playing perfectly from here; the one whose
    // turn it is from the dice shown. Empty while no ready table is set.
    std::vector<double> SejrChancer();
    // The chance to win of the one whose turn it is when the dice shown are entered in each
    // category (-1 for a used one); empty while the tables are not ready.
    std::vector<double> MeldSejrChancer();
    // No fitting table is at hand and the source is working one out.
    bool TabelBeregnes() const;
    // Advice for a person: holds the dice it would hold; 0 means throw again.
    std::uint8_t VurderSelect();
    // The same advice without OnEfterKast: a suggestion, not a plan to show.
    std::uint8_t StilleForslag();

    // How a step of a sequence ends it.
    enum class TStop : std::uint8_t { D, DH, H, K };
    enum class TNaar : std::uint8_t { Altid, Tidlig, IkkeTidlig };
    using TTrinFunk = bool (TVurdering::*)();
    struct TSekvensTrin {
        TTrinFunk funk;
        TStop stop;
        TNaar naar = TNaar::Altid;
    };

protected:
    // The table that fits the game's Kvint value, fetched from the source when needed.
    const TPerfektTabel* PerfektTabel();
    // The chance table that fits the game's Kvint value, if it is at hand.
    const TAfledtTabel* ChanceTabel();
    // The choices of the player whose turn it is, after throw `nr`, priced by the table.
    TRaad PerfektRaad(const TPerfektTabel& tabel, std::uint8_t nr);
    // A table made for this game's Kvint value.
    bool Passer(const TPerfektTabel* t) const;
    // A perfect player's choice: the hold or the category with the highest expected total.
    bool VurderPerfekt(std::uint8_t nr);
    // The spread table that fits the game's Kvint value, if it is at hand.
    const TAfledtTabel* SpredningTabel();
    // The chance to win from the three tables it needs, when all fit the game's Kvint value;
    // `spoerg` asks the sources (a table not ready is none; nothing waits), else only the tables
    // set are used.
    std::optional<TSejrChance> SejrChanceNu(bool spoerg);
    // The choices of the player whose turn it is, after throw `nr`, priced by the chance to win.
    TSejrChance::TValg SejrRaad(const TSejrChance& chance, std::uint8_t nr);
    // A win player's choice: the hold or the category with the highest chance to win.
    bool VurderSejr(const TSejrChance& chance, std::uint8_t nr);

    // The sequences are tables of the steps below.
    friend struct TSekvenser;

    bool SelectDone = false;
    // OnEfterKast is not fired.
    bool stille_ = false;

    bool VurderKast1();
    bool VurderKast2();
    bool VurderKast3();

    bool MeldKvint();
    // Scoring steps.
    bool MeldFuldtHus();
    bool MeldRoyal();
    bool MeldStor();
    bool MeldLille();
    bool MeldToPar();
    bool MeldFireEns();
    bool MeldTreEns();
    bool MeldEtPar();
    bool MeldChance();
    bool MeldEnTilSeks();
    // Holding steps.
    bool SamlRoyal();
    bool SamlToPar();
    bool SamlTreEns();
    bool SamlFireEns();
    bool SamlFH2par();
    bool SamlFH3ens();
    bool SamlFH2ens();
    bool SamlEnTilSeks();
    bool SamlKvint();
    bool SamlChance();
    bool SamlEkstremKvi();
    bool Saml1_6();
    bool SamlEtPar();
    bool SamlStorLille();
    bool SamlLille();
    bool SamlStor();
    bool SamlStraightDele();
    bool MeldIntet();

    bool ResMeld4(int antal, bool absolut) const;
    bool NotSamlKvint() const;

private:
    bool Passer(const TAfledtTabel* t) const {
        return t && t->Beregnet() && t->BonusKvi() == BonusKvi();
    }
    const TAfledtTabel* HentAfledt(const TAfledtTabel*& sat, const TChanceKilde& kilde);
    // Runs a sequence of steps until its stop rule says so; the answer is the last one set.
    template <const auto& Sekvens> bool Koer();
    template <const auto& Sekvens, std::size_t... I> bool KoerTrin(std::index_sequence<I...>);
    // One step; true when the sequence stops, with its answer in `svar`.
    bool Trin(const TSekvensTrin& t, bool& svar);
    bool Holdt(std::int32_t funk);
    bool StraightVagt() const;
    int HoejesteSingle() const;
    int HoejesteVist(int ikke = 0) const;
    bool Vist(int v) const { return antal_[static_cast<std::size_t>(v)] > 0; }
    bool BonusGladNu() const;
    int ChanceTraek() const;
    bool Accepteret(int chance) const;

    const TPerfektTabel* perfekt_ = nullptr;
    const TAfledtTabel* chancer_ = nullptr;
    const TAfledtTabel* spredning_ = nullptr;
    // The turn's keep values, worked out at its first throw and used at the others.
    TPerfektTabel::TTurVaerdier perfektTur_;
    // The turn of a win player: the others it plays against and its keep values, for the turn
    // of `sejrNoegle_` (game, round, participant).
    std::array<std::int32_t, 3> sejrNoegle_{-1, -1, -1};
    std::optional<TSejrChance::TModstand> sejrAndre_;
    TSejrChance::TTur sejrTur_;
};
