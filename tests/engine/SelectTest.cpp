// SPDX-License-Identifier: GPL-3.0-or-later
#include "Testbar.h"

#include <gtest/gtest.h>

namespace {

using Held = std::array<bool, 5>;
using Dice = std::array<std::uint8_t, 5>;
// H and _ let the held tables read like a row of dice.
constexpr bool H = true;
constexpr bool _ = false;

// A person's turn after the first throw, so holding is allowed.
void PersonVedKast(TTestKvint& k, Dice d, std::uint8_t kastNr = 1) {
    k.Kvi.SpilOn = true;
    k.Kvi.KastNr = kastNr;
    k.Kvi.Tur = 1;
    k.Kvi.SpillerType[1] = Menneske;
    k.Terninger(d);
    for (std::uint8_t i = 1; i <= 5; ++i) k.InitSelect(i, false);
}

} // namespace

// AutoSelect releases every die first, then holds for each nonzero target one not-yet-held die of
// that value, scanning from the left. In 3,5,3,6,4 with targets 6,5,4,3, it holds the first 3 and
// leaves die 3 free. Targets of all zero hold nothing.
TEST(Select, AutoSelectUsesEachSlotOnce) {
    struct Case {
        Dice dice;
        Dice targets;
        Held held;
    };
    const Case cases[] = {
        {{3, 5, 3, 6, 4}, {6, 5, 4, 3, 0}, {H, H, _, H, H}},
        {{2, 5, 2, 2, 1}, {2, 2, 5, 0, 0}, {H, H, H, _, _}},
        {{1, 2, 3, 4, 4}, {1, 2, 3, 4, 0}, {H, H, H, H, _}},
        {{6, 6, 6, 6, 6}, {0, 0, 0, 0, 0}, {_, _, _, _, _}},
    };
    for (const Case& c : cases) {
        TTestKvint k;
        k.Terninger(c.dice);
        for (std::uint8_t i = 1; i <= 5; ++i) k.InitSelect(i, true);
        const Dice& t = c.targets;
        k.AutoSelect(t[0], t[1], t[2], t[3], t[4]);
        EXPECT_EQ(k.Holdt(), c.held);
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(k.Selected(i), c.held[static_cast<std::size_t>(i - 1)]);
    }
}

TEST(Select, HoldingByValue) {
    TTestKvint k;
    k.Terninger({2, 5, 2, 6, 1});
    // AutoSelectAlle holds every die showing any of the given values. AutoSelectEns replaces the
    // holding with that one value, and 0 releases everything.
    k.AutoSelectAlle(2, 6, 0, 0, 0);
    EXPECT_EQ(k.Holdt(), (Held{H, _, H, H, _}));
    k.AutoSelectEns(5);
    EXPECT_EQ(k.Holdt(), (Held{_, H, _, _, _}));
    k.AutoSelectEns(0);
    EXPECT_EQ(k.Holdt(), (Held{_, _, _, _, _}));
}

TEST(Select, HoldingPairs) {
    struct Case {
        Dice dice;
        Held held;
    };
    // AutoSelectPar holds at most two dice per value. 4,4,4,4,1 holds only the first two 4s, while
    // 3,1,6,1,6 holds both pairs.
    const Case cases[] = {
        {{2, 2, 2, 5, 5}, {H, H, _, H, H}},
        {{4, 4, 4, 4, 1}, {H, H, _, _, _}},
        {{3, 1, 6, 1, 6}, {_, H, H, H, H}},
    };
    for (const Case& c : cases) {
        TTestKvint k;
        k.Terninger(c.dice);
        k.AutoSelectPar();
        EXPECT_EQ(k.Holdt(), c.held);
    }
    TTestKvint k;
    k.Terninger({1, 2, 3, 4, 6});
    k.InitSelect(3, true);
    k.AutoSelectPar();
    EXPECT_EQ(k.Holdt(), (Held{_, _, H, _, _})) << "no pair changes nothing";
}

// A failed finder mostly writes 0 to its out value. ErDerFuldtHus and ErDer2Par on five 5s leave a
// at 5 and b at 0, so callers must go by the returned bool.
TEST(Select, FindersAndTheirScanOrders) {
    TTestKvint k;
    std::int32_t a = -1, b = -1;
    k.Terninger({2, 2, 2, 6, 6});
    EXPECT_TRUE(k.ErDer3(a));
    EXPECT_EQ(a, 2);
    EXPECT_TRUE(k.ErDer2(a));
    EXPECT_EQ(a, 6);
    EXPECT_TRUE(k.ErDerFuldtHus(a, b));
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 6);
    EXPECT_FALSE(k.ErDer4(a));
    EXPECT_EQ(a, 0);

    k.Terninger({1, 1, 4, 4, 6});
    EXPECT_TRUE(k.ErDer2Par(a, b));
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(k.ErDer3(a));
    EXPECT_EQ(a, 0);

    k.Terninger({5, 5, 5, 5, 5});
    EXPECT_TRUE(k.ErDer5(a));
    EXPECT_EQ(a, 5);
    EXPECT_TRUE(k.ErDer4(a));
    EXPECT_EQ(a, 5);
    EXPECT_FALSE(k.ErDerFuldtHus(a, b)) << "five of a kind is no full house";
    EXPECT_EQ(a, 5) << "the triple stays found";
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(k.ErDer2Par(a, b));
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 0);

    k.Terninger({3, 3, 3, 3, 1});
    EXPECT_FALSE(k.ErDer5(a));
    EXPECT_EQ(a, 0);
    EXPECT_TRUE(k.ErDer4(a));
    EXPECT_EQ(a, 3);
}

