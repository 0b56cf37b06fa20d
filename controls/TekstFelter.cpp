// SPDX-License-Identifier: GPL-3.0-or-later
#include "TekstFelter.h"

// The binding makes later changes to the style redraw this grid, and the final Invalidate redraws
// for the newly linked style.
void TTekstFelter::SetCompoTekst(TCompoTekst* stil) {
    compoTekst_ = stil;
    stilBinding_.Bind(stil, [this] { Invalidate(); });
    Invalidate();
}

// Cell i writes item i plus StartNr, so with StartNr 3, cell 0 shows item 3. Cells past the list's
// end, or any cell while no style is linked, get no text.
void TTekstFelter::TegnTekst(int i) {
    if (!compoTekst_) return;
    const int item = i + StartNr();
    if (item < 0 || item >= tekstListe_.size()) return;
    const TFelt& f = felt_[static_cast<std::size_t>(i)];
    compoTekst_->SkrivTekst(Canvas(), f.IR, font_, tekstListe_.at(item), f.FSit);
}

// Texts are written after the pictures so they lie on top.
void TTekstFelter::TegnIndhold() {
    TBitmapFelter::TegnIndhold();
    for (int i = 0; i < AntalFelter(); ++i) TegnTekst(i);
}

void TTekstFelter::TegnCelleIndhold(int i) {
    TBitmapFelter::TegnCelleIndhold(i);
    TegnTekst(i);
}
