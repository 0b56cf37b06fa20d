// SPDX-License-Identifier: GPL-3.0-or-later
#include "Testbar.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Kast pairs five dice with the expected YM of all 16 categories.
struct Kast {
    std::array<std::uint8_t, 5> tern;
    std::array<int, 17> ym; // index 1..16
};

// Points of every category for the dice; index 0 unused.
const Kast kKast[] = {
    {{3, 3, 3, 5, 5}, {0, 0, 0, 9, 0, 10, 0, 10, 16, 9, 0, 0, 0, 0, 19, 19, 0}},
    {{4, 4, 4, 4, 2}, {0, 0, 2, 0, 16, 0, 0, 8, 0, 12, 16, 0, 0, 0, 0, 18, 0}},
    {{6, 6, 6, 6, 6}, {0, 0, 0, 0, 0, 0, 30, 12, 0, 18, 24, 0, 0, 0, 0, 30, 130}},
    {{1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 10, 0, 15, 0, 15, 0}},
    {{2, 3, 4, 5, 6}, {0, 0, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 18, 20, 0, 20, 0}},
    {{1, 2, 3, 4, 6}, {0, 1, 2, 3, 4, 0, 6, 0, 0, 0, 0, 10, 0, 0, 0, 16, 0}},
    {{1, 2, 3, 4, 4}, {0, 1, 2, 3, 8, 0, 0, 8, 0, 0, 0, 10, 0, 0, 0, 14, 0}},
    {{6, 1, 6, 2, 2}, {0, 1, 4, 0, 0, 0, 12, 12, 16, 0, 0, 0, 0, 0, 0, 17, 0}},
    {{5, 5, 5, 6, 6}, {0, 0, 0, 0, 0, 15, 12, 12, 22, 15, 0, 0, 0, 0, 27, 27, 0}},
    {{1, 1, 1, 1, 1}, {0, 5, 0, 0, 0, 0, 0, 2, 0, 3, 4, 0, 0, 0, 0, 5, 105}},
    {{3, 4, 5, 6, 6}, {0, 0, 0, 3, 4, 5, 12, 12, 0, 0, 0, 0, 18, 0, 0, 24, 0}},
};

} // namespace

// The table shows the rules. A four or five of a kind is no full house or two pairs. The pair
// category takes the higher pair: 5,5,5,6,6 gives 12. A run of five also scores its four-run
// category, as 1-5 gives 10 and 15. Kvint is the dice sum plus BonusKvi: 30 + 100 = 130.
TEST(Scoring, EveryCategoryForTheseThrows) {
    TTestKvint k;
    for (const Kast& c : kKast) {
        // Terninger sets the dice and fills YM for every category at once.
        k.Terninger(c.tern);
        for (int nr = 1; nr <= 16; ++nr)
            EXPECT_EQ(k.Kvi.YM[nr], c.ym[nr])
                << k.MeldingS(static_cast<std::uint8_t>(nr)) << " for " << int(c.tern[0])
                << int(c.tern[1]) << int(c.tern[2]) << int(c.tern[3]) << int(c.tern[4]);
    }
}

TEST(Scoring, KvintFollowsBonusKvi) {
    TTestKvint k;
    k.SetBonusKvi(50);
    k.Terninger({6, 6, 6, 6, 6});
    // 80 is the sum 30 plus the BonusKvi of 50. Five dice that are not alike give 0.
    EXPECT_EQ(k.Kvi.YM[mKvint], 80);
    k.Terninger({6, 6, 6, 6, 5});
    EXPECT_EQ(k.Kvi.YM[mKvint], 0);
}

TEST(Scoring, BlankDiceCountNowhere) {
    TTestKvint k;
    // 7 is the blank die that ClearTerninger leaves, so it counts as no face and adds nothing to
    // chance.
    k.Terninger({7, 7, 7, 7, 7});
    for (int v = 1; v <= 6; ++v) EXPECT_EQ(k.Antal(v), 0);
    EXPECT_EQ(k.Kvi.YM[mChance], 0);
}

