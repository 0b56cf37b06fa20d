// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KvintSpil.h"
#include "SpilVisning.h"
#include "TopFem.h"

#include <QString>
#include <QStringList>
#include <vector>

// The window's own figures are kept with the game: the top 5 and the final sums are written at
// the entries of the last round, before the game's last entry.
struct TSpilVisning::TFortrydelse {
    TKvintSpil::TBillede spil;
    std::uint8_t kategori = 0;
    TTopFem top{};
    TPladser spilSum{}, sumPos{}, delPos{};
    std::int32_t sidstePoint = 0;
    // The texts of the grids and labels the game writes on, in a fixed order.
    std::vector<QStringList> skemaTekster;
    std::vector<QString> labelTekster;
};
