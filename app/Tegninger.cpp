// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tegninger.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

namespace {

enum class TMoenster { Glat, Trae, Marmor, Filt };

struct TDesign {
    QRgb farve;
    TMoenster moenster;
};

// In the order of the settings slider; the pips' colours go with them.
constexpr std::array<TDesign, 9> kDesigns = {{
    {0xFF1F3F8F, TMoenster::Glat},   // navy, yellow pips
    {0xFF1F5F3A, TMoenster::Filt},   // bottle green, cream pips
    {0xFFE8D9B0, TMoenster::Glat},   // sand, olive pips
    {0xFFC0282D, TMoenster::Glat},   // red, white pips
    {0xFFEDEBE6, TMoenster::Marmor}, // white marble, maroon pips
    {0xFF202020, TMoenster::Trae},   // ebony, yellow pips
    {0xFFE2B878, TMoenster::Trae},   // maple, brown pips
    {0xFFF6EFD8, TMoenster::Glat},   // ivory, red pips
    {0xFF2F5F6F, TMoenster::Marmor}, // teal marble, cream pips
}};

// A small fixed noise, the same on every run.
double Stoej(int x, int y, int saed) {
    // Unsigned throughout: the mixing relies on wrapping, which is undefined for int.
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
                 static_cast<unsigned>(saed) * 982451653u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

QColor Skift(const QColor& c, double f) {
    return QColor(std::clamp(int(c.red() * f), 0, 255), std::clamp(int(c.green() * f), 0, 255),
                  std::clamp(int(c.blue() * f), 0, 255));
}

// The whole design at once, so that the blank die, which shows it shrunk, looks of one piece.
QImage Design(const TDesign& d) {
    constexpr int saed = 7;
    QImage img(96, 64, QImage::Format_RGB32);
    const QColor grund(d.farve);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            double f = 1.0;
            switch (d.moenster) {
            case TMoenster::Trae:
                f = 0.88 + 0.12 * std::sin((x + 3 * std::sin(y * 0.35 + saed)) * 0.9);
                break;
            case TMoenster::Marmor: {
                const double aare = std::sin((x + y) * 0.28 + 4 * Stoej(x / 6, y / 6, saed));
                f = 0.93 + 0.07 * Stoej(x, y, saed) - (std::abs(aare) < 0.12 ? 0.18 : 0.0);
                break;
            }
            case TMoenster::Filt:
                f = 0.9 + 0.2 * Stoej(x, y, saed);
                break;
            case TMoenster::Glat:
                f = 1.0;
                break;
            }
            img.setPixel(x, y, Skift(grund, f).rgb());
        }
    return img;
}

// A die of the icons: a white square with pips.
void Terning(QPainter& p, const QRectF& r, int oejne, const QColor& farve, double vinkel,
             const QColor& oejeFarve = QColor(0x20, 0x20, 0x20)) {
    p.save();
    p.translate(r.center());
    p.rotate(vinkel);
    const QRectF k(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(farve);
    p.drawRoundedRect(k, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(oejeFarve);
    const double d = k.width() / 4;
    const std::array<std::array<int, 2>, 9> pos = {
        {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
    static const std::array<std::initializer_list<int>, 7> kOejne = {
        {{}, {4}, {0, 8}, {0, 4, 8}, {0, 2, 6, 8}, {0, 2, 4, 6, 8}, {0, 2, 3, 5, 6, 8}}};
    for (const int c : kOejne[static_cast<std::size_t>(oejne)])
        p.drawEllipse(QPointF(pos[static_cast<std::size_t>(c)][0] * d,
                              pos[static_cast<std::size_t>(c)][1] * d),
                      d / 2.4, d / 2.4);
    p.restore();
}

// Icon nr, drawn on 24 x 24 units at `skala` device pixels each.
QImage Tegn(int nr, int skala = 1) {
    QImage img(24 * skala, 24 * skala, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.scale(skala, skala);
    p.setRenderHint(QPainter::Antialiasing);
    switch (nr) {
    case 10: // the standard dice: the default ivory design with its red pips
        Terning(p, QRectF(3, 3, 18, 18), 5, QColor(0xF6, 0xEF, 0xD8), 0, QColor(0xB0, 0x20, 0x20));
        break;
    case 1: { // save
        p.setPen(QPen(QColor(0x20, 0x30, 0x60), 1));
        p.setBrush(QColor(0x3A, 0x6E, 0xC8));
        p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 3, 10, 7));
        p.setBrush(QColor(0x20, 0x30, 0x60));
        p.drawRect(QRectF(7, 14, 10, 7));
        break;
    }
    case 2:
        Terning(p, QRectF(4, 4, 16, 16), 5, Qt::white, 0);
        break;
    case 11: { // fetch the originals
        p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), 2.5));
        p.drawArc(QRectF(5, 5, 14, 14), 30 * 16, 280 * 16);
        p.setBrush(QColor(0x2E, 0x7D, 0x32));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(17, 2), QPointF(21, 9), QPointF(13, 9)}));
        break;
    }
    case 14:
    case 15: { // hide or show the right panel
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x37, 0x47, 0x4F));
        const bool venstre = nr == 14;
        p.drawPolygon(venstre ? QPolygonF({QPointF(16, 4), QPointF(16, 20), QPointF(6, 12)})
                              : QPolygonF({QPointF(8, 4), QPointF(8, 20), QPointF(18, 12)}));
        break;
    }
    case 16:
        Terning(p, QRectF(2, 6, 12, 12), 3, Qt::white, -15),
            Terning(p, QRectF(10, 4, 12, 12), 6, Qt::white, 20);
        break;
    case 17:
        Terning(p, QRectF(3, 9, 12, 12), 2, Qt::white, 25),
            Terning(p, QRectF(9, 2, 12, 12), 4, Qt::white, -10);
        break;
    case 18:
        Terning(p, QRectF(2, 3, 12, 12), 1, Qt::white, 10),
            Terning(p, QRectF(10, 10, 12, 12), 5, Qt::white, -25);
        break;
    case 19:
        Terning(p, QRectF(4, 4, 16, 16), 6, QColor(0xFF, 0xF8, 0xE1), 0);
        break;
    case 3: // a saved game
        Terning(p, QRectF(4, 6, 14, 14), 4, QColor(0xFF, 0xF8, 0xE1), 0);
        break;
    case 4: // a panel
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i) {
            p.setBrush(QColor::fromHsv(40 + i * 100, 160, 220));
            p.drawEllipse(QRectF(2 + i * 7, 6, 8, 8));
            p.drawRoundedRect(QRectF(1 + i * 7, 14, 10, 8), 3, 3);
        }
        break;
    default: // a plain sheet
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 3, 12, 18));
        break;
    }
    return img;
}

} // namespace

