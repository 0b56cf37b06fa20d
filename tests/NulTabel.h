// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PerfektTabel.h"

#include <vector>

// A table that promises nothing after this turn: every choice is worth its points now, so the
// coach prices every choice and its figures can be checked by hand.
inline const TPerfektTabel& NulTabel() {
    static const TPerfektTabel t = [] {
        TPerfektTabel ny(100);
        ny.SaetData(std::vector<float>(TPerfektTabel::AntalTilstande, 0.0f));
        return ny;
    }();
    return t;
}
