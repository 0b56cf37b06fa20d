// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Skema.h"

// The main window's upper score section.
inline void OevreSkema(TSkema& s) {
    // A fixed area of 265 by 174 pixels holding a grid of 5 columns by 7 rows, each field 74 wide.
    s.SetBounds(0, 0, 265, 174);
    s.GrundRamme().SetBredde(0);
    s.GrundRamme().SetAfstandLodret(4);
    s.GrundRamme().SetAfstandVandret(2);
    s.FeltRamme().SetBredde(1);
    s.FeltRamme().SetAfstandLodret(2);
    s.FeltRamme().SetAfstandVandret(2);
    s.SkemaRamme().SetFeltBredde(74);
    s.SkemaRamme().SetRetning(TXRamme::TRetning::reBegge);
    s.SkemaRamme().SetKlikType(TKlikType::ktLodret);
    s.SkemaRamme().SetNoNulMus(true);
    s.SetAntalVandret(5);
    s.SetAntalLodret(7);
    // The field count equals the grid's product, 5 × 7 = 35, so every cell of the grid holds a
    // field.
    s.SetAntalFelter(35);
}
