// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AfledtTabel.h"
#include "KvintSpil.h"
#include "PerfektLager.h"
#include "PerfektTabel.h"

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <thread>

// Where the Kvint 100 tables of a test run lie: KVINT_TEST_TABELLER, filled once per run by
// the test Tabeller.Beregn before the long tests start. A test run without it works them out in
// a folder of its own.
inline QString TabelMappe() {
    static QTemporaryDir egen;
    static const QString mappe = [] {
        const char* m = std::getenv("KVINT_TEST_TABELLER");
        return m && *m ? QString::fromLocal8Bit(m) : egen.path();
    }();
    return mappe;
}

// Waits until `klar` holds, for work on threads of the program's own; false when `frist` has
// passed first (generous: a loaded machine takes minutes for a table).
template <class F> bool VentTil(F klar, std::chrono::seconds frist = std::chrono::minutes(30)) {
    const auto slut = std::chrono::steady_clock::now() + frist;
    while (!klar()) {
        if (std::chrono::steady_clock::now() > slut) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Reads the table of a store (a derived one when `regel` is given) from the run's folder, or
// works out and keeps what is missing there, as the game does with its cache.
inline TPerfektLager& Klar(TPerfektLager& lager, const TAfledtRegel* regel) {
    lager.Bestil();
    const auto klar = [&lager, regel] {
        return regel ? lager.Afledt(*regel) != nullptr : lager.Tabel() != nullptr;
    };
    while (!klar()) {
        // The computing ended without it: no test can use the tables.
        if (!lager.Beregner() && !klar()) {
            std::fprintf(stderr, "the Kvint %d tables could not be made\n", lager.BonusKvi());
            std::abort();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return lager;
}

// The Kvint 100 tables, one store each: a test that needs one table alone works out no other.
inline const TPerfektTabel& Tabel100() {
    static TPerfektLager lager(TabelMappe(), 100, 2, {});
    static const TPerfektTabel& t = *Klar(lager, nullptr).Tabel();
    return t;
}

inline const TAfledtTabel& Afledt100(const TAfledtRegel& regel) {
    Tabel100(); // kept first, so the store below reads it
    static TPerfektLager chancer(TabelMappe(), 100, 2, {&ChanceRegel()});
    static TPerfektLager spredning(TabelMappe(), 100, 2, {&SpredningRegel()});
    TPerfektLager& lager = &regel == &ChanceRegel() ? chancer : spredning;
    return *Klar(lager, &regel).Afledt(regel);
}

inline const TAfledtTabel& Chancer100() {
    static const TAfledtTabel& t = Afledt100(ChanceRegel());
    return t;
}

inline const TAfledtTabel& Spredning100() {
    static const TAfledtTabel& t = Afledt100(SpredningRegel());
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
