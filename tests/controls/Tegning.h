// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"

#include <QImage>
#include <optional>

// A white surface to draw on, and where ink of a colour landed.
struct TTegning {
    QImage image;
    TCanvas can;
    explicit TTegning(int w = 200, int h = 60) : image(w, h, QImage::Format_RGB32), can(&image) {
        image.fill(Qt::white);
    }
    // The smallest rectangle holding every pixel not white (or of `farve` when given).
    std::optional<TRect> Blaek(std::optional<TColor> farve = std::nullopt) const {
        int l = image.width(), t = image.height(), r = -1, b = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const TColor c = can.Pixel(x, y);
                const bool ramt = farve ? c == *farve : c != Colors::clWhite;
                if (!ramt) continue;
                l = std::min(l, x);
                t = std::min(t, y);
                r = std::max(r, x + 1);
                b = std::max(b, y + 1);
            }
        if (r < 0) return std::nullopt;
        return TRect{l, t, r, b};
    }
    // The same for smoothed text: every pixel at least half covered by ink of `farve`, that is
    // nearer to it than half its distance from `papir`.
    std::optional<TRect> Daekket(TColor farve, TColor papir = Colors::clWhite) const {
        return Daekning(image, farve, papir);
    }
    static std::optional<TRect> Daekning(const QImage& billede, TColor farve, TColor papir,
                                         const TRect& inden = {0, 0, 1 << 20, 1 << 20}) {
        const auto afstand = [](QColor a, QColor b) {
            const int r = a.red() - b.red(), g = a.green() - b.green(), bl = a.blue() - b.blue();
            return r * r + g * g + bl * bl;
        };
        const QColor c = ToQColor(farve);
        const int graense = afstand(c, ToQColor(papir)) / 4; // half the distance, squared
        int l = 1 << 20, t = 1 << 20, r = -1, b = -1;
        for (int y = std::max(0, inden.Top); y < std::min(billede.height(), inden.Bottom); ++y)
            for (int x = std::max(0, inden.Left); x < std::min(billede.width(), inden.Right); ++x) {
                if (afstand(QColor(billede.pixel(x, y)), c) >= graense) continue;
                l = std::min(l, x);
                t = std::min(t, y);
                r = std::max(r, x + 1);
                b = std::max(b, y + 1);
            }
        if (r < 0) return std::nullopt;
        return TRect{l, t, r, b};
    }
};
