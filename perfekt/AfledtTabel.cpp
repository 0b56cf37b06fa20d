// SPDX-License-Identifier: GPL-3.0-or-later
#include "AfledtTabel.h"

#include "KvintRegler.h"
#include "LagvisBeregning.h"
#include "PerfektTerninger.h"
#include "TabelFil.h"

#include <algorithm>
#include <memory>

using namespace PerfektTerninger;

namespace {

// Adds the chances of the entry itself to those of the state it leads to: both figures are 0 or 1
// for the entry plus the future's chance, so neither goes above the number of events still
// possible.
void ChanceMeld(int kategori, int point, int oevre, int ny, const float* efter, float* ud) {
    // A bonus counts only on the entry that crosses to 63: with oevre 55 and ny 63 it adds 1, with
    // oevre 63 it adds nothing, as the sum is already capped.
    ud[ChanceBonus] = (oevre < 63 && ny == 63 ? 1.0f : 0.0f) + efter[ChanceBonus];
    // A Kvint entered with 0 points is a scratch and does not count as a Kvint.
    ud[ChanceKvint] = (kategori == mKvint && point > 0 ? 1.0f : 0.0f) + efter[ChanceKvint];
}

// The eight letters are not null-terminated; `art` is used as an eight-byte tag in the file
// header.
constexpr TAfledtRegel kChancer = {
    {'K', 'v', 'i', 'n', 't', 'C', 'h', 'a'}, "perfekt-chancer", 2, &ChanceMeld};

// An entry of q points (a bonus it reaches included) before a future of mean m and second
// moment s: mean q + m, second moment q^2 + 2qm + s.
void SpredningMeld(int, int point, int oevre, int ny, const float* efter, float* ud) {
    // The upper bonus is folded into the entry's points, so the moments cover the points and the
    // bonus together.
    const float q = static_cast<float>(point + (oevre < 63 && ny == 63 ? Bonus6 : 0));
    ud[SpredningMiddel] = q + efter[SpredningMiddel];
    ud[SpredningAndet] = q * q + 2 * q * efter[SpredningMiddel] + efter[SpredningAndet];
}

constexpr TAfledtRegel kSpredning = {
    {'K', 'v', 'i', 'n', 't', 'M', 'o', 'm'}, "perfekt-momenter", 2, &SpredningMeld};

} // namespace

// Returns a reference to an object with static lifetime, which TAfledtTabel keeps as a pointer for
// its whole life.
const TAfledtRegel& ChanceRegel() {
    return kChancer;
}

const TAfledtRegel& SpredningRegel() {
    return kSpredning;
}

// Values in double, as the coach prices them; figures beside them, `n` to a keep.
struct TAfledtTabel::TArbejde {
    // kf and bf hold n figures for each keep; efterF holds n figures for each upper category and
    // dice count, laid out like efterV.
    explicit TArbejde(int n)
        : n(n), kf(AntalKast * static_cast<std::size_t>(n)), bf(kf.size()), nul(kf),
          foerTredjeF(kf), foerAndenF(kf), forventet(static_cast<std::size_t>(n)),
          efterF(static_cast<std::size_t>(6 * (AntalTern + 1) * n)) {}
    int n;
    // k and b are the values of keeps and of seen dice; foerTredje and foerAnden save k before the
    // third and second throw when Tur is asked to keep them.
    std::array<double, AntalKast> k{}, b{}, foerTredje{}, foerAnden{};
    std::vector<float> kf, bf, nul, foerTredjeF, foerAndenF, forventet;
    // Entering an upper category with each number of dice: value and figures.
    std::array<double, 6 * (AntalTern + 1)> efterV{};
    std::vector<float> efterF;
    // The n figures of slot i in v; v must hold at least (i + 1) * n floats.
    float* F(std::vector<float>& v, std::size_t i) { return &v[i * static_cast<std::size_t>(n)]; }
};

