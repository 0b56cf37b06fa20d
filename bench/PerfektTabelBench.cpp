// SPDX-License-Identifier: GPL-3.0-or-later
// Computes the optimal-play table for Kvint 100 and 50, and the chance table derived from it,
// and prints the times, the value of the empty sheet (the expected total of a perfect player)
// and its chances of the bonus and of a Kvint.
#include "AfledtTabel.h"
#include "PerfektTabel.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

double Sekunder(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    const int traade = argc > 1 ? std::max(1, std::atoi(argv[1]))
                                : static_cast<int>(std::thread::hardware_concurrency());
    for (const int bonus : {100, 50}) {
        TPerfektTabel t(bonus);
        auto start = std::chrono::steady_clock::now();
        t.Beregn(traade);
        const double s = Sekunder(start);
        TAfledtTabel chancer(ChanceRegel(), bonus);
        start = std::chrono::steady_clock::now();
        chancer.Beregn(t, traade);
        const double sc = Sekunder(start);
        std::printf("kvint %d threads %d seconds %.2f start_value %.4f chance_seconds %.2f "
                    "bonus_chance %.4f kvint_chance %.4f\n",
                    bonus, traade, s, static_cast<double>(t.Vaerdi(0, 0)), sc,
                    static_cast<double>(chancer.Figurer(0, 0)[ChanceBonus]),
                    static_cast<double>(chancer.Figurer(0, 0)[ChanceKvint]));
    }
    return 0;
}
