// SPDX-License-Identifier: GPL-3.0-or-later
#include "SejrChance.h"
#include "KvintSpil.h"
#include "PerfektTabel.h"
#include "Random.h"
#include "Tabeller.h"
#include "Traener.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <random>

namespace {

const TPerfektTabel& Tabel() {
    return Tabel100();
}

// The variance of the points still to come from a state.
double Varians(std::uint16_t brugt, int oevre) {
    return SpredningVarians(Spredning100().Figurer(brugt, oevre));
}

TSejrChance Chance() {
    return TSejrChance(Tabel100(), Chancer100(), Spredning100());
}

// The rest of a game of one sheet, played perfectly with random dice: the final total.
class TRestSpil {
public:
    explicit TRestSpil(unsigned seed) : rng_(seed) {}

    int Spil(TSejrChance::TArk ark) {
        std::uniform_int_distribution<int> terning(1, 6);
        while (ark.brugt != 0xFFFF) {
            auto& tur = ture_[{ark.brugt, ark.oevre}];
            std::array<std::uint8_t, AntalTern> tern{};
            for (auto& d : tern) d = static_cast<std::uint8_t>(terning(rng_));
            int c = 0;
            for (int kast = 1; c == 0; ++kast) {
                const TRaad r = Raad(Tabel(), ark.brugt, ark.oevre, tern, kast, &tur);
                if (r.bedstMeld) {
                    c = r.bedst;
                    break;
                }
                for (int i = 0; i < AntalTern; ++i)
                    if (!(r.bedst >> i & 1))
                        tern[static_cast<std::size_t>(i)] =
                            static_cast<std::uint8_t>(terning(rng_));
            }
            TPointVurder::TProfil profil;
            TPointVurder::TAntal antal{};
            TPointVurder::Tael({0, tern[0], tern[1], tern[2], tern[3], tern[4]}, profil, antal);
            ark = TSejrChance::Efter(ark, c, TPointVurder::Point(c, profil, antal, 100));
        }
        return ark.point;
    }

private:
    std::mt19937 rng_;
    std::map<std::pair<std::uint16_t, int>, TPerfektTabel::TTurVaerdier> ture_;
};

} // namespace

// With one category left the spread can be worked out by hand.
TEST(PerfektSpredning, LastCategoryWorkedOutByHand) {
    EXPECT_FLOAT_EQ(Varians(0xFFFF, 0), 0.0f);
    // Chance: each die kept from 5 up, then from 4 up: a die's variance is 2, five dice 10.
    EXPECT_NEAR(Varians(Brugt({mChance}), 0), 10.0, 1e-3);
    // Sixes far from the bonus: each die is a six after three throws with chance p.
    const double p = 1 - std::pow(5.0 / 6, 3);
    EXPECT_NEAR(Varians(Brugt({mSeksere}), 0), 36 * 5 * p * (1 - p), 1e-2);
    // With 60 the bonus comes with the first six: 6k + 50 for k sixes, k of them at least one.
    const double ingen = std::pow(5.0 / 6, 15);
    const double ek = 5 * p, ek2 = 5 * p * (1 - p) + ek * ek;
    const double middel = 6 * ek + 50 * (1 - ingen);
    EXPECT_NEAR(Spredning100().Figurer(Brugt({mSeksere}), 60)[SpredningMiddel], middel, 1e-3);
    EXPECT_NEAR(Varians(Brugt({mSeksere}), 60),
                36 * ek2 + 600 * ek + 2500 * (1 - ingen) - middel * middel, 1e-2);
    // The mean is the optimal-play table's; a whole game spreads by a few dozen points.
    EXPECT_NEAR(Spredning100().Figurer(0, 0)[SpredningMiddel], Tabel().Vaerdi(0, 0), 1e-2);
    const double s = std::sqrt(Varians(0, 0));
    EXPECT_GT(s, 30);
    EXPECT_LT(s, 80);
}

// The moments of a turn's choices: keeping all five and entering them later is entering them
// now; a hold's mean is the optimal-play table's.
TEST(PerfektSpredning, ATurnsChoicesHaveTheTablesMeans) {
    const std::array<std::uint8_t, 5> tern{6, 6, 6, 6, 6};
    const std::uint16_t brugt = Brugt({mKvint, mChance});
    const TAfledtTabel::TValg m = Spredning100().Vurder(Tabel(), brugt, 63, tern, 2);
    const auto v = Tabel().Vurder(brugt, 63, tern, 2);
    const auto hold = [&m](int h) { return &m.hold[static_cast<std::size_t>(2 * h)]; };
    const float* kvint = &m.kategori[2 * mKvint];
    for (int h = 0; h < 32; ++h) EXPECT_NEAR(hold(h)[SpredningMiddel], v.hold[h], 1e-3) << h;
    EXPECT_NEAR(kvint[SpredningMiddel], v.kategori[mKvint], 1e-3);
    EXPECT_NEAR(hold(31)[SpredningMiddel], kvint[SpredningMiddel], 1e-3);
    EXPECT_NEAR(SpredningVarians(hold(31)), SpredningVarians(kvint), 1e-1);
    // Entering Kvint now leaves Chance: its spread is the hand-worked 10.
    EXPECT_NEAR(SpredningVarians(kvint), 10.0, 1e-1);
    // Kept apart from the chance table's file.
    QTemporaryDir dir;
    const QString sti = dir.filePath("momenter.tabel");
    ASSERT_TRUE(Spredning100().Gem(sti));
    TAfledtTabel chancer(ChanceRegel(), 100);
    EXPECT_FALSE(chancer.Hent(sti)) << "a table of another kind";
    TAfledtTabel laest(SpredningRegel(), 100);
    ASSERT_TRUE(laest.Hent(sti));
    EXPECT_EQ(laest.Data(), Spredning100().Data());
}

