// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bitmap.h"
#include "Color.h"
#include "Geometry.h"

#include <QFont>
#include <QImage>
#include <QString>

enum class TPenStyle { psSolid, psDot, psClear };
enum class TBrushStyle { bsSolid, bsClear };

struct TPen {
    TColor Color = Colors::clBlack;
    int Width = 1;
    TPenStyle Style = TPenStyle::psSolid;
};

struct TBrush {
    TColor Color = Colors::clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

struct TCanvasFont {
    QFont Font{QStringLiteral("Liberation Sans"), 8};
    TColor Color = Colors::clWindowText;
};

// Drawing on an image with the conventions the game's drawing code relies on: no antialiasing,
// a line leaves out its end point, rectangles leave out their right column and bottom row.
// Coordinates are logical pixels; an image with a device pixel ratio above 1 is drawn at its own
// resolution: logical pixel v covers the device pixels [Enhed(v), Enhed(v + 1)), so lines and
// frame rings are whole device pixels and lie side by side, and text and pictures are sharp.
class TCanvas {
public:
    explicit TCanvas(QImage* target = nullptr) : image_(target) {}
    void SetTarget(QImage* target) { image_ = target; }
    QImage* Target() const { return image_; }

    TPen Pen;
    TBrush Brush;
    TCanvasFont Font;

    void MoveTo(int x, int y) {
        penX_ = x;
        penY_ = y;
    }
    void LineTo(int x, int y);
    int PenX() const { return penX_; }
    int PenY() const { return penY_; }

    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void FillRect(const TRect& r);
    void FrameRect(const TRect& r);
    void Ellipse(int x1, int y1, int x2, int y2);
    // Inverts every other pixel of the outline, so drawing it twice removes it.
    void DrawFocusRect(const TRect& r);

    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    void Draw(int x, int y, const QImage& picture);
    void StretchDraw(const TRect& r, const QImage& picture);
    void CopyRect(const TRect& dest, const QImage& source, const TRect& sourceRect);

    // The colour of logical pixel (x, y), read at its first device pixel.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor c);

    // Device pixels per logical pixel of the image (1 without one).
    qreal Forhold() const;
    // The first device pixel of logical coordinate v.
    int Enhed(int v) const;

private:
    // The font as drawn on this image.
    QFont TegneFont() const;
    void PutPixel(int x, int y, QRgb rgb);
    void FillRgb(int x1, int y1, int x2, int y2, QRgb rgb);

    QImage* image_ = nullptr;
    int penX_ = 0;
    int penY_ = 0;
};
