// SPDX-License-Identifier: GPL-3.0-or-later
#include "AfledtTabel.h"
#include "KvintSpil.h"
#include "RaadKommando.h"
#include "Random.h"
#include "Tabeller.h"
#include "Traener.h"
#include "TraenerHold.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

// Chances worked out by hand from states with one category left, and what has happened.
TEST(ChanceTabel, ChancesOfTheBonusAndAKvint) {
    const TAfledtTabel& c = Chancer100();
    // Sixes with 60 already: any six among 15 dice thrown one by one gives the bonus.
    EXPECT_NEAR(Chancer(c, Brugt({6}), 60, false).bonus, 1 - std::pow(5.0 / 6, 15), 1e-5);
    EXPECT_EQ(Chancer(c, Brugt({6}), 30, false).bonus, 0.0) << "63 can no longer be reached";
    EXPECT_EQ(Chancer(c, Brugt({6, 16}), 63, false).bonus, 1.0) << "reached";
    EXPECT_EQ(Chancer(c, Brugt({16}), 63, false).bonus, 1.0) << "reached, upper section full";
    EXPECT_EQ(Chancer(c, Brugt({16}), 62, false).bonus, 0.0) << "missed, upper section full";
    // Only Kvint open: the chance of five of a kind in three throws, keeping the most common face.
    EXPECT_NEAR(Chancer(c, Brugt({16}), 0, false).kvint, 0.0460, 1e-4);
    EXPECT_EQ(Chancer(c, Brugt({15}), 0, false).kvint, 0.0) << "Kvint used with 0";
    EXPECT_EQ(Chancer(c, Brugt({15}), 0, true).kvint, 1.0) << "a Kvint entered";
    // From the empty sheet both are real chances.
    const TChancer start = Chancer(c, 0, 0, false);
    EXPECT_GT(start.bonus, 0.5);
    EXPECT_LT(start.bonus, 1.0);
    EXPECT_GT(start.kvint, 0.3);
    EXPECT_LT(start.kvint, 0.7);
}

// Within a turn the chances follow perfect play's choice: five sixes entered as Kvint make it
// certain; holding toward it keeps the chance of the state behind.
TEST(ChanceTabel, ChancesOfAMomentFollowPerfectPlaysChoice) {
    const TAfledtTabel& c = Chancer100();
    const TRaad kvint = Raad(Tabel100(), 0, 0, {6, 6, 6, 6, 6}, 1);
    ASSERT_TRUE(kvint.bedstMeld);
    EXPECT_EQ(Chancer(c, Tabel100(), kvint, false).kvint, 1.0);
    // Only Kvint open, four sixes after throw 2: the last throw gives a six with 1/6.
    const TRaad fire = Raad(Tabel100(), Brugt({16}), 0, {6, 6, 1, 6, 6}, 2);
    EXPECT_NEAR(Chancer(c, Tabel100(), fire, false).kvint, 1.0 / 6, 1e-5);
    // The same after throw 3: nothing left to throw, and no Kvint.
    const TRaad slut = Raad(Tabel100(), Brugt({16}), 0, {6, 6, 1, 6, 6}, 3);
    EXPECT_EQ(Chancer(c, Tabel100(), slut, false).kvint, 0.0);
}

TEST(ChanceTabel, TheFileIsCheckedBeforeItIsTrusted) {
    QTemporaryDir dir;
    const QString sti = dir.filePath("chancer-100.tabel");
    ASSERT_TRUE(Chancer100().Gem(sti));
    TAfledtTabel laest(ChanceRegel(), 100);
    ASSERT_TRUE(laest.Hent(sti));
    EXPECT_EQ(laest.Data(), Chancer100().Data());
    TAfledtTabel anden(ChanceRegel(), 50);
    EXPECT_FALSE(anden.Hent(sti)) << "made for another Kvint value";
    TPerfektTabel optimal(100);
    EXPECT_FALSE(optimal.Hent(sti)) << "a table of another kind";
    QFile f(sti);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(f.size() / 2);
    f.write("\x01\x02\x03", 3);
    f.close();
    TAfledtTabel beskadiget(ChanceRegel(), 100);
    EXPECT_FALSE(beskadiget.Hent(sti));
    EXPECT_FALSE(beskadiget.Beregnet());
}

namespace {

struct TForventetValg {
    bool meld;
    std::vector<std::uint8_t> beholdt; // a hold's dice, or {category}
    double vaerdi;
};

} // namespace

