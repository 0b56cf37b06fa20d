// SPDX-License-Identifier: GPL-3.0-or-later
// Built with Qt Core and Gui only: the game's headers must compile without any widget header.
#include "KvintSpil.h"
