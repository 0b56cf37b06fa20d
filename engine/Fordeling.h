// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KvintRec.h"
#include "KvintTyper.h"
#include "PerfektSnit.h"

#include <array>
#include <cstdint>
#include <string>

// What a run of games gave beyond its totals: per seat how often each final total came, the
// points every category gave, and how often the bonus and a Kvint came. Each auto-play worker
// keeps one; they are added up at the end of the run like the totals.
class TFordeling {
public:
    // Above any total a sheet can reach; a higher one would be counted here.
    static constexpr int MaxTotal = MaxSkemaTotal;

    explicit TFordeling(int spillere = 0);

    // The sheets of a game that has just ended.
    void TilfoejSpil(const TKvintRec& kvi);
    void Flet(const TFordeling& anden);

    int Spillere() const { return spillere_; }
    std::int64_t Spil() const { return spil_; }
    // Games seat p (1..Spillere) ended with `total`.
    std::int64_t Antal(int p, int total) const;
    // The lowest and highest total seat p reached; both 0 before any game.
    int Mindste(int p) const;
    int Stoerste(int p) const;
    std::int64_t KategoriSum(int p, int kategori) const;
    double Gennemsnit(int p) const;
    double KategoriGennemsnit(int p, int kategori) const;
    double BonusAndel(int p) const;
    double KvintAndel(int p) const;

    // The figures as CSV, header `kind,seat,key,value`: how many games ended with each total
    // that occurred, the average of every category and the shares of bonus and Kvint.
    std::string Csv() const;

    bool operator==(const TFordeling&) const = default;

private:
    struct TSaede {
        std::array<std::int64_t, MaxTotal + 1> totaler{};
        std::array<std::int64_t, AntalMeld + 1> kategori{}; // 1..16
        std::int64_t bonus = 0, kvint = 0;
        bool operator==(const TSaede&) const = default;
    };
    const TSaede& Saede(int p) const;

    int spillere_ = 0;
    std::int64_t spil_ = 0;
    std::array<TSaede, MaxSA + 1> saeder_{}; // 1..MaxSA
};
