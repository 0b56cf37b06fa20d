// SPDX-License-Identifier: GPL-3.0-or-later
#include "FeltBit.h"

#include <QPainter>
#include <cmath>

// With no image list the last width and height stay; otherwise they become the clip size that
// PutBitmapListe applies when neither RealDim nor FeltDim is on.
void TFeltBit::KopierListeStoerrelse() {
    if (!bitmapListe_) return;
    bredde_ = bitmapListe_->Width();
    hojde_ = bitmapListe_->Height();
}

// The list's size is copied only under RealDim, and listeners are told even when the same list is
// set again.
void TFeltBit::SetBitmapListe(TImageList* liste) {
    bitmapListe_ = liste;
    if (realDim_) KopierListeStoerrelse();
    Changed();
}

// RealDim and FeltDim exclude each other: switching one on clears the other, and switching RealDim
// on also takes the list's size.
void TFeltBit::SetRealDim(bool v) {
    if (v == realDim_) return;
    realDim_ = v;
    if (v) {
        feltDim_ = false;
        KopierListeStoerrelse();
    }
    Changed();
}

void TFeltBit::SetFeltDim(bool v) {
    if (v == feltDim_) return;
    feltDim_ = v;
    if (v) realDim_ = false;
    Changed();
}

// Normal and inactive states often give `nr` without the start offset. Example for btUnikTrio with
// Antal 4, StartIndex 1, nr 2 in active state 3: 2*4+2+1 = 11. For btAniOver in over state 2 with
// Antal 4, StartIndex 0, TimerNr 1, nr 2: 2*4+2+1+0 = 11.
int TFeltBit::BilledIndex(int nr, std::uint8_t sit) const {
    const int a = Antal, s = startIndex_, t = TimerNr;
    const bool aktiv = sit == 1 || sit == 3;
    switch (bitType_) {
    case TBitType::btIngen:
        return -1;
    case TBitType::btSimpel:
        return t + s;
    case TBitType::btDual:
        return sit == 0 || sit == 4 ? s : s + 1;
    case TBitType::btTrio:
        return sit == 0 ? s : aktiv ? s + 2 : sit == 2 ? s + 1 : nr;
    case TBitType::btUnikTrio:
        if (sit == 0 || sit == 4) return nr;
        if (aktiv) return 2 * a + nr + s;
        return Animation ? 3 * a + nr + t + s : a + nr + s;
    case TBitType::btUnikSimpel:
        return t * a + nr + s;
    case TBitType::btUnikDual:
        return sit == 0 || sit == 4 ? nr : a + nr + s;
    case TBitType::btAniOver:
        if (sit == 0 || sit == 4) return nr;
        return aktiv ? a + nr + s : 2 * a + nr + t + s;
    }
    return -1;
}

void TFeltBit::HentBitmap(int index, TBitmap& bitmap) const {
    if (!bitmapListe_ || index < 0 || index >= bitmapListe_->Count()) return;
    bitmap = TBitmap(bitmapListe_->Get(index));
}

namespace {

// The look of a picture in an inactive cell: blended with the selection colour.
QImage Valgt(const QImage& src) {
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    QPainter p(&img);
    QColor c = ToQColor(Colors::clHighlight);
    c.setAlpha(128);
    p.fillRect(img.rect(), c);
    return img;
}

QImage Gennemsigtigt(const QImage& src, TColor trans) {
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    // Only red, green and blue are compared, so a pixel of the transparent colour matches whatever
    // its alpha, and it becomes fully transparent (0).
    const QRgb t = ToQColor(trans).rgb() & 0xFFFFFFu;
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0xFFFFFFu) == t) line[x] = 0;
    }
    return img;
}

} // namespace

bool TFeltBit::PutBitmapListe(int nr, TCanvas& can, const TRect& feltR,
                              std::uint8_t feltSit) const {
    const int index = BilledIndex(nr, feltSit);
    if (!bitmapListe_ || index < 0 || index >= bitmapListe_->Count()) return false;
    TRect r = feltR;
    // Under FeltDim the picture fills the whole cell, so offsets and clipping are skipped.
    if (!feltDim_) {
        r.Left += x1_;
        r.Top += y1_;
        if (!realDim_) {
            // The clip is one pixel short of the width, so Bredde 32 from Left 10 ends at Right
            // 41.
            r.Right = std::min(r.Right, r.Left + bredde_ - 1);
            r.Bottom = std::min(r.Bottom, r.Top + hojde_ - 1);
        }
        // The rectangle becomes the list's picture size and is filled with the control colour, so
        // transparent pixels of an animation frame show that colour, not the frame drawn before.
        if (Animation && gennemsigtig_) {
            r.Right = r.Left + bitmapListe_->Width();
            r.Bottom = r.Top + bitmapListe_->Height();
            can.Brush.Color = CompoColor;
            can.FillRect(r);
        }
    }
    // Active states draw the picture shifted by AktivVandret and AktivLodret, as a pressed button.
    if (feltSit == 1 || feltSit == 3)
        r = TRect{r.Left + AktivVandret, r.Top + AktivLodret, r.Right + AktivVandret,
                  r.Bottom + AktivLodret};

    QImage billede = bitmapListe_->Get(index);
    if (feltSit == 4) billede = Valgt(billede);
    if (gennemsigtig_) billede = Gennemsigtigt(billede, transFarve_);

    const int fb = r.Width(), fh = r.Height();
    // A picture drawn for a finer screen is measured in the cell's own pixels.
    const QSize logisk = (QSizeF(billede.size()) / billede.devicePixelRatio()).toSize();
    const int w = logisk.width(), h = logisk.height();
    int x = r.Left, y = r.Top;
    if (scale_) {
        // Scaling only shrinks, keeping the aspect: a 64x32 picture in a 32x32 cell gets k =
        // min(0.5, 1) = 0.5, so it is 32x16, and centring moves it down by (32-16)/2 = 8.
        const double k = std::min(w > fb ? double(fb) / w : 1.0, h > fh ? double(fh) / h : 1.0);
        const int w2 = static_cast<int>(std::nearbyint(w * k));
        const int h2 = static_cast<int>(std::nearbyint(h * k));
        if (centrer_) {
            if (w2 < fb) x += (fb - w2) / 2;
            if (h2 < fh) y += (fh - h2) / 2;
        }
        can.StretchDraw(TRect{x, y, x + w2, y + h2}, billede);
    } else if (centrer_) {
        if (w < fb) x += (fb - w) / 2;
        if (h < fh) y += (fh - h) / 2;
        can.StretchDraw(TRect{x, y, x + w, y + h}, billede);
    } else if (realDim_) {
        // Under RealDim the picture keeps its size unless it is wider or taller than the cell;
        // then it is stretched to the cell, without keeping its aspect.
        if (w > fb || h > fh)
            can.StretchDraw(r, billede);
        else
            can.Draw(x, y, billede);
    } else {
        can.StretchDraw(r, billede);
    }
    return true;
}