// Scores every category once for each five-dice outcome, so Tur and Vurder only look points up;
// entries of point_ for keeps of fewer dice stay zero.
TAfledtTabel::TAfledtTabel(const TAfledtRegel& regel, std::int32_t bonusKvi)
    : regel_(&regel), bonusKvi_(bonusKvi), point_(AntalKast) {
    const TTerningTabeller& t = Terninger();
    for (int u = 0; u < AntalUdfald; ++u) {
        const auto i = static_cast<std::size_t>(t.udfald[static_cast<std::size_t>(u)]);
        std::array<std::uint8_t, AntalTern + 1> tern{};
        int d = 1;
        // Builds the dice in ascending order into tern[1..AntalTern] from the outcome's face
        // counts; tern[0] is left as 0.
        for (int f = 1; f <= 6; ++f)
            for (int n = 0; n < t.antal[i][static_cast<std::size_t>(f)]; ++n)
                tern[static_cast<std::size_t>(d++)] = static_cast<std::uint8_t>(f);
        Regler::TProfil profil;
        Regler::TAntal antal{};
        Regler::Tael(tern, profil, antal);
        // The Kvint value bonusKvi goes into the points, so a table is tied to one Kvint value.
        for (int c = 1; c <= AntalMeld; ++c)
            point_[i][static_cast<std::size_t>(c)] =
                static_cast<std::int16_t>(Regler::Point(c, profil, antal, bonusKvi));
    }
}

void TAfledtTabel::Tur(const TPerfektTabel& tabel, std::uint16_t brugt, int oevre, TArbejde& a,
                       bool gemHold) const {
    const TTerningTabeller& t = Terninger();
    const int n = a.n;
    const auto kopi = [n](const float* fra, float* til) { std::copy(fra, fra + n, til); };
    // Where an upper entry leads, by its number of dice, looked up once for the turn.
    for (int c = 1; c <= 6; ++c) {
        // Bit c - 1 of brugt marks category c as used.
        const int bit = 1 << (c - 1);
        if (brugt & bit) continue;
        const auto naeste = static_cast<std::uint16_t>(brugt | bit);
        for (int d = 0; d <= AntalTern; ++d) {
            // The upper sum is capped at 63: with oevre 60, c 3 and d 2 it becomes 63, not 66.
            const int ny = std::min(63, oevre + d * c);
            const auto plads = static_cast<std::size_t>((c - 1) * (AntalTern + 1) + d);
            // The value is the entry's points, the 50-point bonus when the entry crosses to 63,
            // and perfect play's value of the next state.
            a.efterV[plads] = d * c + (oevre < 63 && ny == 63 ? 50 : 0) + tabel.Vaerdi(naeste, ny);
            regel_->meld(c, d * c, oevre, ny, Figurer(naeste, ny), a.F(a.efterF, plads));
        }
    }
    // The open categories, and what a lower one leads to before its points.
    std::array<int, AntalMeld> aabne{};
    int antalAabne = 0;
    std::array<double, AntalMeld + 1> nedreV{};
    std::array<const float*, AntalMeld + 1> nedreF{};
    for (int c = 1; c <= AntalMeld; ++c) {
        const int bit = 1 << (c - 1);
        if (brugt & bit) continue;
        // The open categories are listed in ascending order, which decides ties in the last throw.
        aabne[static_cast<std::size_t>(antalAabne++)] = c;
        if (c <= 6) continue;
        const auto naeste = static_cast<std::uint16_t>(brugt | bit);
        // A lower entry leaves the upper sum unchanged, so the next state keeps oevre.
        nedreV[static_cast<std::size_t>(c)] = tabel.Vaerdi(naeste, oevre);
        nedreF[static_cast<std::size_t>(c)] = Figurer(naeste, oevre);
    }
    // The last throw: perfect play's entry for each five dice; ties go to the first category,
    // as the coach's advice has it.
    for (int u = 0; u < AntalUdfald; ++u) {
        const auto i = static_cast<std::size_t>(t.udfald[static_cast<std::size_t>(u)]);
        const auto& point = point_[i];
        double bedst = -1e9;
        int bc = 0;
        for (int j = 0; j < antalAabne; ++j) {
            const int c = aabne[static_cast<std::size_t>(j)];
            const int s = point[static_cast<std::size_t>(c)];
            const double v =
                c <= 6 ? a.efterV[static_cast<std::size_t>((c - 1) * (AntalTern + 1) + s / c)]
                       : s + nedreV[static_cast<std::size_t>(c)];
            // The comparison is strict, so among equal values the earliest open category is kept.
            if (v > bedst) bedst = v, bc = c;
        }
        a.k[i] = bedst;
        const int s = point[static_cast<std::size_t>(bc)];
        if (bc <= 6)
            kopi(a.F(a.efterF, static_cast<std::size_t>((bc - 1) * (AntalTern + 1) + s / bc)),
                 a.F(a.kf, i));
        else
            regel_->meld(bc, s, oevre, oevre, nedreF[static_cast<std::size_t>(bc)], a.F(a.kf, i));
    }
    // Two passes: the first prices keeps before the third throw, the second before the second
    // throw, each ending with the value of seeing the dice thrown before it.
    for (int niveau = 0; niveau < 2; ++niveau) {
        // Keeping a set and throwing the rest: the mean over one more die.
        for (int i = t.foersteFem - 1; i >= 0; --i) {
            const auto ui = static_cast<std::size_t>(i);
            double sum = 0;
            float* ud = a.F(a.kf, ui);
            std::fill(ud, ud + n, 0.0f);
            for (int f = 1; f <= 6; ++f) {
                const auto m = static_cast<std::size_t>(t.med[ui][static_cast<std::size_t>(f)]);
                sum += a.k[m];
                const float* mf = a.F(a.kf, m);
                for (int j = 0; j < n; ++j) ud[j] += mf[j];
            }
            a.k[ui] = sum / 6;
            for (int j = 0; j < n; ++j) ud[j] /= 6;
        }
        // The saved copies are taken before the "seeing the dice" step overwrites k and kf.
        if (gemHold && niveau == 0) a.foerTredje = a.k, a.foerTredjeF = a.kf;
        if (gemHold && niveau == 1) a.foerAnden = a.k, a.foerAndenF = a.kf;
        // Seeing the dice: the best set to keep among them, the first of equals.
        for (std::size_t i = 0; i < AntalKast; ++i) {
            std::size_t valgt = i;
            double bedst = a.k[i];
            bool egen = true;
            // b[m] of smaller keeps is read while the loop is rising, so those keeps must come
            // earlier in the index order; ties keep the earlier choice.
            for (int j = 0; j < t.antalMindre[i]; ++j) {
                const auto m = static_cast<std::size_t>(t.mindre[i][static_cast<std::size_t>(j)]);
                if (a.b[m] > bedst) bedst = a.b[m], valgt = m, egen = false;
            }
            a.b[i] = bedst;
            // The figures follow the chosen keep, not the best value, so they describe what
            // perfect play would actually do.
            kopi(egen ? a.F(a.kf, i) : a.F(a.bf, valgt), a.F(a.bf, i));
        }
        for (int u = 0; u < AntalUdfald; ++u) {
            const auto i = static_cast<std::size_t>(t.udfald[static_cast<std::size_t>(u)]);
            // The value of seeing five dice becomes the "last throw" value that the next pass
            // averages over.
            a.k[i] = a.b[i];
            kopi(a.F(a.bf, i), a.F(a.kf, i));
        }
    }
    // forventet holds the probability-weighted mean of the figures over the first throw, which is
    // the expected figures of the state at the start of the turn.
    std::fill(a.forventet.begin(), a.forventet.end(), 0.0f);
    for (int u = 0; u < AntalUdfald; ++u) {
        const auto p = static_cast<float>(t.sandsynlighed[static_cast<std::size_t>(u)]);
        const float* m = a.F(a.kf, static_cast<std::size_t>(t.udfald[static_cast<std::size_t>(u)]));
        for (int j = 0; j < n; ++j) a.forventet[static_cast<std::size_t>(j)] += p * m[j];
    }
}

