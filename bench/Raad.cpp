// SPDX-License-Identifier: GPL-3.0-or-later
// kvint-raad: the coach's prices of the choices of a written position, from the command line.
#include "KvintVersion.h"
#include "PerfektLager.h"
#include "RaadKommando.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        std::fputs(RaadKommando::Brug().c_str(), stdout);
        return 0;
    }
    if (std::find(args.begin(), args.end(), "--version") != args.end()) {
        std::printf("kvint-raad %s\n", KvintVersion);
        return 0;
    }
    TRaadValg valg;
    std::string fejl;
    if (!RaadKommando::Laes(args, valg, fejl)) {
        std::fprintf(stderr, "kvint-raad: %s\n%s", fejl.c_str(), RaadKommando::Brug().c_str());
        return 2;
    }
    // The game's cache folder: tables kept by the game are read, and tables worked out here kept.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kvint"));
    const int traade = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    TPerfektLager lager(QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
                        valg.bonusKvi, traade);
    lager.Bestil();
    if (lager.Beregner())
        std::fprintf(stderr,
                     "kvint-raad: working out the tables for perfect play (the first time only)\n");
    while (!lager.Afledt(ChanceRegel())) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!lager.Gemt()) std::fprintf(stderr, "kvint-raad: the tables could not be saved\n");
    const std::string svar = RaadKommando::Svar(valg, *lager.Tabel(), *lager.Afledt(ChanceRegel()));
    std::fputs(svar.c_str(), stdout);
    return 0;
}
