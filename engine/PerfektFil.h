#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// A table of numbers for every sheet state (`antal` of them), in a file whose header names its
// kind (`magi`), its format, the Kvint value, the count and a checksum of the numbers.
[[nodiscard]] bool GemTilstandsTabel(const QString& sti, const char (&magi)[8],
                                     std::int32_t bonusKvi, const std::vector<float>& data);
// False, with `data` unchanged, for a missing, short, damaged or foreign file.
bool HentTilstandsTabel(const QString& sti, const char (&magi)[8], std::int32_t bonusKvi,
                        std::size_t antal, std::vector<float>& data);
