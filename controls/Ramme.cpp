// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ramme.h"

#include "Ringe.h"

// Shadow and highlight start as the system button colours. Every other field starts from its
// in-class default.
TRamme::TRamme() : farveSkygge_(Colors::clBtnShadow), farveLys_(Colors::clBtnHighlight) {}

void TRamme::SetRetning(TRetning v) {
    if (retning_ == v) return;
    retning_ = v;
    // Without a direction no click can be specific, so KlikSpecifik is cleared too, the same rule
    // that SetKlikSpecifik keeps.
    if (v == TRetning::reIngen) klikSpecifik_ = false;
    Changed();
}

// Notifies even when the value is unchanged, unlike the setters that go through Store.
void TRamme::SetIndreFelt(bool v) {
    indreFelt_ = v;
    Changed();
}

void TRamme::Draw(TCanvas& can, const TRect& rekt, TRammeType art, TColor farve) const {
    TRingStil stil;
    stil.Antal = bredde_;
    stil.Dybde = dybde_;
    stil.RifleBredde = rifleBredde_;
    stil.Art = art;
    // While AktivFarve is set, FarveAktiv replaces the colour the caller passed. This holds for
    // MakeRamme, TempRamme and TempRammeCol alike.
    stil.Flad = aktivFarve_ ? farveAktiv_ : farve;
    stil.Skygge = farveSkygge_;
    stil.Lys = farveLys_;
    stil.FarveFelt = farveFelt_;
    stil.FeltFarve = feltFarve_;
    TegnRinge(can, rekt, stil);
}

void TRamme::MakeRamme(TCanvas& can, const TRect& rekt) const {
    Draw(can, rekt, art_, farve_);
}

void TRamme::TempRamme(TCanvas& can, const TRect& rekt, TRammeType ramType) const {
    Draw(can, rekt, ramType, farve_);
}

void TRamme::TempRammeCol(TCanvas& can, const TRect& rekt, TRammeType ramType, TColor col) const {
    Draw(can, rekt, ramType, col);
}
