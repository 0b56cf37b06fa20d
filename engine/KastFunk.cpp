// SPDX-License-Identifier: GPL-3.0-or-later
#include "KastFunk.h"

// Each finder copies one face from profil_ into its register and reports whether it is nonzero; 0
// means no such group.
bool TKastFunk::ErDer5(std::int32_t& tt1) const {
    tt1 = profil_.fem;
    return tt1 != 0;
}

bool TKastFunk::ErDer4(std::int32_t& tt1) const {
    tt1 = profil_.fire;
    return tt1 != 0;
}

bool TKastFunk::ErDer3(std::int32_t& tt1) const {
    tt1 = profil_.tre;
    return tt1 != 0;
}

bool TKastFunk::ErDer2(std::int32_t& tt1) const {
    tt1 = profil_.par1;
    return tt1 != 0;
}

bool TKastFunk::ErDerFuldtHus(std::int32_t& tt1, std::int32_t& tt2) const {
    tt1 = profil_.tre;
    // The pair beside the triple is whichever of par1 and par2 differs from the triple's face;
    // with no triple, tt2 is 0.
    tt2 = tt1 == 0 ? 0 : profil_.par1 == tt1 ? profil_.par2 : profil_.par1;
    return tt1 != 0 && tt2 != 0;
}

bool TKastFunk::ErDer2Par(std::int32_t& tt1, std::int32_t& tt2) const {
    tt1 = profil_.par1;
    tt2 = profil_.par2;
    return tt1 != 0 && tt2 != 0;
}

void TKastFunk::AutoSelectPar() {
    const auto b = [](std::int32_t v) { return static_cast<std::uint8_t>(v); };
    // Two pairs are tried before one pair; with neither, nothing is held.
    if (ErDer2Par(TT1, TT2))
        AutoSelect(b(TT1), b(TT1), b(TT2), b(TT2), 0);
    else if (ErDer2(TT1))
        AutoSelect(b(TT1), b(TT1), 0, 0, 0);
}
