// SPDX-License-Identifier: GPL-3.0-or-later
#include "LagvisBeregning.h"

#include "PerfektTerninger.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kSider = PerfektTerninger::Alle; // every sheet but the full one

// When each sheet's work began and ended, by one clock shared by the threads.
struct TLog {
    std::atomic<int> ur{0};
    std::vector<std::atomic<int>> start = std::vector<std::atomic<int>>(kSider);
    std::vector<std::atomic<int>> slut = std::vector<std::atomic<int>>(kSider);
    std::atomic<int> gange{0};

    std::function<TSideArbejder()> Arbejdere(std::uint16_t kaster = 0xFFFF) {
        return [this, kaster]() -> TSideArbejder {
            return [this, kaster](std::uint16_t brugt) -> std::int64_t {
                start[brugt] = ++ur;
                ++gange;
                if (brugt == kaster) throw std::runtime_error("sheet failed");
                slut[brugt] = ++ur;
                return 1;
            };
        };
    }
};

} // namespace

// Every sheet once, each after the sheets one entry further, on one thread or several; the
// progress goes forward only and ends at 1000.
TEST(Lagvis, EverySheetOnceAfterTheSheetsItNeeds) {
    for (const int traade : {1, 3}) {
        TLog log;
        std::vector<int> meldt;
        std::mutex laas;
        const auto fremdrift = [&](int promille) {
            const std::lock_guard l(laas);
            meldt.push_back(promille);
        };
        ASSERT_TRUE(BeregnLagvis(traade, kSider, log.Arbejdere(), fremdrift, nullptr));
        EXPECT_EQ(log.gange.load(), kSider) << traade;
        for (int m = 0; m < kSider; ++m)
            for (int c = 0; c < AntalMeld; ++c) {
                const int foer = m | (1 << c);
                if (foer == m || foer == kSider) continue;
                ASSERT_LT(log.slut[foer].load(), log.start[m].load())
                    << traade << " threads, sheet " << m;
            }
        ASSERT_FALSE(meldt.empty());
        EXPECT_TRUE(std::is_sorted(meldt.begin(), meldt.end())) << traade;
        EXPECT_EQ(meldt.back(), 1000) << traade;
    }
}

// A worker that throws, on the calling thread or another, or a stop request ends the work
// without reaching std::terminate; the other workers take no new sheet.
TEST(Lagvis, AWorkerThatThrowsOrAStopEndsTheWork) {
    for (const int traade : {1, 2}) {
        TLog log;
        EXPECT_FALSE(BeregnLagvis(traade, kSider, log.Arbejdere(0x7000), {}, nullptr)) << traade;
        EXPECT_LT(log.gange.load(), kSider) << traade;
        for (int m = 0; m < 0x7000; ++m) {
            if (std::popcount(unsigned(m)) < 3) {
                EXPECT_EQ(log.start[m].load(), 0) << m;
            }
        }

        TLog stoppet;
        std::atomic<bool> stop{false};
        const auto stopper = [&]() -> TSideArbejder {
            return [&](std::uint16_t) -> std::int64_t {
                if (++stoppet.gange == 100) stop = true;
                return 1;
            };
        };
        EXPECT_FALSE(BeregnLagvis(traade, kSider, stopper, {}, &stop)) << traade;
        EXPECT_LT(stoppet.gange.load(), 100 + traade + 1) << traade;
    }
    const auto fejler = []() -> TSideArbejder { throw std::bad_alloc(); };
    EXPECT_FALSE(BeregnLagvis(2, kSider, fejler, {}, nullptr));
}
