// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KvintCompo.h"

// The component in a window of the size the layout figures are worked out for.
class TTestVindue : public TKvint {
public:
    TTestVindue() { SetBounds(0, 0, 240, 80); }

    using TKvint::KastTerninger;
};
