// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FilMetoder.h"
#include "KvintRegler.h"

#include <array>
#include <cstdint>

// Face counts and the points of every category for the participant whose turn it is.
class TPointVurder : public TFilMetoder {
public:
    // Fires OnHentInfo with YM for every category; changes nothing.
    void HentMeldInfo();

    std::uint8_t Antal(int v) const { return antal_[static_cast<std::size_t>(v)]; }

    // The rules' scoring, here under the names the game's classes use.
    using TProfil = Regler::TProfil;
    using TAntal = Regler::TAntal;
    using TKastInfo = Regler::TKastInfo;
    static const TKastInfo* KastInfo(const Regler::TTern& tern) { return Regler::KastInfo(tern); }
    static void Tael(const Regler::TTern& tern, TProfil& p, TAntal& antal) {
        Regler::Tael(tern, p, antal);
    }
    static std::int32_t Point(int nr, const TProfil& p, const TAntal& antal,
                              std::int32_t bonusKvi) {
        return Regler::Point(nr, p, antal, bonusKvi);
    }

protected:
    void BeregnAntal();
    void SetYMPoint();

    std::array<std::uint8_t, 7> antal_{};

    TProfil profil_;

private:
    bool Brugt(int nr) const { return Kvi.YMBrugt[Kvi.Tur][static_cast<std::size_t>(nr)]; }
    std::int32_t Hvis(int nr) const {
        return Brugt(nr) ? -1 : Point(nr, profil_, antal_, BonusKvi());
    }
};