// When the game's end is decided, the chances are 1 and 0 (a tie for first shared).
TEST(SejrChance, IsOneOrZeroWhenTheEndIsDecided) {
    const TSejrChance chance = Chance();
    const auto fuld = [&](int point) { return chance.Fordeling({point, 0xFFFF, 63}); };
    EXPECT_EQ(TSejrChance::Chancer({fuld(250), fuld(301), fuld(120)}),
              (std::vector<double>{0, 1, 0}));
    EXPECT_EQ(TSejrChance::Chancer({fuld(280), fuld(280)}), (std::vector<double>{0.5, 0.5}));
    // Ahead by more than the other can still score: decided before the last round.
    const TSejrChance::TArk bagved{200, Brugt({mChance, mKvint}), 63};
    const int mest = chance.MestMulige(bagved.brugt, bagved.oevre);
    EXPECT_EQ(mest, 30 + 100 + 30) << "Chance, and Kvint: the bonus and five sixes";
    const auto foran = TSejrChance::Chancer({fuld(200 + mest + 1), chance.Fordeling(bagved)});
    EXPECT_EQ(foran, (std::vector<double>{1, 0}));
    const auto knap = TSejrChance::Chancer({fuld(200 + mest - 1), chance.Fordeling(bagved)});
    EXPECT_GT(knap[1], 0.0) << "five sixes and a Kvint still win";
    EXPECT_NEAR(knap[0] + knap[1], 1.0, 1e-9);
}

// The chance to win against a seeded simulation of the rest of the game from the same
// positions, every participant playing perfectly: the approximation within 3 points of a
// hundred; 20,000 games leave the simulation within about 1.
TEST(SejrChance, AgreesWithASimulationOfTheRestOfTheGame) {
    using A = TSejrChance::TArk;
    const std::vector<std::vector<A>> stillinger = {
        // Five rounds left, close.
        {{148, Brugt({mChance, mFuldtHus, mStor, mEns3, mFemmere}), 50},
         {160, Brugt({mKvint, mLille, mPar2, mSeksere, mChance}), 45}},
        // Three participants, eight rounds left, one with the bonus sure.
        {{120, Brugt({mKvint, mChance, mRoyal, mPar1, mEns4, mFirere, mSeksere, mStor}), 40},
         {160, Brugt({mKvint, mChance, mFuldtHus, mLille, mPar2, mEns3, mEnere, mToere}), 63},
         {95, Brugt({mChance, mRoyal, mStor, mLille, mFuldtHus, mEns3, mTreere, mSeksere}), 30}},
        // Late and far apart: the one behind needs its Kvint.
        {{230, Brugt({mKvint, mChance}), 63}, {262, Brugt({mPar1, mToere}), 60}},
    };
    const TSejrChance chance = Chance();
    TRestSpil rest(2026);
    constexpr int spil = 20000;
    for (std::size_t s = 0; s < stillinger.size(); ++s) {
        const auto& st = stillinger[s];
        std::vector<TSlutFordeling> f;
        for (const A& a : st) f.push_back(chance.Fordeling(a));
        const std::vector<double> regnet = TSejrChance::Chancer(f);
        std::vector<double> vundet(st.size(), 0.0);
        for (int n = 0; n < spil; ++n) {
            std::vector<int> slut;
            for (const A& a : st) slut.push_back(rest.Spil(a));
            const int bedst = *std::max_element(slut.begin(), slut.end());
            const auto delt = std::count(slut.begin(), slut.end(), bedst);
            for (std::size_t i = 0; i < st.size(); ++i)
                if (slut[i] == bedst) vundet[i] += 1.0 / static_cast<double>(delt);
        }
        for (std::size_t i = 0; i < st.size(); ++i)
            EXPECT_NEAR(regnet[i], vundet[i] / spil, 0.03) << "position " << s << " seat " << i;
    }
}

