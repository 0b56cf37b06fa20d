// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KvintTyper.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <string>

// A panel: who plays, in order, with names, pictures and style flags. Slots are 1..4.
struct TDelParty {
    static constexpr int Size = 1136;
    static constexpr int FilnavnKapacitet = 255;
    static constexpr int NavnKapacitet = 16;

    std::uint8_t DelAntal = 0;
    std::array<bool, MaxSA + 1> CompSpiller{};
    std::array<std::string, MaxSA + 1> Filnavn{}; // own picture file in the picture folder
    std::array<std::int32_t, MaxSA + 1> Index{};  // stock picture or catalogue entry; -1 emptied
    std::array<bool, MaxSA + 1> Modificeret{};
    std::array<TKviEgenskaber, MaxSA + 1> Egenskaber{};
    std::array<std::string, MaxSA + 1> Navn{};

    bool operator==(const TDelParty&) const = default;
};

QByteArray DelPartyTilBytes(const TDelParty& del);
// False, and `del` untouched, unless the first Size bytes are a sound panel: at most four
// participants, each index within its picture list, texts within their capacity.
bool DelPartyFraBytes(const QByteArray& bytes, TDelParty& del);
