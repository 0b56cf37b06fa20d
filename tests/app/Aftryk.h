// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KvintRec.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace {

// Where a game stands, as a short text: the dice in the air, the choice being made and the
// settings are left out, since a game file does not bring them back as they were.
inline QByteArray Aftryk(const TKvintRec& r) {
    TKvintRec s = r;
    s.Tern = {};
    s.TernSelect = {};
    s.YM = {};
    s.KviNr = 0;
    s.designName.clear();
    s.PauseTid = 0;
    s.AutoKast = false;
    s.TernIndex = 0;
    s.ColorTern = s.ColorEye = s.ColorSelect = 0;
    s.BonusKvi = 0;
    return QCryptographicHash::hash(KvintRecTilBytes(s), QCryptographicHash::Sha1).toHex().left(16);
}

// The entries made in the game.
inline int Meldinger(const TKvintRec& r) {
    int n = 0;
    for (int p = 1; p <= r.SpillerAntal && p <= MaxSA; ++p)
        for (int c = 1; c <= AntalMeld; ++c) n += r.YMBrugt[p][c] ? 1 : 0;
    return n;
}

// "<game number> <entries> <position>".
inline QByteArray Stilling(const TKvintRec& r) {
    return QByteArray::number(r.SpilNr) + ' ' + QByteArray::number(Meldinger(r)) + ' ' + Aftryk(r);
}

} // namespace
