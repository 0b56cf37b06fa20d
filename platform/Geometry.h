// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// Rectangles as the game computes them: right and bottom are one past the last pixel.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool Contains(int x, int y) const {
        return x >= Left && x < Right && y >= Top && y < Bottom;
    }
    constexpr bool operator==(const TRect&) const = default;
    QRect ToQRect() const { return QRect(Left, Top, Width(), Height()); }
};

constexpr TRect Rect(int l, int t, int r, int b) {
    return TRect{l, t, r, b};
}
