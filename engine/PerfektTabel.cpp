// SPDX-License-Identifier: GPL-3.0-or-later
#include "PerfektTabel.h"

#include "PointVurder.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <thread>

namespace {

constexpr int AntalKast = 462; // every multiset of 0..5 dice
constexpr int AntalUdfald = 252;
constexpr int Alle = (1 << AntalMeld) - 1;

// The multisets of dice a player can keep, smallest first, and how they join.
struct TTerningTabeller {
    std::array<std::array<std::uint8_t, 7>, AntalKast> antal{};
    std::array<std::uint8_t, AntalKast> stoerrelse{};
    // The keep with one die of face f added (size below 5).
    std::array<std::array<std::int16_t, 7>, AntalKast> med{};
    // The keeps one die smaller, each once.
    std::array<std::array<std::int16_t, 6>, AntalKast> mindre{};
    std::array<std::uint8_t, AntalKast> antalMindre{};
    std::array<std::int16_t, AntalUdfald> udfald{}; // the keeps of all five dice
    std::array<double, AntalUdfald> sandsynlighed{};
    int foersteFem = 0;
    std::array<std::int16_t, 46656> nr{}; // keep by the key of its counts

    TTerningTabeller() {
        std::vector<std::array<std::uint8_t, 7>> alle;
        for (int n = 0; n <= AntalTern; ++n) Fordel(1, n, {}, alle);
        // By size, and within a size by the number of faces: the loops over the faces of
        // one keep after another then take the same turns, which the processor foresees.
        std::stable_sort(alle.begin(), alle.end(), [](const auto& a, const auto& b) {
            return std::pair(Stoerrelse(a), Flader(a)) < std::pair(Stoerrelse(b), Flader(b));
        });
        for (std::size_t i = 0; i < alle.size(); ++i) {
            antal[i] = alle[i];
            int s = 0;
            for (int f = 1; f <= 6; ++f) s += alle[i][static_cast<std::size_t>(f)];
            stoerrelse[i] = static_cast<std::uint8_t>(s);
            nr[static_cast<std::size_t>(Noegle(alle[i]))] = static_cast<std::int16_t>(i);
        }
        int u = 0;
        for (int i = 0; i < AntalKast; ++i) {
            for (int f = 1; f <= 6; ++f) {
                auto a = antal[static_cast<std::size_t>(i)];
                med[i][f] = -1;
                if (stoerrelse[i] < AntalTern) {
                    ++a[f];
                    med[i][f] = nr[static_cast<std::size_t>(Noegle(a))];
                    --a[f];
                }
                if (a[f] > 0) {
                    --a[f];
                    mindre[i][antalMindre[i]++] = nr[static_cast<std::size_t>(Noegle(a))];
                }
            }
            if (stoerrelse[i] == AntalTern) {
                if (u == 0) foersteFem = i;
                udfald[static_cast<std::size_t>(u)] = static_cast<std::int16_t>(i);
                // 5! / (c1! ... c6!) orders of the five dice out of 6^5.
                double orden = 120.0;
                for (int f = 1; f <= 6; ++f)
                    for (int k = 2; k <= antal[i][f]; ++k) orden /= k;
                sandsynlighed[static_cast<std::size_t>(u)] = orden / 7776.0;
                ++u;
            }
        }
    }

    static int Stoerrelse(const std::array<std::uint8_t, 7>& a) {
        return a[1] + a[2] + a[3] + a[4] + a[5] + a[6];
    }
    static int Flader(const std::array<std::uint8_t, 7>& a) {
        return static_cast<int>(std::count_if(a.begin() + 1, a.end(), [](int n) { return n > 0; }));
    }

    static int Noegle(const std::array<std::uint8_t, 7>& a) {
        int k = 0;
        for (int f = 6; f >= 1; --f) k = k * 6 + a[static_cast<std::size_t>(f)];
        return k;
    }

