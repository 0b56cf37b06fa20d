// SPDX-License-Identifier: GPL-3.0-or-later
#include "Traener.h"

#include <algorithm>

TRaad Raad(const TPerfektTabel& tabel, std::uint16_t brugt, int oevre,
           const std::array<std::uint8_t, AntalTern>& tern, int kastNr,
           TPerfektTabel::TTurVaerdier* gemt) {
    TRaad r;
    r.tern = tern;
    r.kanHolde = kastNr < 3;
    // Without a throw left, the table is asked as after throw 2, and only its categories are read
    // below.
    r.valg = tabel.Vurder(brugt, oevre, tern, r.kanHolde ? kastNr : 2, gemt);
    // Negative values mark used categories, so starting at -1 lets the first free one win; the
    // strict comparison keeps the lowest-numbered of equal categories.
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
        // The 1e-9 margin keeps an equal hold from beating the entry; among equal holds the lowest
        // bit mask wins, and `bedst` then holds a mask, not a category.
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
    // Losses of 0.005 or less count as costing nothing; the stable sort keeps equal losses in the
    // order they were made.
    for (const TBeslutning& b : beslutninger)
        if (b.spiller == spiller && b.tab > 0.005) ud.push_back(b);
    std::stable_sort(ud.begin(), ud.end(),
                     [](const TBeslutning& a, const TBeslutning& b) { return a.tab > b.tab; });
    return ud;
}

// Adds every decision of the player, including those that cost nothing.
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
