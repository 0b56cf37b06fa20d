// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ansi.h"

#include <array>

namespace {

// 0x80..0x9F; the five unassigned bytes map to the control code of the same number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t Decode(unsigned char b) {
    // Bytes below 0x80 and from 0xA0 up are the same code point; only 0x80..0x9F go through the
    // table.
    if (b >= 0x80 && b <= 0x9F) return kHighControls[b - 0x80];
    return b;
}

char Encode(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    // Looks the character up in the 32-entry table and gives the byte 0x80 + index; anything not
    // found becomes '?'.
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == u) return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

QString FromAnsi(std::string_view bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) out.append(QChar(Decode(static_cast<unsigned char>(c))));
    return out;
}

std::string ToAnsi(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // A surrogate pair is one character outside the code page, so it gives one '?' and both
        // units are skipped. A lone surrogate reaches Encode and also becomes '?'.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.push_back('?');
            ++i;
            continue;
        }
        out.push_back(Encode(ch.unicode()));
    }
    return out;
}
