// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

QRgb Rgb(TColor c) {
    return ToQColor(c).rgb();
}

} // namespace

// A missing image or a ratio of 0 or below counts as 1, which leaves every coordinate unscaled.
qreal TCanvas::Forhold() const {
    return image_ && image_->devicePixelRatio() > 0 ? image_->devicePixelRatio() : 1.0;
}

// At ratio 1.5, Enhed(1) = 1, Enhed(2) = 3 and Enhed(3) = 4, so logical pixel 1 covers device
// columns 1 and 2 and pixel 2 covers column 3 only.
int TCanvas::Enhed(int v) const {
    const qreal r = Forhold();
    if (r == 1.0) return v;
    // The small margin keeps exact products (3 x 1.5) from rounding down.
    return static_cast<int>(std::floor(v * r + 1e-9));
}

// At a finer ratio a logical pixel is a block of device pixels, so it goes through FillRgb, which
// scales and clips.
void TCanvas::PutPixel(int x, int y, QRgb rgb) {
    if (Forhold() != 1.0) {
        FillRgb(x, y, x + 1, y + 1, rgb);
        return;
    }
    if (!image_ || x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return;
    // Writes the 32-bit word directly, which needs a 32-bit image such as the Format_RGB32 one
    // TCustomControl creates.
    reinterpret_cast<QRgb*>(image_->scanLine(y))[x] = rgb;
}

void TCanvas::FillRgb(int x1, int y1, int x2, int y2, QRgb rgb) {
    if (!image_) return;
    x1 = Enhed(x1);
    y1 = Enhed(y1);
    x2 = Enhed(x2);
    y2 = Enhed(y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, image_->width());
    y2 = std::min(y2, image_->height());
    for (int y = y1; y < y2; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image_->scanLine(y));
        // An inverted span, or one starting past the right edge, fills nothing because the end is
        // never before the start.
        std::fill(line + x1, line + std::max(x1, x2), rgb);
    }
}

void TCanvas::LineTo(int x, int y) {
    // The pen still moves to (x, y) with a clear pen or no image.
    if (Pen.Style != TPenStyle::psClear && image_) {
        if (Pen.Width <= 1) {
            // Bresenham from the pen position, stopping before the end point.
            const QRgb rgb = Rgb(Pen.Color);
            // From (0, 0) to (3, 1): dx = 3, dy = -1, err = 2, and the loop plots (0, 0), (1, 0),
            // (2, 1), stopping at (3, 1) without plotting it.
            int x0 = penX_, y0 = penY_;
            const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
            const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
            int err = dx + dy;
            int step = 0;
            while (x0 != x || y0 != y) {
                // A dotted pen plots the first pixel and every other step after it, counted afresh
                // in each call.
                if (Pen.Style == TPenStyle::psSolid || step % 2 == 0) PutPixel(x0, y0, rgb);
                ++step;
                const int e2 = 2 * err;
                if (e2 >= dy) {
                    err += dy;
                    x0 += sx;
                }
                if (e2 <= dx) {
                    err += dx;
                    y0 += sy;
                }
            }
        } else {
            // Wide pens go through QPainter, which maps logical coordinates through the image's
            // ratio itself.
            QPainter p(image_);
            p.setPen(QPen(ToQColor(Pen.Color), Pen.Width));
            p.drawLine(penX_, penY_, x, y);
        }
    }
    MoveTo(x, y);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (Brush.Style == TBrushStyle::bsSolid) FillRgb(x1, y1, x2, y2, Rgb(Brush.Color));
    if (Pen.Style == TPenStyle::psClear || x2 <= x1 || y2 <= y1) return;
    const int savedX = penX_, savedY = penY_;
    // The outline runs along the last column and row inside the rectangle; each segment ends where
    // the next begins, so each corner is plotted once.
    const int r = x2 - 1, b = y2 - 1;
    MoveTo(x1, y1);
    LineTo(r, y1);
    LineTo(r, b);
    LineTo(x1, b);
    LineTo(x1, y1);
    // In a 1 x 1 rectangle all four segments are empty, so this plots its only pixel.
    if (r == x1 || b == y1) PutPixel(r, b, Rgb(Pen.Color));
    // Restored, so a Rectangle never changes where the next LineTo starts.
    MoveTo(savedX, savedY);
}

void TCanvas::FillRect(const TRect& r) {
    FillRgb(r.Left, r.Top, r.Right, r.Bottom, Rgb(Brush.Color));
}

