#pragma once

#include <cstdint>

// Milliseconds from a steady clock, wrapping at 32 bits like the system tick counter.
std::uint32_t GetTickCount();
// Sleeps in steps of at most 10 ms until the tick counter reaches `target`; handles no events.
void SleepUntilTick(std::uint32_t target);
