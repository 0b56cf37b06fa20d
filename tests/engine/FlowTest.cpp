// SPDX-License-Identifier: GPL-3.0-or-later
#include "PerfektTabel.h"
#include "Random.h"
#include "Testbar.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Records the events of a component as short lines, in order.
struct Logbog {
    // One line per event, in the order the handlers fired.
    std::vector<std::string> linjer;

    // Installs handlers for eight events; each line starts with the event's name followed by its
    // numbers.
    void Lyt(TTestKvint& k) {
        k.OnMelding = [this](QObject*, std::uint8_t tur, std::uint8_t m, std::int32_t p,
                             std::int32_t, std::int32_t, std::int32_t, bool) {
            linjer.push_back("Melding " + std::to_string(tur) + " " + std::to_string(m) + " " +
                             std::to_string(p));
        };
        k.OnSpilSlut = [this](QObject*, std::uint8_t p, std::int32_t, double) {
            linjer.push_back("SpilSlut " + std::to_string(p));
        };
        k.OnBeforeMeld = [this](QObject*, std::uint8_t m, std::int32_t) {
            linjer.push_back("BeforeMeld " + std::to_string(m));
        };
        k.OnTurSkift = [this](QObject*, std::uint8_t runde, std::uint8_t tur, std::uint8_t sidste,
                              const std::string& melding) {
            linjer.push_back("TurSkift " + std::to_string(runde) + " " + std::to_string(tur) + " " +
                             std::to_string(sidste) + " " + melding);
        };
        k.OnNytSpil = [this](QObject*, std::int32_t nr) {
            linjer.push_back("NytSpil " + std::to_string(nr));
        };
        k.OnKast = [this](QObject*, std::uint8_t nr) {
            linjer.push_back("Kast " + std::to_string(nr));
        };
        k.OnEfterKast = [this](QObject*, std::int32_t, std::int32_t) {
            linjer.push_back("EfterKast");
        };
        k.OnAutoSpil = [this](QObject*, std::int32_t n) {
            linjer.push_back("AutoSpil " + std::to_string(n));
        };
    }
    // The lines without their numbers, to compare event order.
    std::vector<std::string> Navne() const {
        std::vector<std::string> n;
        // A line with no space gives npos, and substr then keeps the whole line, as with
        // "EfterKast".
        for (const std::string& l : linjer) n.push_back(l.substr(0, l.find(' ')));
        return n;
    }
};

void Personer(TTestKvint& k, int antal) {
    k.SetAntalSpillere(static_cast<std::uint8_t>(antal));
    // All four slots become persons, even beyond the participant count.
    for (int p = 1; p <= 4; ++p) k.Kvi.SpillerType[p] = Menneske;
}

} // namespace

TEST(Flow, NewGameStartsRoundOneWithParticipantOne) {
    TTestKvint k;
    Personer(k, 2);
    Logbog log;
    log.Lyt(k);
    k.HeltNytSpil();
    // The turn change reports round 1, participant 1, no previous participant and an empty
    // message.
    EXPECT_EQ(log.linjer, (std::vector<std::string>{"NytSpil 1", "TurSkift 1 1 0 "}));
    EXPECT_TRUE(k.Kvi.SpilOn);
    EXPECT_TRUE(k.GameOn());
    EXPECT_EQ(k.SpillerNr(), 1);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(k.Kvi.Tern[i], BlankTern);
}

TEST(Flow, ThrowsAreRefusedOutOfOrder) {
    TTestKvint k;
    Personer(k, 1);
    // Before HeltNytSpil there is no game, so the first throw is refused.
    EXPECT_FALSE(k.Kast1()) << "no game";
    k.HeltNytSpil();
    EXPECT_FALSE(k.Kast2());
    EXPECT_FALSE(k.Kast3());
    // Throws are accepted only in the order 1, 2, 3; a refused throw leaves KastNr at 0.
    EXPECT_EQ(k.Kvi.KastNr, 0);
    EXPECT_TRUE(k.Kast1());
    EXPECT_FALSE(k.Kast1());
    EXPECT_FALSE(k.Kast3());
    EXPECT_TRUE(k.Kast2());
    EXPECT_TRUE(k.Kast3());
    EXPECT_EQ(k.KastNummer(), 3);
    EXPECT_FALSE(k.Kast1());
    EXPECT_FALSE(k.Kast2());
    EXPECT_FALSE(k.Kast3());
}

