// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PerfektTabel.h"

#include <QString>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

// What a derived table keeps for each sheet state and how an entry adds to it. The figures of a
// state are what perfect play from it brings; entering a category gives `ud` from the figures
// `efter` of the state it leads to. `point` are the entry's points (a Kvint with its bonus),
// `oevre` and `ny` the upper sum before and after, capped at 63.
struct TAfledtRegel {
    char art[8];      // names the kind in the file's header
    const char* navn; // the file's name: "<navn>-<Kvint value>.tabel"
    int antal;        // figures per state
    void (*meld)(int kategori, int point, int oevre, int ny, const float* efter, float* ud);
};

// The chances, playing perfectly from a state, of an upper bonus still to come (figure 0) and
// of a Kvint still to be entered (figure 1). What has happened already is the caller's to add.
const TAfledtRegel& ChanceRegel();
inline constexpr int ChanceBonus = 0;
inline constexpr int ChanceKvint = 1;

// The points still to come playing perfectly from a state: their mean (figure 0) and the mean of
// their square (figure 1); together the variance, which the chance to win needs beside the mean.
const TAfledtRegel& SpredningRegel();
inline constexpr int SpredningMiddel = 0;
inline constexpr int SpredningAndet = 1;
// The variance of the points to come from figures of that rule.
inline double SpredningVarians(const float* f) {
    const double m = f[SpredningMiddel];
    return std::max(0.0, static_cast<double>(f[SpredningAndet]) - m * m);
}

// A table that follows the choices of the optimal-play table through every sheet state and
// keeps, for each state, the figures of its rule. Worked out after that table, from it; kept in
// a file with the same checks. A plain object, usable from any thread.
class TAfledtTabel {
public:
    TAfledtTabel(const TAfledtRegel& regel, std::int32_t bonusKvi);

    const TAfledtRegel& Regel() const { return *regel_; }
    int Antal() const { return regel_->antal; }
    std::int32_t BonusKvi() const { return bonusKvi_; }

    // Works the table out from `tabel` (of the same Kvint value) on `traade` threads;
    // `fremdrift` is told the share done, 0..1000; `stop` set to true ends early with false.
    bool Beregn(const TPerfektTabel& tabel, int traade = 1,
                const std::function<void(int)>& fremdrift = {},
                const std::atomic<bool>* stop = nullptr);
    bool Beregnet() const { return !f_.empty(); }

    // The figures of a state: Antal() of them.
    const float* Figurer(std::uint16_t brugt, int oevre) const {
        return &f_[(static_cast<std::size_t>(brugt) * TPerfektTabel::AntalOevre +
                    static_cast<std::size_t>(oevre)) *
                   static_cast<std::size_t>(Antal())];
    }
    const std::vector<float>& Data() const { return f_; }
    // Takes figures worked out elsewhere; false (and nothing taken) for the wrong number.
    bool SaetData(std::vector<float> data);

    // The figures of every choice of a turn, as TPerfektTabel::Vurder prices them: hold h (bit i
    // keeps die i + 1) before throw `kastNr` + 1 at hold[h * Antal()], entering category c now
    // at kategori[c * Antal()] (zeros for a used one).
    struct TValg {
        std::vector<float> hold, kategori;
    };
    TValg Vurder(const TPerfektTabel& tabel, std::uint16_t brugt, int oevre,
                 const std::array<std::uint8_t, AntalTern>& tern, int kastNr) const;

    [[nodiscard]] bool Gem(const QString& sti) const;
    // False, with nothing changed, for a missing, short, damaged or foreign file.
    bool Hent(const QString& sti);

private:
    struct TArbejde;
    float* Plads(std::uint16_t brugt, int oevre) {
        return &f_[(static_cast<std::size_t>(brugt) * TPerfektTabel::AntalOevre +
                    static_cast<std::size_t>(oevre)) *
                   static_cast<std::size_t>(Antal())];
    }
    // One turn from one state: its expected figures, and when asked the keeps' values before
    // the second and third throw.
    void Tur(const TPerfektTabel& tabel, std::uint16_t brugt, int oevre, TArbejde& a,
             bool gemHold) const;

    const TAfledtRegel* regel_;
    std::int32_t bonusKvi_;
    // The points of every category for each five dice, by their keep.
    std::vector<std::array<std::int16_t, AntalMeld + 1>> point_;
    std::vector<float> f_;
};
