// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bitmap.h"

// An image list addressed from 1, as the game's pictures are numbered.
class TBitmapListe {
public:
    int Count() const { return list_.Count(); }
    void Clear() { list_.Clear(); }
    void SetSize(int width, int height) { list_.SetSize(width, height); }
    int Width() const { return list_.Width(); }
    int Height() const { return list_.Height(); }
    // Returns the new picture's number.
    int Add(const QImage& image) { return list_.Add(image) + 1; }
    // Null image outside 1..Count.
    QImage Get(int nr) const { return list_.Get(nr - 1); }
    // A copy of picture nr kept by the list until the next call; null outside 1..Count.
    const TBitmap* Hent(int nr) {
        const QImage img = Get(nr);
        if (img.isNull()) return nullptr;
        hentet_ = TBitmap(img);
        return &hentet_;
    }

private:
    TImageList list_;
    TBitmap hentet_;
};