    static void Fordel(int f, int rest, std::array<std::uint8_t, 7> a,
                       std::vector<std::array<std::uint8_t, 7>>& ud) {
        if (f == 6) {
            a[6] = static_cast<std::uint8_t>(rest);
            ud.push_back(a);
            return;
        }
        for (int n = rest; n >= 0; --n) {
            a[static_cast<std::size_t>(f)] = static_cast<std::uint8_t>(n);
            Fordel(f + 1, rest - n, a, ud);
        }
    }
};

const TTerningTabeller& Terninger() {
    static const TTerningTabeller t;
    return t;
}

// The upper sums (capped) that the used upper categories can have given, as bits 0..63.
std::array<std::uint64_t, 64> OevreMulige() {
    std::array<std::uint64_t, 64> r{};
    for (int m = 0; m < 64; ++m) {
        std::uint64_t mulige = 1;
        for (int f = 1; f <= 6; ++f) {
            if (!(m & (1 << (f - 1)))) continue;
            std::uint64_t ny = 0;
            for (int u = 0; u < 64; ++u)
                if (mulige >> u & 1u)
                    for (int n = 0; n <= AntalTern; ++n) ny |= 1ull << std::min(63, u + n * f);
            mulige = ny;
        }
        r[static_cast<std::size_t>(m)] = mulige;
    }
    return r;
}

// The most the open upper categories can still add.
int OevreRest(std::uint16_t brugt) {
    int rest = 0;
    for (int f = 1; f <= 6; ++f)
        if (!(brugt & (1 << (f - 1)))) rest += AntalTern * f;
    return rest;
}

// Gives the sums that share a future the value worked out for one of them: every sum when no
// upper category is left, else every possible sum that cannot reach 63.
void FyldHaabloese(std::uint16_t brugt, std::uint64_t mulige, float* raekke) {
    if ((brugt & 0x3F) == 0x3F) {
        std::fill(raekke, raekke + TPerfektTabel::AntalOevre, raekke[63]);
        return;
    }
    const int rest = OevreRest(brugt);
    float v = 0;
    bool fundet = false;
    for (int o = 0; o + rest < 63; ++o) {
        if (!(mulige >> o & 1u)) continue;
        if (!fundet) v = raekke[o], fundet = true;
        raekke[o] = v;
    }
}

// The upper sums of a sheet to work out, into `ud`; returns how many. Sums that cannot reach 63
// even with each open upper category full have no bonus to play for and share a future: one of
// them stands for all. With no upper category left the sum no longer matters at all.
int Beregnes(std::uint16_t brugt, const std::array<std::uint64_t, 64>& mulige,
             std::array<int, TPerfektTabel::AntalOevre>& ud) {
    int antal = 0;
    if ((brugt & 0x3F) == 0x3F) {
        ud[static_cast<std::size_t>(antal++)] = 63;
        return antal;
    }
    const std::uint64_t m = mulige[static_cast<std::size_t>(brugt & 0x3F)];
    const int rest = OevreRest(brugt);
    bool haabloes = false;
    for (int o = 0; o < TPerfektTabel::AntalOevre; ++o) {
        if (!(m >> o & 1u)) continue;
        if (o + rest >= 63)
            ud[static_cast<std::size_t>(antal++)] = o;
        else if (!haabloes)
            ud[static_cast<std::size_t>(antal++)] = o, haabloes = true;
    }
    return antal;
}

} // namespace

