#include "Bitmap.h"

void TBitmap::SetSize(int w, int h, TColor fill) {
    image_ = QImage(w, h, QImage::Format_RGB32);
    image_.fill(ToQColor(fill));
}

void TImageList::SetSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    images_.clear();
}

int TImageList::Add(const QImage& image) {
    QImage copy = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                : QImage::Format_RGB32);
    if (copy.width() != width_ || copy.height() != height_) {
        const qreal forhold = copy.devicePixelRatio();
        copy = copy.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        copy.setDevicePixelRatio(forhold);
    }
    images_.push_back(std::move(copy));
    return Count() - 1;
}

QImage TImageList::Get(int index) const {
    if (index < 0 || index >= Count()) return QImage();
    return images_[static_cast<std::size_t>(index)];
}

void TImageList::Set(int index, const QImage& image) {
    if (index < 0) return;
    while (Count() <= index) {
        QImage blank(width_, height_, QImage::Format_RGB32);
        blank.fill(Qt::white);
        images_.push_back(blank);
    }
    QImage copy = image.convertToFormat(QImage::Format_RGB32);
    if (copy.width() != width_ || copy.height() != height_)
        copy = copy.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    images_[static_cast<std::size_t>(index)] = std::move(copy);
}
