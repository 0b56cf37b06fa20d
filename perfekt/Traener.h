// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AfledtTabel.h"
#include "PerfektTabel.h"

#include <array>
#include <cstdint>
#include <vector>

// The coach: every choice of a moment in a turn priced against perfect play.
struct TRaad {
    std::uint16_t brugt = 0; // the sheet state: categories used as bits, the upper sum
    int oevre = 0;
    int kastNr = 1;
    std::array<std::uint8_t, AntalTern> tern{}; // the dice priced
    TPerfektTabel::TValg valg; // expected points still to come for every hold and category
    bool kanHolde = false;     // a throw is left
    // Perfect play's choice: a category to enter, or a hold (bit i keeps die i + 1).
    bool bedstMeld = true;
    int bedst = 0;
    double bedstVaerdi = 0;

    double KategoriTab(int c) const {
        return bedstVaerdi - valg.kategori[static_cast<std::size_t>(c)];
    }
    double HoldTab(int hold) const {
        return bedstVaerdi - valg.hold[static_cast<std::size_t>(hold)];
    }
};

// Prices the choices of a sheet state (categories used as bits, the upper sum) with the dice
// shown after throw `kastNr`. Ties go to entering, as the perfect player plays.
TRaad Raad(const TPerfektTabel& tabel, std::uint16_t brugt, int oevre,
           const std::array<std::uint8_t, AntalTern>& tern, int kastNr,
           TPerfektTabel::TTurVaerdier* gemt = nullptr);

// One choice of a moment, with the points still to come when it is made and perfect play
// follows.
struct TValgPris {
    bool meld = false;
    int valg = 0; // the category, or the hold (bit i keeps die i + 1)
    double vaerdi = 0;
};
// Every different choice of a moment, best first: each open category and, while a throw is
// left, one hold for each set of dice that can be kept (keeping all five is entering, so it is
// left out). Of equal values, entries come first, as perfect play chooses.
std::vector<TValgPris> Valgene(const TRaad& r);
// The kept dice of a hold, sorted.
std::vector<std::uint8_t> Beholdt(const std::array<std::uint8_t, AntalTern>& tern, int hold);

// The chances, playing perfectly from a moment, of the upper bonus and of a Kvint in this game;
// what has happened counts: a bonus reached, a Kvint entered with points.
struct TChancer {
    double bonus = 0, kvint = 0;
};
// At the moment priced in `r`, perfect play's choice followed. `kvintMeldt`: Kvint was entered
// with points.
TChancer Chancer(const TAfledtTabel& chancer, const TPerfektTabel& tabel, const TRaad& r,
                 bool kvintMeldt);
// At the start of a turn, before its first throw.
TChancer Chancer(const TAfledtTabel& chancer, std::uint16_t brugt, int oevre, bool kvintMeldt);

// One decision of a person: to hold dice and throw again, or to enter a category.
struct TBeslutning {
    std::uint8_t spiller = 0, runde = 0, kast = 0; // kast: the throws made when deciding
    std::array<std::uint8_t, AntalTern> tern{};
    bool meldt = false;
    int valg = 0; // the category entered, or the hold (bit i keeps die i + 1)
    bool bedstMeld = true;
    int bedst = 0;  // perfect play's choice, the same way
    double tab = 0; // expected points lost against perfect play
    // The sheet at the moment: the points of each category (-1 open), the upper sum capped
    // at 63, and the points so far with a bonus reached counted.
    std::array<std::int16_t, AntalMeld + 1> skema{};
    std::uint16_t brugt = 0;
    int oevre = 0;
    int point = 0;
    // Expected final totals under perfect play: before this throw, after it, and after the
    // choice made. `foerKendt` is false when the throw before was not priced.
    double foer = 0, efter = 0, valgt = 0;
    bool foerKendt = false;

    bool operator==(const TBeslutning&) const = default;
};

// A person's result split into what perfect play expected at the start, the expected points
// lost by decisions, and what the dice gave beyond expectation: the three add up to the result.
struct TRegnskab {
    bool helt = false; // every throw of the game was priced, from the first
    double forventet = 0, beslutninger = 0, terninger = 0;
};

// The decisions of one game, as they were made.
struct TSpilAnalyse {
    bool fraHentet = false; // the game was loaded: only the turns after loading are here
    std::vector<TBeslutning> beslutninger;
    std::array<std::int32_t, MaxSA + 1>
        resultat{};              // each participant's total, once the game is over
    std::int32_t bonusKvi = 100; // the game's Kvint value

    // One person's decisions, costliest first; the ones that cost nothing are left out.
    std::vector<TBeslutning> Dyreste(std::uint8_t spiller) const;
    double SamletTab(std::uint8_t spiller) const;
    bool Har(std::uint8_t spiller) const;
    TRegnskab Regnskab(std::uint8_t spiller) const;

    bool operator==(const TSpilAnalyse&) const = default;
};
