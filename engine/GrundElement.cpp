/*
 * Draws a black control inside a 2-wide inward frame; any change to the frame invalidates the
 * control, so the next Paint draws it again.
 */
#include "GrundElement.h"

TGrundElement::TGrundElement(QWidget* parent)
    : TCustomControl(parent), ramme_(std::make_unique<TRamme>()) {
    SetColor(Colors::clBlack);
    ramme_->SetBredde(2);
    ramme_->SetArt(TRammeType::rtInd);
    ramme_->OnChange = [this](TRamme*) { Changed(); };
}

TGrundElement::~TGrundElement() = default;

void TGrundElement::Changed() {
    Invalidate();
}

void TGrundElement::Paint() {
    TCustomControl::Paint();
    ramme_->MakeRamme(Canvas(), Rect(0, 0, width() - 1, height() - 1));
}
