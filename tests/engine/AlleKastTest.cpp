// SPDX-License-Identifier: GPL-3.0-or-later
#include "Testbar.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using Antal = std::array<int, 7>; // 1..6

// The highest value shown at least `n` times other than `undtagen`; 0 if none.
int Hoejeste(const Antal& a, int n, int undtagen = 0) {
    // Scans from 6 downward, so the first face found is the highest; with two 5s and two 3s and n
    // = 2 it gives 5, and with undtagen = 5 it gives 3.
    for (int v = 6; v >= 1; --v)
        if (v != undtagen && a[static_cast<std::size_t>(v)] >= n) return v;
    return 0;
}

// True only when every listed face shows at least once; extra or repeated dice do not matter, so
// the throw 1,2,3,4,4 passes {1, 2, 3, 4}.
bool Alle(const Antal& a, std::initializer_list<int> vaerdier) {
    for (const int v : vaerdier)
        if (a[static_cast<std::size_t>(v)] == 0) return false;
    return true;
}

// The scoring rules as written in the rules table, one per category 1..16, kept apart from the
// engine's own code.
int Regel(int nr, const Antal& a, int sum, int bonusKvi) {
    // Categories 1..6 score the face times its count; three 4s in category 4 give 12.
    if (nr <= 6) return a[static_cast<std::size_t>(nr)] * nr;
    switch (nr) {
    case 7:
        return 2 * Hoejeste(a, 2);
    case 8: {
        // v is the highest pair and w the highest other pair; 6,6,3,3,1 gives 12 + 6 = 18, while
        // four 6s give w = 0 and so 0.
        const int v = Hoejeste(a, 2), w = Hoejeste(a, 2, v);
        return v && w && w < v ? 2 * v + 2 * w : 0;
    }
    case 9:
        return 3 * Hoejeste(a, 3);
    case 10:
        return 4 * Hoejeste(a, 4);
    case 11:
        return Alle(a, {1, 2, 3, 4}) ? 10 : 0;
    case 12:
        return Alle(a, {3, 4, 5, 6}) ? 18 : 0;
    case 13:
        // The 2..6 run is tested first, so 2,3,4,5,6 scores 20 rather than 15, while 1,2,3,4,5
        // scores 15.
        return Alle(a, {2, 3, 4, 5, 6}) ? 20 : Alle(a, {1, 2, 3, 4, 5}) ? 15 : 0;
    case 14: {
        // Full house: v is a face shown three or more times and w another face shown at least
        // twice; 6,6,6,2,2 gives 18 + 4 = 22, and five of a kind has no w and scores 0.
        const int v = Hoejeste(a, 3), w = Hoejeste(a, 2, v);
        return v && w ? 3 * v + 2 * w : 0;
    }
    case 15:
        return sum;
    case 16: {
        const int v = Hoejeste(a, 5);
        // Five of a kind scores the bonus plus five times the face; a bonus of 100 with five 3s
        // gives 115.
        return v ? bonusKvi + 5 * v : 0;
    }
    default:
        // A number outside 1..16 gives -2.
        return -2;
    }
}

} // namespace

// Every ordered throw of five dice, scored in every category, as the rules table says.
TEST(AlleKast, EveryThrowInEveryCategory) {
    // The whole sweep runs once per bonus value, so category 16 is checked with both 100 and 50.
    for (const int bonusKvi : {100, 50}) {
        TTestKvint k;
        k.SetBonusKvi(bonusKvi);
        int forkerte = 0;
        std::ostringstream foerste;
        // 7776 is 6 to the fifth power, one pass for each ordered throw of five dice.
        for (int n = 0; n < 7776; ++n) {
            std::array<std::uint8_t, 5> t{};
            Antal a{};
            int sum = 0;
            // n is read as five base-6 digits, least significant first, each plus one; n = 7 gives
            // digits 1,1,0,0,0 and so the dice 2,2,1,1,1.
            for (int i = 0, r = n; i < 5; ++i, r /= 6) {
                t[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(1 + r % 6);
                ++a[static_cast<std::size_t>(1 + r % 6)];
                sum += 1 + r % 6;
            }
            // The dice are handed to the engine, and its points per category are then read back
            // from YM.
            k.Terninger(t);
            for (int nr = 1; nr <= 16; ++nr) {
                const int forventet = Regel(nr, a, sum, bonusKvi);
                const int faaet = k.Kvi.YM[static_cast<std::size_t>(nr)];
                if (faaet == forventet) continue;
                // Every mismatch is counted, but only the first is described, to keep the failure
                // message short.
                if (forkerte++ == 0)
                    foerste << int(t[0]) << int(t[1]) << int(t[2]) << int(t[3]) << int(t[4])
                            << " category " << nr << ": " << faaet << ", rules " << forventet;
            }
        }
        EXPECT_EQ(forkerte, 0) << "first: " << foerste.str() << " (Kvint bonus " << bonusKvi << ")";
    }
}

// A throw's points are looked up: the same profile, counts and points as counting the dice, a
// scored category -1 whatever the dice, and a blank die counted nowhere.
TEST(AlleKast, TheLookedUpThrowIsTheCountedThrow) {
    TTestKvint k;
    k.SetBonusKvi(50);
    for (int c = 1; c <= AntalMeld; c += 3) k.Kvi.YMBrugt[2][static_cast<std::size_t>(c)] = true;
    const auto tjek = [&k](const std::array<std::uint8_t, 5>& t) {
        k.Terninger(t, 2);
        std::array<std::uint8_t, AntalTern + 1> tern{};
        std::copy(t.begin(), t.end(), tern.begin() + 1);
        TPointVurder::TProfil p;
        TPointVurder::TAntal a{};
        TPointVurder::Tael(tern, p, a);
        const TPointVurder::TProfil& q = k.Profil();
        int fejl = 0;
        fejl += q.vist != p.vist || q.sum != p.sum || q.par1 != p.par1 || q.par2 != p.par2 ||
                q.tre != p.tre || q.fire != p.fire || q.fem != p.fem;
        for (int v = 1; v <= 6; ++v) fejl += k.Antal(v) != a[static_cast<std::size_t>(v)];
        for (int c = 1; c <= AntalMeld; ++c) {
            const int forventet = k.Kvi.YMBrugt[2][static_cast<std::size_t>(c)]
                                      ? -1
                                      : TPointVurder::Point(c, p, a, 50);
            fejl += k.Kvi.YM[static_cast<std::size_t>(c)] != forventet;
        }
        return fejl;
    };
    int forkerte = 0;
    for (int n = 0; n < 7776; ++n) {
        std::array<std::uint8_t, 5> t{};
        for (int i = 0, r = n; i < 5; ++i, r /= 6)
            t[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(1 + r % 6);
        forkerte += tjek(t) != 0;
    }
    EXPECT_EQ(forkerte, 0);
    EXPECT_EQ(tjek({6, 6, 6, 6, BlankTern}), 0);
    EXPECT_EQ(k.Kvi.YM[mSeksere], 24) << "four sixes and a blank die";
    EXPECT_EQ(k.Kvi.YM[mChance], 24);
}
