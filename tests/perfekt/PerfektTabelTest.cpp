// SPDX-License-Identifier: GPL-3.0-or-later
#include "PerfektTabel.h"
#include "KvintSpil.h"
#include "PerfektLager.h"
#include "Random.h"
#include "Tabeller.h"
#include "Traener.h"
#include "TraenerHold.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

// Optimal play's expected totals of a whole game, for both Kvint values.
TEST(PerfektTabel, TheEmptySheetsValue) {
    EXPECT_NEAR(Tabel100().Vaerdi(0, 0), 301.67, 0.005);
    TPerfektTabel t50(50);
    ASSERT_TRUE(t50.Beregn(2));
    EXPECT_NEAR(t50.Vaerdi(0, 0), 279.72, 0.005);
}

// With one category left the best play can be worked out by hand.
TEST(PerfektTabel, LastCategoryWorkedOutByHand) {
    const TPerfektTabel& t = Tabel100();
    EXPECT_FLOAT_EQ(t.Vaerdi(0xFFFF, 0), 0.0f) << "a full sheet has nothing to come";
    // Chance: each die is kept from 5 up after the first throw and from 5 after the second:
    // 3.5 -> 4.25 -> 4.6667 a die.
    EXPECT_NEAR(t.Vaerdi(Brugt({15}), 0), 5 * (11.0 / 6 + 4 * 4.25 / 6), 1e-3);
    // Sixes with 60 already: any six gives the bonus, so a six is worth 56 and more.
    const double ingenSeks = std::pow(5.0 / 6, 15); // no six among 15 dice thrown one by one
    EXPECT_GT(t.Vaerdi(Brugt({6}), 60), 50 * (1 - ingenSeks));
    // The same sum far from 63 plays for the points alone: 5 dice kept at six, 3 throws.
    const double enSeks = 1 - std::pow(5.0 / 6, 3);
    EXPECT_NEAR(t.Vaerdi(Brugt({6}), 0), 5 * 6 * enSeks, 1e-3);
}

TEST(PerfektTabel, AStopRequestEndsWithoutATable) {
    TPerfektTabel t(100);
    std::atomic<bool> stop{true};
    EXPECT_FALSE(t.Beregn(1, {}, &stop));
    EXPECT_FALSE(t.Beregnet());
    EXPECT_FALSE(t.SaetData(std::vector<float>(10, 1.0f))) << "a table of the wrong size";
    EXPECT_TRUE(t.SaetData(std::vector<float>(TPerfektTabel::AntalTilstande, 2.0f)));
    EXPECT_FLOAT_EQ(t.Vaerdi(5, 7), 2.0f);
}

// Five sixes after the first throw of a new game: keep them all and enter "Kvint".
TEST(PerfektTabel, FiveSixesAreKeptAndEnteredAsKvint) {
    const auto v = Tabel100().Vurder(0, 0, {6, 6, 6, 6, 6}, 1);
    const auto bedstHold = std::max_element(v.hold.begin(), v.hold.end()) - v.hold.begin();
    EXPECT_EQ(bedstHold, 31);
    const auto bedstKategori =
        std::max_element(v.kategori.begin(), v.kategori.end()) - v.kategori.begin();
    EXPECT_EQ(bedstKategori, 16);
    EXPECT_NEAR(v.hold[31], v.kategori[16], 1e-3) << "keeping all five is entering them later";
}

// With only "Chance" open a kept die is worth what it shows, or a new throw if that is more;
// a thrown die is worth the mean of its best play.
TEST(PerfektTabel, WithOnlyChanceOpenEveryHoldIsWorthItsDice) {
    const std::array<std::uint8_t, 5> tern{1, 3, 4, 5, 6};
    for (const int kastNr : {1, 2}) {
        const auto v = Tabel100().Vurder(Brugt({15}), 0, tern, kastNr);
        EXPECT_EQ(v.kategori[15], 19);
        EXPECT_EQ(v.kategori[1], -1);
        const double nyTerning = kastNr == 1 ? 4.25 : 3.5;
        for (int h = 0; h < 32; ++h) {
            double forventet = 0;
            for (int i = 0; i < 5; ++i) {
                const double d = tern[static_cast<std::size_t>(i)];
                forventet += (h >> i & 1) ? (kastNr == 1 ? std::max(d, 3.5) : d) : nyTerning;
            }
            EXPECT_NEAR(v.hold[static_cast<std::size_t>(h)], forventet, 1e-3) << kastNr << " " << h;
        }
    }
}