TEST(Flow, HeldDiceSurviveTheThrowsAndAreReleasedAfterTheThird) {
    TTestKvint k;
    Personer(k, 1);
    k.HeltNytSpil();
    ASSERT_TRUE(k.Kast1());
    const std::uint8_t v2 = k.Kvi.Tern[2];
    k.SelectTerning(2);
    ASSERT_TRUE(k.Kast2());
    EXPECT_EQ(k.Kvi.Tern[2], v2);
    ASSERT_TRUE(k.Kast3());
    EXPECT_EQ(k.Kvi.Tern[2], v2);
    // After the third throw the held die keeps its face but is no longer selected.
    EXPECT_FALSE(k.TernSelected(2));
    EXPECT_FALSE(k.Selected(2));
}

TEST(Flow, HumanTurnEventsAndTwoParticipantOrder) {
    TTestKvint k;
    Personer(k, 2);
    k.HeltNytSpil();
    Logbog log;
    log.Lyt(k);
    std::vector<std::pair<int, int>> turOgRunde;
    for (int i = 0; i < 5; ++i) {
        turOgRunde.emplace_back(k.Kvi.Tur, k.Kvi.RundeNr);
        ASSERT_TRUE(k.Kast1());
        // i / 2 gives Chance for entries 0 and 1, the category below it for 2 and 3, and two below
        // for 4; participant 1 makes entries 0, 2 and 4.
        k.Meld(static_cast<std::uint8_t>(mChance - (i / 2)));
    }
    EXPECT_EQ(turOgRunde,
              (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}}));
    ASSERT_GE(log.linjer.size(), 3u);
    EXPECT_EQ(log.Navne()[0], "BeforeMeld");
    EXPECT_EQ(log.Navne()[1], "Melding");
    // The fields are round 1, participant 2 to play, previous participant 1, and the name of the
    // category just entered.
    EXPECT_EQ(log.linjer[2], "TurSkift 1 2 1 Chance");
    EXPECT_EQ(k.GetMelding(1), "Royal");
    EXPECT_EQ(k.Kvi.MeldingType[2], mFuldtHus);
}

TEST(Flow, EnteringAScoredCategoryDoesNothing) {
    TTestKvint k;
    Personer(k, 2);
    k.HeltNytSpil();
    ASSERT_TRUE(k.Kast1());
    // Lille is marked as scored without an entry, so the next Meld must be turned away.
    k.Kvi.YMBrugt[1][mLille] = true;
    Logbog log;
    log.Lyt(k);
    const TKvintRec foer = k.Kvi;
    k.Meld(mLille);
    EXPECT_TRUE(log.linjer.empty());
    EXPECT_EQ(k.Kvi, foer);
}

TEST(Flow, ZeroInKvintIsNoFiveOfAKind) {
    TTestKvint k;
    Personer(k, 1);
    k.HeltNytSpil();
    ASSERT_TRUE(k.Kast1());
    // InitKast sets the dice directly and SetYMPoint recomputes the points for that throw.
    k.InitKast(1, 2, 3, 4, 6);
    k.SetYMPoint();
    k.Meld(mKvint);
    EXPECT_EQ(k.Kvi.KvintAntal[1], 0);
    ASSERT_TRUE(k.Kast1());
    k.InitKast(3, 3, 3, 3, 3);
    k.SetYMPoint();
    // Five of a kind entered in Ens3 does not count as a Kvint either.
    k.Meld(mEns3);
    EXPECT_EQ(k.Kvi.KvintAntal[1], 0);
    // SidsteKast keeps the entered dice from index 1; index 0 stays 0.
    EXPECT_EQ(k.Kvi.SidsteKast[1], (std::array<std::uint8_t, 6>{0, 3, 3, 3, 3, 3}));
}

