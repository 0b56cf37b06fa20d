/*
 * Works out, beside the optimal-play table, the variance of the points still to come for every
 * sheet state, and the chances that Kvint and the upper bonus are still scored. It also gives mean
 * and variance for every choice of one turn. Beregn walks sheets layer by layer, from most
 * categories used to fewest, because a sheet reads the rows of sheets with one more category used.
 * Workers in a layer take masks from a shared atomic counter, and the join ending a layer is the
 * barrier. Vurder caches a sheet's per-keep moments in TTurMomenter; Gem and Hent keep all three
 * tables in one file.
 */
#include "PerfektSpredning.h"

#include "PerfektFil.h"
#include "PerfektParTur.h"
#include "PointVurder.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <thread>

using namespace perfekt;

namespace {

// Marks a variance file apart from the optimal-play table's file, which uses its own tag.
constexpr char kMagi[8] = {'K', 'v', 'i', 'n', 't', 'V', 'a', 'r'};
constexpr int Bredde = 8; // sheets worked out side by side

// Pairs of mean and second moment of the points to come: perfect play picks by the mean.
struct TEfterMiddel {
    // Only the means (first and third arguments) decide; the second moments just follow the chosen
    // entry.
    template <typename T> bool operator()(T a1, T, T a2, T) const { return a1 > a2; }
};

// Where entering a category leads, for W sheets: mean and second moment of the points from the
// entry on, an upper category's points and bonus included; a lower one's points are added by
// the leaf.
template <typename T, int W> struct TEfter {
    // a holds the mean and b the second moment, per entry place and lane.
    std::array<std::array<T, W>, TPerfektTabel::AntalPladser> a{}, b{};

    TPar<T, W> operator()(int plads, T p) const {
        TPar<T, W> ud;
        const auto i = static_cast<std::size_t>(plads);
        for (std::size_t l = 0; l < W; ++l) {
            // Shifting by p points: E[X+p] = E[X]+p and E[(X+p)^2] = E[X^2]+2pE[X]+p^2. With mean
            // 10, second moment 110 and p 5, the result is 15 and 235, so the variance stays 10.
            ud.a[l] = a[i][l] + p;
            ud.b[l] = b[i][l] + T(2) * p * a[i][l] + p * p;
        }
        return ud;
    }
};

} // namespace

bool TPerfektSpredning::SaetData(std::vector<float> data) {
    // A wrong length is refused and the old data kept.
    if (data.size() != AntalTal) return false;
    v_ = std::move(data);
    return true;
}

