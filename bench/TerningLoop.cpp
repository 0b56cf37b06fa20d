// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for auto-play's speed: a loop that only throws random dice, reads all 16 category
// points from a table after each throw and holds the commonest face (4 players, 16 rounds,
// 3 throws, no strategy), timed in the same run as the game's own auto-play on one core.
// Usage: kvint-terningloop [GAMES] (default 200000, for each of the two).
#include "Katalog.h"
#include "KvintSpil.h"
#include "PointVurder.h"
#include "Random.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using TPoint = std::array<std::int16_t, AntalMeld + 1>;

// Every category's points for every ordered five dice, by a key of base 6.
std::vector<TPoint> PointTabel() {
    std::vector<TPoint> t(7776);
    for (int k = 0; k < 7776; ++k) {
        std::array<std::uint8_t, AntalTern + 1> tern{};
        for (int i = 1, r = k; i <= AntalTern; ++i, r /= 6)
            tern[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(r % 6 + 1);
        TPointVurder::TProfil profil;
        TPointVurder::TAntal antal{};
        TPointVurder::Tael(tern, profil, antal);
        for (int c = 1; c <= AntalMeld; ++c)
            t[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)] =
                static_cast<std::int16_t>(TPointVurder::Point(c, profil, antal, 100));
    }
    return t;
}

// One game of four players; returns a checksum so that nothing is optimised away.
long Spil(const std::vector<TPoint>& point) {
    long sum = 0;
    for (int runde = 0; runde < AntalMeld; ++runde)
        for (int spiller = 0; spiller < 4; ++spiller) {
            std::array<int, AntalTern> tern{};
            std::array<bool, AntalTern> holdt{};
            for (int kast = 0; kast < 3; ++kast) {
                std::array<int, 7> antal{};
                int noegle = 0;
                for (int i = AntalTern - 1; i >= 0; --i) {
                    if (!holdt[static_cast<std::size_t>(i)])
                        tern[static_cast<std::size_t>(i)] = Random(6) + 1;
                    ++antal[static_cast<std::size_t>(tern[static_cast<std::size_t>(i)])];
                    noegle = noegle * 6 + tern[static_cast<std::size_t>(i)] - 1;
                }
                for (const std::int16_t p : point[static_cast<std::size_t>(noegle)]) sum += p;
                int flest = 1;
                for (int f = 2; f <= 6; ++f)
                    if (antal[static_cast<std::size_t>(f)] > antal[static_cast<std::size_t>(flest)])
                        flest = f;
                for (int i = 0; i < AntalTern; ++i)
                    holdt[static_cast<std::size_t>(i)] = tern[static_cast<std::size_t>(i)] == flest;
            }
        }
    return sum;
}

double Sekunder(std::chrono::steady_clock::time_point fra) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - fra).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const long spil = argc > 1 ? std::max(1L, std::atol(argv[1])) : 200000L;
    RandSeed(1);
    const std::vector<TPoint> point = PointTabel();

    TKvintSpil kvi;
    kvi.SetBonusKvi(100);
    kvi.SetAntalSpillere(4);
    const std::array<int, 4> spillere = {-1, 1, 0, 3};
    for (std::size_t i = 0; i < spillere.size(); ++i) {
        const auto nr = static_cast<std::uint8_t>(i + 1);
        kvi.SetSpilleType(nr, spillere[i] >= 0);
        kvi.SetSpilleStil(nr, GetEgenskaber(spillere[i]));
    }

    // Turn about in short rounds, so a busy spell of the machine falls on both alike.
    constexpr int runder = 7;
    const long delSpil = std::max(1L, spil / runder);
    std::vector<double> loopFart, autoFart, forhold;
    long kontrol = 0;
    for (int r = 0; r < runder; ++r) {
        auto start = std::chrono::steady_clock::now();
        for (long n = 0; n < delSpil; ++n) kontrol += Spil(point);
        const double l = static_cast<double>(delSpil) / Sekunder(start);
        start = std::chrono::steady_clock::now();
        kvi.SpilAutoSpil(static_cast<std::int32_t>(delSpil),
                         static_cast<std::int32_t>(std::max(1L, delSpil / 100)), 1);
        const double a = static_cast<double>(delSpil) / Sekunder(start);
        loopFart.push_back(l);
        autoFart.push_back(a);
        forhold.push_back(a / l);
    }
    std::printf("dice_loop games_per_second %.0f (checksum %ld)\n", Median(loopFart), kontrol);
    std::printf("autoplay players -1,1,0,3 jobs 1 games_per_second %.0f\n", Median(autoFart));
    std::printf("autoplay_to_loop %.2f (median of %d rounds of %ld games each)\n", Median(forhold),
                runder, delSpil);
    return 0;
}