TEST(Scoring, ScoredCategoryGivesMinusOneForThatParticipantOnly) {
    TTestKvint k;
    // Only seat 2 has used these categories. Throwing for seat 2 gives -1 there, while seat 1 gets
    // 7 for full house 1,1,1,2,2.
    k.Kvi.YMBrugt[2][mFuldtHus] = true;
    k.Kvi.YMBrugt[2][mEnere] = true;
    k.Terninger({1, 1, 1, 2, 2}, 2);
    EXPECT_EQ(k.Kvi.YM[mFuldtHus], -1);
    EXPECT_EQ(k.Kvi.YM[mEnere], -1);
    EXPECT_EQ(k.Kvi.YM[mToere], 4);
    k.Terninger({1, 1, 1, 2, 2}, 1);
    EXPECT_EQ(k.Kvi.YM[mFuldtHus], 7);
}

TEST(Scoring, SetYMPointClearsTheChoice) {
    TTestKvint k;
    // Scoring a new throw resets the chosen category KviNr to 0.
    k.Kvi.KviNr = 9;
    k.Terninger({1, 2, 3, 4, 5});
    EXPECT_EQ(k.Kvi.KviNr, 0);
}

TEST(Scoring, HentMeldInfoReportsEveryCategoryInOrder) {
    TTestKvint k;
    k.Terninger({3, 3, 3, 5, 5});
    std::vector<std::pair<int, int>> seen;
    // HentMeldInfo makes one OnHentInfo call per category, 1 to 16 in order, passing that
    // category's YM.
    k.OnHentInfo = [&](QObject*, std::uint8_t nr, std::int32_t p) { seen.emplace_back(nr, p); };
    k.HentMeldInfo();
    ASSERT_EQ(seen.size(), 16u);
    for (int nr = 1; nr <= 16; ++nr) {
        EXPECT_EQ(seen[static_cast<std::size_t>(nr - 1)].first, nr);
        EXPECT_EQ(seen[static_cast<std::size_t>(nr - 1)].second, k.Kvi.YM[nr]);
    }
}

namespace {

// Melding keeps the arguments of one OnMelding call.
struct Melding {
    int nr, point, sum6, bonus, sum;
    bool bonusTid;
};

// Enters the upper categories in the given order with the given points.
std::vector<Melding> IndtastOevre(TTestKvint& k, const std::vector<int>& orden,
                                  const std::array<int, 7>& point) {
    std::vector<Melding> seen;
    k.OnMelding = [&](QObject*, std::uint8_t tur, std::uint8_t nr, std::int32_t p, std::int32_t s6,
                      std::int32_t b, std::int32_t sum, bool tid) {
        EXPECT_EQ(tur, 1);
        seen.push_back({nr, p, s6, b, sum, tid});
    };
    k.Kvi.Tur = 1;
    for (const int nr : orden) {
        // The points go straight into YM and the category is marked used before BeregnPoint, as a
        // made choice would leave them.
        k.Kvi.YM[nr] = point[static_cast<std::size_t>(nr)];
        k.Kvi.YMBrugt[1][nr] = true;
        k.BeregnPoint(static_cast<std::uint8_t>(nr));
    }
    return seen;
}

} // namespace

TEST(Scoring, UpperBonusAt63InAnyOrderNotAt62) {
    // 1·3 + 2·3 + … + 6·3 = 63. Setting point[1] to 2 drops the sum to 62.
    const std::array<int, 7> tre{0, 3, 6, 9, 12, 15, 18}; // three of each: 63
    std::vector<int> orden{1, 2, 3, 4, 5, 6};
    int orders = 0;
    // All 720 orders of the six upper categories are tried, each with 63 and with 62. The bonus is
    // decided on whichever upper category comes last, never earlier.
    do {
        for (const bool mangler : {false, true}) {
            TTestKvint k;
            std::array<int, 7> point = tre;
            if (mangler) point[1] = 2; // 62
            const auto seen = IndtastOevre(k, orden, point);
            ASSERT_EQ(seen.size(), 6u);
            for (std::size_t i = 0; i + 1 < seen.size(); ++i) EXPECT_FALSE(seen[i].bonusTid);
            const Melding& last = seen.back();
            EXPECT_TRUE(last.bonusTid);
            // The reported points exclude the bonus, while the sum includes it: 63 + 50 = 113.
            EXPECT_EQ(last.point, point[static_cast<std::size_t>(orden.back())])
                << "without the bonus";
            EXPECT_EQ(last.sum6, mangler ? 62 : 63);
            EXPECT_EQ(last.bonus, mangler ? 0 : 50);
            EXPECT_EQ(last.sum, mangler ? 62 : 113);
            EXPECT_EQ(k.Kvi.BonusAntal[1], mangler ? 0 : 1);
            EXPECT_TRUE(k.Kvi.BonusBeregnet[1]);
        }
        ++orders;
    } while (std::next_permutation(orden.begin(), orden.end()));
    EXPECT_EQ(orders, 720);
}

