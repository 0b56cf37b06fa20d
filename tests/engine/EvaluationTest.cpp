// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"
#include "Testbar.h"

#include <gtest/gtest.h>

namespace {

using Held = std::array<bool, 5>;
// H and _ let a held mask read like the row of dice, as in Held{H, H, _, _, _}.
constexpr bool H = true;
constexpr bool _ = false;
using enum TKviStil;

} // namespace

TEST(Evaluation, FiveOfAKindIsTakenAtOnce) {
    TTestKvint k;
    // Situation takes the style, round, throw number, dice and, optionally, the categories
    // participant 1 has already scored.
    k.Situation({}, 1, 1, {5, 5, 5, 5, 5});
    // VurderKast is true when it entered a category and false when it held dice for another throw.
    EXPECT_TRUE(k.VurderKast(1));
    EXPECT_EQ(k.Kvi.KviNr, mKvint);
    // with "Kvint" gone, the upper category of the face
    k.Situation({}, 1, 1, {5, 5, 5, 5, 5}, {mKvint});
    EXPECT_TRUE(k.VurderKast(1));
    EXPECT_EQ(k.Kvi.KviNr, mFemmere);
}

TEST(Evaluation, PairOfTwosIsHeldForTheUpperSection) {
    TTestKvint k;
    int rapport = -1;
    k.OnEfterKast = [&](QObject*, std::int32_t tur, std::int32_t funk) {
        EXPECT_EQ(tur, 1);
        rapport = funk;
    };
    k.Situation({}, 1, 1, {2, 2, 6, 3, 1});
    EXPECT_FALSE(k.VurderKast(1));
    EXPECT_EQ(k.Holdt(), (Held{H, H, _, _, _}));
    // FunkNr is the category being collected for, and the same number reaches OnEfterKast as funk.
    EXPECT_EQ(k.FunkNr, 2);
    EXPECT_EQ(rapport, 2);
}

TEST(Evaluation, ThirdThrowTakesLilleWhenStorIsNotThere) {
    TTestKvint k;
    // With the upper section, full house and Royal scored, the last throw 1,2,3,4,6 goes to Lille.
    k.Situation({}, 10, 3, {1, 2, 3, 4, 6}, {1, 2, 3, 4, 5, 6, mFuldtHus, mRoyal});
    EXPECT_TRUE(k.VurderKast(3));
    EXPECT_EQ(k.Kvi.KviNr, mLille);
}

TEST(Evaluation, PairOfSixesWithNothingAboveFallsThroughToTheUpperSection) {
    TTestKvint k;
    // Only the single 4, the fifth die, is held, and it is collected for category 4.
    k.Situation({}, 10, 1, {6, 6, 1, 3, 4}, Undtagen({mPar1, mFirere}));
    EXPECT_FALSE(k.VurderKast(1));
    EXPECT_EQ(k.Holdt(), (Held{_, _, _, _, H}));
    EXPECT_EQ(k.FunkNr, 4);
}

TEST(Evaluation, StraightGuardWaitsUntilTheThirdThrow) {
    const TKviEgenskaber stil{StraightIgno, MaxR};
    TTestKvint k;
    for (const std::uint8_t kast : {1, 2}) {
        // On throws 1 and 2 in round 3 this style takes neither Royal nor Stor from a 2..6 run.
        k.Situation(stil, 3, kast, {2, 3, 4, 5, 6});
        k.VurderKast(kast);
        EXPECT_NE(k.Kvi.KviNr, mRoyal) << int(kast);
        EXPECT_NE(k.Kvi.KviNr, mStor);
    }
    // With Royal and Stor scored, a first-throw small run is not entered in Lille either.
    k.Situation(stil, 3, 1, {1, 2, 3, 4, 6}, {mRoyal, mStor});
    k.VurderKast(1);
    EXPECT_NE(k.Kvi.KviNr, mLille);
    k.Situation(stil, 3, 3, {2, 3, 4, 5, 6});
    EXPECT_TRUE(k.VurderKast(3));
    EXPECT_EQ(k.Kvi.KviNr, mRoyal);
    // late in the game the guard is off
    k.Situation(stil, 13, 1, {2, 3, 4, 5, 6});
    EXPECT_TRUE(k.VurderKast(1));
    EXPECT_EQ(k.Kvi.KviNr, mRoyal);
}

