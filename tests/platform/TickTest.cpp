// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tick.h"

#include <gtest/gtest.h>

TEST(Tick, TargetReachedAlsoAcrossTheCounterWrap) {
    struct Case {
        std::uint32_t now, target;
        bool naaet;
    };
    const Case cases[] = {
        {100, 100, true},
        {101, 100, true},
        {99, 100, false},
        {5, 0xFFFFFFF0u, true},           // the counter wrapped during the pause
        {0xFFFFFFF0u, 5, false},          // the target lies past the wrap
        {0xFFFFFFFFu, 0xFFFFFFFFu, true}, // at the very top
    };
    for (const Case& c : cases) EXPECT_EQ(TickNaaet(c.now, c.target), c.naaet) << c.now;
}