TEST(Scoring, BonusIsDecidedOnlyOnce) {
    TTestKvint k;
    const std::array<int, 7> point{0, 5, 10, 15, 20, 25, 30};
    // 5 + 10 + … + 30 = 105, plus the 50 bonus makes 155. Chance adds 20 for 175.
    IndtastOevre(k, {1, 2, 3, 4, 5, 6}, point);
    EXPECT_EQ(k.Kvi.SUM[1], 155);
    // A lower category afterwards neither re-decides nor reports the bonus.
    bool tid = true;
    k.OnMelding = [&](QObject*, std::uint8_t, std::uint8_t, std::int32_t, std::int32_t,
                      std::int32_t, std::int32_t, bool t) { tid = t; };
    k.Kvi.YM[mChance] = 20;
    k.Kvi.YMBrugt[1][mChance] = true;
    k.BeregnPoint(mChance);
    EXPECT_FALSE(tid);
    EXPECT_EQ(k.Kvi.BonusAntal[1], 1);
    EXPECT_EQ(k.Kvi.SUM[1], 175);
    EXPECT_EQ(k.Kvi.YMPoint[1][mChance], 20);
}

TEST(Scoring, NoMeldingEventDuringAutoPlay) {
    TTestKvint k;
    bool fired = false;
    k.OnMelding = [&](QObject*, std::uint8_t, std::uint8_t, std::int32_t, std::int32_t,
                      std::int32_t, std::int32_t, bool) { fired = true; };
    // During auto play OnMelding is not called, but the points are still recorded.
    k.AutoSpil = true;
    k.Kvi.Tur = 1;
    k.Kvi.YM[mKvint] = 130;
    k.Kvi.YMBrugt[1][mKvint] = true;
    k.BeregnPoint(mKvint);
    EXPECT_FALSE(fired);
    EXPECT_EQ(k.Kvi.YMPoint[1][mKvint], 130);
    EXPECT_EQ(k.Kvi.SUM[1], 130);
}

// Each seat gets one placement point per seat with a strictly lower total. The tied 200s beat only
// the 150 and get 1 each. Seat 4 is beyond the three players and gets 0.
TEST(Scoring, PlacementPointsShareEqualTotals) {
    TTestKvint k;
    k.SetAntalSpillere(3);
    k.Kvi.SpilNr = 2;
    k.Kvi.SamletPoint = {0, 100, 300, 50, 0};
    k.Kvi.SUM = {0, 200, 200, 150, 0};
    std::vector<std::tuple<int, int, double>> seen;
    // OnSpilSlut gives the running total SamletPoint + SUM and divides it by SpilNr. For seat 1
    // that is (100 + 200) / 2 = 150.
    k.OnSpilSlut = [&](QObject*, std::uint8_t p, std::int32_t ialt, double g) {
        seen.emplace_back(p, ialt, g);
    };
    k.EndOfSpil();
    EXPECT_EQ(k.Kvi.PladsPoint[1], 1);
    EXPECT_EQ(k.Kvi.PladsPoint[2], 1);
    EXPECT_EQ(k.Kvi.PladsPoint[3], 0);
    EXPECT_EQ(k.Kvi.PladsPoint[4], 0);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_tuple(1, 300, 150.0));
    EXPECT_EQ(seen[1], std::make_tuple(2, 500, 250.0));
    EXPECT_EQ(seen[2], std::make_tuple(3, 200, 100.0));
    EXPECT_EQ(k.AntalSpil(), 2);

    seen.clear();
    // GetPoint repeats the report without adding SUM again, so seat 2 still has 500.
    k.GetPoint();
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(std::get<1>(seen[1]), 500);
}

TEST(Scoring, WinnerOfFourGetsThree) {
    TTestKvint k;
    k.Kvi.SpilNr = 1;
    k.Kvi.SUM = {0, 180, 250, 120, 90};
    k.EndOfSpil();
    // 250 beats three seats, 180 beats two, 120 beats one and 90 beats none.
    EXPECT_EQ(k.Kvi.PladsPoint[2], 3);
    EXPECT_EQ(k.Kvi.PladsPoint[1], 2);
    EXPECT_EQ(k.Kvi.PladsPoint[3], 1);
    EXPECT_EQ(k.Kvi.PladsPoint[4], 0);
}
