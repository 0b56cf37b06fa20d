// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Traener.h"

#include <cstdint>
#include <optional>

// Holds exactly the dice of a coach's hold (bit i keeps die i + 1), as a person clicking them.
template <typename TSpil> void HoldSomRaadet(TSpil& k, int hold) {
    for (int i = 1; i <= AntalTern; ++i) {
        const auto nr = static_cast<std::uint8_t>(i);
        if (k.TernSelected(nr) != ((hold >> (i - 1) & 1) != 0)) k.SelectTerning(nr);
    }
}

// The rest of a turn as the coach advises, from the first throw: holds what it says and throws
// again by `kast(n)` (n = 2, 3) until it says to enter. False when there is no advice or a throw
// fails.
template <typename TSpil, typename TKast> bool FoelgRaadet(TSpil& k, TKast kast) {
    for (int n = 2;; ++n) {
        const std::optional<TRaad> r = k.TraenerRaad();
        if (!r) return false;
        if (r->bedstMeld) {
            k.Meld(static_cast<std::uint8_t>(r->bedst));
            return true;
        }
        HoldSomRaadet(k, r->bedst);
        if (!kast(n)) return false;
    }
}
