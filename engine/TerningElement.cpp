// SPDX-License-Identifier: GPL-3.0-or-later
#include "TerningElement.h"

// Turning colour selection on sets the frame response to none, turning it off sets rtUd; an
// unchanged value keeps whatever SetSelectRespons set.
void TTerningElement::SetAnvendFarveSelect(bool v) {
    if (v == anvendFarveSelect_) return;
    anvendFarveSelect_ = v;
    selectRespons_ = v ? TRammeType::rtIngen : TRammeType::rtUd;
}

// Asks the drawing, when there is one, to show the panel with true; only the select colour passes
// false instead.
void TTerningElement::NyeBilleder() const {
    if (TKvintTegning* t = Tegning()) t->VisPanel(true);
}

void TTerningElement::SetColorTern(TColor v) {
    if (v == colorTern_) return;
    colorTern_ = v;
    NyeBilleder();
}

void TTerningElement::SetColorEye(TColor v) {
    if (v == colorEye_) return;
    colorEye_ = v;
    NyeBilleder();
}

void TTerningElement::SetColorSelect(TColor v) {
    if (v == colorSelect_) return;
    colorSelect_ = v;
    if (TKvintTegning* t = Tegning()) t->VisPanel(false);
}

void TTerningElement::SetTernIndex(int v) {
    if (v == ternIndex_) return;
    ternIndex_ = v;
    NyeBilleder();
}
