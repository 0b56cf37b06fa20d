// SPDX-License-Identifier: GPL-3.0-or-later
#include "Testbar.h"

#include "Random.h"

#include <gtest/gtest.h>

namespace {

using enum TKviStil;

// Packs the thresholds a turn uses, with GetMaxRundeNr in slot 0 and GetMinPoint(1..5) after it,
// so a whole set can be compared in one assertion.
std::array<int, 6> Taerskler(const TTestKvint& k) {
    std::array<int, 6> t{};
    t[0] = k.GetMaxRundeNr();
    for (int i = 1; i <= 5; ++i) t[static_cast<std::size_t>(i)] = k.GetMinPoint(i);
    return t;
}

// Sets up participant 1's turn with `stil` in round `runde`.
void Turstart(TTestKvint& k, TKviEgenskaber stil, std::uint8_t runde) {
    // Tur, round and stored style are set before SetEgenskaber, which derives the turn's
    // thresholds from them.
    k.Kvi.Tur = 1;
    k.Kvi.RundeNr = runde;
    k.Kvi.SpilStil[1] = stil;
    k.SetEgenskaber();
}

// The draw the next call to Random(n) will make.
int NaesteTraek(int n) {
    // Draws from a copy of the generator, so the draw is predicted without consuming the real
    // stream.
    TRandom kopi = Generator();
    return static_cast<int>(kopi.Below(static_cast<std::uint32_t>(n)));
}

} // namespace

TEST(Styles, ThresholdSets) {
    struct Case {
        TKviEgenskaber stil;
        std::uint8_t runde;
        std::array<int, 6> forventet; // last round, then MinPoint 1..5
    };
    // Fixed styles give one set in any round. The progressive style gives three different sets in
    // rounds 1, 9 and 16, and the empty style gives all zeros.
    const Case cases[] = {
        {{MaxT, MaxR}, 5, {12, 10, 18, 15, 20, 23}},
        {{NormT, NormR}, 5, {10, 8, 14, 12, 16, 18}},
        {{MinT, MinR}, 5, {8, 6, 10, 9, 12, 13}},
        {{ProgressivTR}, 1, {9, 10, 20, 15, 20, 24}},
        {{ProgressivTR}, 9, {11, 8, 16, 15, 16, 21}},
        {{ProgressivTR}, 16, {13, 8, 16, 12, 16, 18}},
        {{}, 5, {0, 0, 0, 0, 0, 0}},
    };
    // A fresh game for each case, so no thresholds carry over from the one before.
    for (const Case& c : cases) {
        TTestKvint k;
        Turstart(k, c.stil, c.runde);
        EXPECT_EQ(Taerskler(k), c.forventet) << c.stil.Bits() << " round " << int(c.runde);
    }
}

TEST(Styles, ProgressiveThresholdsDropAtTheSecondThrow) {
    TTestKvint k;
    // Round 9 after throw 2. Compared with round 9's set {11, 8, 16, 15, 16, 21}, each minimum
    // drops by 2 while the last round stays at 11.
    k.Situation({ProgressivTR}, 9, 2, {1, 2, 4, 5, 6});
    k.VurderKast(2);
    EXPECT_EQ(Taerskler(k), (std::array<int, 6>{11, 6, 14, 13, 14, 19}));
}

TEST(Styles, AStyleWithoutThresholdsKeepsTheLastOnes) {
    TTestKvint k;
    Turstart(k, {MaxT, MaxR}, 5);
    // ResOpm2 sets no thresholds, so the MaxT/MaxR set from the earlier turn remains.
    Turstart(k, {ResOpm2}, 6);
    EXPECT_EQ(Taerskler(k), (std::array<int, 6>{12, 10, 18, 15, 20, 23}));
}

TEST(Styles, RandomThresholdsFollowTheDraw) {
    // Indexed by the draw from Random(4): 0 gives zeros, 1 the Min set, 2 the Norm set and 3 the
    // Max set, as in ThresholdSets.
    const std::array<std::array<int, 6>, 4> saet = {{{0, 0, 0, 0, 0, 0},
                                                     {8, 6, 10, 9, 12, 13},
                                                     {10, 8, 14, 12, 16, 18},
                                                     {12, 10, 18, 15, 20, 23}}};
    TTestKvint k;
    RandSeed(11);
    // Twenty turns from seed 11, each predicted before Turstart consumes its draw.
    for (int i = 0; i < 20; ++i) {
        const int traek = NaesteTraek(4);
        Turstart(k, {RandomTR}, 3);
        EXPECT_EQ(Taerskler(k), saet[static_cast<std::size_t>(traek)]);
    }
}

