// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

// The files of the optimal-play table and the tables derived from it: a header naming the kind
// (eight characters), the format, the Kvint value, the number of figures and a checksum, then
// the figures.
namespace TabelFil {

[[nodiscard]] bool Gem(const QString& sti, const char (&art)[8], std::int32_t bonusKvi,
                       const std::vector<float>& data);
// Takes the figures only from a file of this kind, Kvint value and size whose checksum holds;
// anything else gives false and leaves `ud` as it was.
bool Hent(const QString& sti, const char (&art)[8], std::int32_t bonusKvi, std::size_t antal,
          std::vector<float>& ud);

} // namespace TabelFil
