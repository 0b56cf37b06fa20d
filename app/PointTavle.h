// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KvintTyper.h"
#include "TopFem.h"

#include <array>
#include <cstdint>

class TSkema;

using TPladser = std::array<std::int32_t, MaxSA + 1>; // 1..4

// The score sheet's entries, the top 5 and the placements: what the window shows of the points.
class TPointTavle {
public:
    // The four grids of the score sheet, top to bottom, and the top-5 grid.
    TPointTavle(TSkema* oevre, TSkema* sum, TSkema* nedre, TSkema* total, TSkema* top);

    // Shows an entry on the sheet: its points, the upper sum, the bonus once decided, the total.
    void Meldt(std::uint8_t tur, std::uint8_t melding, std::int32_t point, std::int32_t sum6,
               std::int32_t bonus, std::int32_t sum, bool bonusTid) const;

    void VisTop(const TTopFem& top) const;

    // Ranks 1.. by points, the higher participant number first on equal points.
    static void Placer(const TPladser& point, int antal, TPladser& plads);

private:
    TSkema* oevre_;
    TSkema* sum_;
    TSkema* nedre_;
    TSkema* total_;
    TSkema* top_;
};
