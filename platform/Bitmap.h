// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"

#include <QImage>
#include <vector>

// A picture in memory; empty until it has a size.
class TBitmap {
public:
    TBitmap() = default;
    explicit TBitmap(QImage image) : image_(std::move(image)) {}

    bool Empty() const { return image_.isNull() || image_.width() == 0 || image_.height() == 0; }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    void SetSize(int w, int h, TColor fill = Colors::clWhite);
    void Clear() { image_ = QImage(); }

    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }

private:
    QImage image_;
};

// Images of one size, addressed from 0.
class TImageList {
public:
    TImageList() = default;
    TImageList(int width, int height) : width_(width), height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Changing the size drops the images, as a resized list does.
    void SetSize(int width, int height);
    int Count() const { return static_cast<int>(images_.size()); }
    void Clear() { images_.clear(); }
    // Scaled to the list's size when it differs.
    int Add(const QImage& image);
    // Replaces picture `index`, growing the list with blank pictures up to it.
    void Set(int index, const QImage& image);
    // Null image for an index outside the list.
    QImage Get(int index) const;

private:
    // The picture at the list's size, at its own device pixel ratio.
    QImage Tilpas(QImage billede, Qt::TransformationMode maade) const;
    int width_ = 16;
    int height_ = 16;
    std::vector<QImage> images_;
};