void LavTernListe(TImageList& liste) {
    liste.SetSize(96, 64);
    liste.Clear();
    for (const TDesign& d : kDesigns) liste.Add(Design(d));
}

void LavToolliste(TImageList& liste) {
    liste.SetSize(24, 24);
    liste.Clear();
    for (int i = 0; i < 20; ++i) liste.Add(Tegn(i));
}

QIcon Ikon(const TImageList& liste, int nr) {
    QIcon ikon(QPixmap::fromImage(liste.Get(nr)));
    // Finer screens get the same drawing at their own resolution, not an enlargement.
    for (const int skala : {2, 3}) {
        QPixmap fin = QPixmap::fromImage(Tegn(nr, skala));
        fin.setDevicePixelRatio(skala);
        ikon.addPixmap(fin);
    }
    return ikon;
}

QImage ProgramBillede(int side) {
    QImage img(side, side, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 48.0, side / 48.0);
    Terning(p, QRectF(4, 12, 26, 26), 5, QColor(0xF6, 0xEF, 0xD8), -12);
    Terning(p, QRectF(20, 6, 24, 24), 3, QColor(0xC0, 0x28, 0x2D), 14);
    return img;
}

QIcon ProgramIkon() {
    QIcon ikon;
    for (const int side : {16, 24, 32, 48, 64, 96, 128, 256})
        ikon.addPixmap(QPixmap::fromImage(ProgramBillede(side)));
    return ikon;
}
