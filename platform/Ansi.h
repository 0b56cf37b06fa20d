// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>

// Text stored in records and settings files is 8-bit Windows-1252; everything on screen is QString.
QString FromAnsi(std::string_view bytes);
// Characters without a place in the code page become '?'.
std::string ToAnsi(const QString& text);

// A short string of capacity n keeps at most n bytes.
inline std::string CutShort(std::string s, std::size_t capacity) {
    if (s.size() > capacity) s.resize(capacity);
    return s;
}