bool TPerfektSpredning::Beregn(const TPerfektTabel& tabel, int traade,
                               const std::function<void(int)>& fremdrift,
                               const std::atomic<bool>* stop) {
    // The means must come from a worked-out table with the same Kvint value, or nothing is
    // touched.
    if (!tabel.Beregnet() || tabel.BonusKvi() != bonusKvi_) return false;
    v_.assign(AntalTal, 0.0f);
    const auto mulige = OevreMulige();
    traade = std::max(1, traade);

    std::array<std::vector<std::uint16_t>, AntalMeld + 1> lag;
    for (int m = 0; m < Alle; ++m)
        lag[static_cast<std::size_t>(std::popcount(unsigned(m)))].push_back(
            static_cast<std::uint16_t>(m));
    std::atomic<int> klar{0};

    // Every row a sheet reads belongs to a layer already finished and joined.
    for (int n = AntalMeld - 1; n >= 0; --n) {
        const auto& masker = lag[static_cast<std::size_t>(n)];
        std::atomic<std::size_t> naeste{0};
        const auto arbejder = [&] {
            // Scratch space per worker, on the heap because the arrays are large, reused for every
            // mask.
            auto k = std::make_unique<TParKast<float, Bredde>>();
            auto b = std::make_unique<TParKast<float, Bredde>>();
            auto efter = std::make_unique<TEfter<float, Bredde>>();
            // The chance of an event after each entry; the entry itself may be it.
            auto kvint = std::make_unique<TEfter<float, Bredde>>();
            auto bonus = std::make_unique<TEfter<float, Bredde>>();
            constexpr int kvintPlads = TPerfektTabel::NedrePlads(mKvint);
            // Perfect play decides by the mean, a lower category's points added.
            const auto kvintBlad = [&kvint](int plads, float p) {
                TPar<float, Bredde> ud;
                const auto i = static_cast<std::size_t>(plads);
                for (std::size_t l = 0; l < Bredde; ++l) ud.a[l] = kvint->a[i][l] + p;
                ud.b = kvint->b[i];
                if (plads == kvintPlads && p > 0) ud.b.fill(1.0f);
                return ud;
            };
            const auto bonusBlad = [&bonus](int plads, float p) {
                TPar<float, Bredde> ud;
                const auto i = static_cast<std::size_t>(plads);
                for (std::size_t l = 0; l < Bredde; ++l) ud.a[l] = bonus->a[i][l] + p;
                ud.b = bonus->b[i];
                return ud;
            };
            // Each index goes to exactly one worker.
            for (std::size_t i = naeste++; i < masker.size(); i = naeste++) {
                if (stop && stop->load()) return;
                const std::uint16_t brugt = masker[i];
                const auto raekke = [this, brugt](TDel d) { return &v_[Plads(d, brugt, 0)]; };
                std::array<int, TPerfektTabel::AntalOevre> beregnes{};
                const int antal = Beregnes(brugt, mulige, beregnes);
                // Bredde upper sums per pass, with a short batch padded by repeating the last sum.
                // For example, 10 sums give lanes 0..7, then 8..9 plus six copies of sum 9, whose
                // results are dropped below.
                for (int fra = 0; fra < antal; fra += Bredde) {
                    std::array<int, Bredde> oevre{};
                    for (int l = 0; l < Bredde; ++l)
                        oevre[static_cast<std::size_t>(l)] =
                            beregnes[static_cast<std::size_t>(std::min(fra + l, antal - 1))];
                    for (int c = 1; c <= AntalMeld; ++c) {
                        const int bit = 1 << (c - 1);
                        if (brugt & bit) continue;
                        const auto ny = static_cast<std::uint16_t>(brugt | bit);
                        for (std::size_t l = 0; l < Bredde; ++l) {
                            const int o = oevre[l];
                            // An upper category is listed by its number of dice of face c (0..5);
                            // a lower one only once, its points added by the leaf.
                            for (int d = 0; d <= (c <= 6 ? AntalTern : 0); ++d) {
                                const int nyO = c <= 6 ? std::min(63, o + d * c) : o;
                                const bool naar = c <= 6 && o < 63 && nyO == 63;
                                // For c = 4, o = 55 and d = 2, nyO is 63 and naar holds, so q = 8
                                // + Bonus6.
                                const double q = c <= 6 ? d * c + (naar ? Bonus6 : 0) : 0;
                                const double m = tabel.Vaerdi(ny, nyO);
                                const double s = Andet(tabel, ny, nyO);
                                const auto plads = static_cast<std::size_t>(
                                    c <= 6 ? TPerfektTabel::OevrePlads(c, d)
                                           : TPerfektTabel::NedrePlads(c));
                                efter->a[plads][l] = static_cast<float>(q + m);
                                // Second moment of q plus the future X: q^2 + 2qE[X] + E[X^2].
                                efter->b[plads][l] = static_cast<float>(q * q + 2 * q * m + s);
                                kvint->a[plads][l] = efter->a[plads][l];
                                // Once Kvint is used, its later chance is 0.
                                kvint->b[plads][l] = c == mKvint ? 0.0f : KvintChance(ny, nyO);
                                bonus->a[plads][l] = efter->a[plads][l];
                                // Reaching 63 with this entry scores the bonus for certain.
                                bonus->b[plads][l] = naar ? 1.0f : BonusChance(ny, nyO);
                            }
                        }
                    }
                    const auto v =
                        ParTur<float, Bredde>(tabel, brugt, *efter, TEfterMiddel{}, *k, *b);
                    const auto kv =
                        ParTur<float, Bredde>(tabel, brugt, kvintBlad, TEfterMiddel{}, *k, *b);
                    const auto bo =
                        ParTur<float, Bredde>(tabel, brugt, bonusBlad, TEfterMiddel{}, *k, *b);
                    for (int l = 0; l < Bredde && fra + l < antal; ++l) {
                        const auto lane = static_cast<std::size_t>(l);
                        const double m = v.a[lane];
                        const auto o = static_cast<std::size_t>(oevre[lane]);
                        raekke(Varians_)[o] = static_cast<float>(
                            std::max(0.0, static_cast<double>(v.b[lane]) - m * m));
                        raekke(Kvint_)[o] = kv.b[lane];
                        raekke(Bonus_)[o] = bo.b[lane];
                    }
                }
                // The one hopeless sum worked out is copied to the other sums that share its
                // future.
                for (const TDel d : {Varians_, Kvint_, Bonus_})
                    FyldHaabloese(brugt, mulige[static_cast<std::size_t>(brugt & 0x3F)], raekke(d));
                // Reports every 512 sheets, as sheets done per Alle scaled to 0..1000.
                if (fremdrift && ++klar % 512 == 0)
                    fremdrift(
                        static_cast<int>(static_cast<std::int64_t>(klar.load()) * 1000 / Alle));
            }
        };
        std::vector<std::thread> hjaelp;
        for (int i = 1; i < traade; ++i) hjaelp.emplace_back(arbejder);
        arbejder();
        for (std::thread& h : hjaelp) h.join();
        // A stop leaves v_ empty, so Beregnet reports false.
        if (stop && stop->load()) {
            v_.clear();
            return false;
        }
    }
    if (fremdrift) fremdrift(1000);
    return true;
}