TEST(PerfektTabel, TheFileIsCheckedBeforeItIsTrusted) {
    QTemporaryDir dir;
    const QString sti = dir.filePath("kvint-100.tabel");
    ASSERT_TRUE(Tabel100().Gem(sti));
    TPerfektTabel laest(100);
    ASSERT_TRUE(laest.Hent(sti));
    EXPECT_EQ(laest.Data(), Tabel100().Data());

    TPerfektTabel anden(50);
    EXPECT_FALSE(anden.Hent(sti)) << "made for another Kvint value";
    QFile f(sti);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(1000);
    f.write("x");
    f.close();
    TPerfektTabel beskadiget(100);
    EXPECT_FALSE(beskadiget.Hent(sti)) << "a changed byte";
    EXPECT_FALSE(beskadiget.Beregnet());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.resize(f.size() - 4);
    f.close();
    EXPECT_FALSE(beskadiget.Hent(sti)) << "short";
    EXPECT_FALSE(beskadiget.Hent(dir.filePath("findes ikke")));
}

// A perfect computer player alone: its average over games is the table's expectation.
TEST(PerfektTabel, APerfectPlayerScoresWhatTheTablePromises) {
    RandSeed(77);
    TKvintSpil k;
    EnSpiller(k, true, TKviEgenskaber{TKviStil::Perfekt});
    k.SetPerfektTabel(&Tabel100());
    constexpr int spil = 400;
    k.SpilAutoSpil(spil, spil, 2);
    // Games score with a spread of about 45 points: 400 games give the mean within 7 or so.
    EXPECT_NEAR(static_cast<double>(k.Kvi.SamletPoint[1]) / spil, 301.67, 9.0);
}

// A turn's values kept between throws give what a fresh evaluation gives, and follow a new state.
TEST(PerfektTabel, KeptTurnValuesMatchAFreshEvaluation) {
    const TPerfektTabel& t = Tabel100();
    TPerfektTabel::TTurVaerdier gemt;
    const std::array<std::uint8_t, 5> tern{2, 2, 5, 6, 1};
    const std::uint16_t stater[] = {Brugt({15}), Brugt({1, 2, 3, 16}), Brugt({15})};
    for (const std::uint16_t brugt : stater)
        for (const int kastNr : {1, 2}) {
            const auto frisk = t.Vurder(brugt, 5, tern, kastNr);
            const auto genbrugt = t.Vurder(brugt, 5, tern, kastNr, &gemt);
            EXPECT_EQ(frisk.hold, genbrugt.hold) << brugt << " " << kastNr;
            EXPECT_EQ(frisk.kategori, genbrugt.kategori);
        }
}

// A player without a table set asks the source once, with the game's Kvint value, and then
// plays the same game as with the table set; a source without one leaves it to its flags.
TEST(PerfektTabel, APerfectPlayerFetchesItsTableFromTheSource) {
    const auto spil = [](const std::function<void(TKvintSpil&)>& forbind) {
        RandSeed(5);
        TKvintSpil k;
        EnSpiller(k, true, TKviEgenskaber{TKviStil::Perfekt});
        forbind(k);
        k.SpilAutoSpil(3, 3, 1);
        return k.Kvi.SamletPoint[1];
    };
    std::vector<std::int32_t> spurgt;
    const auto kilde = [&](TKvintSpil& k) {
        k.SetPerfektKilde([&](std::int32_t bonus) {
            spurgt.push_back(bonus);
            return TTabelSvar{&Tabel100(), false};
        });
    };
    EXPECT_EQ(spil(kilde), spil([](TKvintSpil& k) { k.SetPerfektTabel(&Tabel100()); }));
    EXPECT_EQ(spurgt, std::vector<std::int32_t>{100});
    const auto tom = [](TKvintSpil& k) {
        k.SetPerfektKilde([](std::int32_t) { return TTabelSvar{}; });
    };
    EXPECT_EQ(spil(tom), spil([](TKvintSpil&) {}));
}

