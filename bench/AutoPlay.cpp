// SPDX-License-Identifier: GPL-3.0-or-later
// Plays many games with computer players only and prints the statistics of the series.
#include "Katalog.h"
#include "KvintSpil.h"
#include "KvintVersion.h"
#include "PerfektLager.h"
#include "Random.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// A perfect player and a player who plays to win, in --players.
constexpr int Perfekt = -2;
constexpr int Sejr = -3;

// Settings read from the command line; the field values are what a run with no options uses.
struct TValg {
    long games = 100000;
    // One entry per seat in play order: a catalogue index, -1 for a person's default style, or
    // Perfekt or Sejr. The list's length sets the number of players.
    std::vector<int> players{-1, 1, 0, 3};
    int bonus = 100;
    bool fastSeed = false;
    unsigned long long seed = 0;
    int jobs = TKvintSpil::AlleKerner;
    // Only accepted while samlFordeling stays true; LaesValg rejects the pair otherwise.
    std::string fordeling; // where the spread goes as CSV; empty for nowhere
    // Set to false only by --uden-fordeling, which takes no value.
    bool samlFordeling = true;
};

// The usage on standard output for --help, else on standard error after a wrong argument.
int Usage(bool hjaelp = false) {
    std::fprintf(
        hjaelp ? stdout : stderr,
        "usage: kvint-autoplay [--games N] [--players a,b,c,d] [--bonus 50|100] [--seed S] "
        "[--jobs J] [--fordeling FILE] [--uden-fordeling]\n"
        "       kvint-autoplay --help | --version\n"
        "  N from 1 to 2000000000; 1 to 4 players, each a catalogue index 0..23, -1 for a "
        "person's default style, p for a perfect player or v for one who plays to win; J workers "
        "from 1 to 256 (default: one per core, 1 plays the games one after the other); "
        "--fordeling writes the spread of totals, the category averages and the shares as CSV; "
        "--uden-fordeling collects none (to time what collecting costs)\n");
    // main returns this value as the exit code: 0 after --help, 2 after a bad argument.
    return hjaelp ? 0 : 2;
}

// Reads the whole string as one signed number within lo..hi. An empty string, trailing characters,
// a non-number or an overflow gives false. For example, "12x" stops after 2 of 3 characters, so it
// fails. out may already be written when false comes back.
bool Heltal(const std::string& s, long long lo, long long hi, long long& out) {
    if (s.empty()) return false;
    std::size_t used = 0;
    try {
        out = std::stoll(s, &used);
    } catch (...) {
        return false;
    }
    return used == s.size() && out >= lo && out <= hi;
}

bool Spillere(const std::string& s, std::vector<int>& out) {
    out.clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t komma = s.find(',', start);
        long long v = 0;
        // With no comma left, komma is npos, so the length wraps to a huge value and substr takes
        // the rest of the string. An empty piece, as in "1,,2" or a trailing comma, fails Heltal.
        // For example, "p,3" gives {-2, 3}.
        const std::string del = s.substr(start, komma - start);
        if (del == "p")
            v = Perfekt;
        else if (del == "v")
            v = Sejr;
        else if (!Heltal(del, -1, AntalKatalog - 1, v))
            return false;
        out.push_back(static_cast<int>(v));
        if (komma == std::string::npos) break;
        start = komma + 1;
    }
    // No more seats than MaxSA.
    return !out.empty() && out.size() <= MaxSA;
}

// Each option except --uden-fordeling takes the next argument as its value, and i steps past it. A
// later option overwrites an earlier one. --help and --version never reach this, because main
// answers them first.
bool LaesValg(int argc, char** argv, TValg& v) {
    for (int i = 1; i < argc; ++i) {
        const std::string navn = argv[i];
        if (navn == "--uden-fordeling") {
            v.samlFordeling = false;
            continue;
        }
        // An option that needs a value but comes last fails.
        if (i + 1 >= argc) return false;
        const std::string vaerdi = argv[++i];
        long long n = 0;
        if (navn == "--games") {
            if (!Heltal(vaerdi, 1, 2000000000, n)) return false;
            v.games = static_cast<long>(n);
        } else if (navn == "--players") {
            if (!Spillere(vaerdi, v.players)) return false;
        } else if (navn == "--bonus") {
            // The range check rejects non-numbers and extremes; only the two exact values pass.
            if (!Heltal(vaerdi, 50, 100, n) || (n != 50 && n != 100)) return false;
            v.bonus = static_cast<int>(n);
        } else if (navn == "--jobs") {
            if (!Heltal(vaerdi, 1, 256, n)) return false;
            v.jobs = static_cast<int>(n);
        } else if (navn == "--fordeling") {
            if (vaerdi.empty()) return false;
            v.fordeling = vaerdi;
        } else if (navn == "--seed") {
            // Digits only, so no sign, space or plus reaches stoull; a number above its range
            // throws and fails.
            if (vaerdi.empty() || vaerdi.find_first_not_of("0123456789") != std::string::npos)
                return false;
            try {
                v.seed = std::stoull(vaerdi);
                v.fastSeed = true;
            } catch (...) {
                return false;
            }
        } else {
            return false;
        }
    }
    // A spread that is not collected cannot be written.
    return v.samlFordeling || v.fordeling.empty();
}

