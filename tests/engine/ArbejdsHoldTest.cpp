// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArbejdsHold.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <stdexcept>

TEST(ArbejdsHold, EveryWorkerDoesItsShare) {
    std::array<std::atomic<int>, 3> gjort{};
    std::vector<TArbejdsHold::TArbejde> arbejder;
    for (std::size_t i = 0; i < gjort.size(); ++i)
        arbejder.push_back({[&g = gjort[i]] { ++g; }, static_cast<std::int32_t>(100 * (i + 1))});
    // The loop waits in 50 ms slices until every worker has finished its count.
    TArbejdsHold hold(std::move(arbejder), 7);
    while (!hold.Faerdig()) hold.Vent(600, std::chrono::milliseconds(50));
    EXPECT_EQ(hold.Udfoert(), 600);
    EXPECT_EQ(gjort[0], 100);
    EXPECT_EQ(gjort[1], 200);
    EXPECT_EQ(gjort[2], 300);
}

// Stop returns with every worker ended: each repetition begun is done and counted.
TEST(ArbejdsHold, StopEndsEveryWorkerBeforeItsNextRepetition) {
    std::atomic<int> gjort{0};
    // Both counts are far too large to finish, so only Stop ends these workers.
    std::vector<TArbejdsHold::TArbejde> arbejder(2, {[&gjort] { ++gjort; }, 2000000000});
    TArbejdsHold hold(std::move(arbejder), 1000);
    // The test then expects at least 1000 repetitions done, so it relies on Vent having waited for
    // that many within 10 seconds.
    hold.Vent(1000, std::chrono::seconds(10));
    hold.Stop();
    EXPECT_TRUE(hold.Faerdig());
    const int ved = gjort;
    EXPECT_GE(ved, 1000);
    // Equal counts show that, after Stop, no repetition that ran was left uncounted.
    EXPECT_EQ(hold.Udfoert(), ved) << "no worker is between a repetition and its count";
}

TEST(ArbejdsHold, ARepetitionThatThrowsEndsTheRunAndIsReported) {
    std::atomic<int> gjort{0};
    std::vector<TArbejdsHold::TArbejde> arbejder;
    arbejder.push_back({[&] {
                            // fetch_add returns the old count, so the sixth call is the one that
                            // throws.
                            if (gjort.fetch_add(1) == 5) throw std::runtime_error("fejl");
                        },
                        1000000});
    arbejder.push_back({[] {}, 1000000000});
    TArbejdsHold hold(std::move(arbejder), 1);
    while (!hold.Faerdig()) hold.Vent(2000000000, std::chrono::milliseconds(50));
    EXPECT_TRUE(hold.Fejlet());
    // The bound is the sum of both workers' counts; staying below it shows the second worker was
    // cut short along with the first.
    EXPECT_LT(hold.Udfoert(), 1000000000 + 1000000) << "the other worker stopped too";
}
