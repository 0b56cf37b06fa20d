// SPDX-License-Identifier: GPL-3.0-or-later
#include "KvintRegler.h"

#include <bit>
#include <map>

namespace Regler {
namespace {

// Counts are kept four bits a face; these pick one bit of every face 1..6.
constexpr std::uint32_t kBit0 = 0x1111110u;

// The highest face whose nibble is marked in `mask` (bits 4v only), 0 if none.
// Bit 0 is never a face; setting it spares a branch for the empty mask.
std::uint8_t Hoejeste(std::uint32_t mask) {
    return static_cast<std::uint8_t>(std::bit_width(mask | 1u) / 4);
}

TKastTabel LavKastTabel() {
    TKastTabel t;
    std::map<std::uint32_t, std::uint8_t> saet; // face counts -> index
    for (int n = 0; n < static_cast<int>(t.indeks.size()); ++n) {
        TTern tern{};
        std::uint32_t noegle = 0;
        for (int i = 1, r = n; i <= AntalTern; ++i, r /= 6) {
            tern[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(1 + r % 6);
            noegle += 1u << (4 * (r % 6));
        }
        const auto [it, ny] = saet.emplace(noegle, static_cast<std::uint8_t>(saet.size()));
        t.indeks[static_cast<std::size_t>(n)] = it->second;
        if (!ny) continue;
        TKastInfo& k = t.info[it->second];
        Tael(tern, k.profil, k.antal);
        for (int c = 1; c <= AntalMeld; ++c)
            k.point[static_cast<std::size_t>(c)] =
                static_cast<std::uint8_t>(Point(c, k.profil, k.antal, 0));
    }
    return t;
}

} // namespace

const TKastTabel& KastTabel() {
    static const TKastTabel tabel = LavKastTabel();
    return tabel;
}

void Tael(const TTern& tern, TProfil& profil, TAntal& antal) {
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

} // namespace Regler
