// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PerfektTabel.h"
#include "PerfektTerninger.h"

#include <array>
#include <cstdint>

namespace PerfektTerninger {

// Two numbers for each of W sheets: the first decides between choices, the second follows the
// choice made (or breaks a tie). Both are averaged over the dice alike.
template <typename T, int W> struct TPar { std::array<T, W> a{}, b{}; };
template <typename T, int W> using TParKast = std::array<TPar<T, W>, AntalKast>;

// One turn from the sheet `brugt`, priced by pairs. `blad(plads, point)` gives the pair of
// entering a category (placed as in TPerfektTabel; `point` is a lower category's points, 0 for
// an upper one and for a category entered with nothing); `bedre(a1, b1, a2, b2)` says whether the
// first pair is the better choice. Returns the pair of the turn before its first throw; the keep
// values before the third and the second throw are copied out when asked for.
template <typename T, int W, typename Blad, typename Bedre>
TPar<T, W> ParTur(const TPerfektTabel& tabel, std::uint16_t brugt, const Blad& blad,
                  const Bedre& bedre, TParKast<T, W>& k, TParKast<T, W>& b,
                  TParKast<T, W>* foerTredje = nullptr, TParKast<T, W>* foerAnden = nullptr) {
    using P = TPar<T, W>;
    const TTerningTabeller& t = Terninger();
    const auto vaelg = [&bedre](P& bedst, const P& p) {
        for (std::size_t l = 0; l < W; ++l)
            if (bedre(p.a[l], p.b[l], bedst.a[l], bedst.b[l])) {
                bedst.a[l] = p.a[l];
                bedst.b[l] = p.b[l];
            }
    };
    // The best category to enter 0 in, open to any dice. A used category is never chosen.
    P nul;
    nul.a.fill(T(-1e30));
    nul.b.fill(T(-1e30));
    for (int c = 1; c <= AntalMeld; ++c) {
        if (brugt & (1 << (c - 1))) continue;
        vaelg(nul,
              blad(c <= 6 ? TPerfektTabel::OevrePlads(c, 0) : TPerfektTabel::NedrePlads(c), T(0)));
    }
    for (const TPerfektTabel::TGivende& g : tabel.Givende()) {
        P bedst = nul;
        for (int j = 0; j < g.antal; ++j) {
            const int plads = g.plads[static_cast<std::size_t>(j)];
            if (brugt & (1 << (TPerfektTabel::PladsKategori(plads) - 1))) continue;
            vaelg(bedst, blad(plads, static_cast<T>(g.point[static_cast<std::size_t>(j)])));
        }
        k[static_cast<std::size_t>(g.kast)] = bedst;
    }
    for (int niveau = 0; niveau < 2; ++niveau) {
        // Keeping a set and throwing the rest: one die at a time, each face alike.
        for (int i = t.foersteFem - 1; i >= 0; --i) {
            P sum{};
            for (int f = 1; f <= 6; ++f) {
                const P& m = k[static_cast<std::size_t>(t.med[i][f])];
                for (std::size_t l = 0; l < W; ++l) {
                    sum.a[l] += m.a[l];
                    sum.b[l] += m.b[l];
                }
            }
            for (std::size_t l = 0; l < W; ++l) {
                sum.a[l] *= T(1) / T(6);
                sum.b[l] *= T(1) / T(6);
            }
            k[static_cast<std::size_t>(i)] = sum;
        }
        if (niveau == 0 && foerTredje) *foerTredje = k;
        if (niveau == 1 && foerAnden) *foerAnden = k;
        // Seeing the dice: the best set to keep among them.
        for (int i = 0; i < AntalKast; ++i) {
            P bedst = k[static_cast<std::size_t>(i)];
            const auto& f = t.mindre[static_cast<std::size_t>(i)];
            for (int j = 0; j < t.antalMindre[static_cast<std::size_t>(i)]; ++j)
                vaelg(bedst, b[static_cast<std::size_t>(f[static_cast<std::size_t>(j)])]);
            b[static_cast<std::size_t>(i)] = bedst;
        }
        for (int u = 0; u < AntalUdfald; ++u) {
            const auto i = static_cast<std::size_t>(t.udfald[static_cast<std::size_t>(u)]);
            k[i] = b[i];
        }
    }
    P forventet{};
    for (int u = 0; u < AntalUdfald; ++u) {
        const auto p = static_cast<T>(t.sandsynlighed[static_cast<std::size_t>(u)]);
        const P& m = k[static_cast<std::size_t>(t.udfald[static_cast<std::size_t>(u)])];
        for (std::size_t l = 0; l < W; ++l) {
            forventet.a[l] += p * m.a[l];
            forventet.b[l] += p * m.b[l];
        }
    }
    return forventet;
}

} // namespace PerfektTerninger
