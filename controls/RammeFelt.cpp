// SPDX-License-Identifier: GPL-3.0-or-later
#include "RammeFelt.h"

TRammeFelt::TRammeFelt(QWidget* parent)
    : TGrundFelt(parent), grundRamme_(std::make_unique<TXCompoRamme>()) {
    grundRamme_->SetBredde(1);
    grundRamme_->SetArt(TRammeType::rtUd);
    // A frame change recomputes the rectangles at once, not at the next paint, so the contents
    // margins of child controls follow the frame before the repaint.
    grundRamme_->OnChange = [this](TXRamme*) {
        CompoBeregnet = false;
        BeregnCompo();
        Invalidate();
    };
}

TRammeFelt::~TRammeFelt() = default;

void TRammeFelt::SetGrundBitmap(const TBitmap& b) {
    grundBitmap_ = b;
    Invalidate();
}

void TRammeFelt::Resized() {
    // A resize only marks the rectangles as stale. The next Paint or Beregn recomputes them.
    CompoBeregnet = false;
}

void TRammeFelt::BeregnCompo() {
    const TXCompoRamme& g = *grundRamme_;
    const int b = g.Bredde();
    const int w = width(), h = height();
    // grundRekt_ ends at w-1 and h-1 because the rings draw their right and bottom lines on the
    // rectangle's edge. Example: a 64 x 64 control with Bredde 1, distances 4 and no extras gives
    // grundRekt 0,0,63,63, indreRekt 1,1,63,63, compoRekt 5,5,58,58 and margins 5,5,6,6.
    grundRekt_ = Rect(0, 0, w - 1, h - 1);
    indreRekt_ = Rect(b, b, w - b, h - b);
    compoRekt_ =
        Rect(b + g.AfstandLodret() + g.EkstraVenstre(), b + g.AfstandVandret() + g.EkstraOppe(),
             w - b - g.AfstandLodret() - g.EkstraHojre() - 1,
             h - b - g.AfstandVandret() - g.EkstraNede() - 1);
    inRekt_ = grundRekt_;
    CompoBeregnet = true;
    // Child controls are laid inside the content rectangle.
    setContentsMargins(compoRekt_.Left, compoRekt_.Top, w - compoRekt_.Right,
                       h - compoRekt_.Bottom);
}

void TRammeFelt::Beregn() {
    // When GrundRamme's TilpasAlign is true, the rectangles are recomputed on every call, not only
    // after a change.
    if (!CompoBeregnet || grundRamme_->TilpasAlign()) BeregnCompo();
    BeregnFelter();
}

void TRammeFelt::RensFelt(const TRect& r) {
    TCanvas& can = Canvas();
    can.Brush.Color = Color();
    can.Brush.Style = TBrushStyle::bsSolid;
    can.FillRect(r);
    const int iw = indreRekt_.Right - indreRekt_.Left, ih = indreRekt_.Bottom - indreRekt_.Top;
    // Without a picture, or with no inner area, only the colour fill remains. This also keeps iw
    // and ih from being divisors of zero.
    if (grundBitmap_.Empty() || iw <= 0 || ih <= 0) return;
    // The part of the stretched background picture that lies under r.
    const QImage& b = grundBitmap_.Image();
    // Maps a canvas coordinate proportionally onto the picture. Example: an inner width of 62
    // starting at 1 and a picture 124 wide map x = 32 to (31 × 124) / 62 = 62.
    const auto bx = [&](int x) { return (x - indreRekt_.Left) * b.width() / iw; };
    const auto by = [&](int y) { return (y - indreRekt_.Top) * b.height() / ih; };
    can.CopyRect(r, b, TRect{bx(r.Left), by(r.Top), bx(r.Right), by(r.Bottom)});
}

void TRammeFelt::Paint() {
    // The order matters: the frame comes first, then the picture, stretched over the inner
    // rectangle, so it covers the frame's interior fill.
    TGrundFelt::Paint();
    if (!CompoBeregnet || grundRamme_->TilpasAlign()) BeregnCompo();
    grundRamme_->MakeRamme(Canvas(), grundRekt_);
    if (!grundBitmap_.Empty()) Canvas().StretchDraw(indreRekt_, grundBitmap_.Image());
}
