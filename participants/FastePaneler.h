// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bitmap.h"

#include <array>

// The gallery's three ready-made panels: a person and three computer players each.
struct TFastPanel {
    int person;              // the person's stock picture
    std::array<int, 3> comp; // catalogue entries of slots 2 to 4
};

inline constexpr std::array<TFastPanel, 3> kFastePaneler = {{
    {0, {1, 0, 3}},
    {1, {0, 1, 2}},
    {6, {3, 4, 7}},
}};

// The four pictures of fixed panel nr (1..3), in slot order.
void LavPanelListe(int nr, TImageList& liste);
