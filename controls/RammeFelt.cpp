#include "RammeFelt.h"

TRammeFelt::TRammeFelt(QWidget* parent)
    : TGrundFelt(parent), grundRamme_(std::make_unique<TXCompoRamme>()) {
    grundRamme_->SetBredde(1);
    grundRamme_->SetArt(TRammeType::rtUd);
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
    CompoBeregnet = false;
}

void TRammeFelt::BeregnCompo() {
    const TXCompoRamme& g = *grundRamme_;
    const int b = g.Bredde();
    const int w = width(), h = height();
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
    if (!CompoBeregnet || grundRamme_->TilpasAlign()) BeregnCompo();
    BeregnFelter();
}

void TRammeFelt::Paint() {
    TGrundFelt::Paint();
    if (!CompoBeregnet || grundRamme_->TilpasAlign()) BeregnCompo();
    grundRamme_->MakeRamme(Canvas(), grundRekt_);
    if (!grundBitmap_.Empty()) Canvas().StretchDraw(indreRekt_, grundBitmap_.Image());
}
