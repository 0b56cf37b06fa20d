// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <cstdint>

struct TTopRekord {
    QString Navn; // at most 16 characters
    std::int32_t Point = 0;
};

using TTopFem = std::array<TTopRekord, 6>; // 1..5

// Takes `sum` into the top 5 when it belongs there; a new entry never overtakes an older one
// with the same points.
void NyTop(TTopFem& top, const QString& navn, std::int32_t sum);
