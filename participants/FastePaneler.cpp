// SPDX-License-Identifier: GPL-3.0-or-later
#include "FastePaneler.h"

#include "Billeder.h"

// The list is sized and emptied first, so an nr outside 1..3 leaves it empty rather than holding
// older pictures. Otherwise it gets the person first and then the three computer pictures.
void LavPanelListe(int nr, TImageList& liste) {
    liste.SetSize(BilledBredde, BilledHojde);
    liste.Clear();
    if (nr < 1 || nr > static_cast<int>(kFastePaneler.size())) return;
    const TFastPanel& p = kFastePaneler[static_cast<std::size_t>(nr - 1)];
    liste.Add(PersonBillede(p.person, SkaermSkala()));
    for (const int c : p.comp) liste.Add(CompBillede(c, SkaermSkala()));
}