// Worked out once in the background and kept, the chance table after the optimal-play one; a
// later start reads both; a damaged file is worked out again, and closing during the work
// stops it.
TEST(PerfektLager, ComputesOnceKeepsAndReadsBack) {
    QTemporaryDir dir;
    const QString mappe = dir.filePath("cache/kvint");
    double vaerdi = 0;
    std::vector<float> chancer;
    {
        TPerfektLager foerste(mappe, 50, 2);
        EXPECT_EQ(foerste.Tabel(), nullptr);
        foerste.Bestil();
        EXPECT_TRUE(foerste.Beregner());
        ASSERT_TRUE(VentTil([&] { return foerste.Afledt(ChanceRegel()) != nullptr; }));
        EXPECT_EQ(foerste.Fremdrift(), 1000);
        EXPECT_TRUE(foerste.Gemt());
        ASSERT_NE(foerste.Tabel(), nullptr);
        vaerdi = foerste.Tabel()->Vaerdi(0, 0);
        EXPECT_NEAR(vaerdi, 279.72, 0.005);
        chancer = foerste.Afledt(ChanceRegel())->Data();
    }
    TPerfektLager senere(mappe, 50);
    senere.Bestil();
    EXPECT_FALSE(senere.Beregner());
    ASSERT_NE(senere.Tabel(), nullptr);
    EXPECT_EQ(senere.Tabel()->Vaerdi(0, 0), vaerdi);
    ASSERT_NE(senere.Afledt(ChanceRegel()), nullptr);
    EXPECT_EQ(senere.Afledt(ChanceRegel())->Data(), chancer);

    // A damaged chance table: the optimal-play table is there at once, the chances follow.
    QFile c(senere.Fil(ChanceRegel()));
    ASSERT_TRUE(c.open(QIODevice::ReadWrite));
    c.seek(c.size() / 3);
    c.write("\x7f\x7f\x7f\x7f", 4);
    c.close();
    {
        TPerfektLager uden(mappe, 50, 2);
        uden.Bestil();
        EXPECT_TRUE(uden.Beregner());
        ASSERT_NE(uden.Tabel(), nullptr);
        EXPECT_EQ(uden.Tabel()->Vaerdi(0, 0), vaerdi);
        EXPECT_EQ(uden.Afledt(ChanceRegel()), nullptr);
    }

    QFile f(senere.Fil());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(f.size() / 2);
    f.write("\x7f\x7f\x7f\x7f", 4);
    f.close();
    TPerfektLager beskadiget(mappe, 50);
    beskadiget.Bestil();
    EXPECT_TRUE(beskadiget.Beregner());
    EXPECT_EQ(beskadiget.Tabel(), nullptr);
    // Leaving the scope while it works must stop and join, not wait out the work or crash.
}

// With only Kvint open and four sixes, keeping the four is certain; entering now is worth 0.
TEST(Traener, TheCertainHoldIsAdvisedAndOthersArePriced) {
    for (const int kastNr : {1, 2}) {
        const TRaad r = Raad(Tabel100(), Brugt({mKvint}), 63, {6, 2, 6, 6, 6}, kastNr);
        EXPECT_FALSE(r.bedstMeld);
        EXPECT_EQ(r.bedst, 0b11101) << kastNr;
        EXPECT_NEAR(r.KategoriTab(mKvint), r.bedstVaerdi, 1e-9) << "five sixes not there yet";
        EXPECT_GT(r.HoldTab(0), 0.0);
        EXPECT_NEAR(r.HoldTab(r.bedst), 0.0, 1e-12);
    }
    const TRaad sidste = Raad(Tabel100(), Brugt({mKvint, mChance}), 63, {6, 6, 6, 6, 6}, 3);
    EXPECT_TRUE(sidste.bedstMeld);
    EXPECT_EQ(sidste.bedst, mKvint);
    EXPECT_NEAR(sidste.KategoriTab(mChance),
                sidste.valg.kategori[mKvint] - sidste.valg.kategori[mChance], 1e-12);
}

