// SPDX-License-Identifier: GPL-3.0-or-later
#include "Color.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// Without a QGuiApplication, including before one exists, the palette is built from one fixed
// colour so system colours still resolve.
QPalette CurrentPalette() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QGuiApplication::palette();
    return QPalette(QColor(0xF0, 0xF0, 0xF0));
}

QColor SystemColor(std::uint32_t index) {
    const QPalette pal = CurrentPalette();
    // The index is the low byte of a Colors system constant, e.g. clWindow's 5 gives Base;
    // unlisted ones such as clBtnFace's 15 fall to Button.
    switch (index) {
    case 5:
        return pal.color(QPalette::Base);
    case 6:
        return pal.color(QPalette::Shadow);
    case 7:
    case 8:
        return pal.color(QPalette::Text);
    case 13:
        return pal.color(QPalette::Highlight);
    case 14:
        return pal.color(QPalette::HighlightedText);
    case 16:
        return pal.color(QPalette::Dark);
    case 17:
        return pal.color(QPalette::Disabled, QPalette::Text);
    case 18:
        return pal.color(QPalette::ButtonText);
    case 20:
        return pal.color(QPalette::Light);
    case 21:
        return pal.color(QPalette::Shadow);
    case 22:
        return pal.color(QPalette::Midlight);
    case 23:
        return pal.color(QPalette::ToolTipText);
    case 24:
        return pal.color(QPalette::ToolTipBase);
    case 2:
        return pal.color(QPalette::Highlight);
    default:
        return pal.color(QPalette::Button);
    }
}

} // namespace

// Packs as 0x00BBGGRR and drops alpha, so the result is never a system colour.
TColor FromQColor(const QColor& c) {
    return static_cast<TColor>(c.red()) | (static_cast<TColor>(c.green()) << 8) |
           (static_cast<TColor>(c.blue()) << 16);
}

TColor ColorToRGB(TColor c) {
    if (IsSystemColor(c)) return FromQColor(SystemColor(c & 0xFFu));
    // Plain colours keep their low 24 bits, so clNone (0x1FFFFFFF) comes out as 0xFFFFFF.
    return c & 0x00FFFFFFu;
}

QColor ToQColor(TColor c) {
    const TColor rgb = ColorToRGB(c);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}
