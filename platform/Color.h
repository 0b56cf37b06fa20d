// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <cstdint>

// Colours as the game stores them: 0x00BBGGRR, or a system colour when the top byte is 0xFF.
using TColor = std::uint32_t;

namespace Colors {
// IsSystemColor compares the whole top byte with this, so any other top byte counts as a plain
// colour.
constexpr TColor SystemBit = 0xFF000000u;

// Red sits in the low byte, so clRed is 0x0000FF and clBlue 0xFF0000.
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;
// Its top byte is 0x1F, not 0xFF, so it is not a system colour, and no FromQColor result, which
// always has a zero top byte, equals it.
constexpr TColor clNone = 0x1FFFFFFF;

// The low byte is the index SystemColor switches on; 0, 1, 4 and 15 have no case there and resolve
// to the palette's Button colour.
constexpr TColor clScrollBar = SystemBit | 0;
constexpr TColor clBackground = SystemBit | 1;
constexpr TColor clActiveCaption = SystemBit | 2;
constexpr TColor clMenu = SystemBit | 4;
constexpr TColor clWindow = SystemBit | 5;
constexpr TColor clWindowFrame = SystemBit | 6;
constexpr TColor clMenuText = SystemBit | 7;
constexpr TColor clWindowText = SystemBit | 8;
constexpr TColor clHighlight = SystemBit | 13;
constexpr TColor clHighlightText = SystemBit | 14;
constexpr TColor clBtnFace = SystemBit | 15;
constexpr TColor clBtnShadow = SystemBit | 16;
constexpr TColor clGrayText = SystemBit | 17;
constexpr TColor clBtnText = SystemBit | 18;
constexpr TColor clBtnHighlight = SystemBit | 20;
constexpr TColor cl3DDkShadow = SystemBit | 21;
constexpr TColor cl3DLight = SystemBit | 22;
constexpr TColor clInfoText = SystemBit | 23;
constexpr TColor clInfoBk = SystemBit | 24;
} // namespace Colors

constexpr bool IsSystemColor(TColor c) {
    return (c & 0xFF000000u) == Colors::SystemBit;
}

// Resolves a system colour through the program's current palette; plain colours pass through.
TColor ColorToRGB(TColor c);
// Resolves system colours against the palette at each call, so the result follows palette changes.
QColor ToQColor(TColor c);
TColor FromQColor(const QColor& c);