TEST(Evaluation, FullHouseOneBelowTheThreshold) {
    TTestKvint k;
    const TKviEgenskaber stil{MaxT, MaxR};
    k.Situation(stil, 5, 1, {6, 6, 6, 2, 2}); // 22, threshold 23
    EXPECT_TRUE(k.VurderKast(1));
    EXPECT_EQ(k.Kvi.KviNr, mFuldtHus);
    k.Situation(stil, 5, 1, {5, 5, 5, 3, 3}, {mFemmere}); // 21
    k.VurderKast(1);
    EXPECT_NE(k.Kvi.KviNr, mFuldtHus);
    // The same 21-point house that was refused in round 5 is taken in round 12.
    k.Situation(stil, 12, 1, {5, 5, 5, 3, 3}, {mFemmere}); // no longer early
    EXPECT_TRUE(k.VurderKast(1));
    EXPECT_EQ(k.Kvi.KviNr, mFuldtHus);
}

TEST(Evaluation, ChanceWithHighDice) {
    TTestKvint k;
    k.Situation({}, 2, 1, {4, 5, 6, 4, 6});
    // All dice already show 4 or more, so SamlChance holds nothing and returns false, and
    // MeldChance enters the throw.
    EXPECT_FALSE(k.SamlChance());
    EXPECT_EQ(k.Holdt(), (Held{_, _, _, _, _}));
    EXPECT_TRUE(k.MeldChance());
    EXPECT_EQ(k.Kvi.KviNr, mChance);

    k.Situation({}, 2, 1, {1, 5, 6, 4, 2});
    // The 5, 6 and 4 are held and the 1 and 2 rolled again, with Chance as the target.
    EXPECT_TRUE(k.SamlChance());
    EXPECT_EQ(k.Holdt(), (Held{_, H, H, H, _}));
    EXPECT_EQ(k.FunkNr, mChance);
    EXPECT_FALSE(k.MeldChance());
}

TEST(Evaluation, AdviceForAPerson) {
    TTestKvint k;
    k.Situation({ResOpm2, ProgressivTR, NormSpecial}, 1, 1, {2, 2, 6, 3, 1});
    k.Kvi.SpillerType[1] = Menneske;
    // For a person, VurderSelect only advises: it returns 0 and marks the dice to hold.
    EXPECT_EQ(k.VurderSelect(), 0);
    EXPECT_EQ(k.Holdt(), (Held{H, H, _, _, _}));
    k.Situation({}, 1, 1, {4, 4, 4, 4, 4});
    k.Kvi.SpillerType[1] = Menneske;
    // For five 4s it returns the Kvint category instead of holding dice.
    EXPECT_EQ(k.VurderSelect(), mKvint);
}

TEST(Evaluation, ThirdThrowAlwaysChoosesAFreeCategory) {
    TTestKvint k;
    RandSeed(99);
    for (int i = 0; i < 300; ++i) {
        // Each pass uses a random set of style bits, a random round and random dice.
        const auto stil = TKviEgenskaber::FromBits(Generator().Next());
        std::vector<int> scoret;
        for (int c = 1; c <= 16; ++c)
            if (Random(3) == 0) scoret.push_back(c);
        // If all 16 categories were marked, one is removed so that at least one stays free.
        if (scoret.size() == 16) scoret.pop_back();
        std::array<std::uint8_t, 5> d{};
        for (auto& v : d) v = static_cast<std::uint8_t>(1 + Random(6));
        k.Situation(stil, static_cast<std::uint8_t>(1 + Random(16)), 3, d, scoret);
        ASSERT_TRUE(k.VurderKast(3));
        const int valgt = k.Kvi.KviNr;
        ASSERT_GE(valgt, 1);
        ASSERT_LE(valgt, 16);
        EXPECT_FALSE(k.Kvi.YMBrugt[1][static_cast<std::size_t>(valgt)]) << i;
        // Participant 1's marks are cleared before the next situation.
        for (int c = 1; c <= 16; ++c) k.Kvi.YMBrugt[1][static_cast<std::size_t>(c)] = false;
    }
}
