#include "KastFunk.h"

int TKastFunk::FoersteOp(int n, bool exact, int ikke) const {
    for (int v = 1; v <= 6; ++v) {
        if (v == ikke) continue;
        const int a = antal_[static_cast<std::size_t>(v)];
        if (exact ? a == n : a >= n) return v;
    }
    return 0;
}

int TKastFunk::FoersteNedPar(int fra) const {
    for (int v = fra; v >= 1; --v)
        if (antal_[static_cast<std::size_t>(v)] >= 2) return v;
    return 0;
}

bool TKastFunk::ErDer5(std::int32_t& tt1) const {
    tt1 = FoersteOp(5, true);
    return tt1 != 0;
}

bool TKastFunk::ErDer4(std::int32_t& tt1) const {
    tt1 = FoersteOp(4);
    return tt1 != 0;
}

bool TKastFunk::ErDer3(std::int32_t& tt1) const {
    tt1 = FoersteOp(3);
    return tt1 != 0;
}

bool TKastFunk::ErDer2(std::int32_t& tt1) const {
    tt1 = FoersteNedPar(6);
    return tt1 != 0;
}

bool TKastFunk::ErDerFuldtHus(std::int32_t& tt1, std::int32_t& tt2) const {
    tt1 = FoersteOp(3);
    tt2 = tt1 == 0 ? 0 : FoersteOp(2, false, tt1);
    return tt1 != 0 && tt2 != 0;
}

bool TKastFunk::ErDer2Par(std::int32_t& tt1, std::int32_t& tt2) const {
    tt1 = FoersteNedPar(6);
    tt2 = tt1 == 0 ? 0 : FoersteNedPar(tt1 - 1);
    return tt1 != 0 && tt2 != 0;
}

void TKastFunk::AutoSelectPar() {
    const auto b = [](std::int32_t v) { return static_cast<std::uint8_t>(v); };
    if (ErDer2Par(TT1, TT2))
        AutoSelect(b(TT1), b(TT1), b(TT2), b(TT2), 0);
    else if (ErDer2(TT1))
        AutoSelect(b(TT1), b(TT1), 0, 0, 0);
}