TPerfektSpredning::TMomenter
TPerfektSpredning::Vurder(const TPerfektTabel& tabel, std::uint16_t brugt, int oevre,
                          const std::array<std::uint8_t, AntalTern>& tern, int kastNr,
                          TTurMomenter* gemt) const {
    TTurMomenter lokal;
    // Without a cache, the moments are worked out into a local and discarded.
    TTurMomenter& tur = gemt ? *gemt : lokal;
    // Entering category c with p points: mean and second moment from here on.
    const auto ind = [&](int c, int p) {
        const auto naeste = static_cast<std::uint16_t>(brugt | (1 << (c - 1)));
        const int ny = c <= 6 ? std::min(63, oevre + p) : oevre;
        // The bonus counts only when this entry is what lifts the upper sum to 63.
        const double q = p + (c <= 6 && oevre < 63 && ny == 63 ? Bonus6 : 0);
        const double m = tabel.Vaerdi(naeste, ny);
        return std::pair(q + m, q * q + 2 * q * m + Andet(tabel, naeste, ny));
    };
    // The per-keep moments depend only on the sheet state. The default brugt 0xFFFF with oevre -1
    // forces the first call to compute.
    if (tur.brugt != brugt || tur.oevre != oevre) {
        TEfter<double, 1> efter;
        for (int c = 1; c <= AntalMeld; ++c) {
            if (brugt & (1 << (c - 1))) continue;
            for (int d = 0; d <= (c <= 6 ? AntalTern : 0); ++d) {
                const auto [m, s] = ind(c, c <= 6 ? d * c : 0);
                const auto plads = static_cast<std::size_t>(c <= 6 ? TPerfektTabel::OevrePlads(c, d)
                                                                   : TPerfektTabel::NedrePlads(c));
                efter.a[plads][0] = m;
                efter.b[plads][0] = s;
            }
        }
        auto k = std::make_unique<TParKast<double, 1>>();
        auto b = std::make_unique<TParKast<double, 1>>();
        auto tredje = std::make_unique<TParKast<double, 1>>();
        auto anden = std::make_unique<TParKast<double, 1>>();
        // tredje and anden receive every keep's moments before the third and the second throw.
        ParTur<double, 1>(tabel, brugt, efter, TEfterMiddel{}, *k, *b, tredje.get(), anden.get());
        for (std::size_t i = 0; i < AntalKast; ++i) {
            tur.middelTredje[i] = (*tredje)[i].a[0];
            tur.andetTredje[i] = (*tredje)[i].b[0];
            tur.middelAnden[i] = (*anden)[i].a[0];
            tur.andetAnden[i] = (*anden)[i].b[0];
        }
        tur.brugt = brugt;
        tur.oevre = oevre;
    }
    TMomenter ud;
    // kastNr 1 means the holds are chosen before the second throw; any other value means before
    // the third.
    const bool anden = kastNr == 1;
    // Each bit of h keeps one of the five dice, and HoldKast turns that choice into its keep
    // index.
    for (int h = 0; h < 32; ++h) {
        const auto i = static_cast<std::size_t>(HoldKast(tern, h));
        const double m = anden ? tur.middelAnden[i] : tur.middelTredje[i];
        const double s = anden ? tur.andetAnden[i] : tur.andetTredje[i];
        ud.holdMiddel[static_cast<std::size_t>(h)] = m;
        ud.holdVarians[static_cast<std::size_t>(h)] = std::max(0.0, s - m * m);
    }
    TPointVurder::TProfil profil;
    TPointVurder::TAntal antal{};
    // Tael reads dice from index 1, hence the leading 0.
    TPointVurder::Tael({0, tern[0], tern[1], tern[2], tern[3], tern[4]}, profil, antal);
    for (int c = 1; c <= AntalMeld; ++c) {
        const auto ci = static_cast<std::size_t>(c);
        if (brugt & (1 << (c - 1))) {
            // A used category's variance stays 0.
            ud.kategoriMiddel[ci] = -1;
            continue;
        }
        const int p = TPointVurder::Point(c, profil, antal, bonusKvi_);
        const auto [m, s] = ind(c, p);
        ud.kategoriMiddel[ci] = m;
        ud.kategoriVarians[ci] = std::max(0.0, s - m * m);
    }
    return ud;
}

bool TPerfektSpredning::Gem(const QString& sti) const {
    // An empty table is never written.
    return Beregnet() && GemTilstandsTabel(sti, kMagi, bonusKvi_, v_);
}

bool TPerfektSpredning::Hent(const QString& sti) {
    // Expects AntalTal floats under this file's tag and the same Kvint value.
    return HentTilstandsTabel(sti, kMagi, bonusKvi_, AntalTal, v_);
}