TEST(Flow, TheSixteenthRoundEndsTheGame) {
    TTestKvint k;
    Personer(k, 2);
    k.HeltNytSpil();
    Logbog log;
    log.Lyt(k);
    for (int runde = 1; runde <= 16; ++runde)
        for (int p = 1; p <= 2; ++p) {
            ASSERT_TRUE(k.Kast1());
            k.Meld(static_cast<std::uint8_t>(runde));
        }
    // Only the last five events are compared: the final entry, both series ends and the closing
    // turn change.
    const std::vector<std::string> sidste(log.linjer.end() - 5, log.linjer.end());
    EXPECT_EQ(sidste[0], "BeforeMeld 16");
    EXPECT_EQ(sidste[2], "SpilSlut 1");
    EXPECT_EQ(sidste[3], "SpilSlut 2");
    // After the game the turn change reports round 0, with participant 2 as the previous one.
    EXPECT_EQ(sidste[4], "TurSkift 0 1 2 Kvint");
    EXPECT_FALSE(k.Kvi.SpilOn);
    EXPECT_FALSE(k.GameOn());
    EXPECT_EQ(k.Kvi.RundeNr, 0);
    EXPECT_FALSE(k.Kast1());
    // The total for the game equals the final sum of participant 1.
    EXPECT_EQ(k.Kvi.SamletPoint[1], k.Kvi.SUM[1]);
    EXPECT_EQ(k.AntalSpil(), 1);
}

TEST(Flow, ComputerTurnRunsInsideThePersonsEntry) {
    TTestKvint k;
    Personer(k, 2);
    k.Kvi.SpillerType[2] = CompSpiller;
    k.SetAutoKast(true);
    k.HeltNytSpil();
    ASSERT_TRUE(k.Kast1());
    Logbog log;
    log.Lyt(k);
    k.Meld(mChance);
    const auto n = log.Navne();
    // A human entry, turn change and the computer's first throw come first, then its whole turn
    // before Meld returns.
    ASSERT_GE(n.size(), 7u);
    EXPECT_EQ(n[0], "BeforeMeld");
    EXPECT_EQ(n[1], "Melding");
    EXPECT_EQ(n[2], "TurSkift");
    EXPECT_EQ(n[3], "Kast");
    // then throws with evaluations until the computer enters its category and passes the turn
    EXPECT_EQ(n[n.size() - 3], "BeforeMeld");
    EXPECT_EQ(n[n.size() - 2], "Melding");
    // The first 14 characters hold round 2, participant 1 and previous participant 2; the message
    // that follows is left out.
    EXPECT_EQ(log.linjer.back().substr(0, 14), "TurSkift 2 1 2");
    for (std::size_t i = 3; i + 3 < n.size(); ++i)
        EXPECT_TRUE(n[i] == "Kast" || n[i] == "EfterKast") << n[i];
    EXPECT_EQ(k.Kvi.Tur, 1);
}

TEST(Flow, ComputerThrownByTheWindowDecidesAtEachThrow) {
    TTestKvint k;
    Personer(k, 1);
    k.Kvi.SpillerType[1] = CompSpiller;
    k.SetAutoKast(false);
    k.HeltNytSpil();
    EXPECT_EQ(k.Kvi.KastNr, 0) << "waits for the window's throw";
    int runder = 0;
    // The cap of 100 stops the loop should the game never end.
    while (k.Kvi.SpilOn && runder < 100) {
        const int foer = k.Kvi.RundeNr;
        ASSERT_TRUE(k.Kast1());
        // A computer may enter after the first or second throw, which ends the turn, so later
        // throws are made only while the round is unchanged.
        if (k.Kvi.RundeNr == foer && k.Kvi.SpilOn) {
            ASSERT_TRUE(k.Kast2());
        }
        if (k.Kvi.RundeNr == foer && k.Kvi.SpilOn) {
            ASSERT_TRUE(k.Kast3());
        }
        EXPECT_NE(k.Kvi.RundeNr, foer) << "the third throw always ends the turn";
        ++runder;
    }
    EXPECT_EQ(runder, 16);
    for (int c = 1; c <= 16; ++c) EXPECT_TRUE(k.Kvi.YMBrugt[1][c]);
}

