#include "PerfektTabel.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The Kvint 100 table, worked out once for every test here.
const TPerfektTabel& Tabel100() {
    static const TPerfektTabel t = [] {
        TPerfektTabel ny(100);
        ny.Beregn(2);
        return ny;
    }();
    return t;
}

constexpr std::uint16_t Brugt(std::initializer_list<int> aabne) {
    std::uint16_t m = 0xFFFF;
    for (const int c : aabne) m = static_cast<std::uint16_t>(m & ~(1u << (c - 1)));
    return m;
}

} // namespace

// Optimal play's expected totals of a whole game, for both Kvint values.
TEST(PerfektTabel, TheEmptySheetsValue) {
    EXPECT_NEAR(Tabel100().Vaerdi(0, 0), 301.67, 0.005);
    TPerfektTabel t50(50);
    ASSERT_TRUE(t50.Beregn(2));
    EXPECT_NEAR(t50.Vaerdi(0, 0), 279.72, 0.005);
}

// With one category left the best play can be worked out by hand.
TEST(PerfektTabel, LastCategoryWorkedOutByHand) {
    const TPerfektTabel& t = Tabel100();
    EXPECT_FLOAT_EQ(t.Vaerdi(0xFFFF, 0), 0.0f) << "a full sheet has nothing to come";
    // Chance: each die is kept from 5 up after the first throw and from 5 after the second:
    // 3.5 -> 4.25 -> 4.6667 a die.
    EXPECT_NEAR(t.Vaerdi(Brugt({15}), 0), 5 * (11.0 / 6 + 4 * 4.25 / 6), 1e-3);
    // Sixes with 60 already: any six gives the bonus, so a six is worth 56 and more.
    const double ingenSeks = std::pow(5.0 / 6, 15); // no six among 15 dice thrown one by one
    EXPECT_GT(t.Vaerdi(Brugt({6}), 60), 50 * (1 - ingenSeks));
    // The same sum far from 63 plays for the points alone: 5 dice kept at six, 3 throws.
    const double enSeks = 1 - std::pow(5.0 / 6, 3);
    EXPECT_NEAR(t.Vaerdi(Brugt({6}), 0), 5 * 6 * enSeks, 1e-3);
}

TEST(PerfektTabel, AStopRequestEndsWithoutATable) {
    TPerfektTabel t(100);
    std::atomic<bool> stop{true};
    EXPECT_FALSE(t.Beregn(1, {}, &stop));
    EXPECT_FALSE(t.Beregnet());
    EXPECT_FALSE(t.SaetData(std::vector<float>(10, 1.0f))) << "a table of the wrong size";
    EXPECT_TRUE(t.SaetData(std::vector<float>(TPerfektTabel::AntalTilstande, 2.0f)));
    EXPECT_FLOAT_EQ(t.Vaerdi(5, 7), 2.0f);
}