// A person who plays perfectly but for one entry: the review lists just that entry, with
// what it cost; with the coach off nothing is recorded.
TEST(Traener, AScriptedGameWithOneBadEntryIsReviewedCostliestFirst) {
    const auto nytSpil = [](TKvintSpil& k) {
        RandSeed(9);
        EnSpiller(k, false);
        k.SetPerfektTabel(&Tabel100());
        k.HeltNytSpil();
    };
    TKvintSpil k;
    nytSpil(k);
    double tab = -1;
    int runde = 0;
    while (k.Kvi.SpilOn) {
        k.Kast1();
        for (int kast = 1;; ++kast) {
            const std::optional<TRaad> r = k.TraenerRaad();
            ASSERT_TRUE(r);
            if (k.Kvi.RundeNr == 5 && kast == 1) {
                // the worst open category, entered at once
                int daarligst = 0;
                for (int c = 1; c <= AntalMeld; ++c)
                    if (r->valg.kategori[c] >= 0 &&
                        (daarligst == 0 || r->KategoriTab(c) > r->KategoriTab(daarligst)))
                        daarligst = c;
                tab = r->KategoriTab(daarligst);
                runde = k.Kvi.RundeNr;
                k.Meld(static_cast<std::uint8_t>(daarligst));
                break;
            }
            if (r->bedstMeld) {
                k.Meld(static_cast<std::uint8_t>(r->bedst));
                break;
            }
            HoldSomRaadet(k, r->bedst);
            ASSERT_TRUE(kast == 1 ? k.Kast2() : k.Kast3());
        }
    }
    const TSpilAnalyse& a = k.SidsteAnalyse();
    EXPECT_GT(tab, 1.0);
    EXPECT_GT(a.beslutninger.size(), 16u) << "every entry and every hold";
    const std::vector<TBeslutning> dyreste = a.Dyreste(1);
    ASSERT_EQ(dyreste.size(), 1u);
    EXPECT_EQ(dyreste[0].runde, runde);
    EXPECT_TRUE(dyreste[0].meldt);
    EXPECT_EQ(dyreste[0].kast, 1);
    EXPECT_NEAR(dyreste[0].tab, tab, 1e-9);
    EXPECT_NEAR(a.SamletTab(1), tab, 1e-9);
    EXPECT_FALSE(a.fraHentet);

    TKvintSpil uden;
    nytSpil(uden);
    uden.SetTraener(false);
    uden.Kast1();
    uden.Meld(mChance);
    EXPECT_FALSE(uden.TraenerRaad());
    EXPECT_TRUE(uden.Analyse().beslutninger.empty());
}

// What a perfect player averages alone: one seeded run, the same in every process, agreeing
// with the table's promise; played once beside a kept table and read back later.
TEST(PerfektLager, ThePerfectAveragesArePlayedOnceAndKept) {
    QTemporaryDir dir;
    const QString mappe = dir.filePath("cache");
    ASSERT_TRUE(QDir().mkpath(mappe));
    // No derived tables: only the averages are asked for.
    TPerfektLager lager(mappe, 100, 1, {}, {}, SpilPerfektSnit);
    ASSERT_TRUE(Tabel100().Gem(lager.Fil()));
    TPerfektLager uden(mappe, 100, 1, {});
    EXPECT_EQ(uden.Snit(), nullptr) << "no way to play them and nothing kept";
    EXPECT_EQ(lager.Snit(), nullptr) << "played in the background";
    const TPerfektSnit* snit = nullptr;
    ASSERT_TRUE(VentTil([&] { return (snit = lager.Snit()) != nullptr; }));
    double kategorier = 0;
    for (int c = 1; c <= AntalMeld; ++c) kategorier += snit->kategori[static_cast<std::size_t>(c)];
    EXPECT_NEAR(kategorier + Bonus6 * snit->bonus, snit->gennemsnit, 1e-9);
    // 100,000 games of a spread of some 60 points: a standard error of 0.2.
    EXPECT_NEAR(snit->gennemsnit, Tabel100().Vaerdi(0, 0), 1.0);
    EXPECT_GT(snit->kvint, 0.3);

    TPerfektLager senere(mappe, 100, 1, {});
    const TPerfektSnit* laest = senere.Snit();
    ASSERT_NE(laest, nullptr) << "read back at once";
    for (int c = 1; c <= AntalMeld; ++c)
        EXPECT_NEAR(laest->kategori[static_cast<std::size_t>(c)],
                    snit->kategori[static_cast<std::size_t>(c)], 1e-6);

    std::atomic<bool> stop{true};
    EXPECT_FALSE(SpilPerfektSnit(Tabel100(), stop)) << "a stopped run gives nothing";
}