// Four one-pixel strips through FillRgb, so at a finer ratio each side is a band of whole device
// pixels.
void TCanvas::FrameRect(const TRect& r) {
    if (r.Right <= r.Left || r.Bottom <= r.Top) return;
    const QRgb rgb = Rgb(Brush.Color);
    FillRgb(r.Left, r.Top, r.Right, r.Top + 1, rgb);
    FillRgb(r.Left, r.Bottom - 1, r.Right, r.Bottom, rgb);
    FillRgb(r.Left, r.Top, r.Left + 1, r.Bottom, rgb);
    FillRgb(r.Right - 1, r.Top, r.Right, r.Bottom, rgb);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (!image_ || image_->isNull() || x2 <= x1 || y2 <= y1) return;
    QPainter p(image_);
    // Sharp-edged at ratio 1 as always; smooth at a finer resolution.
    p.setRenderHint(QPainter::Antialiasing, Forhold() != 1.0);
    if (Pen.Style == TPenStyle::psClear)
        p.setPen(Qt::NoPen);
    else
        p.setPen(QPen(ToQColor(Pen.Color), Pen.Width));
    if (Brush.Style == TBrushStyle::bsSolid)
        p.setBrush(ToQColor(Brush.Color));
    else
        p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TCanvas::DrawFocusRect(const TRect& r) {
    if (!image_ || r.Right <= r.Left || r.Bottom <= r.Top) return;
    // Inverts the colour bits of every device pixel of logical pixel (x, y) and keeps the top
    // byte, so inverting twice restores it.
    auto invert = [this](int x, int y) {
        for (int dy = Enhed(y); dy < Enhed(y + 1); ++dy)
            for (int dx = Enhed(x); dx < Enhed(x + 1); ++dx) {
                if (dx < 0 || dy < 0 || dx >= image_->width() || dy >= image_->height()) continue;
                QRgb& px = reinterpret_cast<QRgb*>(image_->scanLine(dy))[dx];
                px = (px & 0xFF000000u) | (~px & 0x00FFFFFFu);
            }
    };
    const int right = r.Right - 1, bottom = r.Bottom - 1;
    for (int x = r.Left; x <= right; ++x) {
        // Only cells with x + y even are inverted; for (0, 0, 3, 2) these are (0, 0), (2, 0) and
        // (1, 1).
        if ((x + r.Top) % 2 == 0) invert(x, r.Top);
        // In a one-row rectangle the bottom row is the top row, and a second inversion would undo
        // the first.
        if (bottom != r.Top && (x + bottom) % 2 == 0) invert(x, bottom);
    }
    for (int y = r.Top + 1; y < bottom; ++y) {
        if ((r.Left + y) % 2 == 0) invert(r.Left, y);
        if (right != r.Left && (right + y) % 2 == 0) invert(right, y);
    }
}

// y is the top of the text: the background box starts there and the baseline lies ascent pixels
// lower.
void TCanvas::TextOut(int x, int y, const QString& text) {
    if (!image_ || image_->isNull()) return;
    QPainter p(image_);
    const QFont font = TegneFont();
    p.setFont(font);
    const QFontMetrics fm(font);
    if (Brush.Style == TBrushStyle::bsSolid)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), ToQColor(Brush.Color));
    p.setPen(ToQColor(Font.Color));
    p.drawText(x, y + fm.ascent(), text);
    // Only the x of the pen advances, so another TextOut at PenX continues the same line.
    MoveTo(x + fm.horizontalAdvance(text), y);
}

QFont TCanvas::TegneFont() const {
    QFont f = Font.Font;
    // Hinted glyphs snap to whole pixels one by one and sit unevenly ("Fe mme re"); unhinted
    // they keep the font's own spacing. Smoothed at every ratio, as the widgets' text beside
    // them: unsmoothed glyphs are placed on whole pixels, which brings the uneven gaps back.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

int TCanvas::TextWidth(const QString& text) const {
    return QFontMetrics(TegneFont()).horizontalAdvance(text);
}

int TCanvas::TextHeight(const QString&) const {
    return QFontMetrics(TegneFont()).height();
}

void TCanvas::Draw(int x, int y, const QImage& picture) {
    if (!image_ || image_->isNull() || picture.isNull()) return;
    QPainter p(image_);
    if (Forhold() == 1.0 || picture.devicePixelRatio() != Forhold()) {
        p.drawImage(x, y, picture);
        return;
    }
    // A picture of the screen's resolution, pixel for pixel from the device pixel of (x, y).
    p.setWorldTransform(QTransform::fromScale(1.0 / Forhold(), 1.0 / Forhold()));
    p.drawImage(QRect(Enhed(x), Enhed(y), picture.width(), picture.height()), picture);
}

void TCanvas::StretchDraw(const TRect& r, const QImage& picture) {
    if (!image_ || image_->isNull() || picture.isNull() || r.Width() <= 0 || r.Height() <= 0)
        return;
    QPainter p(image_);
    if (Forhold() == 1.0) {
        p.drawImage(r.ToQRect(), picture);
        return;
    }
    // Over the device pixels the logical rectangle covers by the rule of the fills and rings,
    // so that a picture meets its frame on every side at any ratio.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setWorldTransform(QTransform::fromScale(1.0 / Forhold(), 1.0 / Forhold()));
    // A two-point QRect has an inclusive bottom-right, hence the - 1; at ratio 1.5 logical 1 to 3
    // becomes device columns 1 to 3, the same pixels FillRgb fills.
    p.drawImage(
        QRect(QPoint(Enhed(r.Left), Enhed(r.Top)), QPoint(Enhed(r.Right) - 1, Enhed(r.Bottom) - 1)),
        picture);
}

void TCanvas::CopyRect(const TRect& dest, const QImage& source, const TRect& sourceRect) {
    if (!image_ || image_->isNull() || source.isNull()) return;
    QPainter p(image_);
    p.setRenderHint(QPainter::SmoothPixmapTransform, Forhold() != 1.0);
    p.drawImage(dest.ToQRect(), source, sourceRect.ToQRect());
}

TColor TCanvas::Pixel(int x, int y) const {
    if (!image_) return Colors::clNone;
    const int dx = Enhed(x), dy = Enhed(y);
    if (x < 0 || y < 0 || dx >= image_->width() || dy >= image_->height()) return Colors::clNone;
    return FromQColor(QColor(image_->pixel(dx, dy)));
}

// The colour is resolved when set, so a later palette change leaves drawn pixels as they are.
void TCanvas::SetPixel(int x, int y, TColor c) {
    PutPixel(x, y, Rgb(c));
}
