// SPDX-License-Identifier: GPL-3.0-or-later
#include "SejrChance.h"

#include "KvintRegler.h"
#include "PerfektParTur.h"
#include "PerfektTerninger.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace PerfektTerninger;

namespace {

// The standard normal distribution function, from a table: it is asked for thousands of times
// a turn.
class TNormal {
public:
    // Tabulates Φ(x) = 0.5·erfc(−x/√2) from −8.5 to 8.5 in steps of 1/64, which gives kTrin = 1088
    // steps.
    TNormal() {
        for (int i = 0; i <= kTrin; ++i)
            v_[static_cast<std::size_t>(i)] =
                0.5 * std::erfc(-(kFra + i / kPrEnhed) / std::sqrt(2.0));
    }
    // Outside ±8.5 the result is exactly 0 or 1. Inside, it interpolates linearly between
    // neighbouring entries, e.g. z = 0 gives x = 544 and r = 0, which returns v_[544] = 0.5.
    // Because z < 8.5, i is at most 1087, so i + 1 always lies within the table.
    double operator()(double z) const {
        if (z <= kFra) return 0;
        if (z >= -kFra) return 1;
        const double x = (z - kFra) * kPrEnhed;
        const auto i = static_cast<std::size_t>(x);
        const double r = x - static_cast<double>(i);
        return v_[i] + r * (v_[i + 1] - v_[i]);
    }

private:
    static constexpr double kFra = -8.5;
    static constexpr double kPrEnhed = 64;
    static constexpr int kTrin = static_cast<int>(-2 * kFra * kPrEnhed);
    std::array<double, kTrin + 2> v_{};
};

const TNormal& Phi() {
    static const TNormal n;
    return n;
}

constexpr double kSpredningGraense = 1e-6; // a variance below this is a known total
// Five alike score five times a face besides the bonus: perfect play's Kvints average about 4.2
// a face (measured), with the spread of a face.
constexpr double kKvintFlade = 4.2;
// A die's variance is 35/12, and five dice of the same face count that face five times, so the
// variance is 25 · 35/12 ≈ 72.9.
constexpr double kKvintFladeVarians = AntalTern * AntalTern * 35.0 / 12;
constexpr double kLige = 1e-9; // chances closer than this are equal

} // namespace

// A mean rounded to a whole total is kept for the known case. Otherwise the final total is
// modelled as up to four normals, one for each combination of Kvint or not and bonus or not. Each
// is weighted by the product of the chances and shifted by kvintSpring and Bonus6, and the Kvint
// ones get the extra variance of the face.
TOpTil::TOpTil(const TSlutFordeling& f) : f_(f) {
    ved_ = static_cast<int>(std::lround(f.middel));
    if (f.varians < kSpredningGraense) return;
    kendt_ = false;
    const double pk = f.kvintChance, pb = f.bonusChance, dk = f.kvintSpring;
    // The rest of the points: what the bonuses leave of the mean and the variance, though never
    // less spread than a few points. Five alike add the spread of their faces.
    const double resten = f.varians - pk * kKvintFladeVarians - dk * dk * pk * (1 - pk) -
                          Bonus6 * Bonus6 * pb * (1 - pb);
    // For example, with a variance of 100 and a leftover of −20, s2 becomes 4. A variance under 4
    // is kept as it is.
    const double s2 = std::max(resten, std::min(f.varians, 4.0));
    const double m = f.middel - dk * pk - Bonus6 * pb;
    for (int k = 0; k <= 1; ++k)
        for (int b = 0; b <= 1; ++b) {
            const double w = (k ? pk : 1 - pk) * (b ? pb : 1 - pb);
            // Combinations that are all but impossible are left out, so antal_ can be less than
            // four.
            if (w < 1e-5) continue;
            const auto i = static_cast<std::size_t>(antal_++);
            m_[i] = m + k * dk + b * Bonus6;
            w_[i] = w;
            s_[i] = std::sqrt(s2 + (k ? kKvintFladeVarians : 0));
        }
}

// What the normal puts below the least total goes to the least, above the most to the most:
// cutting it off instead would move the mean.
double TOpTil::operator()(int k) const {
    // Outside the totals the sheet can still reach, the chance is exactly 0 or 1. The +0.5 in the
    // loop treats the whole total k as the interval below k + 0.5 of each normal.
    if (k < f_.mindst) return 0;
    if (k >= f_.hoejst) return 1;
    if (kendt_) return k >= ved_ ? 1 : 0;
    double op = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(antal_); ++i)
        op += w_[i] * Phi()((k + 0.5 - m_[i]) / s_[i]);
    return op;
}

