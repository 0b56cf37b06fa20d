// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KvintTyper.h"

class TPerfektTabel;
class TAfledtTabel;

// Where a perfect player gets the table of a Kvint value: the table when it is ready, else
// none, and whether one is being worked out.
struct TTabelSvar {
    const TPerfektTabel* tabel = nullptr;
    bool beregnes = false;
};

// Everything a game calls outside itself: the window's events, the sources of the tables and
// the planner of the steps. They belong to the object they were given to. This is the one place
// where a copy of a game leaves them out: a copy (a worker's) starts without any, and a game
// given another's state keeps its own.
struct TSpilLyttere {
    TSpilLyttere() = default;
    TSpilLyttere(const TSpilLyttere&) noexcept {}
    TSpilLyttere& operator=(const TSpilLyttere&) noexcept { return *this; }

    // The window's events, by the layer that fires them.
    TMeldEvent OnMelding;
    TSpilSlutEvent OnSpilSlut;
    TNotifyEvent OnHentStart;
    THentSlutEvent OnHentSlut;
    THentInfoEvent OnHentInfo;
    TFunktionEvent OnEfterKast;
    TKastEvent OnKast;
    THentInfoEvent OnBeforeMeld;
    TTurEvent OnTurSkift;
    TNytSpilEvent OnNytSpil;
    TStatistikEvent OnStatistik;
    TAutoSpilEvent OnAutoSpil;

    using TPerfektKilde = THaendelse<TTabelSvar(std::int32_t bonusKvi)>;
    using TChanceKilde = THaendelse<const TAfledtTabel*(std::int32_t bonusKvi)>;
    using TTrinPlan = THaendelse<void(std::int32_t pause)>;

protected:
    TPerfektKilde kilde_;
    TChanceKilde chanceKilde_;
    TChanceKilde spredningKilde_;
    TTrinPlan trinPlan_;
};
