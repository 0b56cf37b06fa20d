// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// In TegnRinge, rtIngen draws every ring flat, rtInd starts sunken, the rest start raised, and
// rtRiflet alternates bands.
enum class TRammeType : std::uint8_t { rtIngen, rtUd, rtInd, rtRiflet };
enum class TRammeRetning : std::uint8_t { rrUd, rrInd, rrIngen };
enum class TKlikType : std::uint8_t { ktLodret, ktVandret, ktBegge, ktIndre, ktAlle, ktIngen };
enum class TSkemaBitType : std::uint8_t { sbIngen, sbAlle, sbKun };
