// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AfledtTabel.h"
#include "PerfektTabel.h"

#include <cstdint>
#include <string>
#include <vector>

// The command kvint-raad: a written position and the coach's prices of its choices.
struct TRaadValg {
    std::uint16_t brugt = 0; // categories used as bits (bit nr - 1)
    int oevre = 0;           // the upper sum so far, not capped
    std::array<std::uint8_t, AntalTern> tern{};
    int kast = 0;
    int point = 0;
    std::int32_t bonusKvi = 100;
    bool kvintMeldt = false; // Kvint was entered with points
    bool json = false;
};

namespace RaadKommando {

// The usage lines.
std::string Brug();
// Reads the arguments (without the program's name); false with a line in `fejl` saying what is
// wrong.
bool Laes(const std::vector<std::string>& args, TRaadValg& v, std::string& fejl);
// Every choice best first with its expected final total and loss, then the chances: lines with
// a decimal comma, or one JSON object with a decimal point. The tables fit v.bonusKvi.
std::string Svar(const TRaadValg& v, const TPerfektTabel& tabel, const TAfledtTabel& chancer);

} // namespace RaadKommando