TEST(Styles, PreferencesAreReducedToOneByTheDraw) {
    struct Case {
        TKviEgenskaber har;
        int n;
        // behold[traek] is the preference kept for draw traek. The order is the game's, not the
        // listing order: with {Ens, Kvint, Straight}, draw 0 keeps KvintGlad.
        std::array<TKviStil, 4> behold;
    };
    const Case cases[] = {
        {{EnsGlad, ParGlad, KvintGlad, StraightGlad},
         4,
         {EnsGlad, ParGlad, KvintGlad, StraightGlad}},
        {{KvintGlad, ParGlad, StraightGlad}, 3, {KvintGlad, ParGlad, StraightGlad}},
        {{EnsGlad, KvintGlad, StraightGlad}, 3, {KvintGlad, StraightGlad, EnsGlad}},
        {{EnsGlad, ParGlad, KvintGlad}, 3, {KvintGlad, ParGlad, EnsGlad}},
        {{KvintGlad, EnsGlad}, 2, {EnsGlad, KvintGlad}},
        {{ParGlad, StraightGlad}, 2, {StraightGlad, ParGlad}},
    };
    const TKviEgenskaber alle{EnsGlad, ParGlad, KvintGlad, StraightGlad};
    TTestKvint k;
    RandSeed(12);
    for (const Case& c : cases) {
        for (int i = 0; i < 12; ++i) {
            const int traek = NaesteTraek(c.n);
            // NormSpecial is added to check that bits other than the preferences pass through
            // unchanged.
            Turstart(k, c.har | TKviEgenskaber{NormSpecial}, 2);
            const TKviEgenskaber s = k.GetStil(1);
            EXPECT_EQ((s.Bits() & alle.Bits()),
                      TKviEgenskaber{c.behold[static_cast<std::size_t>(traek)]}.Bits());
            EXPECT_TRUE(s.Har(NormSpecial));
            // The reduction applies only to what GetStil returns. SpilStil keeps all its bits.
            EXPECT_EQ(k.Kvi.SpilStil[1], c.har | TKviEgenskaber{NormSpecial})
                << "the stored set is kept whole";
        }
    }
}

TEST(Styles, BonusGuardIsReducedToOne) {
    const TKviEgenskaber vagt{ResOpm2, ResOpm3, ResOpmAbs};
    TTestKvint k;
    // progressive and early: fixed choices
    Turstart(k, {ResOpm2, ResOpm3, ResOpmAbs, ProgressivTR}, 3);
    // Early (round 3) with the progressive set the choice is fixed: ResOpm3 when present,
    // otherwise ResOpm2.
    EXPECT_EQ(k.GetStil(1).Bits() & vagt.Bits(), TKviEgenskaber{ResOpm3}.Bits());
    Turstart(k, {ResOpmAbs, ResOpm2, ProgressivTR}, 3);
    EXPECT_EQ(k.GetStil(1).Bits() & vagt.Bits(), TKviEgenskaber{ResOpm2}.Bits());
    // progressive and late
    Turstart(k, {ResOpmAbs, ResOpm2, ProgressivTR}, 14);
    EXPECT_EQ(k.GetStil(1).Bits() & vagt.Bits(), TKviEgenskaber{ResOpmAbs}.Bits());
    Turstart(k, {ResOpm2, ResOpm3, ProgressivTR}, 14);
    EXPECT_EQ(k.GetStil(1).Bits() & vagt.Bits(), TKviEgenskaber{ResOpm2}.Bits());
    RandSeed(13);
    // Late with all three present, a two-way draw picks ResOpmAbs on 0 and ResOpm2 on 1. ResOpm3
    // is never picked.
    for (int i = 0; i < 10; ++i) {
        const int traek = NaesteTraek(2);
        Turstart(k, {ResOpm2, ResOpm3, ResOpmAbs, ProgressivTR}, 14);
        EXPECT_EQ(k.GetStil(1).Bits() & vagt.Bits(),
                  TKviEgenskaber{traek == 0 ? ResOpmAbs : ResOpm2}.Bits());
    }
    // without the progressive set: drawn
    for (int i = 0; i < 10; ++i) {
        // Without the progressive set, all three are drawn from in the order Abs, 2, 3.
        const int traek = NaesteTraek(3);
        Turstart(k, {ResOpm2, ResOpm3, ResOpmAbs}, 3);
        const std::array<TKviStil, 3> orden{ResOpmAbs, ResOpm2, ResOpm3};
        EXPECT_EQ(k.GetStil(1).Bits() & vagt.Bits(),
                  TKviEgenskaber{orden[static_cast<std::size_t>(traek)]}.Bits());
    }
}