// The three best choices of worked positions, holds and entries mixed, best first.
TEST(Traener, TheThreeBestChoicesOfWorkedPositions) {
    struct TStilling {
        const char* navn;
        std::uint16_t brugt;
        int oevre;
        std::array<std::uint8_t, 5> tern;
        int kastNr;
        std::array<TForventetValg, 3> bedste;
    };
    // Only Chance open after throw 1: a kept die is worth max(d, 3.5) (it can be thrown again
    // once), a thrown one 4.25.
    // Only Lille open after throw 2: the one throw left must bring the missing faces.
    const double fire = 1 - std::pow(5.0 / 6, 2);
    const TStilling stillinger[] = {
        {"kun Chance",
         Brugt({15}),
         0,
         {1, 3, 4, 5, 6},
         1,
         {{{false, {5, 6}, 11 + 3 * 4.25},
           {false, {4, 5, 6}, 15 + 2 * 4.25},
           {false, {6}, 6 + 4 * 4.25}}}},
        {"kun Lille",
         Brugt({11}),
         0,
         {1, 2, 3, 5, 6},
         2,
         {{{false, {1, 2, 3}, 10 * fire},
           {false, {1, 2, 3, 5}, 10.0 / 6},
           {false, {1, 2, 3, 6}, 10.0 / 6}}}},
    };
    for (const TStilling& s : stillinger) {
        const TRaad r = Raad(Tabel100(), s.brugt, s.oevre, s.tern, s.kastNr);
        const std::vector<TValgPris> v = Valgene(r);
        ASSERT_GE(v.size(), 3u) << s.navn;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(v[i].meld, s.bedste[i].meld) << s.navn << " " << i;
            EXPECT_EQ(Beholdt(r.tern, v[i].valg), s.bedste[i].beholdt) << s.navn << " " << i;
            EXPECT_NEAR(v[i].vaerdi, s.bedste[i].vaerdi, 1e-4) << s.navn << " " << i;
        }
        EXPECT_NEAR(v[0].vaerdi, r.bedstVaerdi, 1e-12);
        for (std::size_t i = 1; i < v.size(); ++i) EXPECT_GE(v[i - 1].vaerdi, v[i].vaerdi);
    }
    // Five sixes in a new game: Kvint first, then the holds and entries that come nearest.
    const TRaad r = Raad(Tabel100(), 0, 0, {6, 6, 6, 6, 6}, 1);
    const std::vector<TValgPris> v = Valgene(r);
    ASSERT_TRUE(v[0].meld);
    EXPECT_EQ(v[0].valg, mKvint);
    EXPECT_NEAR(
        v[0].vaerdi,
        130 + Tabel100().Vaerdi(Brugt({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}), 0),
        1e-4);
    // Every kept set once, and never all five: 5 holds of sixes plus 16 entries.
    EXPECT_EQ(v.size(), 5u + 16u);
}

// A person who plays a game with some costly choices: the result is what perfect play expected
// at the start, less the decisions' expected losses, plus what the dice gave.
TEST(Traener, TheResultSplitsIntoExpectationDecisionsAndDice) {
    RandSeed(21);
    TKvintSpil k;
    EnSpiller(k, false);
    k.SetPerfektTabel(&Tabel100());
    k.HeltNytSpil();
    while (k.Kvi.SpilOn) {
        k.Kast1();
        for (int kast = 1;; ++kast) {
            const std::optional<TRaad> r = k.TraenerRaad();
            ASSERT_TRUE(r);
            const std::vector<TValgPris> valg = Valgene(*r);
            // Every fourth round the second-best choice, else perfect play.
            const TValgPris& v = valg[k.Kvi.RundeNr % 4 == 0 && valg.size() > 1 ? 1 : 0];
            if (v.meld) {
                k.Meld(static_cast<std::uint8_t>(v.valg));
                break;
            }
            HoldSomRaadet(k, v.valg);
            ASSERT_TRUE(kast == 1 ? k.Kast2() : k.Kast3());
        }
    }
    const TSpilAnalyse& a = k.SidsteAnalyse();
    const TRegnskab r = a.Regnskab(1);
    ASSERT_TRUE(r.helt);
    EXPECT_NEAR(r.forventet, Tabel100().Vaerdi(0, 0), 1e-4);
    EXPECT_GT(r.beslutninger, 0.5);
    EXPECT_NEAR(r.beslutninger, a.SamletTab(1), 1e-3);
    EXPECT_GT(std::abs(r.terninger), 0.1);
    EXPECT_EQ(a.resultat[1], k.Kvi.SUM[1]);
    EXPECT_NEAR(r.forventet - r.beslutninger + r.terninger, a.resultat[1], 1e-3);
}