TEST(Flow, AllComputerGameIsPlayedInsideNytSpil) {
    TTestKvint k;
    k.SetAntalSpillere(4);
    for (int p = 1; p <= 4; ++p) k.SetSpilleType(static_cast<std::uint8_t>(p), true);
    k.SetAutoKast(true);
    Logbog log;
    log.Lyt(k);
    k.HeltNytSpil();
    EXPECT_FALSE(k.Kvi.SpilOn);
    EXPECT_EQ(k.Kvi.RundeNr, 0);
    int slut = 0;
    for (const auto& n : log.Navne()) slut += n == "SpilSlut";
    EXPECT_EQ(slut, 4);
    for (int p = 1; p <= 4; ++p) {
        int sum = 0;
        for (int c = 1; c <= 16; ++c) {
            EXPECT_TRUE(k.Kvi.YMBrugt[p][c]);
            sum += k.Kvi.YMPoint[p][c];
        }
        EXPECT_EQ(k.Kvi.SUM[p], sum + k.Kvi.Bonus[p]);
    }
}

TEST(Flow, StopRequestLeavesTheTurnOpen) {
    TTestKvint k;
    k.SetAntalSpillere(2);
    for (int p = 1; p <= 2; ++p) k.SetSpilleType(static_cast<std::uint8_t>(p), true);
    k.SetAutoKast(true);
    int kast = 0;
    k.OnKast = [&](QObject*, std::uint8_t) {
        // The seventh throw asks for a stop; the flag is read by the engine.
        if (++kast == 7) k.KillTheGame = true;
    };
    k.HeltNytSpil();
    // No throw follows the stop request.
    EXPECT_EQ(kast, 7);
    EXPECT_TRUE(k.Kvi.SpilOn);
    EXPECT_FALSE(k.GameOn());
    // The engine clears the stop flag once it has acted on it.
    EXPECT_FALSE(k.KillTheGame);
    EXPECT_GE(k.Kvi.KastNr, 1);
    EXPECT_EQ(k.KastNummer(), k.Kvi.KastNr);
}

TEST(Flow, ClockAndWeekdayTexts) {
    EXPECT_EQ(TKvintSpil::KlokkeTekst(7, 5), "07:05");
    EXPECT_EQ(TKvintSpil::KlokkeTekst(23, 59), "23:59");
    EXPECT_EQ(TKvintSpil::UgedagTekst(0), QString::fromUtf8("Søndag"));
    // Both 0 and 7 give Sunday.
    EXPECT_EQ(TKvintSpil::UgedagTekst(7), QString::fromUtf8("Søndag"));
    EXPECT_EQ(TKvintSpil::UgedagTekst(3), "Onsdag");
    EXPECT_EQ(TKvintSpil::UgedagTekst(6), QString::fromUtf8("Lørdag"));
    TTestKvint k;
    EXPECT_EQ(k.getKlokken().size(), 5);
    EXPECT_FALSE(k.getUgedag().isEmpty());
}

namespace {

// A game of three computer players from one seed: its steps taken as they come, or, planned
// as a window plans them, one by one when the test takes them.
struct Trinspil {
    TTestKvint k;
    Logbog log;
    // Each pause passed to the plan callback is recorded, one per planned step.
    std::vector<std::int32_t> pauser; // asked for by the plan, in order

    explicit Trinspil(bool planlagt) {
        RandSeed(7);
        k.SetAntalSpillere(3);
        for (int p = 1; p <= 3; ++p) k.SetSpilleType(static_cast<std::uint8_t>(p), true);
        k.SetAutoKast(true);
        k.SetPauseTid(250);
        log.Lyt(k);
        // With a step plan, the engine hands each step's pause to the callback and waits for
        // UdfoerTrin instead of playing on.
        if (planlagt) k.SetTrinPlan([this](std::int32_t pause) { pauser.push_back(pause); });
    }
};

} // namespace

