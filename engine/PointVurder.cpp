#include "PointVurder.h"

#include <bit>

namespace {

// Counts are kept four bits a face; these pick one bit of every face 1..6.
constexpr std::uint32_t kBit0 = 0x1111110u;

// The highest face whose nibble is marked in `mask` (bits 4v only), 0 if none.
// Bit 0 is never a face; setting it spares a branch for the empty mask.
std::uint8_t Hoejeste(std::uint32_t mask) {
    return static_cast<std::uint8_t>(std::bit_width(mask | 1u) / 4);
}

} // namespace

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
    BeregnAntal();
    auto& ym = Kvi.YM;
    ym[mEnere] = Enere();
    ym[mToere] = Toere();
    ym[mTreere] = Treere();
    ym[mFirere] = Firere();
    ym[mFemmere] = Femmere();
    ym[mSeksere] = Seksere();
    ym[mPar1] = Ens2();
    ym[mPar2] = Par2();
    ym[mEns3] = Ens3();
    ym[mEns4] = Ens4();
    ym[mLille] = Lille();
    ym[mStor] = Stor();
    ym[mRoyal] = Royal();
    ym[mFuldtHus] = FuldtHus();
    ym[mChance] = Chance();
    ym[mKvint] = Kvint();
    Kvi.KviNr = 0;
}

void TPointVurder::HentMeldInfo() {
    if (!OnHentInfo) return;
    for (int nr = 1; nr <= AntalMeld; ++nr)
        OnHentInfo(Afsender(), static_cast<std::uint8_t>(nr), Kvi.YM[static_cast<std::size_t>(nr)]);
}
