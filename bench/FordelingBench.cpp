// What collecting the spread of an auto-play costs: the game's auto-play on every core, with and
// without the spread, taking turns in short rounds; prints the median speed of each and of
// their ratio per round pair.
// Usage: kvint-fordeling-bench [GAMES] [ROUNDS] (default 200000 games per run, 9 rounds).
#include "Katalog.h"
#include "KvintSpil.h"
#include "Random.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Games per second of one run.
double Koer(TKvintSpil& kvi, bool saml, long spil) {
    kvi.SetSamlFordeling(saml);
    const auto start = std::chrono::steady_clock::now();
    kvi.SpilAutoSpil(static_cast<std::int32_t>(spil),
                     static_cast<std::int32_t>(std::max(1L, spil / 100)), TKvintSpil::AlleKerner);
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return static_cast<double>(kvi.Kvi.SpilNr) / s;
}

} // namespace

int main(int argc, char** argv) {
    const long spil = argc > 1 ? std::max(1L, std::atol(argv[1])) : 200000L;
    const int runder = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    RandSeed(1);
    TKvintSpil kvi;
    kvi.SetBonusKvi(100);
    kvi.SetAntalSpillere(4);
    const std::array<int, 4> spillere = {-1, 1, 0, 3};
    for (std::size_t i = 0; i < spillere.size(); ++i) {
        const auto nr = static_cast<std::uint8_t>(i + 1);
        kvi.SetSpilleType(nr, spillere[i] >= 0);
        kvi.SetSpilleStil(nr, GetEgenskaber(spillere[i]));
    }

    std::vector<double> med, uden, forhold;
    for (int r = 0; r < runder; ++r) {
        // Which goes first alternates, so a trend of the machine falls on both alike.
        const bool medFoerst = r % 2 == 0;
        const double a = Koer(kvi, medFoerst, spil);
        const double b = Koer(kvi, !medFoerst, spil);
        const double m = medFoerst ? a : b;
        const double u = medFoerst ? b : a;
        med.push_back(m);
        uden.push_back(u);
        forhold.push_back(m / u);
    }
    std::printf("with_spread games_per_second %.0f\n", Median(med));
    std::printf("without_spread games_per_second %.0f\n", Median(uden));
    std::printf("with_to_without %.3f (median of %d round pairs of %ld games each, jobs %d)\n",
                Median(forhold), runder, spil, TKvintSpil::AutoSpilJobs(TKvintSpil::AlleKerner));
    return 0;
}
