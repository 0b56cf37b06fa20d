// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractItemView;

// Qt tells a reader only "list" when a list gets the focus, so a window that opens on a list says
// nothing of the item chosen. After this, the current item is said right after the list.
void SigValgtVedFokus(QAbstractItemView* liste);
