// SPDX-License-Identifier: GPL-3.0-or-later
#include "Billeder.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

namespace {

// One stock person: background, skin, hair and shirt colours, plus the choices that PersonBillede
// and TegnHaar branch on.
struct TPerson {
    QRgb bund, hud, haar, troeje;
    int frisure; // 0 short, 1 long, 2 bald, 3 curls, 4 bun, 5 cap
    bool briller;
    bool skaeg;
};

// Sixteen friendly people: skin, hair and clothes differ, and so do hair styles and details.
constexpr std::array<TPerson, 16> kPersoner = {{
    {0xFFBFD9EE, 0xFFF2C9A0, 0xFF5A3B1E, 0xFF2D5DA8, 0, false, false},
    {0xFFF6D6C8, 0xFFE8B48C, 0xFFC8862E, 0xFFB23A48, 1, false, false},
    {0xFFCDE7C4, 0xFF8D5A3B, 0xFF1E1410, 0xFF3B8C4A, 3, false, false},
    {0xFFF3E5AB, 0xFFF5D0B5, 0xFF8A8A8A, 0xFF6A4C93, 2, true, true},
    {0xFFD7CCEC, 0xFFC68E65, 0xFF2B1B12, 0xFFE07A1F, 4, false, false},
    {0xFFFFE0B2, 0xFFF0C7A5, 0xFFB03A1A, 0xFF1F7A7A, 0, true, false},
    {0xFFC9E4F0, 0xFF6B4530, 0xFF0E0B09, 0xFFCC3333, 5, false, false},
    {0xFFE6D3C2, 0xFFF7D9C4, 0xFFE9D27A, 0xFF3F5F8F, 1, false, false},
    {0xFFD0E8D8, 0xFFD9A57C, 0xFF3A2616, 0xFF8B5E34, 0, false, true},
    {0xFFF8CFD9, 0xFFF4CDB0, 0xFF7A3E1C, 0xFFD9557A, 4, true, false},
    {0xFFDDE3F2, 0xFFA8714F, 0xFF1A1A1A, 0xFF4A7F3A, 3, false, false},
    {0xFFF1E4C7, 0xFFEFC29E, 0xFFD9D9D9, 0xFF7F2F5F, 1, true, false},
    {0xFFCFEAE6, 0xFFF3CFAE, 0xFF4B2E16, 0xFF2E4A8C, 5, false, false},
    {0xFFF5DCC0, 0xFF7E5136, 0xFF241810, 0xFFD6A21E, 2, false, true},
    {0xFFE2D6F0, 0xFFF6D2B8, 0xFFA0522D, 0xFF3A9A8A, 3, false, false},
    {0xFFD8EDC8, 0xFFE1AE86, 0xFF5C3A20, 0xFFB8492E, 0, true, true},
}};

// One stock robot: background, body and eye colours, with head shape and antenna count used by
// CompBillede.
struct TRobot {
    QRgb bund, krop, oejne;
    int hoved;   // 0 square, 1 round, 2 dome, 3 tall
    int antenne; // 0 none, 1 one, 2 two
};

constexpr std::array<TRobot, 16> kRobotter = {{
    {0xFF203040, 0xFFB0BEC5, 0xFF40C4FF, 0, 1},
    {0xFF30203A, 0xFFE57373, 0xFFFFF176, 1, 2},
    {0xFF1E3A2A, 0xFF81C784, 0xFFFF8A65, 2, 0},
    {0xFF3A2E1E, 0xFFFFB74D, 0xFF4DD0E1, 3, 1},
    {0xFF1A2A40, 0xFF90CAF9, 0xFFFF5252, 1, 0},
    {0xFF2E1E30, 0xFFCE93D8, 0xFF69F0AE, 0, 2},
    {0xFF262626, 0xFFBDBDBD, 0xFFFFD740, 2, 1},
    {0xFF102E30, 0xFF4DB6AC, 0xFFFF4081, 3, 2},
    {0xFF3A1E1E, 0xFFA1887F, 0xFF18FFFF, 0, 0},
    {0xFF1E2240, 0xFF9FA8DA, 0xFFFFAB40, 1, 1},
    {0xFF20301A, 0xFFDCE775, 0xFF7C4DFF, 2, 2},
    {0xFF302018, 0xFFFF8A65, 0xFF00E5FF, 3, 0},
    {0xFF1A1A2E, 0xFFF48FB1, 0xFF76FF03, 0, 1},
    {0xFF12302A, 0xFF80CBC4, 0xFFFFEA00, 1, 2},
    {0xFF2A2A2A, 0xFFFFF59D, 0xFFE040FB, 2, 0},
    {0xFF281A30, 0xFFB39DDB, 0xFF64FFDA, 3, 1},
}};

// The pixel size is rounded from the scale: 1.5 gives 105 x 150. The background is a vertical
// gradient from 15 % lighter to 10 % darker than bund.
QImage Tom(QRgb bund, qreal skala) {
    // The painter works in the picture's own 70 x 100 at any resolution.
    QImage img(static_cast<int>(std::lround(BilledBredde * skala)),
               static_cast<int>(std::lround(BilledHojde * skala)), QImage::Format_RGB32);
    img.setDevicePixelRatio(skala);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, BilledHojde);
    g.setColorAt(0, QColor(bund).lighter(115));
    g.setColorAt(1, QColor(bund).darker(110));
    p.fillRect(QRect(0, 0, BilledBredde, BilledHojde), g);
    return img;
}

