// SPDX-License-Identifier: GPL-3.0-or-later
#include "Knabber.h"

// The defaults give a one-cell strip with one button. The cell sinks while pressed and rises under
// the pointer. It sits in a raised one-pixel frame with four pixels of margin.
TKnabber::TKnabber(QWidget* parent) : TKnabKey(parent) {
    SetAntalVandret(1);
    SetAntalLodret(1);
    SetAntalFelter(1);
    SetReaktion(TRammeType::rtInd);
    SetOverReaktion(TRammeType::rtUd);
    TXCompoRamme& g = GrundRamme();
    g.SetBredde(1);
    g.SetArt(TRammeType::rtUd);
    g.SetAfstandLodret(4);
    g.SetAfstandVandret(4);
    TXFeltRamme& f = FeltRamme();
    f.SetArt(TRammeType::rtIngen);
    f.SetBredde(2);
    f.SetFarve(Colors::clBtnFace);
    f.SetAfstandLodret(2);
    f.SetAfstandVandret(2);
    // The cells are filled with the button face colour. The cell frame itself stays flat.
    f.SetFarveFelt(true);
    f.SetFeltFarve(Colors::clBtnFace);
    // Hover is switched on, so MouseMove highlights the cell under the pointer even when no button
    // is held.
    SetMusOver(true);
    SetTimerType(TTimerTYpe::ttIngen);
}