bool TAfledtTabel::Beregn(const TPerfektTabel& tabel, int traade,
                          const std::function<void(int)>& fremdrift,
                          const std::atomic<bool>* stop) {
    // Values and figures would not match if the optimal-play table were missing or made for
    // another Kvint value.
    if (!tabel.Beregnet() || tabel.BonusKvi() != bonusKvi_) return false;
    const auto n = static_cast<std::size_t>(Antal());
    f_.assign(static_cast<std::size_t>(TPerfektTabel::AntalTilstande) * n, 0.0f);
    const auto mulige = OevreMulige();
    // alt is the total number of (brugt, oevre) states to work out, which BeregnLagvis uses to
    // report progress.
    std::int64_t alt = 0;
    for (int m = 0; m < Alle; ++m) {
        std::array<int, TPerfektTabel::AntalOevre> beregnes{};
        alt += Beregnes(static_cast<std::uint16_t>(m), mulige, beregnes);
    }
    const auto nyArbejder = [this, &tabel, &mulige, n]() -> TSideArbejder {
        // Each call of nyArbejder makes its own TArbejde, so each worker has separate scratch
        // space.
        auto a = std::make_shared<TArbejde>(Antal());
        return [this, &tabel, &mulige, n, a](std::uint16_t brugt) -> std::int64_t {
            std::array<int, TPerfektTabel::AntalOevre> beregnes{};
            const int antal = Beregnes(brugt, mulige, beregnes);
            for (int j = 0; j < antal; ++j) {
                const int o = beregnes[static_cast<std::size_t>(j)];
                Tur(tabel, brugt, o, *a, false);
                // Tur leaves forventet as the state's figures, and they are copied into the
                // state's place in f_.
                std::copy(a->forventet.begin(), a->forventet.end(), Plads(brugt, o));
            }
            // The sums that share a future with one worked out take its figures.
            float raekke[TPerfektTabel::AntalOevre];
            for (std::size_t j = 0; j < n; ++j) {
                for (int o = 0; o < TPerfektTabel::AntalOevre; ++o) raekke[o] = Plads(brugt, o)[j];
                // mulige is indexed by the six upper bits of brugt, the only ones that decide
                // which upper sums can still be reached.
                FyldHaabloese(brugt, mulige[static_cast<std::size_t>(brugt & 0x3F)], raekke);
                for (int o = 0; o < TPerfektTabel::AntalOevre; ++o) Plads(brugt, o)[j] = raekke[o];
            }
            return antal;
        };
    };
    if (!BeregnLagvis(traade, alt, nyArbejder, fremdrift, stop)) {
        // A stopped or failed run leaves no partial table: f_ is emptied, so Beregnet() is false.
        f_.clear();
        return false;
    }
    return true;
}

