// SPDX-License-Identifier: GPL-3.0-or-later
// Built with Qt Core and Gui only: the headers of the game, optimal play and the rules must
// compile without any widget header.
#include "KvintRegler.h"
#include "KvintSpil.h"
#include "PerfektLager.h"