// The split needs every decision of the game priced, from the first: a table that comes during
// the first throw is in time, one that comes after the first entry is not.
TEST(Traener, TheSplitNeedsEveryDecisionPricedFromTheFirst) {
    enum TNaar { FraStart, EfterFoersteKast, EfterFoersteMelding };
    for (const auto& [naar, helt] : {std::pair{FraStart, true}, std::pair{EfterFoersteKast, true},
                                     std::pair{EfterFoersteMelding, false}}) {
        SCOPED_TRACE(naar);
        RandSeed(21);
        TKvintSpil k;
        EnSpiller(k, false);
        if (naar == FraStart) k.SetPerfektTabel(&Tabel100());
        k.HeltNytSpil();
        for (bool foerste = true; k.Kvi.SpilOn; foerste = false) {
            k.Kast1();
            if (foerste && naar == EfterFoersteKast) k.SetPerfektTabel(&Tabel100());
            if (foerste && naar == EfterFoersteMelding) {
                ASSERT_FALSE(k.TraenerRaad());
                k.Meld(mChance);
                k.SetPerfektTabel(&Tabel100());
                continue;
            }
            ASSERT_TRUE(FoelgRaadet(k, [&k](int n) { return n == 2 ? k.Kast2() : k.Kast3(); }));
        }
        const TRegnskab r = k.SidsteAnalyse().Regnskab(1);
        EXPECT_EQ(r.helt, helt);
        if (helt) {
            EXPECT_NEAR(r.forventet - r.beslutninger + r.terninger, k.Kvi.SUM[1], 1e-3);
        }
    }
}

// kvint-raad gives the guide's figures for the same position: every choice, its expected total
// and loss, and the chances, in both forms.
TEST(KvintRaad, TheFiguresAreTheGuides) {
    TRaadValg v;
    v.brugt = (1 << 0) | (1 << 3) | (1 << 6) | (1 << 14);
    v.oevre = 12;
    v.tern = {6, 6, 6, 1, 3};
    v.kast = 2;
    v.point = 57;
    const TRaad r = Raad(Tabel100(), v.brugt, v.oevre, v.tern, v.kast);
    const std::vector<TValgPris> valg = Valgene(r);
    const TChancer c = Chancer(Chancer100(), Tabel100(), r, false);
    const std::string tekst = RaadKommando::Svar(v, Tabel100(), Chancer100());
    std::vector<std::string> linjer;
    for (std::size_t start = 0, slut; (slut = tekst.find('\n', start)) != std::string::npos;
         start = slut + 1)
        linjer.push_back(tekst.substr(start, slut - start));
    ASSERT_EQ(linjer.size(), valg.size() + 2);
    const auto komma = [](double x) {
        char b[32];
        std::snprintf(b, sizeof b, "%.2f", x);
        std::string s = b;
        std::replace(s.begin(), s.end(), '.', ',');
        return s;
    };
    for (std::size_t i = 0; i < valg.size(); ++i) {
        const std::string slut =
            "  " + komma(57 + valg[i].vaerdi) + "  " + komma(r.bedstVaerdi - valg[i].vaerdi);
        EXPECT_TRUE(linjer[i].ends_with(slut)) << linjer[i] << " / " << slut;
    }
    EXPECT_EQ(linjer[0].substr(0, 10), "hold 6 6 6");
    EXPECT_TRUE(linjer[0].ends_with("  0,00"));
    EXPECT_EQ(linjer[valg.size()], "chance for bonus  " + komma(100 * c.bonus) + " %");
    EXPECT_EQ(linjer[valg.size() + 1], "chance for kvint  " + komma(100 * c.kvint) + " %");

    v.json = true;
    const std::string json = RaadKommando::Svar(v, Tabel100(), Chancer100());
    char forventet[64];
    std::snprintf(forventet, sizeof forventet,
                  "{\"holds\": [{\"dice\": [6,6,6], \"expected\": %.2f", 57 + r.bedstVaerdi);
    EXPECT_EQ(json.rfind(forventet, 0), 0u) << json;
    const TValgPris& treEns = *std::find_if(
        valg.begin(), valg.end(), [](const TValgPris& p) { return p.meld && p.valg == mEns3; });
    char kategori[96];
    std::snprintf(kategori, sizeof kategori,
                  "{\"category\": 9, \"name\": \"3 Ens\", \"expected\": %.2f, \"loss\": %.2f}",
                  57 + treEns.vaerdi, r.bedstVaerdi - treEns.vaerdi);
    EXPECT_NE(json.find(kategori), std::string::npos) << json;
    char chancer[96];
    std::snprintf(chancer, sizeof chancer, "\"bonus_chance\": %.4f, \"kvint_chance\": %.4f}\n",
                  c.bonus, c.kvint);
    EXPECT_TRUE(json.ends_with(chancer)) << json;
    // After the last throw there are no holds.
    v.kast = 3;
    EXPECT_EQ(RaadKommando::Svar(v, Tabel100(), Chancer100()).rfind("{\"holds\": [], ", 0), 0u);
}
