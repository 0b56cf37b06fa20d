// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The process-wide pseudo-random generator (PCG32). Seeded from the clock at start; tests seed it.
class TRandom {
public:
    // A fixed start; Seeded() stays false until someone seeds it.
    explicit TRandom(std::uint64_t seed = 0x853c49e6748fea9bULL) {
        Seed(seed);
        seeded_ = false;
    }

    void Seed(std::uint64_t seed) {
        seeded_ = true;
        state_ = 0;
        Next();
        state_ += seed;
        Next();
    }

    std::uint32_t Next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + kIncrement;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

    // Uniform in 0..n-1 (Lemire's multiply-and-reject, no modulo bias); 0 when n is 0.
    std::uint32_t Below(std::uint32_t n) {
        if (n == 0) return 0;
        std::uint64_t m = static_cast<std::uint64_t>(Next()) * n;
        auto low = static_cast<std::uint32_t>(m);
        if (low < n) {
            const std::uint32_t threshold = (0u - n) % n;
            while (low < threshold) {
                m = static_cast<std::uint64_t>(Next()) * n;
                low = static_cast<std::uint32_t>(m);
            }
        }
        return static_cast<std::uint32_t>(m >> 32);
    }

    bool Seeded() const { return seeded_; }

private:
    static constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
    std::uint64_t state_ = 0;
    bool seeded_ = false;
};

// The one generator of the program.
inline TRandom& Generator() {
    static TRandom generator;
    return generator;
}
// Uniform integer in 0..n-1 from `g`; 0 when n is not positive.
inline int Random(TRandom& g, int n) {
    return n <= 0 ? 0 : static_cast<int>(g.Below(static_cast<std::uint32_t>(n)));
}
// The same from the program's generator.
inline int Random(int n) {
    return Random(Generator(), n);
}
void RandSeed(std::uint64_t seed);
// Seeds from the clock.
void Randomize();
// Seeds from the clock unless the generator was seeded before: the game seeds it once, when its
// first component is made, and a test's seed stays in force.
void RandomizeOnce();
