// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Milliseconds from a steady clock, wrapping at 32 bits like the system tick counter.
std::uint32_t GetTickCount();
// True once `now` has reached `target`, also when the counter wrapped between them.
constexpr bool TickNaaet(std::uint32_t now, std::uint32_t target) {
    return static_cast<std::int32_t>(now - target) >= 0;
}
