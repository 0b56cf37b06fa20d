// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointVurder.h"

void TPointVurder::BeregnAntal() {
    Tael(Kvi.Tern, profil_, antal_);
}

void TPointVurder::SetYMPoint() {
    auto& ym = Kvi.YM;
    const TKastInfo* k = KastInfo(Kvi.Tern);
    if (!k) {
        BeregnAntal();
        for (int c = 1; c <= AntalMeld; ++c) ym[static_cast<std::size_t>(c)] = Hvis(c);
        Kvi.KviNr = 0;
        return;
    }
    // Every throw of a game comes here: the throw's points are looked up, not worked out.
    profil_ = k->profil;
    antal_ = k->antal;
    const auto& brugt = Kvi.YMBrugt[Kvi.Tur];
    // -1 | points is -1: no branch on which categories are scored, so the loop is a few vector
    // instructions.
    for (std::size_t c = 1; c <= AntalMeld; ++c)
        ym[c] = -static_cast<std::int32_t>(brugt[c]) | static_cast<std::int32_t>(k->point[c]);
    if (!brugt[mKvint] && k->profil.fem != 0) ym[mKvint] += BonusKvi();
    Kvi.KviNr = 0;
}

void TPointVurder::HentMeldInfo() {
    if (!OnHentInfo) return;
    for (int nr = 1; nr <= AntalMeld; ++nr)
        OnHentInfo(Afsender(), static_cast<std::uint8_t>(nr), Kvi.YM[static_cast<std::size_t>(nr)]);
}