// Angles are in sixteenths of a degree, so 180 * 16 draws the top half of the ellipse. Style 2 and
// any unknown value draw nothing; the brush stays set to the last colour used.
void TegnHaar(QPainter& p, const TPerson& t) {
    p.setBrush(QColor(t.haar));
    switch (t.frisure) {
    case 0:
        p.drawChord(QRectF(19, 18, 32, 26), 0, 180 * 16);
        break;
    case 1:
        p.drawRoundedRect(QRectF(16, 20, 38, 44), 14, 14);
        break;
    case 3:
        // Seven 10 x 10 curls step 5.5 to the right, every other one 3 lower, spanning x 16 to 59.
        for (int i = 0; i < 7; ++i) p.drawEllipse(QRectF(16 + i * 5.5, 16 + (i % 2) * 3, 10, 10));
        break;
    case 4:
        p.drawEllipse(QRectF(27, 8, 16, 14));
        p.drawChord(QRectF(19, 18, 32, 26), 0, 180 * 16);
        break;
    case 5:
        p.drawChord(QRectF(19, 18, 32, 26), 0, 180 * 16);
        // The cap uses a darker shade of the shirt colour, with a visor bar reaching out to the
        // right.
        p.setBrush(QColor(t.troeje).darker(130));
        p.drawChord(QRectF(17, 14, 36, 24), 0, 180 * 16);
        p.drawRect(QRectF(33, 24, 22, 4));
        break;
    default:
        break;
    }
}

} // namespace

