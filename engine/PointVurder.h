// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FilMetoder.h"

#include <array>
#include <cstdint>

// A set of faces as bits 1..6.
constexpr std::uint8_t Flader(std::initializer_list<int> faces) {
    std::uint8_t bits = 0;
    for (const int v : faces) bits = static_cast<std::uint8_t>(bits | (1u << v));
    return bits;
}

// Face counts and the points of every category for the participant whose turn it is.
class TPointVurder : public TFilMetoder {
public:
    // Fires OnHentInfo with YM for every category; changes nothing.
    void HentMeldInfo();

    std::uint8_t Antal(int v) const { return antal_[static_cast<std::size_t>(v)]; }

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
    using TAntal = std::array<std::uint8_t, 7>; // 1..6

    // Everything scoring reads from five thrown dice.
    struct TKastInfo {
        TProfil profil;
        TAntal antal{};
        std::array<std::uint8_t, AntalMeld + 1> point{}; // Kvint without its bonus
    };
    // Worked out once for every throw of five dice 1..6; null when a die is blank.
    static const TKastInfo* KastInfo(const std::array<std::uint8_t, AntalTern + 1>& tern);

    // Counts five dice (1-based, a blank die counts nowhere). The one place the dice are read.
    static void Tael(const std::array<std::uint8_t, AntalTern + 1>& tern, TProfil& p,
                     TAntal& antal);
    // The points of category nr for counted dice, whether scored or not: the rules of scoring.
    static std::int32_t Point(int nr, const TProfil& p, const TAntal& antal,
                              std::int32_t bonusKvi) {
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

protected:
    void BeregnAntal();
    void SetYMPoint();

    std::array<std::uint8_t, 7> antal_{};

    TProfil profil_;

private:
    static constexpr std::uint8_t kLille = Flader({1, 2, 3, 4});
    static constexpr std::uint8_t kStor = Flader({3, 4, 5, 6});
    static constexpr std::uint8_t kRoyalHoej = Flader({2, 3, 4, 5, 6});
    static constexpr std::uint8_t kRoyalLav = Flader({1, 2, 3, 4, 5});

    bool Brugt(int nr) const { return Kvi.YMBrugt[Kvi.Tur][static_cast<std::size_t>(nr)]; }
    std::int32_t Hvis(int nr) const {
        return Brugt(nr) ? -1 : Point(nr, profil_, antal_, BonusKvi());
    }
};
