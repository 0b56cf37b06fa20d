// SPDX-License-Identifier: GPL-3.0-or-later
#include "TopFem.h"

#include <utility>

void NyTop(TTopFem& top, const QString& navn, std::int32_t sum) {
    // Index 5 holds the lowest entry, and index 0 is never used. A sum equal to the lowest does
    // not get in, and the loop moves the new entry only past strictly lower points.
    if (sum <= top[5].Point) return;
    top[5] = TTopRekord{navn.left(16), sum};
    for (std::size_t i = 5; i >= 2 && top[i - 1].Point < top[i].Point; --i)
        std::swap(top[i - 1], top[i]);
}
