// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

inline constexpr int MaxSA = 4;
inline constexpr int Bonus6 = 50;

inline constexpr int AntalTern = 5;
inline constexpr int AntalMeld = 16;
inline constexpr int AntalRunder = 16;
inline constexpr std::uint8_t BlankTern = 7;

// Above any total a sheet can reach.
inline constexpr int MaxSkemaTotal = 1000;

// Category numbers.
enum TMelding : std::uint8_t {
    mEnere = 1,
    mToere,
    mTreere,
    mFirere,
    mFemmere,
    mSeksere,
    mPar1,
    mPar2,
    mEns3,
    mEns4,
    mLille,
    mStor,
    mRoyal,
    mFuldtHus,
    mChance,
    mKvint
};

// Names in code page 1252, as they are stored and compared.
inline constexpr std::array<std::string_view, AntalMeld + 1> MeldingNavne = {
    "",      "Enere", "Toere", "Treere", "Firere", "Femmere",   "Seksere", "1 Par", "2 Par",
    "3 Ens", "4 Ens", "Lille", "Stor",   "Royal",  "Fuldt Hus", "Chance",  "Kvint"};

// A set of faces as bits 1..6.
constexpr std::uint8_t Flader(std::initializer_list<int> faces) {
    std::uint8_t bits = 0;
    for (const int v : faces) bits = static_cast<std::uint8_t>(bits | (1u << v));
    return bits;
}

// The points of five dice, shared by the game and the solver.
namespace Regler {

// What the counts show, found once per count. Five dice hold at most two faces with two or
// more and at most one face with three or more, so these say everything the rules ask.
struct TProfil {
    std::uint8_t vist = 0; // bit v: face v shows
    std::uint8_t sum = 0;
    std::uint8_t par1 = 0; // highest face with two or more
    std::uint8_t par2 = 0; // the other face with two or more
    std::uint8_t tre = 0;  // the face with three or more
    std::uint8_t fire = 0; // the face with four or more
    std::uint8_t fem = 0;  // the face on all five
};
using TAntal = std::array<std::uint8_t, 7>;            // 1..6
using TTern = std::array<std::uint8_t, AntalTern + 1>; // 1-based

// Everything scoring reads from five thrown dice.
struct TKastInfo {
    TProfil profil;
    TAntal antal{};
    std::array<std::uint8_t, AntalMeld + 1> point{}; // Kvint without its bonus
};
// Every set of five dice 1..6 and, for each ordered throw (its dice in base 6, first die lowest),
// which set it is.
struct TKastTabel {
    std::array<std::uint8_t, 6 * 6 * 6 * 6 * 6> indeks{};
    std::array<TKastInfo, 252> info{};
};
const TKastTabel& KastTabel();

// Worked out once for every throw of five dice 1..6; null when a die is blank. Inline: every
// throw of a game asks.
inline const TKastInfo* KastInfo(const TTern& tern) {
    static const TKastTabel& tabel = KastTabel();
    unsigned n = 0;
    bool hel = true;
    for (int i = AntalTern; i >= 1; --i) {
        const unsigned v = tern[static_cast<std::size_t>(i)] - 1u;
        hel = hel && v < 6;
        n = n * 6 + v;
    }
    if (!hel) return nullptr;
    return &tabel.info[tabel.indeks[n]];
}

// Counts five dice (a blank die counts nowhere). The one place the dice are read.
void Tael(const TTern& tern, TProfil& p, TAntal& antal);

inline constexpr std::uint8_t kLille = Flader({1, 2, 3, 4});
inline constexpr std::uint8_t kStor = Flader({3, 4, 5, 6});
inline constexpr std::uint8_t kRoyalHoej = Flader({2, 3, 4, 5, 6});
inline constexpr std::uint8_t kRoyalLav = Flader({1, 2, 3, 4, 5});

// The points of category nr for counted dice, whether scored or not: the rules of scoring.
inline std::int32_t Point(int nr, const TProfil& p, const TAntal& antal, std::int32_t bonusKvi) {
    const auto alle = [&p](std::uint8_t faces) { return (p.vist & faces) == faces; };
    switch (nr) {
    case mPar1:
        return 2 * p.par1;
    case mPar2:
        return p.par2 == 0 ? 0 : 2 * p.par1 + 2 * p.par2;
    case mEns3:
        return 3 * p.tre;
    case mEns4:
        return 4 * p.fire;
    case mLille:
        return alle(kLille) ? 10 : 0;
    case mStor:
        return alle(kStor) ? 18 : 0;
    case mRoyal:
        return alle(kRoyalHoej) ? 20 : alle(kRoyalLav) ? 15 : 0;
    case mFuldtHus: {
        const int v = p.tre;
        const int w = p.par1 == v ? p.par2 : p.par1;
        return v == 0 || w == 0 ? 0 : 3 * v + 2 * w;
    }
    case mChance:
        return p.sum;
    case mKvint:
        return p.fem == 0 ? 0 : bonusKvi + 5 * p.fem;
    default:
        return nr >= 1 && nr <= 6 ? antal[static_cast<std::size_t>(nr)] * nr : 0;
    }
}

} // namespace Regler
