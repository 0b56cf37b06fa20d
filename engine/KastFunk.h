// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PointVurder.h"

#include <cstdint>

// Pattern finders over the face counts, with the two registers they fill. Five dice show at most
// one face three times, so the ascending and descending scans find the same triple.
class TKastFunk : public TPointVurder {
public:
    std::int32_t TT1 = 0;
    std::int32_t TT2 = 0;

    bool ErDer5(std::int32_t& tt1) const;
    bool ErDer4(std::int32_t& tt1) const;
    bool ErDer3(std::int32_t& tt1) const;
    bool ErDer2(std::int32_t& tt1) const;
    bool ErDerFuldtHus(std::int32_t& tt1, std::int32_t& tt2) const;
    bool ErDer2Par(std::int32_t& tt1, std::int32_t& tt2) const;

    // Holds two pairs, else one pair; a larger group is held as a pair.
    void AutoSelectPar() override;
};