// Builds the whole mixture again on each call.
double TSlutFordeling::Op(int k) const {
    return TOpTil(*this)(k);
}

// mest_[c] is the most category c can ever give: five dice of the face for an upper category, and
// for a lower one the largest score it has in any five dice of the scoring table.
TSejrChance::TSejrChance(const TPerfektTabel& tabel, const TAfledtTabel& chancer,
                         const TAfledtTabel& spredning)
    : tabel_(tabel), chancer_(chancer), spredning_(spredning) {
    for (int c = 1; c <= 6; ++c) mest_[static_cast<std::size_t>(c)] = AntalTern * c;
    for (const TPerfektTabel::TGivende& g : tabel.Givende())
        for (int j = 0; j < g.antal; ++j) {
            const int c = TPerfektTabel::PladsKategori(g.plads[static_cast<std::size_t>(j)]);
            if (c <= 6) continue;
            auto& m = mest_[static_cast<std::size_t>(c)];
            m = std::max(m, static_cast<int>(g.point[static_cast<std::size_t>(j)]));
        }
}

// Sums the most that each open category can give. The bonus is added only when it is not yet
// reached and the open upper categories could still lift the sum to 63, e.g. 50 with category 6
// open gives 50 + 30 ≥ 63.
int TSejrChance::MestMulige(std::uint16_t brugt, int oevre) const {
    int mest = 0, oevreRest = 0;
    for (int c = 1; c <= AntalMeld; ++c) {
        if (brugt & (1 << (c - 1))) continue;
        mest += mest_[static_cast<std::size_t>(c)];
        if (c <= 6) oevreRest += mest_[static_cast<std::size_t>(c)];
    }
    if (oevre < 63 && oevre + oevreRest >= 63) mest += Bonus6;
    return mest;
}

TSlutFordeling TSejrChance::Fordeling(const TArk& ark) const {
    return Fordeling(ark, tabel_.Vaerdi(ark.brugt, ark.oevre),
                     SpredningVarians(spredning_.Figurer(ark.brugt, ark.oevre)));
}

// kvintSpring is the Kvint bonus plus five dice of an average face, e.g. 100 + 21 = 121.
TSlutFordeling TSejrChance::Fordeling(const TArk& ark, double middel, double varians) const {
    TSlutFordeling f;
    f.middel = ark.point + middel;
    f.varians = varians;
    f.mindst = ark.point;
    f.hoejst = ark.point + MestMulige(ark.brugt, ark.oevre);
    const float* chancer = chancer_.Figurer(ark.brugt, ark.oevre);
    f.kvintChance = chancer[ChanceKvint];
    f.kvintSpring = tabel_.BonusKvi() + AntalTern * kKvintFlade;
    f.bonusChance = chancer[ChanceBonus];
    return f;
}

// g_ holds, for each total k from the lowest to the highest total of the others, the product over
// the others of P(X < k) + ½·P(X = k), so a tie counts half. sum_ holds its prefix sums. With no
// others, fra_ is −1 and both stay empty.
TSejrChance::TModstand::TModstand(const std::vector<TSlutFordeling>& andre) {
    if (andre.empty()) {
        fra_ = -1;
        return;
    }
    fra_ = andre.front().mindst;
    int til = andre.front().hoejst;
    for (const TSlutFordeling& f : andre) {
        fra_ = std::min(fra_, f.mindst);
        til = std::max(til, f.hoejst);
    }
    g_.assign(static_cast<std::size_t>(til - fra_ + 1), 1.0);
    for (const TSlutFordeling& f : andre) {
        const TOpTil op(f);
        double foer = op(fra_ - 1);
        for (int k = fra_; k <= til; ++k) {
            const double nu = op(k);
            // The mean of P(X ≤ k − 1) and P(X ≤ k) equals P(X < k) plus half of P(X = k).
            g_[static_cast<std::size_t>(k - fra_)] *= 0.5 * (foer + nu);
            foer = nu;
        }
    }
    sum_.assign(g_.size() + 1, 0.0);
    for (std::size_t i = 0; i < g_.size(); ++i) sum_[i + 1] = sum_[i] + g_[i];
}

