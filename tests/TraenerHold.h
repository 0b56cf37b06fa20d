// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Traener.h"

#include <cstdint>

// Holds exactly the dice of a coach's hold (bit i keeps die i + 1), as a person clicking them.
template <typename TSpil> void HoldSomRaadet(TSpil& k, int hold) {
    for (int i = 1; i <= AntalTern; ++i) {
        const auto nr = static_cast<std::uint8_t>(i);
        if (k.TernSelected(nr) != ((hold >> (i - 1) & 1) != 0)) k.SelectTerning(nr);
    }
}
