// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PerfektTabel.h"

#include <array>
#include <cstdint>
#include <vector>

// The coach: every choice of a moment in a turn priced against perfect play.
struct TRaad {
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

// One decision of a person: to hold dice and throw again, or to enter a category.
struct TBeslutning {
    std::uint8_t spiller = 0, runde = 0, kast = 0; // kast: the throws made when deciding
    std::array<std::uint8_t, AntalTern> tern{};
    bool meldt = false;
    int valg = 0; // the category entered, or the hold (bit i keeps die i + 1)
    bool bedstMeld = true;
    int bedst = 0;  // perfect play's choice, the same way
    double tab = 0; // expected points lost against perfect play
};

// The decisions of one game, as they were made.
struct TSpilAnalyse {
    bool fraHentet = false; // the game was loaded: only the turns after loading are here
    std::vector<TBeslutning> beslutninger;

    // One person's decisions, costliest first; the ones that cost nothing are left out.
    std::vector<TBeslutning> Dyreste(std::uint8_t spiller) const;
    double SamletTab(std::uint8_t spiller) const;
    bool Har(std::uint8_t spiller) const;
};