// Sums g over the totals fra..til. Totals below fra_ add 0 because every other player is sure to
// be higher there, and each total past the end adds 1. For example, with fra_ = 10, five entries,
// fra = 13 and til = 17, this is g[3] + g[4] + 3.
double TSejrChance::TModstand::ForanSum(int fra, int til) const {
    const int n = static_cast<int>(g_.size());
    const int a = std::clamp(fra - fra_, 0, n), b = std::clamp(til - fra_ + 1, 0, n);
    const double over = std::max(0, til - std::max(fra, fra_ + n) + 1); // each 1 above the end
    return (b > a ? sum_[static_cast<std::size_t>(b)] - sum_[static_cast<std::size_t>(a)] : 0) +
           over;
}

// Sums P(own total = k) times the chance of beating or tying everyone else at k. Own totals above
// the others' best win outright. The loop covers only the overlap of the two ranges.
double TSejrChance::TModstand::Chance(const TSlutFordeling& egen) const {
    const int til = fra_ + static_cast<int>(g_.size()) - 1;
    int fra = std::max(egen.mindst, fra_);
    int sidst = std::min(egen.hoejst, til);
    int trin = 1;
    const TOpTil op(egen);
    if (!op.kendt_) {
        // Beyond five standard deviations a normal has next to nothing left to give; a wide one
        // is taken a few totals at a time, each step's share spread evenly over its totals.
        const auto [lav, hoej] = std::minmax_element(op.m_.begin(), op.m_.begin() + op.antal_);
        const double s = *std::max_element(op.s_.begin(), op.s_.begin() + op.antal_);
        fra = std::max(fra, static_cast<int>(std::floor(*lav - 5 * s)));
        sidst = std::min(sidst, static_cast<int>(std::ceil(*hoej + 5 * s)));
        // The step is a third of the first normal's spread, e.g. s = 12 gives steps of 4 totals.
        // ForanSum divided by the step's width gives the average of g over those totals.
        trin = std::max(1, static_cast<int>(op.s_[0] / 3));
    }
    double p = 1 - op(til); // every total above the others' best
    double foer = op(fra - 1);
    for (int k = fra; k <= sidst; k += trin) {
        const int slut = std::min(sidst, k + trin - 1);
        const double nu = op(slut);
        p += (nu - foer) * ForanSum(k, slut) / (slut - k + 1);
        foer = nu;
    }
    return std::clamp(p, 0.0, 1.0);
}

// When every sheet's total is already fixed, the players with the highest total share the win
// evenly, e.g. 250, 250 and 240 give 0.5, 0.5 and 0. Otherwise each player is priced against the
// others' distributions.
std::vector<double> TSejrChance::Chancer(const std::vector<TSlutFordeling>& alle) {
    std::vector<double> ud(alle.size(), 0.0);
    const bool slut = std::all_of(alle.begin(), alle.end(), [](const TSlutFordeling& f) {
        return f.varians < kSpredningGraense && f.mindst == f.hoejst;
    });
    if (slut) {
        int bedst = alle.empty() ? 0 : alle.front().mindst;
        for (const TSlutFordeling& f : alle) bedst = std::max(bedst, f.mindst);
        const auto delt = std::count_if(alle.begin(), alle.end(), [bedst](const TSlutFordeling& f) {
            return f.mindst == bedst;
        });
        for (std::size_t i = 0; i < alle.size(); ++i)
            if (alle[i].mindst == bedst) ud[i] = 1.0 / static_cast<double>(delt);
        return ud;
    }
    for (std::size_t i = 0; i < alle.size(); ++i) {
        std::vector<TSlutFordeling> andre;
        for (std::size_t j = 0; j < alle.size(); ++j)
            if (j != i) andre.push_back(alle[j]);
        ud[i] = TModstand(andre).Chance(alle[i]);
    }
    return ud;
}

// Chances within kLige of each other count as equal, and the higher expected total then decides.
bool TSejrChance::Bedre(double p1, double m1, double p2, double m2) {
    if (p1 > p2 + kLige) return true;
    if (p1 < p2 - kLige) return false;
    return m1 > m2;
}