bool SkrivFordeling(const std::string& fil, const std::string& csv) {
    // Binary mode writes the CSV bytes unchanged. The file is closed even after a short write, and
    // success needs both a full write and a clean close.
    std::FILE* f = std::fopen(fil.c_str(), "wb");
    if (!f) return false;
    const bool skrevet = std::fwrite(csv.data(), 1, csv.size(), f) == csv.size();
    return std::fclose(f) == 0 && skrevet;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // --help anywhere on the line wins, even beside options that would not parse.
    if (std::find(args.begin(), args.end(), "--help") != args.end()) return Usage(true);
    if (std::find(args.begin(), args.end(), "--version") != args.end()) {
        std::printf("kvint-autoplay %s\n", KvintVersion);
        return 0;
    }
    TValg valg;
    if (!LaesValg(argc, argv, valg)) {
        std::fprintf(stderr, "kvint-autoplay: an unknown option or a value out of range\n");
        return Usage();
    }

    TKvintSpil kvi;
    // The random source is seeded here only when --seed was given.
    if (valg.fastSeed) RandSeed(valg.seed);
    kvi.SetBonusKvi(valg.bonus);
    kvi.SetAntalSpillere(static_cast<std::uint8_t>(valg.players.size()));
    bool perfekte = false, sejr = false;
    for (std::size_t i = 0; i < valg.players.size(); ++i) {
        const auto nr = static_cast<std::uint8_t>(i + 1);
        const int profil = valg.players[i];
        // Both p and v are perfect players; only v also needs the chance and spread tables.
        const bool perfekt = profil == Perfekt || profil == Sejr;
        perfekte = perfekte || perfekt;
        sejr = sejr || profil == Sejr;
        // Catalogue profiles and perfect players are set as one type; -1 gets the other.
        kvi.SetSpilleType(nr, profil >= 0 || perfekt);
        kvi.SetSpilleStil(nr, profil == Perfekt ? TKviEgenskaber{TKviStil::Perfekt}
                              : profil == Sejr  ? TKviEgenskaber{TKviStil::Sejr}
                                                : GetEgenskaber(profil));
    }
    // The game's own table store: read from the cache folder the game uses, or worked out once
    // and kept there. The chance and spread tables only for a win player: otherwise they would
    // only take the cores the games need.
    QCoreApplication::setApplicationName(QStringLiteral("Kvint"));
    std::vector<const TAfledtRegel*> regler;
    if (sejr) regler = {&ChanceRegel(), &SpredningRegel()};
    // hardware_concurrency may report 0, so table work gets at least one thread.
    TPerfektLager lager(QStandardPaths::writableLocation(QStandardPaths::CacheLocation), valg.bonus,
                        static_cast<int>(std::max(1u, std::thread::hardware_concurrency())),
                        regler);
    // Only a perfect player needs the tables. Without one, no table is ordered or waited for.
    if (perfekte) {
        lager.Bestil();
        // Bestil starts the work; this polls every 20 ms until the main table exists and, for a
        // win player, the spread table too.
        while (!lager.Tabel() || (sejr && !lager.Afledt(SpredningRegel())))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        kvi.SetPerfektTabel(lager.Tabel());
        if (sejr) {
            kvi.SetChanceTabel(lager.Afledt(ChanceRegel()));
            kvi.SetSpredningTabel(lager.Afledt(SpredningRegel()));
        }
    }
    kvi.SetSamlFordeling(valg.samlFordeling);

    const auto start = std::chrono::steady_clock::now();
    // The second argument is games / 100 in integer division, so it is 0 for fewer than 100 games.
    kvi.SpilAutoSpil(static_cast<std::int32_t>(valg.games),
                     static_cast<std::int32_t>(valg.games / 100), valg.jobs);
    const double sekunder =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // Averages divide by the game's own SpilNr, not by the requested count.
    const double spil = static_cast<double>(kvi.Kvi.SpilNr);
    for (std::size_t i = 0; i < valg.players.size(); ++i) {
        const std::size_t p = i + 1;
        const std::string profil = valg.players[i] == Perfekt ? std::string("p")
                                   : valg.players[i] == Sejr  ? std::string("v")
                                                              : std::to_string(valg.players[i]);
        // Shares are count × 100 / games. For example, 2500 bonuses in 10000 games print 25.00%.
        std::printf("player %zu profile %s average %.2f bonus %.2f%% kvint %.2f%% wins %.2f%%\n", p,
                    profil.c_str(), kvi.Kvi.SamletPoint[p] / spil,
                    100.0 * kvi.Kvi.BonusAntal[p] / spil, 100.0 * kvi.Kvi.KvintAntal[p] / spil,
                    100.0 * kvi.Sejre(static_cast<int>(p)) / spil);
    }
    // The worker count printed is what AutoSpilJobs gives for the request. A zero elapsed time
    // prints a speed of 0 rather than dividing by it.
    std::printf("games %d jobs %d seconds %.3f games_per_second %.0f\n", kvi.Kvi.SpilNr,
                TKvintSpil::AutoSpilJobs(valg.jobs), sekunder,
                sekunder > 0 ? spil / sekunder : 0.0);
    // A file is written only when one was named. A failed write exits with 1 after the results are
    // already printed.
    if (!valg.fordeling.empty() && !SkrivFordeling(valg.fordeling, kvi.Fordeling().Csv())) {
        std::fprintf(stderr, "kvint-autoplay: cannot write %s\n", valg.fordeling.c_str());
        return 1;
    }
    return 0;
}
