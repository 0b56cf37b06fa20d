// SPDX-License-Identifier: GPL-3.0-or-later
#include "Traener.h"

#include <algorithm>

TRaad Raad(const TPerfektTabel& tabel, std::uint16_t brugt, int oevre,
           const std::array<std::uint8_t, AntalTern>& tern, int kastNr,
           TPerfektTabel::TTurVaerdier* gemt) {
    TRaad r;
    r.brugt = brugt;
    r.oevre = oevre;
    r.kastNr = kastNr;
    r.tern = tern;
    r.kanHolde = kastNr < 3;
    // With no throw left (kastNr 3) the table is asked as at throw 2, whose category values are
    // used; the hold values are then ignored.
    r.valg = tabel.Vurder(brugt, oevre, tern, r.kanHolde ? kastNr : 2, gemt);
    // Starts below every open category, so the first with v >= 0 is taken. Used categories carry
    // negative values and are skipped, and the strict > keeps the lowest-numbered of equal values.
    r.bedstVaerdi = -1;
    for (int c = 1; c <= AntalMeld; ++c) {
        const double v = r.valg.kategori[static_cast<std::size_t>(c)];
        if (v >= 0 && v > r.bedstVaerdi) {
            r.bedst = c;
            r.bedstVaerdi = v;
        }
    }
    if (!r.kanHolde) return r;
    // A hold must promise more than entering now: keeping every die gives nothing new.
    for (int h = 0; h < 32; ++h) {
        const double v = r.valg.hold[static_cast<std::size_t>(h)];
        // The 1e-9 margin leaves ties and rounding noise to entering. `bedst` then holds a bit
        // mask: h = 5 keeps dice 1 and 3.
        if (v > r.bedstVaerdi + 1e-9) {
            r.bedstMeld = false;
            r.bedst = h;
            r.bedstVaerdi = v;
        }
    }
    return r;
}

std::vector<TBeslutning> TSpilAnalyse::Dyreste(std::uint8_t spiller) const {
    std::vector<TBeslutning> ud;
    // Only decisions costing more than 0.005 expected points are listed; the stable sort keeps
    // game order among equal losses.
    for (const TBeslutning& b : beslutninger)
        if (b.spiller == spiller && b.tab > 0.005) ud.push_back(b);
    std::stable_sort(ud.begin(), ud.end(),
                     [](const TBeslutning& a, const TBeslutning& b) { return a.tab > b.tab; });
    return ud;
}

double TSpilAnalyse::SamletTab(std::uint8_t spiller) const {
    double sum = 0;
    for (const TBeslutning& b : beslutninger)
        if (b.spiller == spiller) sum += b.tab;
    return sum;
}

bool TSpilAnalyse::Har(std::uint8_t spiller) const {
    return std::any_of(beslutninger.begin(), beslutninger.end(),
                       [spiller](const TBeslutning& b) { return b.spiller == spiller; });
}

std::vector<std::uint8_t> Beholdt(const std::array<std::uint8_t, AntalTern>& tern, int hold) {
    std::vector<std::uint8_t> ud;
    for (int i = 0; i < AntalTern; ++i)
        if (hold >> i & 1) ud.push_back(tern[static_cast<std::size_t>(i)]);
    // Sorting makes holds that keep the same values compare equal, as Valgene needs.
    std::sort(ud.begin(), ud.end());
    return ud;
}

std::vector<TValgPris> Valgene(const TRaad& r) {
    std::vector<TValgPris> ud;
    for (int c = 1; c <= AntalMeld; ++c) {
        const double v = r.valg.kategori[static_cast<std::size_t>(c)];
        if (v >= 0) ud.push_back({true, c, v});
    }
    if (r.kanHolde) {
        std::vector<std::vector<std::uint8_t>> set;
        // Stopping at 30 leaves out 31, which keeps all five. A hold keeping the same values as an
        // earlier one, e.g. either of two 4s, is listed once, at its lowest mask.
        for (int h = 0; h < 31; ++h) {
            std::vector<std::uint8_t> b = Beholdt(r.tern, h);
            if (std::find(set.begin(), set.end(), b) != set.end()) continue;
            set.push_back(std::move(b));
            ud.push_back({false, h, r.valg.hold[static_cast<std::size_t>(h)]});
        }
    }
    // Categories were pushed first, so on equal values the stable sort puts entries before holds.
    std::stable_sort(ud.begin(), ud.end(),
                     [](const TValgPris& a, const TValgPris& b) { return a.vaerdi > b.vaerdi; });
    return ud;
}

namespace {

TChancer MedSket(const float* fremover, int oevre, bool kvintMeldt) {
    TChancer c;
    // Once the upper sum reaches 63 the bonus is certain; until then the table's chance is used.
    c.bonus = oevre >= 63 ? 1.0 : fremover[ChanceBonus];
    c.kvint = kvintMeldt ? 1.0 : fremover[ChanceKvint];
    return c;
}

} // namespace

TChancer Chancer(const TAfledtTabel& chancer, const TPerfektTabel& tabel, const TRaad& r,
                 bool kvintMeldt) {
    const TAfledtTabel::TValg v =
        chancer.Vurder(tabel, r.brugt, r.oevre, r.tern, r.kanHolde ? r.kastNr : 2);
    const auto n = static_cast<std::size_t>(chancer.Antal());
    // The figures of each choice lie in blocks of n, so the chosen one starts at bedst * n.
    const float* valgt = r.bedstMeld ? &v.kategori[static_cast<std::size_t>(r.bedst) * n]
                                     : &v.hold[static_cast<std::size_t>(r.bedst) * n];
    return MedSket(valgt, r.oevre, kvintMeldt);
}

TChancer Chancer(const TAfledtTabel& chancer, std::uint16_t brugt, int oevre, bool kvintMeldt) {
    return MedSket(chancer.Figurer(brugt, oevre), oevre, kvintMeldt);
}

TRegnskab TSpilAnalyse::Regnskab(std::uint8_t spiller) const {
    TRegnskab r;
    // `helt` stays true only for a game that was not loaded, whose first decision is round 1,
    // throw 1, where every decision's throw was priced and all AntalMeld categories were entered.
    r.helt = !fraHentet;
    int meldinger = 0;
    bool foerste = true;
    for (const TBeslutning& b : beslutninger) {
        if (b.spiller != spiller) continue;
        if (foerste) {
            r.forventet = b.foer;
            r.helt = r.helt && b.runde == 1 && b.kast == 1;
            foerste = false;
        }
        r.helt = r.helt && b.foerKendt;
        // efter - valgt is what the choice lost against perfect play; efter - foer is what the
        // throw gave beyond expectation.
        r.beslutninger += b.efter - b.valgt;
        r.terninger += b.efter - b.foer;
        if (b.meldt) ++meldinger;
    }
    r.helt = r.helt && meldinger == AntalMeld;
    return r;
}
