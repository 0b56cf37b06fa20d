// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

#include <chrono>

void RandSeed(std::uint64_t seed) {
    Generator().Seed(seed);
}

void Randomize() {
    // Any tick count serves as a seed; the cast keeps its bits as an unsigned value.
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    RandSeed(static_cast<std::uint64_t>(now));
}

void RandomizeOnce() {
    if (!Generator().Seeded()) Randomize();
}
