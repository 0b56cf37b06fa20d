// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KvintTyper.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <string>

// The state of one game and its series; also the game file. Arrays keep the game's 1-based
// numbering: index 0 is unused.
struct TKvintRec {
    static constexpr int Size = 744;

    std::string designName; // string[64]
    std::uint8_t Konspil = 0;
    std::string OpsFilnavn; // string[255]
    std::int32_t PauseTid = 0;
    bool AutoKast = false;
    std::int32_t TernIndex = 0;
    std::uint32_t ColorTern = 0;
    std::uint32_t ColorEye = 0;
    std::uint32_t ColorSelect = 0;
    std::uint8_t SpillerAntal = 0;
    bool SpilOn = false;
    std::uint8_t Tur = 0;
    std::uint8_t KastNr = 0;
    std::uint8_t RundeNr = 0;
    std::int32_t SpilNr = 0;
    std::uint8_t KviNr = 0;
    std::int32_t BonusKvi = 0;
    std::array<std::uint8_t, MaxSA + 1> MeldingType{};
    std::array<std::uint8_t, MaxSA + 1> SpillerType{};
    std::array<TKviEgenskaber, MaxSA + 1> SpilStil{};
    std::array<bool, AntalTern + 1> TernSelect{};
    std::array<std::uint8_t, AntalTern + 1> Tern{};
    std::array<std::array<bool, AntalMeld + 1>, MaxSA + 1> YMBrugt{};
    std::array<std::int32_t, AntalMeld + 1> YM{};
    std::array<std::uint8_t, MaxSA + 1> Sum6{};
    std::array<std::uint8_t, MaxSA + 1> Bonus{};
    std::array<std::int32_t, MaxSA + 1> SUM{};
    std::array<std::int32_t, MaxSA + 1> SamletPoint{};
    std::array<bool, MaxSA + 1> BonusBeregnet{};
    std::array<std::array<std::uint8_t, AntalTern + 1>, MaxSA + 1> SidsteKast{};
    std::array<std::int32_t, MaxSA + 1> KvintAntal{};
    std::array<std::int32_t, MaxSA + 1> BonusAntal{};
    std::array<std::int32_t, MaxSA + 1> PladsPoint{};
    std::array<double, MaxSA + 1> Gennemsnit{};
    std::array<std::array<std::uint8_t, AntalMeld + 1>, MaxSA + 1> YMPoint{};

    bool operator==(const TKvintRec&) const = default;
};

// Exactly Size bytes; strings longer than their capacity are cut.
QByteArray KvintRecTilBytes(const TKvintRec& rec);
// False, and `rec` untouched, unless `bytes` holds exactly one record whose texts fit.
bool KvintRecFraBytes(const QByteArray& bytes, TKvintRec& rec);
// Every value the game uses as a count or an index lies in its range.
bool KvintRecGyldig(const TKvintRec& rec);
