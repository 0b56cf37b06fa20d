// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "VinduesListe.h"

// Makes the thirteen windows in their order; the main window first.
void OpretVinduer();
// Closes and frees them again (the tests make a fresh program each time).
void NedlaegVinduer();
