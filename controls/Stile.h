// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CompoTekst.h"

// The text styles the windows place: the score sheet's, the data grids', and the big raised
// titles and buttons.
void SaetSkemaTekst(TCompoTekst& s);
void SaetPointTekst(TCompoTekst& s);
// Bold text with a black shadow one pixel down and right; `pixels` high.
void SaetNytTekst(TCompoTekst& s, int pixels = 21, int dybde = 1);
