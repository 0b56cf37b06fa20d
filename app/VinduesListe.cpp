// SPDX-License-Identifier: GPL-3.0-or-later
#include "VinduesListe.h"

// Hands out the one window table, made on first use; every pointer starts null.
TVinduer& Vinduer() {
    static TVinduer vinduer;
    return vinduer;
}
