// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KvintRegler.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

// What the optimal-play table and the tables derived from it share: the keeps of dice and the
// upper sums a sheet can have.
namespace PerfektTerninger {

constexpr int AntalOevre = 64; // upper sums 0..63, as the tables keep them
constexpr int AntalKast = 462; // every multiset of 0..5 dice
constexpr int AntalUdfald = 252;
constexpr int Alle = (1 << AntalMeld) - 1;

// The multisets of dice a player can keep, smallest first, and how they join.
struct TTerningTabeller {
    std::array<std::array<std::uint8_t, 7>, AntalKast> antal{};
    std::array<std::uint8_t, AntalKast> stoerrelse{};
    // The keep with one die of face f added (size below 5).
    std::array<std::array<std::int16_t, 7>, AntalKast> med{};
    // The keeps one die smaller, each once.
    std::array<std::array<std::int16_t, 6>, AntalKast> mindre{};
    std::array<std::uint8_t, AntalKast> antalMindre{};
    std::array<std::int16_t, AntalUdfald> udfald{}; // the keeps of all five dice
    std::array<double, AntalUdfald> sandsynlighed{};
    int foersteFem = 0;
    std::array<std::int16_t, 46656> nr{}; // keep by the key of its counts

    TTerningTabeller() {
        std::vector<std::array<std::uint8_t, 7>> alle;
        for (int n = 0; n <= AntalTern; ++n) Fordel(1, n, {}, alle);
        // By size, and within a size by the number of faces: the loops over the faces of
        // one keep after another then take the same turns, which the processor foresees.
        std::stable_sort(alle.begin(), alle.end(), [](const auto& a, const auto& b) {
            return std::pair(Stoerrelse(a), Flader(a)) < std::pair(Stoerrelse(b), Flader(b));
        });
        for (std::size_t i = 0; i < alle.size(); ++i) {
            antal[i] = alle[i];
            int s = 0;
            for (int f = 1; f <= 6; ++f) s += alle[i][static_cast<std::size_t>(f)];
            stoerrelse[i] = static_cast<std::uint8_t>(s);
            nr[static_cast<std::size_t>(Noegle(alle[i]))] = static_cast<std::int16_t>(i);
        }
        int u = 0;
        for (int i = 0; i < AntalKast; ++i) {
            for (int f = 1; f <= 6; ++f) {
                auto a = antal[static_cast<std::size_t>(i)];
                med[i][f] = -1;
                if (stoerrelse[i] < AntalTern) {
                    ++a[f];
                    med[i][f] = nr[static_cast<std::size_t>(Noegle(a))];
                    --a[f];
                }
                if (a[f] > 0) {
                    --a[f];
                    mindre[i][antalMindre[i]++] = nr[static_cast<std::size_t>(Noegle(a))];
                }
            }
            if (stoerrelse[i] == AntalTern) {
                if (u == 0) foersteFem = i;
                udfald[static_cast<std::size_t>(u)] = static_cast<std::int16_t>(i);
                // 5! / (c1! ... c6!) orders of the five dice out of 6^5.
                double orden = 120.0;
                for (int f = 1; f <= 6; ++f)
                    for (int k = 2; k <= antal[i][f]; ++k) orden /= k;
                sandsynlighed[static_cast<std::size_t>(u)] = orden / 7776.0;
                ++u;
            }
        }
    }

    static int Stoerrelse(const std::array<std::uint8_t, 7>& a) {
        return a[1] + a[2] + a[3] + a[4] + a[5] + a[6];
    }
    static int Flader(const std::array<std::uint8_t, 7>& a) {
        return static_cast<int>(std::count_if(a.begin() + 1, a.end(), [](int n) { return n > 0; }));
    }

    static int Noegle(const std::array<std::uint8_t, 7>& a) {
        int k = 0;
        for (int f = 6; f >= 1; --f) k = k * 6 + a[static_cast<std::size_t>(f)];
        return k;
    }

