// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpilPic.h"

// Sets up two cells side by side in one row, with a fluted outer frame eight pixels wide and
// sunken two-pixel frames around each cell.
TSpilPic::TSpilPic(QWidget* parent) : TBitmapFelter(parent) {
    resize(185, 129);
    SetAntalVandret(2);
    SetAntalLodret(1);
    SetAntalFelter(2);
    SetReaktion(TRammeType::rtIngen);
    TXCompoRamme& g = GrundRamme();
    g.SetBredde(8);
    g.SetDybde(2);
    g.SetArt(TRammeType::rtRiflet);
    g.SetAfstandVandret(6);
    g.SetAfstandLodret(6);
    TXFeltRamme& f = FeltRamme();
    f.SetAfstandVandret(8);
    f.SetAfstandLodret(8);
    f.SetBredde(2);
    f.SetDybde(1);
    f.SetArt(TRammeType::rtInd);
}

// The state is stored even before the control is made or for a number past its cells, but then
// nothing is drawn; a negative number or a panel with no cells is ignored entirely.
void TSpilPic::TegnRammeSom(int feltNr, std::uint8_t sit) {
    if (feltNr < 0 || AntalFelter() == 0) return;
    SaetTilstand(feltNr, sit);
    if (!CompoMade || feltNr >= AntalFelter()) return;
    TegnFeltRamme(feltNr);
    update();
}

// The previous cell is put back to normal before the new one is marked. For example, after cell 0
// was marked, AktivtFelt(1) draws cell 0 normal and cell 1 active, and leaves OldNr at 1.
void TSpilPic::AktivtFelt(int feltNr) {
    NewNr = feltNr;
    if (OldNr != -1) TegnRammeSom(OldNr, Sit::Normal);
    TegnRammeSom(feltNr, Sit::Aktiv);
    OldNr = NewNr;
}

// With nothing marked, NewNr is -1, and TegnRammeSom returns at once on a negative number.
void TSpilPic::FjernAktiv() {
    TegnRammeSom(NewNr, Sit::Normal);
    NewNr = OldNr = -1;
}
