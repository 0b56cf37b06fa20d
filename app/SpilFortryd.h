// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KvintSpil.h"
#include "SpilVisning.h"
#include "TopFem.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QLabel;
class TSkema;

// The window's own figures are kept with the game: the top 5 and the final sums are written at
// the entries of the last round, before the game's last entry.
struct TSpilVisning::TFortrydelse {
    TKvintSpil::TBillede spil;
    std::uint8_t kategori = 0;
    TTopFem top{};
    TPladser spilSum{}, sumPos{}, delPos{};
    std::int32_t sidstePoint = 0;
    std::vector<std::pair<TSkema*, QStringList>> skemaer;
    std::vector<std::pair<QLabel*, QString>> labels;
};
