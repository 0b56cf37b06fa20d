// SPDX-License-Identifier: GPL-3.0-or-later
#include "PerfektTabel.h"

#include "KvintRegler.h"
#include "LagvisBeregning.h"
#include "PerfektTerninger.h"
#include "TabelFil.h"

#include <algorithm>
#include <array>
#include <memory>

using namespace PerfektTerninger;

// The dice tables and the table must agree on the number of upper sums, as each sheet's row is
// AntalOevre floats long.
static_assert(PerfektTerninger::AntalOevre == TPerfektTabel::AntalOevre);

// Expected value of one whole turn from sheet `brugt`, for W upper sums at once. Each lane runs
// the same steps on its own sum, and `k` and `b` are the caller's scratch.
template <typename T, int W>
std::array<T, W> TPerfektTabel::Tur(std::uint16_t brugt, const std::array<int, W>& oevre,
                                    TKast<T, W>& k, TKast<T, W>& b, TKast<T, W>* foerTredje,
                                    TKast<T, W>* foerAnden) const {
    using L = std::array<T, W>;
    const TTerningTabeller& t = Terninger();
    // What entering leads to, looked up once per sheet: an upper category by its number of
    // dice, a lower one before its points. A used category can never be best.
    L ingen;
    // A used category keeps -1e9, so adding its points never beats an open category.
    ingen.fill(T(-1e9));
    std::array<L, AntalPladser> efter;
    efter.fill(ingen);
    L nul = ingen; // the best category to enter 0 in, open to any dice
    for (int c = 1; c <= AntalMeld; ++c) {
        const int bit = 1 << (c - 1);
        if (brugt & bit) continue;
        const auto naeste = static_cast<std::uint16_t>(brugt | bit);
        for (int l = 0; l < W; ++l) {
            const int o = oevre[static_cast<std::size_t>(l)];
            const auto lane = static_cast<std::size_t>(l);
            if (c <= 6) {
                for (int n = 0; n <= AntalTern; ++n) {
                    // The upper sum is capped at 63, and the 50 bonus comes only on reaching 63
                    // from below. With o=60, c=3 and one die, ny=63 and the value is
                    // 3+50+Vaerdi(naeste,63); with o=63 there is no bonus.
                    const int ny = std::min(63, o + n * c);
                    efter[static_cast<std::size_t>(OevrePlads(c, n))][lane] =
                        static_cast<T>(n * c + (o < 63 && ny == 63 ? 50 : 0)) +
                        static_cast<T>(Vaerdi(naeste, ny));
                }
                nul[lane] =
                    std::max(nul[lane], efter[static_cast<std::size_t>(OevrePlads(c, 0))][lane]);
            } else {
                // A lower category's points depend on the dice, so they are added per throw below.
                efter[static_cast<std::size_t>(NedrePlads(c))][lane] =
                    static_cast<T>(Vaerdi(naeste, o));
                nul[lane] =
                    std::max(nul[lane], efter[static_cast<std::size_t>(NedrePlads(c))][lane]);
            }
        }
    }
    // The last throw: the best category for each five dice.
    for (const TGivende& g : givende_) {
        // Dice that score nothing in a category are not listed in givende_, so entering a zero
        // there is covered by `nul`.
        L bedst = nul;
        for (int j = 0; j < g.antal; ++j) {
            const L& e = efter[g.plads[static_cast<std::size_t>(j)]];
            const auto p = static_cast<T>(g.point[static_cast<std::size_t>(j)]);
            for (std::size_t l = 0; l < W; ++l) bedst[l] = std::max(bedst[l], e[l] + p);
        }
        k[static_cast<std::size_t>(g.kast)] = bedst;
    }
    for (int niveau = 0; niveau < 2; ++niveau) {
        // Keeping a set and throwing the rest: one die at a time, each face alike.
        for (int i = t.foersteFem - 1; i >= 0; --i) {
            // Holding set i and throwing one die more averages the six results at 1/6 each. The
            // downward loop reads k[med[i][f]] as already final.
            L sum{};
            for (int f = 1; f <= 6; ++f) {
                const L& m = k[static_cast<std::size_t>(t.med[i][f])];
                for (std::size_t l = 0; l < W; ++l) sum[l] += m[l];
            }
            for (std::size_t l = 0; l < W; ++l) sum[l] *= T(1) / T(6);
            k[static_cast<std::size_t>(i)] = sum;
        }
        // After the first pass, `k` holds the keep values before the third throw; after the
        // second, those before the second throw.
        if (niveau == 0 && foerTredje) *foerTredje = k;
        if (niveau == 1 && foerAnden) *foerAnden = k;
        // Seeing the dice: the best set to keep among them.
        for (int i = 0; i < AntalKast; ++i) {
            // The best of keeping set i itself or any smaller set, taking over the running best
            // already in `b` for those smaller sets.
            L bedst = k[static_cast<std::size_t>(i)];
            const auto& f = t.mindre[static_cast<std::size_t>(i)];
            for (int j = 0; j < t.antalMindre[static_cast<std::size_t>(i)]; ++j) {
                const L& m = b[static_cast<std::size_t>(f[static_cast<std::size_t>(j)])];
                for (std::size_t l = 0; l < W; ++l) bedst[l] = std::max(bedst[l], m[l]);
            }
            b[static_cast<std::size_t>(i)] = bedst;
        }
        // Each five-dice throw now takes its best keep, which is what the next pass averages over.
        for (int u = 0; u < AntalUdfald; ++u) {
            const auto i = static_cast<std::size_t>(t.udfald[static_cast<std::size_t>(u)]);
            k[i] = b[i];
        }
    }
    // The first throw keeps nothing: only its own expectation is asked for.
    L forventet{};
    for (int u = 0; u < AntalUdfald; ++u) {
        // Every distinct throw is weighted by its probability.
        const auto p = static_cast<T>(t.sandsynlighed[static_cast<std::size_t>(u)]);
        const L& m = k[static_cast<std::size_t>(t.udfald[static_cast<std::size_t>(u)])];
        for (std::size_t l = 0; l < W; ++l) forventet[l] += p * m[l];
    }
    return forventet;
}

