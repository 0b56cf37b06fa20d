// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AfledtTabel.h"
#include "PerfektTabel.h"

#include <array>
#include <cstdint>
#include <vector>

// A participant's final total as the chance to win sees it, on whole points. The Kvint bonus and
// the upper bonus make it lumpy: it is taken as the rest of the points, normal, plus each bonus
// with its chance, the parts independent and together of the mean and variance of perfect play.
// What lies beyond the least or the most the sheet can still give is put there.
struct TSlutFordeling {
    double middel = 0, varians = 0;
    int mindst = 0, hoejst = 0;
    double kvintChance = 0, kvintSpring = 0; // the Kvint bonus still to come and its worth
    double bonusChance = 0;                  // the upper bonus still to come

    // The chance the total is at most k.
    double Op(int k) const;
};

// TSlutFordeling::Op for many totals of one distribution.
class TOpTil {
public:
    explicit TOpTil(const TSlutFordeling& f);
    double operator()(int k) const;

private:
    const TSlutFordeling& f_;
    friend class TSejrChance;
    bool kendt_ = true; // the total is known: all at the mean
    int ved_ = 0;
    int antal_ = 0; // normal parts: mean, standard deviation and weight
    std::array<double, 4> m_{}, s_{}, w_{};
};

// The chance of every participant to win, each playing perfectly from their sheet, and a turn
// priced by the chance to win of the one playing it.
class TSejrChance {
public:
    // A participant's sheet: the points so far (a bonus reached counts, whether entered or not),
    // the categories used (bit nr - 1) and the upper sum capped at 63.
    struct TArk {
        std::int32_t point = 0;
        std::uint16_t brugt = 0;
        int oevre = 0;
    };

    // Before this round a turn's choices differ in their chances by less than the approximation
    // is good for, and the win player plays as the perfect player (which also saves its time).
    static constexpr int FoersteRunde = 11;

    // The optimal-play table and its chance and spread tables (ChanceRegel, SpredningRegel), of
    // one Kvint value and worked out; they must outlive this.
    TSejrChance(const TPerfektTabel& tabel, const TAfledtTabel& chancer,
                const TAfledtTabel& spredning);

    // The most the open categories of a sheet can still give, bonus included.
    int MestMulige(std::uint16_t brugt, int oevre) const;
    // Before a turn.
    TSlutFordeling Fordeling(const TArk& ark) const;
    // During a turn, with the mean and variance of the points still to come (the bonuses' chances
    // still those of the sheet).
    TSlutFordeling Fordeling(const TArk& ark, double middel, double varians) const;

    // The others at once: for each total, the chance of finishing ahead of every one of them,
    // a tie counted half.
    class TModstand {
    public:
        explicit TModstand(const std::vector<TSlutFordeling>& andre);
        // The chance of a participant with the final total `egen` to beat them all.
        double Chance(const TSlutFordeling& egen) const;

    private:
        // The summed chances of the totals fra..til to beat them all.
        double ForanSum(int fra, int til) const;
        int fra_ = 0;             // below this every total loses
        std::vector<double> g_;   // from fra_ on; above its end every total wins
        std::vector<double> sum_; // sum_[i]: the sum of g_ before i
    };

    // Everyone's chance to win, in order; when every sheet is full the winners share exactly.
    static std::vector<double> Chancer(const std::vector<TSlutFordeling>& alle);

    // Whether a choice with chance p1 and expected total m1 is better than one with p2 and m2:
    // the chance decides, and where the chances are equal the expected total, as perfect play.
    static bool Bedre(double p1, double m1, double p2, double m2);

    // The choices of a turn played to win: the chance to win and the expected total of every
    // hold before throw `kastNr` + 1 and every category now (chance -1 for a used one), when
    // the rest of the turn is played for the chance and the game after it perfectly.
    struct TValg {
        std::array<double, 32> hold{}, holdMiddel{};
        std::array<double, AntalMeld + 1> kategori{}, kategoriMiddel{};
    };
    // What a turn needs, kept by the caller between its throws; it fits one sheet and one set
    // of others.
    struct TTur {
        bool gyldig = false;
        std::array<double, 462> tredje{}, tredjeMiddel{}, anden{}, andenMiddel{};
    };
    TValg Vurder(const TArk& egen, const TModstand& andre,
                 const std::array<std::uint8_t, AntalTern>& tern, int kastNr,
                 TTur* gemt = nullptr) const;

    // The sheet after entering category c with p points (the bonus added when it is reached).
    static TArk Efter(const TArk& ark, int c, int p);

private:
    const TPerfektTabel& tabel_;
    const TAfledtTabel& chancer_;
    const TAfledtTabel& spredning_;
    std::array<int, AntalMeld + 1> mest_{}; // the most a category can give
};
