// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <cstdint>
#include <string>

// Display and play settings kept between runs.
struct TKvintOptionsRec {
    static constexpr int Size = 164;
    static constexpr int TekstKapacitet = 64;

    std::int32_t PauseTid = 0;
    bool AutoKast = false;
    bool SpilLogin = false;
    std::int32_t TernIndex = 0;
    std::uint32_t ColorTern = 0;
    std::uint32_t ColorEye = 0;
    std::uint32_t ColorSelect = 0;
    std::string GHFilnavn; // string[64]
    bool AnvendFarveSelect = false;
    std::int32_t BonusKvi = 0;
    std::string designName; // string[64]

    bool operator==(const TKvintOptionsRec&) const = default;
};

QByteArray OptionsTilBytes(const TKvintOptionsRec& rec);
// False, and `rec` untouched, unless `bytes` is one sound record.
bool OptionsFraBytes(const QByteArray& bytes, TKvintOptionsRec& rec);