// An upper category is listed by its number of dice (its points come with the sheet's values), a
// lower one by its points.
TPerfektTabel::TGivendeTabel TPerfektTabel::GivendeTabel(std::int32_t bonusKvi) {
    // For each distinct throw, lists the categories it scores in and where entering them leads.
    const TTerningTabeller& t = Terninger();
    TGivendeTabel g(AntalUdfald);
    for (int u = 0; u < AntalUdfald; ++u) {
        const auto& a = t.antal[static_cast<std::size_t>(t.udfald[static_cast<std::size_t>(u)])];
        // The dice are rebuilt in rising order from the face counts into tern[1..5], leaving index
        // 0 unused, as Regler::Tael takes them.
        std::array<std::uint8_t, AntalTern + 1> tern{};
        int i = 1;
        for (int f = 1; f <= 6; ++f)
            for (int n = 0; n < a[static_cast<std::size_t>(f)]; ++n)
                tern[static_cast<std::size_t>(i++)] = static_cast<std::uint8_t>(f);
        Regler::TProfil profil;
        Regler::TAntal antal{};
        Regler::Tael(tern, profil, antal);
        auto& ud = g[static_cast<std::size_t>(u)];
        for (int c = 1; c <= AntalMeld; ++c) {
            const int s = Regler::Point(c, profil, antal, bonusKvi);
            if (s == 0) continue;
            const bool oevre = c <= 6;
            // An upper category is placed by its number of dice, s/c: three 4s score 12, giving
            // OevrePlads(4,3). Its point is stored as 0 because Tur already adds n*c.
            ud.plads[ud.antal] =
                static_cast<std::uint8_t>(oevre ? OevrePlads(c, s / c) : NedrePlads(c));
            ud.point[ud.antal] = static_cast<float>(oevre ? 0 : s);
            ++ud.antal;
        }
        ud.kast = t.udfald[static_cast<std::size_t>(u)];
    }
    // Fewest categories first, so the loop over them ends alike from one dice to the next.
    std::stable_sort(g.begin(), g.end(),
                     [](const auto& a, const auto& b) { return a.antal < b.antal; });
    return g;
}

// The scoring depends on the Kvint value, so each table builds its own list.
TPerfektTabel::TPerfektTabel(std::int32_t bonusKvi)
    : bonusKvi_(bonusKvi), givende_(GivendeTabel(bonusKvi)) {}

// On a wrong size the old data are kept.
bool TPerfektTabel::SaetData(std::vector<float> data) {
    if (data.size() != static_cast<std::size_t>(AntalTilstande)) return false;
    e_ = std::move(data);
    return true;
}

