// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tick.h"

#include <chrono>
#include <thread>

std::uint32_t GetTickCount() {
    using namespace std::chrono;
    // The cast keeps the low 32 bits, so the count wraps about every 49.7 days.
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SleepUntilTick(std::uint32_t target) {
    for (;;) {
        const std::uint32_t now = GetTickCount();
        if (TickNaaet(now, target)) return;
        // Unsigned subtraction gives the distance across a wrap: now 0xFFFFFFF0 and target 5 give
        // 21 ms, slept at most 10 ms at a time.
        const std::uint32_t left = target - now;
        std::this_thread::sleep_for(std::chrono::milliseconds(left < 10 ? left : 10));
    }
}