QImage PersonBillede(int index, qreal skala) {
    // An index outside 0..15 maps to the first person: -1 and 16 both give entry 0.
    const TPerson& t = kPersoner[static_cast<std::size_t>(index >= 0 && index < 16 ? index : 0)];
    QImage img = Tom(t.bund, skala);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Long hair is painted before the body, so shoulders and head cover it; the other styles come
    // after the head and sit on top.
    if (t.frisure == 1) TegnHaar(p, t); // long hair falls behind the shoulders
    // Shoulders and neck.
    p.setBrush(QColor(t.troeje));
    p.drawRoundedRect(QRectF(6, 70, 58, 44), 20, 20);
    p.setBrush(QColor(t.hud));
    p.drawRect(QRectF(30, 56, 10, 16));
    // Head.
    p.drawEllipse(QRectF(20, 22, 30, 38));
    if (t.frisure != 1)
        TegnHaar(p, t);
    else
        p.drawEllipse(QRectF(22, 26, 26, 32));
    // Face.
    p.setBrush(QColor(0x30, 0x24, 0x20));
    p.drawEllipse(QRectF(28, 38, 4, 4));
    p.drawEllipse(QRectF(38, 38, 4, 4));
    p.setPen(QPen(QColor(0x9A, 0x3C, 0x30), 1.6));
    p.setBrush(Qt::NoBrush);
    // The mouth arc starts at 200° and spans 140°, the lower part of the ellipse.
    p.drawArc(QRectF(29, 42, 12, 9), 200 * 16, 140 * 16);
    if (t.briller) {
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.4));
        p.drawEllipse(QRectF(25.5, 35.5, 9, 8));
        p.drawEllipse(QRectF(35.5, 35.5, 9, 8));
        // The bridge between the two lenses.
        p.drawLine(QPointF(34.5, 39), QPointF(35.5, 39));
    }
    if (t.skaeg) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(t.haar));
        QPainterPath skaeg;
        // Two quadratic curves between the same end points: down through the control point (35,
        // 70) and back through (35, 56), leaving a crescent below the mouth.
        skaeg.moveTo(22, 46);
        skaeg.quadTo(35, 70, 48, 46);
        skaeg.quadTo(35, 56, 22, 46);
        p.drawPath(skaeg);
    }
    return img;
}

QImage CompBillede(int index, qreal skala) {
    const TRobot& r = kRobotter[static_cast<std::size_t>(index >= 0 && index < 16 ? index : 0)];
    QImage img = Tom(r.bund, skala);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor krop(r.krop);
    // Every shape below gets an outline in a darker shade of the body colour until the pen is
    // changed.
    p.setPen(QPen(krop.darker(160), 1.2));
    // Body with a panel of lights.
    p.setBrush(krop.darker(115));
    p.drawRoundedRect(QRectF(10, 70, 50, 40), 6, 6);
    p.setBrush(QColor(r.oejne));
    // Three lights at x 22, 31 and 40.
    for (int i = 0; i < 3; ++i) p.drawEllipse(QRectF(22 + i * 9, 80, 6, 6));
    // Neck and head.
    p.setBrush(krop.darker(130));
    p.drawRect(QRectF(30, 60, 10, 12));
    p.setBrush(krop);
    QRectF hoved(16, 24, 38, 38);
    switch (r.hoved) {
    case 0:
        p.drawRoundedRect(hoved, 5, 5);
        break;
    case 1:
        p.drawEllipse(hoved);
        break;
    case 2:
        // The dome is the top half of an ellipse with a rectangle below it from y 34.
        p.drawChord(QRectF(16, 14, 38, 40), 0, 180 * 16);
        p.drawRect(QRectF(16, 34, 38, 26));
        break;
    default:
        p.drawRoundedRect(QRectF(19, 16, 32, 46), 8, 8);
        break;
    }
    // Antennas.
    for (int a = 0; a < r.antenne; ++a) {
        // A single antenna stands centred at x 35; two stand at 26 and 44. The tips switch the
        // brush to the eye colour.
        const double x = r.antenne == 1 ? 35 : 26 + a * 18;
        p.drawLine(QPointF(x, 22), QPointF(x, 8));
        p.setBrush(QColor(r.oejne));
        p.drawEllipse(QPointF(x, 7), 3, 3);
    }
    // Eyes and a grille mouth.
    p.setBrush(QColor(0x10, 0x10, 0x18));
    p.drawRoundedRect(QRectF(22, 34, 26, 11), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(r.oejne));
    p.drawEllipse(QRectF(25, 36, 7, 7));
    p.drawEllipse(QRectF(38, 36, 7, 7));
    p.setPen(QPen(krop.darker(170), 1.2));
    // Four grille bars at x 26, 32, 38 and 44.
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(26 + i * 6, 50), QPointF(26 + i * 6, 56));
    return img;
}

qreal SkaermSkala() {
    // Without a QGuiApplication the scale is 1.
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}
