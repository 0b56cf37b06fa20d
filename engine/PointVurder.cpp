// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointVurder.h"

#include <bit>
#include <map>

namespace {

// Counts are kept four bits a face; these pick one bit of every face 1..6.
constexpr std::uint32_t kBit0 = 0x1111110u;

// The highest face whose nibble is marked in `mask` (bits 4v only), 0 if none.
// Bit 0 is never a face; setting it spares a branch for the empty mask.
std::uint8_t Hoejeste(std::uint32_t mask) {
    return static_cast<std::uint8_t>(std::bit_width(mask | 1u) / 4);
}

// A throw's dice in base 6, first die lowest.
constexpr int AntalKast = 6 * 6 * 6 * 6 * 6;

// Five dice 1..6 make this many different sets.
constexpr std::size_t AntalSaet = 252;

struct TKastTabel {
    std::array<std::uint8_t, AntalKast> indeks{}; // ordered throw -> its dice as a set
    std::array<TPointVurder::TKastInfo, AntalSaet> info{};
};

TKastTabel LavKastTabel() {
    TKastTabel t;
    std::map<std::uint32_t, std::uint8_t> saet; // face counts -> index
    for (int n = 0; n < AntalKast; ++n) {
        std::array<std::uint8_t, AntalTern + 1> tern{};
        std::uint32_t noegle = 0;
        for (int i = 1, r = n; i <= AntalTern; ++i, r /= 6) {
            tern[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(1 + r % 6);
            noegle += 1u << (4 * (r % 6));
        }
        const auto [it, ny] = saet.emplace(noegle, static_cast<std::uint8_t>(saet.size()));
        t.indeks[static_cast<std::size_t>(n)] = it->second;
        if (!ny) continue;
        TPointVurder::TKastInfo& k = t.info[it->second];
        TPointVurder::Tael(tern, k.profil, k.antal);
        for (int c = 1; c <= AntalMeld; ++c)
            k.point[static_cast<std::size_t>(c)] =
                static_cast<std::uint8_t>(TPointVurder::Point(c, k.profil, k.antal, 0));
    }
    return t;
}

} // namespace

const TPointVurder::TKastInfo*
TPointVurder::KastInfo(const std::array<std::uint8_t, AntalTern + 1>& tern) {
    static const TKastTabel tabel = LavKastTabel();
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

void TPointVurder::BeregnAntal() {
    Tael(Kvi.Tern, profil_, antal_);
}

void TPointVurder::Tael(const std::array<std::uint8_t, AntalTern + 1>& tern, TProfil& profil,
                        TAntal& antal) {
    // One add per die instead of a branch per face: the dice are random, branches guess badly.
    std::uint32_t taelling = 0;
    unsigned sum = 0;
    unsigned vist = 0;
    for (int i = 1; i <= AntalTern; ++i) {
        const unsigned v = tern[static_cast<std::size_t>(i)];
        const unsigned gyldig = (v - 1) < 6 ? 1u : 0u; // a blank die counts nowhere
        taelling += gyldig << (4 * v);
        sum += gyldig * v;
        vist |= gyldig << v;
    }
    const std::uint32_t b0 = taelling & kBit0;
    const std::uint32_t b1 = (taelling >> 1) & kBit0;
    const std::uint32_t b2 = (taelling >> 2) & kBit0;
    const std::uint32_t toEllerFlere = b1 | b2;

    TProfil p;
    p.par1 = Hoejeste(toEllerFlere);
    p.par2 = Hoejeste(toEllerFlere & ~(1u << (4 * p.par1)));
    p.tre = Hoejeste(b2 | (b1 & b0));
    p.fire = Hoejeste(b2);
    p.fem = Hoejeste(b2 & b0);
    p.sum = static_cast<std::uint8_t>(sum);
    p.vist = static_cast<std::uint8_t>(vist);
    for (unsigned v = 1; v <= 6; ++v)
        antal[v] = static_cast<std::uint8_t>((taelling >> (4 * v)) & 0xFu);
    profil = p;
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