template <typename T, int W>
std::array<T, W> TPerfektTabel::Tur(std::uint16_t brugt, const std::array<int, W>& oevre,
                                    TKast<T, W>& k, TKast<T, W>& b, TKast<T, W>* foerTredje,
                                    TKast<T, W>* foerAnden) const {
    using L = std::array<T, W>;
    const TTerningTabeller& t = Terninger();
    // What entering leads to, looked up once per sheet: an upper category by its number of
    // dice, a lower one before its points. A used category can never be best.
    L ingen;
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
                    const int ny = std::min(63, o + n * c);
                    efter[static_cast<std::size_t>(OevrePlads(c, n))][lane] =
                        static_cast<T>(n * c + (o < 63 && ny == 63 ? 50 : 0)) +
                        static_cast<T>(Vaerdi(naeste, ny));
                }
                nul[lane] =
                    std::max(nul[lane], efter[static_cast<std::size_t>(OevrePlads(c, 0))][lane]);
            } else {
                efter[static_cast<std::size_t>(NedrePlads(c))][lane] =
                    static_cast<T>(Vaerdi(naeste, o));
                nul[lane] =
                    std::max(nul[lane], efter[static_cast<std::size_t>(NedrePlads(c))][lane]);
            }
        }
    }
    // The last throw: the best category for each five dice.
    for (const TGivende& g : givende_) {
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
            L sum{};
            for (int f = 1; f <= 6; ++f) {
                const L& m = k[static_cast<std::size_t>(t.med[i][f])];
                for (std::size_t l = 0; l < W; ++l) sum[l] += m[l];
            }
            for (std::size_t l = 0; l < W; ++l) sum[l] *= T(1) / T(6);
            k[static_cast<std::size_t>(i)] = sum;
        }
        if (niveau == 0 && foerTredje) *foerTredje = k;
        if (niveau == 1 && foerAnden) *foerAnden = k;
        // Seeing the dice: the best set to keep among them.
        for (int i = 0; i < AntalKast; ++i) {
            L bedst = k[static_cast<std::size_t>(i)];
            const auto& f = t.mindre[static_cast<std::size_t>(i)];
            for (int j = 0; j < t.antalMindre[static_cast<std::size_t>(i)]; ++j) {
                const L& m = b[static_cast<std::size_t>(f[static_cast<std::size_t>(j)])];
                for (std::size_t l = 0; l < W; ++l) bedst[l] = std::max(bedst[l], m[l]);
            }
            b[static_cast<std::size_t>(i)] = bedst;
        }
        for (int u = 0; u < AntalUdfald; ++u) {
            const auto i = static_cast<std::size_t>(t.udfald[static_cast<std::size_t>(u)]);
            k[i] = b[i];
        }
    }
    // The first throw keeps nothing: only its own expectation is asked for.
    L forventet{};
    for (int u = 0; u < AntalUdfald; ++u) {
        const auto p = static_cast<T>(t.sandsynlighed[static_cast<std::size_t>(u)]);
        const L& m = k[static_cast<std::size_t>(t.udfald[static_cast<std::size_t>(u)])];
        for (std::size_t l = 0; l < W; ++l) forventet[l] += p * m[l];
    }
    return forventet;
}

