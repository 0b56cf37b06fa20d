// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KvintRegler.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// What a perfect player averages alone: per category, and the shares of bonus and Kvint, from
// one seeded run of PerfektSnitSpil games. Kept as a small text file beside the table.
struct TPerfektSnit {
    static constexpr std::int32_t Spil = 100000;
    static constexpr std::uint64_t Froe = 20240531;

    std::int32_t bonusKvi = 100;
    std::array<double, AntalMeld + 1> kategori{}; // 1..16
    double gennemsnit = 0, bonus = 0, kvint = 0;

    // False when the file could not be written; an old file is then left as it was.
    bool Gem(const QString& fil) const;
    // Nothing when the file is missing, damaged or made for another Kvint value.
    static std::optional<TPerfektSnit> Hent(const QString& fil, std::int32_t bonusKvi);
};