TEST(Styles, DumpOrders) {
    TTestKvint k;
    // empty style: "Chance" while free, whatever its points
    k.Situation({}, 16, 3, {1, 1, 2, 2, 3}, {});
    k.SetMeldNr();
    EXPECT_EQ(k.Kvi.KviNr, mChance);
    // every lower category scored: the lowest free upper one, even at 0
    k.Situation({}, 16, 3, {6, 6, 5, 5, 4}, {1, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    k.SetMeldNr();
    EXPECT_EQ(k.Kvi.KviNr, mToere);
    // the first free category of each preference's order
    struct Case {
        TKviStil glad;
        std::uint8_t valg;
    };
    // With Chance and Royal scored, each preference's first choice is taken: Kvint for Straight,
    // Lille for Kvint and Ens, Ens4 for Par.
    for (const Case c : {Case{StraightGlad, mKvint}, Case{KvintGlad, mLille}, Case{EnsGlad, mLille},
                         Case{ParGlad, mEns4}}) {
        k.Situation({c.glad}, 16, 3, {1, 1, 2, 2, 3}, {mChance, mRoyal});
        k.SetMeldNr();
        EXPECT_EQ(k.Kvi.KviNr, c.valg) << static_cast<int>(c.glad);
    }
}

TEST(Styles, BonusGuardChoosers) {
    TTestKvint k;
    // ResOpm3: 40 and only ones and twos left cannot reach 63 any more; dump the ones
    k.Situation({ResOpm3}, 15, 3, {1, 2, 6, 6, 5}, Undtagen({mEnere, mToere}));
    k.Kvi.Sum6[1] = 40;
    k.SetMeldNr();
    EXPECT_EQ(k.Kvi.KviNr, mEnere);
    // ResOpm2: a category that keeps the bonus in reach is chosen
    k.Situation({ResOpm2}, 10, 3, {4, 4, 4, 1, 2}, {mChance, mRoyal, mFirere});
    k.Kvi.Sum6[1] = 50;
    k.SetMeldNr();
    EXPECT_EQ(k.Kvi.KviNr, mEnere) << "50 + 1 + 2 x (2+3+5+6) > 62";
    // a decided bonus leaves the guard out: the dump order chooses
    k.Kvi.BonusBeregnet[1] = true;
    k.Kvi.KviNr = 0;
    k.SetMeldNr();
    EXPECT_EQ(k.Kvi.KviNr, mEns4);
}

TEST(Styles, PreVurderingAndBonusIgnorant) {
    TTestKvint k;
    // NormSpecial with three 4s: the three-of-a-kind is taken.
    k.Situation({NormSpecial}, 10, 3, {4, 4, 4, 1, 2}, {mChance, mRoyal});
    k.SetMeldNr();
    EXPECT_EQ(k.Kvi.KviNr, mEns3) << "3 Ens 12 >= 9";
    k.Situation({BonusIgno}, 10, 3, {6, 6, 5, 3, 3}, {mChance, mRoyal, mEnere});
    k.SetMeldNr();
    EXPECT_EQ(k.Kvi.KviNr, mTreere) << "ones gone, no twos, threes 6 > 3";
    k.Situation({BonusIgno}, 10, 3, {6, 6, 5, 5, 3}, {mChance, mRoyal, mEnere});
    k.SetMeldNr();
    EXPECT_EQ(k.Kvi.KviNr, mEns4) << "threes 3 is not above 3: the dump order decides";
}
