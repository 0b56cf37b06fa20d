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
    THentInfoEvent OnHentInfo;

    // Fires OnHentInfo with YM for every category; changes nothing.
    void HentMeldInfo();

    std::uint8_t Antal(int v) const { return antal_[static_cast<std::size_t>(v)]; }

protected:
    void BeregnAntal();
    void SetYMPoint();

    // Points of each category for the dice counted last; -1 when Tur has scored it.
    std::int32_t Enere() const { return Oevre(1); }
    std::int32_t Toere() const { return Oevre(2); }
    std::int32_t Treere() const { return Oevre(3); }
    std::int32_t Firere() const { return Oevre(4); }
    std::int32_t Femmere() const { return Oevre(5); }
    std::int32_t Seksere() const { return Oevre(6); }
    std::int32_t Ens2() const { return Hvis(mPar1, 2 * profil_.par1); }
    std::int32_t Par2() const {
        return Hvis(mPar2, profil_.par2 == 0 ? 0 : 2 * profil_.par1 + 2 * profil_.par2);
    }
    std::int32_t Ens3() const { return Hvis(mEns3, 3 * profil_.tre); }
    std::int32_t Ens4() const { return Hvis(mEns4, 4 * profil_.fire); }
    std::int32_t Lille() const { return Hvis(mLille, Alle(kLille) ? 10 : 0); }
    std::int32_t Stor() const { return Hvis(mStor, Alle(kStor) ? 18 : 0); }
    std::int32_t Royal() const {
        return Hvis(mRoyal, Alle(kRoyalHoej) ? 20 : Alle(kRoyalLav) ? 15 : 0);
    }
    std::int32_t FuldtHus() const {
        const int v = profil_.tre;
        const int w = profil_.par1 == v ? profil_.par2 : profil_.par1;
        return Hvis(mFuldtHus, v == 0 || w == 0 ? 0 : 3 * v + 2 * w);
    }
    std::int32_t Chance() const { return Hvis(mChance, profil_.sum); }
    std::int32_t Kvint() const {
        return Hvis(mKvint, profil_.fem == 0 ? 0 : BonusKvi() + 5 * profil_.fem);
    }

    std::array<std::uint8_t, 7> antal_{};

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
    TProfil profil_;

private:
    static constexpr std::uint8_t kLille = Flader({1, 2, 3, 4});
    static constexpr std::uint8_t kStor = Flader({3, 4, 5, 6});
    static constexpr std::uint8_t kRoyalHoej = Flader({2, 3, 4, 5, 6});
    static constexpr std::uint8_t kRoyalLav = Flader({1, 2, 3, 4, 5});

    bool Brugt(int nr) const { return Kvi.YMBrugt[Kvi.Tur][static_cast<std::size_t>(nr)]; }
    std::int32_t Hvis(int nr, std::int32_t point) const { return Brugt(nr) ? -1 : point; }
    std::int32_t Oevre(int v) const { return Hvis(v, antal_[static_cast<std::size_t>(v)] * v); }
    bool Alle(std::uint8_t faces) const { return (profil_.vist & faces) == faces; }
};