TAfledtTabel::TValg TAfledtTabel::Vurder(const TPerfektTabel& tabel, std::uint16_t brugt, int oevre,
                                         const std::array<std::uint8_t, AntalTern>& tern,
                                         int kastNr) const {
    const TTerningTabeller& t = Terninger();
    const auto n = static_cast<std::size_t>(Antal());
    TArbejde a(Antal());
    Tur(tabel, brugt, oevre, a, true);
    TValg valg;
    valg.hold.assign(32 * n, 0.0f);
    valg.kategori.assign((AntalMeld + 1) * n, 0.0f);
    // kastNr 1 picks the keeps before the second throw; any other value picks those before the
    // third.
    std::vector<float>& hold = kastNr == 1 ? a.foerAndenF : a.foerTredjeF;
    for (int h = 0; h < 32; ++h) {
        std::array<std::uint8_t, 7> beholdt{};
        for (int i = 0; i < AntalTern; ++i)
            if (h >> i & 1) ++beholdt[tern[static_cast<std::size_t>(i)]];
        const auto i = static_cast<std::size_t>(
            t.nr[static_cast<std::size_t>(TTerningTabeller::Noegle(beholdt))]);
        std::copy_n(a.F(hold, i), n, &valg.hold[static_cast<std::size_t>(h) * n]);
    }
    std::array<std::uint8_t, 7> alle{};
    for (const std::uint8_t d : tern) ++alle[d];
    const auto fem =
        static_cast<std::size_t>(t.nr[static_cast<std::size_t>(TTerningTabeller::Noegle(alle))]);
    for (int c = 1; c <= AntalMeld; ++c) {
        const int bit = 1 << (c - 1);
        if (brugt & bit) continue;
        const int s = point_[fem][static_cast<std::size_t>(c)];
        // The entry's figures are taken from the state it leads to, with the upper sum raised and
        // capped at 63 for an upper category.
        const int ny = c <= 6 ? std::min(63, oevre + s) : oevre;
        regel_->meld(c, s, oevre, ny, Figurer(static_cast<std::uint16_t>(brugt | bit), ny),
                     &valg.kategori[static_cast<std::size_t>(c) * n]);
    }
    return valg;
}

bool TAfledtTabel::SaetData(std::vector<float> data) {
    // The size must be exactly AntalTilstande states times Antal() figures.
    if (data.size() !=
        static_cast<std::size_t>(TPerfektTabel::AntalTilstande) * static_cast<std::size_t>(Antal()))
        return false;
    f_ = std::move(data);
    return true;
}

bool TAfledtTabel::Gem(const QString& sti) const {
    // An uncomputed table is never written, and the call then gives false.
    return Beregnet() && TabelFil::Gem(sti, regel_->art, bonusKvi_, f_);
}

bool TAfledtTabel::Hent(const QString& sti) {
    // The file must carry this rule's tag, this Kvint value and exactly the expected number of
    // figures.
    return TabelFil::Hent(sti, regel_->art, bonusKvi_,
                          static_cast<std::size_t>(TPerfektTabel::AntalTilstande) *
                              static_cast<std::size_t>(Antal()),
                          f_);
}
