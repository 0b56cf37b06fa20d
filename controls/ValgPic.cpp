// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValgPic.h"

// Before the cells are laid out, only a selection is recorded, through InitAktiv, and a release
// does nothing. Afterwards, in tool mode, the cell first loses its hover look and the old
// selection is dropped unless AlleOppe holds. Then NewNr and OldNr both follow the new cell, or
// become -1 on release.
void TToolMus::AktivFelt(int feltNr, bool aktiv) {
    if (!CompoMade) {
        if (aktiv) InitAktiv(feltNr);
        return;
    }
    if (ToolFunktion()) {
        FeltOver(feltNr, false);
        if (!AlleOppe()) FeltAktiv(OldNr, false);
    }
    FeltAktiv(feltNr, aktiv);
    NewNr = OldNr = aktiv ? feltNr : -1;
}

// Two cells side by side in one row, with a ribbed background frame 8 rings wide and yellow inset
// cell frames spaced 8 apart.
TValgPic::TValgPic(QWidget* parent) : TToolKey(parent) {
    resize(185, 129);
    SetAntalVandret(2);
    SetAntalLodret(1);
    SetAntalFelter(2);
    SetEnFunktionel(true);
    SetToolFunktion(true);
    SetReaktion(TRammeType::rtIngen);
    SetBrugOverFarve(true);
    TXCompoRamme& g = GrundRamme();
    g.SetBredde(8);
    g.SetDybde(2);
    g.SetArt(TRammeType::rtRiflet);
    g.SetAfstandVandret(6);
    g.SetAfstandLodret(6);
    TXFeltRamme& f = FeltRamme();
    f.SetBredde(2);
    f.SetDybde(1);
    f.SetArt(TRammeType::rtInd);
    f.SetFarve(Colors::clYellow);
    f.SetAfstandVandret(8);
    f.SetAfstandLodret(8);
    f.SetFarveFelt(false);
    SetMusOver(true);
}