// The last round with only Chance open and 24 showing after the second throw. Perfect play
// enters the sure 24; behind a finished opponent with 25 more, 24 loses for certain and the
// win player throws again for the chance.
TEST(SejrChance, BehindInTheLastRoundTheRiskyChoiceIsTaken) {
    const TSejrChance chance = Chance();
    const TSejrChance::TArk egen{250, Brugt({mChance}), 63};
    const std::array<std::uint8_t, 5> tern{5, 5, 5, 5, 4};
    const TRaad perfekt = Raad(Tabel(), egen.brugt, egen.oevre, tern, 2);
    EXPECT_TRUE(perfekt.bedstMeld);
    EXPECT_EQ(perfekt.bedst, mChance);

    const TSejrChance::TModstand andre({chance.Fordeling({275, 0xFFFF, 63})});
    const TSejrChance::TValg v = chance.Vurder(egen, andre, tern, 2);
    EXPECT_EQ(v.kategori[mChance], 0.0);
    EXPECT_EQ(v.hold[31], 0.0) << "keeping all five is 24 too";
    // Throwing the 4 again: a 6 wins, a 5 ties (counted half).
    EXPECT_NEAR(v.hold[0b01111], 1.0 / 6 + 0.5 / 6, 1e-9);
    // Throwing the 4 and a 5: 11 and more on two dice win, 10 ties.
    EXPECT_NEAR(v.hold[0b00111], 3.0 / 36 + 0.5 * 3.0 / 36, 1e-9);
    const auto bedst = std::max_element(v.hold.begin(), v.hold.end()) - v.hold.begin();
    EXPECT_EQ(bedst, 0b01111);
    EXPECT_EQ(v.kategori[mKvint], -1) << "used";

    // Ahead by as much, nothing is at stake: every choice wins and the expected total decides.
    const TSejrChance::TModstand bagud({chance.Fordeling({225, 0xFFFF, 63})});
    const TSejrChance::TValg sikker = chance.Vurder(egen, bagud, tern, 2);
    EXPECT_EQ(sikker.kategori[mChance], 1.0);
    EXPECT_FALSE(TSejrChance::Bedre(sikker.hold[0b00111], sikker.holdMiddel[0b00111],
                                    sikker.kategori[mChance], sikker.kategoriMiddel[mChance]));
}

// The round before: two categories open. Perfect play scratches Kvint and keeps Chance for
// the last round; 40 behind, only a Kvint can win, so the win player enters the poor Chance.
TEST(SejrChance, BehindTheWinPlayerKeepsKvintOpen) {
    const TSejrChance chance = Chance();
    const TSejrChance::TArk egen{230, Brugt({mChance, mKvint}), 63};
    const std::array<std::uint8_t, 5> tern{1, 1, 2, 2, 3};
    const TRaad perfekt = Raad(Tabel(), egen.brugt, egen.oevre, tern, 3);
    EXPECT_EQ(perfekt.bedst, mKvint);
    const TSejrChance::TModstand andre({chance.Fordeling({270, 0xFFFF, 63})});
    const TSejrChance::TValg v = chance.Vurder(egen, andre, tern, 3);
    EXPECT_EQ(v.kategori[mKvint], 0.0) << "Chance gives 30 at most";
    EXPECT_GT(v.kategori[mChance], 0.01);
}

// Auto-play with a win player: every game won by someone, shared wins counted as parts.
TEST(SejrChance, AutoPlayCountsEveryGamesWinner) {
    RandSeed(31);
    TKvintSpil k;
    k.SetBonusKvi(100);
    k.SetAntalSpillere(2);
    k.SetSpilleType(1, true);
    k.SetSpilleType(2, true);
    k.SetSpilleStil(1, TKviEgenskaber{TKviStil::Sejr});
    k.SetSpilleStil(2, TKviEgenskaber{TKviStil::Perfekt});
    k.SetPerfektTabel(&Tabel());
    k.SetChanceTabel(&Chancer100());
    k.SetSpredningTabel(&Spredning100());
    constexpr int spil = 40;
    for (const int jobs : {1, 2}) {
        k.SpilAutoSpil(spil, spil, jobs);
        EXPECT_NEAR(k.Sejre(1) + k.Sejre(2), spil, 1e-9) << jobs;
        EXPECT_GT(k.Sejre(1), 0.0);
        EXPECT_GT(k.Sejre(2), 0.0);
    }
}

// Mean and variance of the points to come against a simulation of perfect play: 20,000 games
// give the mean within about 0.4 and the variance within about 2 %.
TEST(PerfektSpredning, AgreesWithASimulationOfPerfectPlay) {
    using A = TSejrChance::TArk;
    const A stillinger[] = {
        {120, Brugt({mKvint, mChance, mRoyal, mPar1, mEns4, mFirere, mSeksere, mStor}), 40},
        {95, Brugt({mChance, mRoyal, mStor, mLille, mFuldtHus, mEns3, mTreere, mSeksere}), 30},
        {0, Brugt({mChance, mKvint}), 63}};
    TRestSpil rest(7);
    for (const A& a : stillinger) {
        double s = 0, s2 = 0;
        constexpr int n = 20000;
        for (int i = 0; i < n; ++i) {
            const double x = rest.Spil(a) - a.point;
            s += x;
            s2 += x * x;
        }
        const double m = s / n;
        const double v = Varians(a.brugt, a.oevre);
        EXPECT_NEAR(Tabel().Vaerdi(a.brugt, a.oevre), m, 1.5);
        EXPECT_NEAR(v, s2 / n - m * m, 0.08 * v);
    }
}
