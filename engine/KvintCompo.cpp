/*
 * Sets up MaxSA human seats with empty last throws, and runs OnPaint after each paint.
 */
#include "KvintCompo.h"

TKvint::TKvint(QWidget* parent) : TSpilGang(parent) {
    SetAntalSpillere(MaxSA);
    for (int p = 1; p <= MaxSA; ++p) {
        Kvi.SpillerType[p] = Menneske;
        Kvi.SidsteKast[p].fill(0);
    }
}

void TKvint::Paint() {
    TSpilGang::Paint();
    if (OnPaint) OnPaint(this);
}