// An upper category is listed by its number of dice (its points come with the sheet's values), a
// lower one by its points.
TPerfektTabel::TGivendeTabel TPerfektTabel::GivendeTabel(std::int32_t bonusKvi) {
    const TTerningTabeller& t = Terninger();
    TGivendeTabel g(AntalUdfald);
    for (int u = 0; u < AntalUdfald; ++u) {
        const auto& a = t.antal[static_cast<std::size_t>(t.udfald[static_cast<std::size_t>(u)])];
        std::array<std::uint8_t, AntalTern + 1> tern{};
        int i = 1;
        for (int f = 1; f <= 6; ++f)
            for (int n = 0; n < a[static_cast<std::size_t>(f)]; ++n)
                tern[static_cast<std::size_t>(i++)] = static_cast<std::uint8_t>(f);
        TPointVurder::TProfil profil;
        TPointVurder::TAntal antal{};
        TPointVurder::Tael(tern, profil, antal);
        auto& ud = g[static_cast<std::size_t>(u)];
        for (int c = 1; c <= AntalMeld; ++c) {
            const int s = TPointVurder::Point(c, profil, antal, bonusKvi);
            if (s == 0) continue;
            const bool oevre = c <= 6;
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

TPerfektTabel::TPerfektTabel(std::int32_t bonusKvi)
    : bonusKvi_(bonusKvi), givende_(GivendeTabel(bonusKvi)) {}

bool TPerfektTabel::SaetData(std::vector<float> data) {
    if (data.size() != static_cast<std::size_t>(AntalTilstande)) return false;
    e_ = std::move(data);
    return true;
}

bool TPerfektTabel::Beregn(int traade, const std::function<void(int)>& fremdrift,
                           const std::atomic<bool>* stop) {
    e_.assign(static_cast<std::size_t>(AntalTilstande), 0.0f);
    Terninger();
    const auto mulige = OevreMulige();
    traade = std::max(1, traade);

    // A sheet is worked out after every sheet with one more category used.
    std::array<std::vector<std::uint16_t>, AntalMeld + 1> lag;
    for (int m = 0; m < Alle; ++m)
        lag[static_cast<std::size_t>(std::popcount(unsigned(m)))].push_back(
            static_cast<std::uint16_t>(m));
    std::int64_t alt = 0;
    for (int m = 0; m < Alle; ++m) {
        std::array<int, AntalOevre> beregnes{};
        alt += (Beregnes(static_cast<std::uint16_t>(m), mulige, beregnes) + Bredde - 1) / Bredde;
    }
    std::atomic<std::int64_t> klar{0};
    std::atomic<int> sider{0};

    for (int n = AntalMeld - 1; n >= 0; --n) {
        const auto& masker = lag[static_cast<std::size_t>(n)];
        std::atomic<std::size_t> naeste{0};
        const auto arbejder = [&] {
            // Several upper sums of a sheet at once: the same steps on other numbers.
            auto k = std::make_unique<TKast<float, Bredde>>();
            auto b = std::make_unique<TKast<float, Bredde>>();
            for (std::size_t i = naeste++; i < masker.size(); i = naeste++) {
                if (stop && stop->load()) return;
                const std::uint16_t brugt = masker[i];
                float* raekke = &e_[static_cast<std::size_t>(brugt) * AntalOevre];
                std::array<int, AntalOevre> beregnes{};
                const int antal = Beregnes(brugt, mulige, beregnes);
                for (int fra = 0; fra < antal; fra += Bredde) {
                    std::array<int, Bredde> oevre{};
                    for (int l = 0; l < Bredde; ++l)
                        oevre[static_cast<std::size_t>(l)] =
                            beregnes[static_cast<std::size_t>(std::min(fra + l, antal - 1))];
                    const auto v = Tur<float, Bredde>(brugt, oevre, *k, *b, nullptr, nullptr);
                    for (int l = 0; l < Bredde && fra + l < antal; ++l)
                        raekke[oevre[static_cast<std::size_t>(l)]] = v[static_cast<std::size_t>(l)];
                }
                FyldHaabloese(brugt, mulige[static_cast<std::size_t>(brugt & 0x3F)], raekke);
                // Progress by turns worked out, which is where the time goes.
                const std::int64_t gjort = klar += (antal + Bredde - 1) / Bredde;
                if (fremdrift && ++sider % 512 == 0)
                    fremdrift(static_cast<int>(gjort * 1000 / std::max<std::int64_t>(1, alt)));
            }
        };
        std::vector<std::thread> hjaelp;
        for (int i = 1; i < traade; ++i) hjaelp.emplace_back(arbejder);
        arbejder();
        for (std::thread& h : hjaelp) h.join();
        if (stop && stop->load()) {
            e_.clear();
            return false;
        }
    }
    if (fremdrift) fremdrift(1000);
    return true;
}

TPerfektTabel::TValg TPerfektTabel::Vurder(std::uint16_t brugt, int oevre,
                                           const std::array<std::uint8_t, AntalTern>& tern,
                                           int kastNr, TTurVaerdier* gemt) const {
    const TTerningTabeller& t = Terninger();
    TTurVaerdier lokal;
    TTurVaerdier& tur = gemt ? *gemt : lokal;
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
    const TKastVaerdi& hold = kastNr == 1 ? tur.foerAnden : tur.foerTredje;

    TValg valg;
    std::array<std::uint8_t, 7> alle{};
    for (const std::uint8_t d : tern) ++alle[d];
    TPointVurder::TProfil profil;
    TPointVurder::TAntal antal{};
    std::array<std::uint8_t, AntalTern + 1> fra1{};
    std::copy(tern.begin(), tern.end(), fra1.begin() + 1);
    TPointVurder::Tael(fra1, profil, antal);
    for (int c = 1; c <= AntalMeld; ++c) {
        const int bit = 1 << (c - 1);
        auto& v = valg.kategori[static_cast<std::size_t>(c)];
        if (brugt & bit) {
            v = -1;
            continue;
        }
        const int s = TPointVurder::Point(c, profil, antal, bonusKvi_);
        const auto naeste = static_cast<std::uint16_t>(brugt | bit);
        if (c <= 6) {
            const int ny = std::min(63, oevre + s);
            v = s + (oevre < 63 && ny == 63 ? 50 : 0) + Vaerdi(naeste, ny);
        } else {
            v = s + Vaerdi(naeste, oevre);
        }
    }
    for (int h = 0; h < 32; ++h) {
        std::array<std::uint8_t, 7> beholdt{};
        for (int i = 0; i < AntalTern; ++i)
            if (h >> i & 1) ++beholdt[tern[static_cast<std::size_t>(i)]];
        const auto i = t.nr[static_cast<std::size_t>(TTerningTabeller::Noegle(beholdt))];
        valg.hold[static_cast<std::size_t>(h)] = hold[static_cast<std::size_t>(i)];
    }
    return valg;
}

namespace {

constexpr char kMagi[8] = {'K', 'v', 'i', 'n', 't', 'O', 'p', 't'};
constexpr std::uint32_t kFormat = 1;
constexpr int kHoved = 8 + 4 + 4 + 4 + 8;

std::uint64_t Kontrolsum(const char* data, std::size_t n) {
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    for (std::size_t i = 0; i < n; ++i) {
        h ^= static_cast<unsigned char>(data[i]);
        h *= 1099511628211ull;
    }
    return h;
}

template <typename T> void Skriv(QByteArray& b, T v) {
    b.append(reinterpret_cast<const char*>(&v), sizeof v);
}

template <typename T> T Laes(const QByteArray& b, int pos) {
    T v{};
    std::memcpy(&v, b.constData() + pos, sizeof v);
    return v;
}

} // namespace

bool TPerfektTabel::Gem(const QString& sti) const {
    if (!Beregnet()) return false;
    const auto n = static_cast<std::uint32_t>(e_.size());
    const char* data = reinterpret_cast<const char*>(e_.data());
    const std::size_t bytes = e_.size() * sizeof(float);
    QByteArray hoved(kMagi, 8);
    Skriv(hoved, kFormat);
    Skriv(hoved, bonusKvi_);
    Skriv(hoved, n);
    Skriv(hoved, Kontrolsum(data, bytes));
    QSaveFile f(sti);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(hoved) != hoved.size() ||
        f.write(data, static_cast<qint64>(bytes)) != static_cast<qint64>(bytes)) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool TPerfektTabel::Hent(const QString& sti) {
    QFile f(sti);
    const qint64 bytes = static_cast<qint64>(AntalTilstande) * static_cast<qint64>(sizeof(float));
    if (!f.open(QIODevice::ReadOnly) || f.size() != kHoved + bytes) return false;
    const QByteArray hoved = f.read(kHoved);
    if (hoved.size() != kHoved || std::memcmp(hoved.constData(), kMagi, 8) != 0 ||
        Laes<std::uint32_t>(hoved, 8) != kFormat || Laes<std::int32_t>(hoved, 12) != bonusKvi_ ||
        Laes<std::uint32_t>(hoved, 16) != static_cast<std::uint32_t>(AntalTilstande))
        return false;
    std::vector<float> data(static_cast<std::size_t>(AntalTilstande));
    if (f.read(reinterpret_cast<char*>(data.data()), bytes) != bytes) return false;
    if (Kontrolsum(reinterpret_cast<const char*>(data.data()), static_cast<std::size_t>(bytes)) !=
        Laes<std::uint64_t>(hoved, 20))
        return false;
    e_ = std::move(data);
    return true;
}
