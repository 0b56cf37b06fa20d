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

private:
    TImageList list_;
};