// The upper sum is capped at 63, and the bonus is added on the entry that first reaches it, e.g.
// 58 + 12 gives 63 plus Bonus6.
TSejrChance::TArk TSejrChance::Efter(const TArk& ark, int c, int p) {
    TArk ny = ark;
    ny.brugt = static_cast<std::uint16_t>(ark.brugt | (1 << (c - 1)));
    ny.point += p;
    if (c <= 6) {
        ny.oevre = std::min(63, ark.oevre + p);
        if (ark.oevre < 63 && ny.oevre == 63) ny.point += Bonus6;
    }
    return ny;
}

// On the first call of a turn, each leaf (a category with its points) is priced once, and ParTur
// works back through every keep using Bedre as its order. The keep values before the second and
// third throw go into `gemt`, so later throws of the turn reuse them. Each category is then priced
// with the current dice, and a used one gets −1.
TSejrChance::TValg TSejrChance::Vurder(const TArk& egen, const TModstand& andre,
                                       const std::array<std::uint8_t, AntalTern>& tern, int kastNr,
                                       TTur* gemt) const {
    // Entering a category with some points: the chance and the expected total after it.
    const auto ind = [&](int c, int p) {
        const TArk ny = Efter(egen, c, p);
        const TSlutFordeling f = Fordeling(ny);
        return std::pair(andre.Chance(f), f.middel);
    };
    TTur lokal;
    TTur& tur = gemt ? *gemt : lokal;
    if (!tur.gyldig) {
        // Every category with every number of points it can get, worked out once.
        std::array<std::array<std::pair<double, double>, 101>, AntalMeld + 1> blade{};
        std::array<std::array<bool, 101>, AntalMeld + 1> kendt{};
        const auto blad = [&](int plads, double point) {
            const int c = TPerfektTabel::PladsKategori(plads);
            // An upper slot carries its number of dice, e.g. OevrePlads(4, 3) = 21, 21 % 6 = 3,
            // which gives 12 points.
            const int p = c <= 6 ? (plads % (AntalTern + 1)) * c : static_cast<int>(point);
            const auto ci = static_cast<std::size_t>(c);
            const auto pi = static_cast<std::size_t>(std::clamp(p, 0, 100));
            if (!kendt[ci][pi]) {
                blade[ci][pi] = ind(c, p);
                kendt[ci][pi] = true;
            }
            TPar<double, 1> ud;
            ud.a[0] = blade[ci][pi].first;
            ud.b[0] = blade[ci][pi].second;
            return ud;
        };
        const auto bedre = [](double a1, double b1, double a2, double b2) {
            return Bedre(a1, b1, a2, b2);
        };
        auto k = std::make_unique<TParKast<double, 1>>();
        auto b = std::make_unique<TParKast<double, 1>>();
        auto tredje = std::make_unique<TParKast<double, 1>>();
        auto anden = std::make_unique<TParKast<double, 1>>();
        ParTur<double, 1>(tabel_, egen.brugt, blad, bedre, *k, *b, tredje.get(), anden.get());
        for (std::size_t i = 0; i < AntalKast; ++i) {
            tur.tredje[i] = (*tredje)[i].a[0];
            tur.tredjeMiddel[i] = (*tredje)[i].b[0];
            tur.anden[i] = (*anden)[i].a[0];
            tur.andenMiddel[i] = (*anden)[i].b[0];
        }
        tur.gyldig = true;
    }
    TValg ud;
    // After the first throw the choice is a keep before the second throw, and after the second it
    // is a keep before the third.
    const bool anden = kastNr == 1;
    for (int h = 0; h < 32; ++h) {
        const auto i = static_cast<std::size_t>(HoldKast(tern, h));
        ud.hold[static_cast<std::size_t>(h)] = anden ? tur.anden[i] : tur.tredje[i];
        ud.holdMiddel[static_cast<std::size_t>(h)] =
            anden ? tur.andenMiddel[i] : tur.tredjeMiddel[i];
    }
    Regler::TProfil profil;
    Regler::TAntal antal{};
    Regler::Tael({0, tern[0], tern[1], tern[2], tern[3], tern[4]}, profil, antal);
    for (int c = 1; c <= AntalMeld; ++c) {
        const auto ci = static_cast<std::size_t>(c);
        if (egen.brugt & (1 << (c - 1))) {
            ud.kategori[ci] = -1;
            ud.kategoriMiddel[ci] = -1;
            continue;
        }
        const auto [p, m] = ind(c, Regler::Point(c, profil, antal, tabel_.BonusKvi()));
        ud.kategori[ci] = p;
        ud.kategoriMiddel[ci] = m;
    }
    return ud;
}
