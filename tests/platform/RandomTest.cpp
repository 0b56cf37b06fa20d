// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

#include <array>
#include <gtest/gtest.h>

// Equal seeds must give equal sequences, and a different seed must differ at least once in 100
// draws.
TEST(Random, SameSeedSameSequence) {
    TRandom a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const auto x = a.Next();
        EXPECT_EQ(x, b.Next());
        differs = differs || x != c.Next();
    }
    EXPECT_TRUE(differs);
}

// The 60000 draws over 6 values should give about 10000 each, within ±600. Below(0) and Below(1)
// both return 0.
TEST(Random, BelowStaysInRangeAndCoversIt) {
    TRandom g(7);
    std::array<int, 6> seen{};
    for (int i = 0; i < 60000; ++i) {
        const auto v = g.Below(6);
        ASSERT_LT(v, 6u);
        ++seen[v];
    }
    for (const int n : seen) EXPECT_NEAR(n, 10000, 600);
    EXPECT_EQ(g.Below(0), 0u);
    EXPECT_EQ(g.Below(1), 0u);
}

// RandSeed reseeds the process-wide generator behind Random, so the same two draws come again.
TEST(Random, ProcessGeneratorFollowsItsSeed) {
    RandSeed(5);
    const int a = Random(1000);
    const int b = Random(1000);
    RandSeed(5);
    EXPECT_EQ(Random(1000), a);
    EXPECT_EQ(Random(1000), b);
}

// RandomizeOnce must not reseed from the clock once a seed has been set.
TEST(Random, ClockSeedDoesNotOverrideAnEarlierSeed) {
    RandSeed(8);
    const int a = Random(1000000);
    RandSeed(8);
    RandomizeOnce();
    EXPECT_EQ(Random(1000000), a);
}

TEST(Random, ANewGeneratorIsNotSeeded) {
    EXPECT_FALSE(TRandom().Seeded());
    TRandom g;
    g.Seed(1);
    EXPECT_TRUE(g.Seeded());
}