TEST(Flow, PlannedStepsPlayTheGameOfStepsTakenAtOnce) {
    Trinspil straks(false);
    straks.k.HeltNytSpil();
    EXPECT_FALSE(straks.k.Kvi.SpilOn) << "without a window the game is played inside NytSpil";

    Trinspil planlagt(true);
    planlagt.k.HeltNytSpil();
    EXPECT_EQ(planlagt.log.Navne(), (std::vector<std::string>{"NytSpil", "TurSkift"}))
        << "with one, nothing of the computer's turn happens before its first step";
    // The first computer step is waiting, planned with the 250 ms pause.
    ASSERT_TRUE(planlagt.k.TrinVenter());
    EXPECT_EQ(planlagt.pauser, (std::vector<std::int32_t>{250}));
    // While a step waits, neither a throw nor an entry from outside is accepted.
    EXPECT_FALSE(planlagt.k.Kast1()) << "no throw from outside while a step waits";
    planlagt.k.Meld(mChance);
    EXPECT_FALSE(planlagt.k.Kvi.YMBrugt[1][mChance]) << "nor an entry";

    int trin = 0;
    // The cap of 1000 stops the loop should steps keep coming.
    while (planlagt.k.TrinVenter() && trin < 1000) {
        planlagt.k.UdfoerTrin();
        ++trin;
    }
    // Taking the steps one at a time must give the same events and scores as playing them at once.
    EXPECT_EQ(planlagt.log.linjer, straks.log.linjer);
    EXPECT_EQ(planlagt.k.Kvi.SUM, straks.k.Kvi.SUM);
    EXPECT_EQ(planlagt.k.Kvi.YMPoint, straks.k.Kvi.YMPoint);
    EXPECT_EQ(static_cast<std::size_t>(trin), planlagt.pauser.size());
    // The change of turn follows the entry at once; every other step after the pause.
    int skift = 0;
    for (const std::int32_t p : planlagt.pauser) {
        // Every planned pause is either 0 or the configured 250.
        EXPECT_TRUE(p == 0 || p == 250) << p;
        skift += p == 0;
    }
    // 3 players times 16 rounds give 48 turn changes, each planned with no pause.
    EXPECT_EQ(skift, 3 * 16);
}

TEST(Flow, APerfectPlayersStepWaitsForItsTableAndPlaysWithoutOneThatFailed) {
    TTestKvint k;
    k.SetAntalSpillere(1);
    k.SetSpilleType(1, true);
    k.Kvi.SpilStil[1] = TKviEgenskaber{TKviStil::Perfekt};
    k.SetAutoKast(true);
    bool beregnes = true;
    // The source returns no table, with a flag saying whether the table is still being computed.
    k.SetPerfektKilde([&](std::int32_t) { return TTabelSvar{nullptr, beregnes}; });
    k.SetTrinPlan([](std::int32_t) {});
    k.HeltNytSpil();
    ASSERT_TRUE(k.TrinVenter());
    EXPECT_FALSE(k.TrinKlar()) << "its table is being worked out";
    // Once the table is no longer being computed, the step is ready even without a table.
    beregnes = false; // the table failed
    EXPECT_TRUE(k.TrinKlar());
    for (int trin = 0; k.TrinVenter() && trin < 1000; ++trin) k.UdfoerTrin();
    EXPECT_FALSE(k.Kvi.SpilOn) << "played by its other flags";
    for (int c = 1; c <= 16; ++c) EXPECT_TRUE(k.Kvi.YMBrugt[1][c]);
}

TEST(Flow, APerfectPlayerThatThrowsAgainTellsTheWindow) {
    // Nothing promised after this turn: the player plays for points now, holding to improve.
    TPerfektTabel nul(100);
    // A table of all zeros for every state.
    nul.SaetData(std::vector<float>(TPerfektTabel::AntalTilstande, 0.0f));
    TTestKvint k;
    k.SetAntalSpillere(1);
    k.SetSpilleType(1, true);
    k.Kvi.SpilStil[1] = TKviEgenskaber{TKviStil::Perfekt};
    k.SetAutoKast(true);
    k.SetPerfektTabel(&nul);
    int holdt = 0;
    k.OnEfterKast = [&](QObject*, std::int32_t tur, std::int32_t funk) {
        EXPECT_EQ(tur, 1);
        EXPECT_EQ(funk, 0) << "it collects for no category";
        // The third throw never reaches this handler, since that throw always enters a category.
        EXPECT_TRUE(k.Kvi.KastNr == 1 || k.Kvi.KastNr == 2) << "a third throw always enters";
        ++holdt;
    };
    k.HeltNytSpil();
    EXPECT_FALSE(k.Kvi.SpilOn);
    EXPECT_GT(holdt, 0);
}