bool TPerfektTabel::Beregn(int traade, const std::function<void(int)>& fremdrift,
                           const std::atomic<bool>* stop) {
    // One row of AntalOevre floats for each sheet, at brugt*AntalOevre.
    e_.assign(static_cast<std::size_t>(AntalTilstande), 0.0f);
    // Touches the dice tables once here, before any worker thread calls Terninger().
    Terninger();
    const auto mulige = OevreMulige();
    std::int64_t alt = 0;
    for (int m = 0; m < Alle; ++m) {
        std::array<int, AntalOevre> beregnes{};
        // Counted in batches of Bredde, rounded up as each worker's return value is: 10 sums with
        // Bredde 4 make 3 turns.
        alt += (Beregnes(static_cast<std::uint16_t>(m), mulige, beregnes) + Bredde - 1) / Bredde;
    }
    const auto nyArbejder = [this, &mulige]() -> TSideArbejder {
        // Several upper sums of a sheet at once: the same steps on other numbers.
        auto k = std::make_shared<TKast<float, Bredde>>();
        // Each worker gets its own scratch. The shared pointers keep the returned function
        // copyable, as std::function needs.
        auto b = std::make_shared<TKast<float, Bredde>>();
        return [this, &mulige, k, b](std::uint16_t brugt) -> std::int64_t {
            float* raekke = &e_[static_cast<std::size_t>(brugt) * AntalOevre];
            std::array<int, AntalOevre> beregnes{};
            const int antal = Beregnes(brugt, mulige, beregnes);
            for (int fra = 0; fra < antal; fra += Bredde) {
                std::array<int, Bredde> oevre{};
                // Lanes past `antal` repeat the last sum, so a short batch does some work twice
                // but writes only real sums. With antal 5 and Bredde 4, the second batch runs sum
                // 4 in all lanes.
                for (int l = 0; l < Bredde; ++l)
                    oevre[static_cast<std::size_t>(l)] =
                        beregnes[static_cast<std::size_t>(std::min(fra + l, antal - 1))];
                const auto v = Tur<float, Bredde>(brugt, oevre, *k, *b, nullptr, nullptr);
                for (int l = 0; l < Bredde && fra + l < antal; ++l)
                    raekke[oevre[static_cast<std::size_t>(l)]] = v[static_cast<std::size_t>(l)];
            }
            // brugt & 0x3F keeps the bits of categories 1..6, the upper ones.
            FyldHaabloese(brugt, mulige[static_cast<std::size_t>(brugt & 0x3F)], raekke);
            // Progress by turns worked out, which is where the time goes.
            return (antal + Bredde - 1) / Bredde;
        };
    };
    // On stop or failure, every row is dropped, not left half made.
    if (!BeregnLagvis(traade, alt, nyArbejder, fremdrift, stop)) {
        e_.clear();
        return false;
    }
    return true;
}

TPerfektTabel::TValg TPerfektTabel::Vurder(std::uint16_t brugt, int oevre,
                                           const std::array<std::uint8_t, AntalTern>& tern,
                                           int kastNr, TTurVaerdier* gemt) const {
    TTurVaerdier lokal;
    TTurVaerdier& tur = gemt ? *gemt : lokal;
    // A caller's TTurVaerdier serves later calls for the same sheet and upper sum without a new
    // turn; without one, the turn is worked out on every call.
    if (tur.brugt != brugt || tur.oevre != oevre) {
        TKast<double, 1> k{}, b{}, foerTredje{}, foerAnden{};
        Tur<double, 1>(brugt, {oevre}, k, b, &foerTredje, &foerAnden);
        for (std::size_t i = 0; i < AntalKast; ++i) {
            tur.foerTredje[i] = foerTredje[i][0];
            tur.foerAnden[i] = foerAnden[i][0];
        }
        tur.brugt = brugt;
        tur.oevre = oevre;
    }
    // Before the second throw after throw 1, otherwise before the third.
    const TKastVaerdi& hold = kastNr == 1 ? tur.foerAnden : tur.foerTredje;

    TValg valg;
    std::array<std::uint8_t, 7> alle{};
    for (const std::uint8_t d : tern) ++alle[d];
    Regler::TProfil profil;
    Regler::TAntal antal{};
    std::array<std::uint8_t, AntalTern + 1> fra1{};
    std::copy(tern.begin(), tern.end(), fra1.begin() + 1);
    Regler::Tael(fra1, profil, antal);
    // Each open category's value is its points, any bonus reached and the value of the sheet after
    // it, as in Tur; a used one gets -1. With oevre 58 and 6 in sixes, ny is capped at 63 and the
    // 50 bonus is added.
    for (int c = 1; c <= AntalMeld; ++c) {
        const int bit = 1 << (c - 1);
        auto& v = valg.kategori[static_cast<std::size_t>(c)];
        if (brugt & bit) {
            v = -1;
            continue;
        }
        const int s = Regler::Point(c, profil, antal, bonusKvi_);
        const auto naeste = static_cast<std::uint16_t>(brugt | bit);
        if (c <= 6) {
            const int ny = std::min(63, oevre + s);
            v = s + (oevre < 63 && ny == 63 ? 50 : 0) + Vaerdi(naeste, ny);
        } else {
            v = s + Vaerdi(naeste, oevre);
        }
    }
    // Each of the 32 subsets of the five dice is mapped by HoldKast to its keep set's value.
    for (int h = 0; h < 32; ++h)
        valg.hold[static_cast<std::size_t>(h)] = hold[static_cast<std::size_t>(HoldKast(tern, h))];
    return valg;
}

namespace {

// The same tag goes to both TabelFil calls, with bonusKvi_.
constexpr char kMagi[8] = {'K', 'v', 'i', 'n', 't', 'O', 'p', 't'};

} // namespace

// Only a computed table is saved.
bool TPerfektTabel::Gem(const QString& sti) const {
    return Beregnet() && TabelFil::Gem(sti, kMagi, bonusKvi_, e_);
}

// Expects exactly AntalTilstande values for this table's Kvint value.
bool TPerfektTabel::Hent(const QString& sti) {
    return TabelFil::Hent(sti, kMagi, bonusKvi_, static_cast<std::size_t>(AntalTilstande), e_);
}