    static void Fordel(int f, int rest, std::array<std::uint8_t, 7> a,
                       std::vector<std::array<std::uint8_t, 7>>& ud) {
        if (f == 6) {
            a[6] = static_cast<std::uint8_t>(rest);
            ud.push_back(a);
            return;
        }
        for (int n = rest; n >= 0; --n) {
            a[static_cast<std::size_t>(f)] = static_cast<std::uint8_t>(n);
            Fordel(f + 1, rest - n, a, ud);
        }
    }
};

inline const TTerningTabeller& Terninger() {
    static const TTerningTabeller t;
    return t;
}

// The upper sums (capped) that the used upper categories can have given, as bits 0..63.
inline std::array<std::uint64_t, 64> OevreMulige() {
    std::array<std::uint64_t, 64> r{};
    for (int m = 0; m < 64; ++m) {
        std::uint64_t mulige = 1;
        for (int f = 1; f <= 6; ++f) {
            if (!(m & (1 << (f - 1)))) continue;
            std::uint64_t ny = 0;
            for (int u = 0; u < 64; ++u)
                if (mulige >> u & 1u)
                    for (int n = 0; n <= AntalTern; ++n) ny |= 1ull << std::min(63, u + n * f);
            mulige = ny;
        }
        r[static_cast<std::size_t>(m)] = mulige;
    }
    return r;
}

// The most the open upper categories can still add.
inline int OevreRest(std::uint16_t brugt) {
    int rest = 0;
    for (int f = 1; f <= 6; ++f)
        if (!(brugt & (1 << (f - 1)))) rest += AntalTern * f;
    return rest;
}

// Gives the sums that share a future the value worked out for one of them: every sum when no
// upper category is left, else every possible sum that cannot reach 63.
inline void FyldHaabloese(std::uint16_t brugt, std::uint64_t mulige, float* raekke) {
    if ((brugt & 0x3F) == 0x3F) {
        std::fill(raekke, raekke + AntalOevre, raekke[63]);
        return;
    }
    const int rest = OevreRest(brugt);
    float v = 0;
    bool fundet = false;
    for (int o = 0; o + rest < 63; ++o) {
        if (!(mulige >> o & 1u)) continue;
        if (!fundet) v = raekke[o], fundet = true;
        raekke[o] = v;
    }
}

// The upper sums of a sheet to work out, into `ud`; returns how many. Sums that cannot reach 63
// even with each open upper category full have no bonus to play for and share a future: one of
// them stands for all. With no upper category left the sum no longer matters at all.
inline int Beregnes(std::uint16_t brugt, const std::array<std::uint64_t, 64>& mulige,
                    std::array<int, AntalOevre>& ud) {
    int antal = 0;
    if ((brugt & 0x3F) == 0x3F) {
        ud[static_cast<std::size_t>(antal++)] = 63;
        return antal;
    }
    const std::uint64_t m = mulige[static_cast<std::size_t>(brugt & 0x3F)];
    const int rest = OevreRest(brugt);
    bool haabloes = false;
    for (int o = 0; o < AntalOevre; ++o) {
        if (!(m >> o & 1u)) continue;
        if (o + rest >= 63)
            ud[static_cast<std::size_t>(antal++)] = o;
        else if (!haabloes)
            ud[static_cast<std::size_t>(antal++)] = o, haabloes = true;
    }
    return antal;
}

// The keep of the dice `tern` that hold `h` keeps (bit i keeps die i + 1).
inline int HoldKast(const std::array<std::uint8_t, AntalTern>& tern, int h) {
    std::array<std::uint8_t, 7> beholdt{};
    for (int i = 0; i < AntalTern; ++i)
        if (h >> i & 1) ++beholdt[tern[static_cast<std::size_t>(i)]];
    return Terninger().nr[static_cast<std::size_t>(TTerningTabeller::Noegle(beholdt))];
}

} // namespace PerfektTerninger