TEST(Select, ThrowReplacesOnlyReleasedDice) {
    TTestKvint k;
    // The held dice stay 6 through all 50 throws. The check on released dice fails only if all 150
    // of their draws come up 6.
    k.InitKast(6, 6, 6, 6, 6);
    k.InitSelect(2, true);
    k.InitSelect(4, true);
    bool changed = false;
    for (int i = 0; i < 50; ++i) {
        k.KastTerninger();
        EXPECT_EQ(k.Kvi.Tern[2], 6);
        EXPECT_EQ(k.Kvi.Tern[4], 6);
        for (int d : {1, 3, 5}) {
            EXPECT_GE(k.Kvi.Tern[d], 1);
            EXPECT_LE(k.Kvi.Tern[d], 6);
            changed = changed || k.Kvi.Tern[d] != 6;
        }
    }
    EXPECT_TRUE(changed);
}

TEST(Select, DrawnFlagFollowsTheHeldFlag) {
    TTestKvint k;
    // SelectTerning toggles both the held and the drawn flag, whereas InitSelect sets only the
    // held one.
    k.SelectTerning(3);
    EXPECT_TRUE(k.TernSelected(3));
    EXPECT_TRUE(k.Selected(3));
    k.SelectTerning(3);
    EXPECT_FALSE(k.Selected(3));
    k.InitSelect(1, true);
    EXPECT_FALSE(k.Selected(1)) << "InitSelect does not draw";
    k.DeselectAlle();
    EXPECT_FALSE(k.TernSelected(1));
    k.SelectTerning(5);
    // ClearTerninger blanks every die to 7 and clears both flags.
    k.ClearTerninger();
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(k.Kvi.Tern[i], 7);
        EXPECT_FALSE(k.TernSelected(static_cast<std::uint8_t>(i)));
        EXPECT_FALSE(k.Selected(i));
    }
}

TEST(Select, KeyboardMap) {
    struct Case {
        char key;
        Held held;
    };
    // On 3,1,3,4,2 with dice 2 and 5 held beforehand, each key replaces the holding. An unknown
    // key such as 'x' leaves it as it was.
    const Case cases[] = {
        {'3', {H, _, H, _, _}}, {'s', {H, _, _, H, _}}, {'l', {H, H, _, H, H}},
        {'p', {H, _, H, _, _}}, {'d', {_, _, _, _, _}}, {'x', {_, H, _, _, H}},
    };
    for (const Case& c : cases) {
        TTestKvint k;
        PersonVedKast(k, {3, 1, 3, 4, 2});
        k.InitSelect(2, true);
        k.InitSelect(5, true);
        k.KeyTrykket(c.key);
        EXPECT_EQ(k.Holdt(), c.held) << c.key;
    }
    TTestKvint k;
    PersonVedKast(k, {3, 1, 3, 4, 2}, 2);
    k.SelectTerning(1);
    k.KeyNede(45);
    EXPECT_TRUE(k.TernSelected(1));
    k.KeyNede(46);
    EXPECT_FALSE(k.TernSelected(1));
}

// Holding is refused at throws 0 and 3, for a computer seat, and with the game off; throws 1 and 2
// allow it. When refused, SelectRet is false and neither key changes anything.
TEST(Select, KeysDoNothingWhenAPersonMayNotHold) {
    struct Case {
        bool spilOn;
        std::uint8_t kastNr;
        std::uint8_t type;
    };
    const Case cases[] = {
        {true, 0, Menneske}, {true, 3, Menneske}, {true, 1, CompSpiller}, {false, 1, Menneske}};
    for (const Case& c : cases) {
        TTestKvint k;
        PersonVedKast(k, {3, 3, 3, 4, 2});
        k.Kvi.SpilOn = c.spilOn;
        k.Kvi.KastNr = c.kastNr;
        k.Kvi.SpillerType[1] = c.type;
        EXPECT_FALSE(k.SelectRet());
        k.KeyTrykket('3');
        EXPECT_EQ(k.Holdt(), (Held{_, _, _, _, _}));
        k.InitSelect(1, true);
        k.KeyNede(46);
        EXPECT_TRUE(k.TernSelected(1));
    }
}
