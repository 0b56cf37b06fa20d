#pragma once

#include "FilMetoder.h"

#include <array>
#include <cstdint>

// Face counts and the points of every category for the participant whose turn it is.
class TPointVurder : public TFilMetoder {
public:
    explicit TPointVurder(QWidget* parent = nullptr) : TFilMetoder(parent) {}

    THentInfoEvent OnHentInfo;

    // Fires OnHentInfo with YM for every category; changes nothing.
    void HentMeldInfo();

    std::uint8_t Antal(int v) const { return antal_[static_cast<std::size_t>(v)]; }

protected:
    void BeregnAntal();
    // Points of category nr for the dice counted last; -1 when Tur has scored it.
    std::int32_t Point(int nr) const;
    void SetYMPoint();

    std::int32_t Enere() const { return Oevre(1); }
    std::int32_t Toere() const { return Oevre(2); }
    std::int32_t Treere() const { return Oevre(3); }
    std::int32_t Firere() const { return Oevre(4); }
    std::int32_t Femmere() const { return Oevre(5); }
    std::int32_t Seksere() const { return Oevre(6); }
    std::int32_t Ens2() const;
    std::int32_t Par2() const;
    std::int32_t Ens3() const;
    std::int32_t Ens4() const;
    std::int32_t Lille() const;
    std::int32_t Stor() const;
    std::int32_t Royal() const;
    std::int32_t FuldtHus() const;
    std::int32_t Chance() const;
    std::int32_t Kvint() const;

    std::array<std::uint8_t, 7> antal_{};

private:
    bool Brugt(int nr) const { return Kvi.YMBrugt[Kvi.Tur][static_cast<std::size_t>(nr)]; }
    std::int32_t Oevre(int v) const {
        return Brugt(v) ? -1 : antal_[static_cast<std::size_t>(v)] * v;
    }
    // Highest face with at least n dice, skipping `not`; 0 if none.
    int HoejesteMed(int n, int ikke = 0) const;
    bool Alle(std::initializer_list<int> faces) const;
};
