// SPDX-License-Identifier: GPL-3.0-or-later
// Computes the optimal-play table for Kvint 100 and 50 and prints the time and the value of the
// empty sheet (the expected total of a perfect player).
#include "PerfektTabel.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    const int traade = argc > 1 ? std::max(1, std::atoi(argv[1]))
                                : static_cast<int>(std::thread::hardware_concurrency());
    for (const int bonus : {100, 50}) {
        TPerfektTabel t(bonus);
        const auto start = std::chrono::steady_clock::now();
        t.Beregn(traade);
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("kvint %d threads %d seconds %.2f start_value %.4f\n", bonus, traade, s,
                    static_cast<double>(t.Vaerdi(0, 0)));
    }
    return 0;
}
