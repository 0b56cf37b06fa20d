// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KvintTyper.h"

#include <QString>
#include <string>

// The built-in computer players, indexed 0..23.
inline constexpr int AntalKatalog = 24;
// Stock pictures of persons, and of computer players offered by the gallery.
inline constexpr int AntalPersonBilleder = 16;
inline constexpr int AntalCompBilleder = 16;

// The default style set of a person; also catalogue entry 12.
inline constexpr TKviEgenskaber PersonEgenskaber{TKviStil::ResOpm2, TKviStil::ProgressivTR,
                                                 TKviStil::NormSpecial};

// Catalogue set of `index`; -1 gives the person default set.
TKviEgenskaber GetEgenskaber(int index);
// Catalogue name; empty outside 0..23.
QString GetCompNavn(int index);
// Test results of a 100,000-game run: average points (by `bonusKvi`: exactly 50 or not), bonus
// share and five-of-a-kind share. Outside 0..23 the outputs are left alone.
void TestRes(int index, std::int32_t bonusKvi, std::string& gennemsnit, std::string& bonus,
             std::string& kvint);
