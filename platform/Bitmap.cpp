// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bitmap.h"

#include <cmath>

void TBitmap::SetSize(int w, int h, TColor fill) {
    // Any earlier picture is dropped. The new one has no alpha channel, so the fill is opaque.
    image_ = QImage(w, h, QImage::Format_RGB32);
    image_.fill(ToQColor(fill));
}

void TImageList::SetSize(int width, int height) {
    // The same size keeps the images; only a real change clears them.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    images_.clear();
}

QImage TImageList::Tilpas(QImage billede, Qt::TransformationMode maade) const {
    // A picture drawn for a finer screen keeps its resolution: the list's size is logical.
    const qreal forhold = billede.devicePixelRatio();
    // A 16×16 list and a ratio of 2 give a 32×32 target; lround turns 15 × 1.5 = 22.5 into 23.
    const QSize maal(static_cast<int>(std::lround(width_ * forhold)),
                     static_cast<int>(std::lround(height_ * forhold)));
    if (billede.size() == maal) return billede;
    // The aspect ratio is ignored, so every picture fills the cell exactly. The ratio is set again
    // afterwards so the list's logical size holds.
    billede = billede.scaled(maal, Qt::IgnoreAspectRatio, maade);
    billede.setDevicePixelRatio(forhold);
    return billede;
}

int TImageList::Add(const QImage& image) {
    // Alpha is kept when present and scaling is fast here, while Set drops alpha and scales
    // smoothly.
    images_.push_back(Tilpas(image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                           : QImage::Format_RGB32),
                             Qt::FastTransformation));
    return Count() - 1;
}

QImage TImageList::Get(int index) const {
    if (index < 0 || index >= Count()) return QImage();
    return images_[static_cast<std::size_t>(index)];
}

void TImageList::Set(int index, const QImage& image) {
    if (index < 0) return;
    while (Count() <= index) {
        // Filler pictures are white, at the logical size with no ratio set, and skip Tilpas.
        QImage blank(width_, height_, QImage::Format_RGB32);
        blank.fill(Qt::white);
        images_.push_back(blank);
    }
    images_[static_cast<std::size_t>(index)] =
        Tilpas(image.convertToFormat(QImage::Format_RGB32), Qt::SmoothTransformation);
}
