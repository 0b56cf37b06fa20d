// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AfledtTabel.h"
#include "KvintSpil.h"
#include "PerfektTabel.h"

#include <initializer_list>

// The Kvint 100 tables, worked out once for every test of the executable.
inline const TPerfektTabel& Tabel100() {
    static const TPerfektTabel t = [] {
        TPerfektTabel ny(100);
        ny.Beregn(2);
        return ny;
    }();
    return t;
}

inline const TAfledtTabel& Chancer100() {
    static const TAfledtTabel t = [] {
        TAfledtTabel ny(ChanceRegel(), 100);
        ny.Beregn(Tabel100(), 2);
        return ny;
    }();
    return t;
}

inline const TAfledtTabel& Spredning100() {
    static const TAfledtTabel t = [] {
        TAfledtTabel ny(SpredningRegel(), 100);
        ny.Beregn(Tabel100(), 2);
        return ny;
    }();
    return t;
}

// Every category used but the ones given.
constexpr std::uint16_t Brugt(std::initializer_list<int> aabne) {
    std::uint16_t m = 0xFFFF;
    for (const int c : aabne) m = static_cast<std::uint16_t>(m & ~(1u << (c - 1)));
    return m;
}

// A game of one player with Kvint 100: a computer with the given style, or a person.
inline void EnSpiller(TKvintSpil& k, bool computer, TKviEgenskaber stil = {}) {
    k.SetBonusKvi(100);
    k.SetAntalSpillere(1);
    k.SetSpilleType(1, computer);
    k.SetSpilleStil(1, stil);
}
