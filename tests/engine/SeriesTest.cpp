// SPDX-License-Identifier: GPL-3.0-or-later
#include "Testbar.h"

#include <array>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

// Collects what a run reports: each progress number in order, a count of game-end events, and one
// shared count for every other event, so a test can assert that an auto run is silent apart from
// progress and totals.
struct Taeller {
    std::vector<int> fremskridt;
    int slut = 0;
    int andre = 0;

    // Lyt replaces every listener on k. A test that assigns OnAutoSpil again afterwards replaces
    // only the progress handler, and the other counters stay attached.
    void Lyt(TTestKvint& k) {
        k.OnAutoSpil = [this](QObject*, std::int32_t n) { fremskridt.push_back(n); };
        k.OnSpilSlut = [this](QObject*, std::uint8_t, std::int32_t, double) { ++slut; };
        k.OnMelding = [this](QObject*, std::uint8_t, std::uint8_t, std::int32_t, std::int32_t,
                             std::int32_t, std::int32_t, bool) { ++andre; };
        k.OnTurSkift = [this](QObject*, std::uint8_t, std::uint8_t, std::uint8_t,
                              const std::string&) { ++andre; };
        k.OnNytSpil = [this](QObject*, std::int32_t) { ++andre; };
        k.OnBeforeMeld = [this](QObject*, std::uint8_t, std::int32_t) { ++andre; };
        k.OnKast = [this](QObject*, std::uint8_t) { ++andre; };
        k.OnEfterKast = [this](QObject*, std::int32_t, std::int32_t) { ++andre; };
    }
};

// Two persons and two computer players, as the window would hand them over.
void Panel(TTestKvint& k) {
    // Four seats. Index 0 of SpillerType is unused, so the array below has five entries, with
    // seats 1 to 4 alternating persons and computers.
    k.SetAntalSpillere(4);
    k.Kvi.SpillerType = {0, Menneske, CompSpiller, Menneske, CompSpiller};
    // Auto-throw off and a pause of 300 are the settings the tests expect to find again after a
    // run.
    k.SetAutoKast(false);
    k.SetPauseTid(300);
}

// Returns 1..n, or an empty vector for n of 0 or less.
std::vector<int> EnTil(int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i) v.push_back(i);
    return v;
}

} // namespace

// One after the other here, and on two workers.
TEST(Series, AutoPlayReportsProgressAndTotalsOnly) {
    // Each pass builds a fresh game and reseeds, so the one-worker and two-worker runs start from
    // the same state.
    for (const int jobs : {1, 2}) {
        SCOPED_TRACE(jobs);
        TTestKvint k;
        Panel(k);
        Taeller t;
        t.Lyt(k);
        RandSeed(21);
        // 100 games with a report every game. The call returns only when the run is over, so every
        // check below sees its end state.
        k.SpilAutoSpil(100, 1, jobs);
        // Frequency 1 gives one progress event per game, numbered 1 to 100 with none missing or
        // repeated, even when two workers play.
        EXPECT_EQ(t.fremskridt, EnTil(100));
        // Four game-end events, one per participant, come once at the end of the series and not
        // once per game.
        EXPECT_EQ(t.slut, 4);
        EXPECT_EQ(t.andre, 0);
        EXPECT_EQ(k.Kvi.SpilNr, 100);
        EXPECT_FALSE(k.Kvi.SpilOn);
        // After the run the game is idle: no round, no running game, and the auto flag and game
        // count are reset.
        EXPECT_EQ(k.Kvi.RundeNr, 0);
        EXPECT_FALSE(k.GameOn());
        // The seats have the types Panel gave them again, so nothing the run changed remains in
        // SpillerType.
        EXPECT_EQ(k.Kvi.SpillerType,
                  (std::array<std::uint8_t, 5>{0, Menneske, CompSpiller, Menneske, CompSpiller}));
        EXPECT_FALSE(k.AutoKast());
        EXPECT_EQ(k.PauseTid(), 300);
        EXPECT_FALSE(k.AutoSpil);
        EXPECT_EQ(k.AntalSpil(), 0);
        int plads = 0;
        for (int p = 1; p <= 4; ++p) {
            // Each total must exceed 15000 over 100 games, that is above 150 points a game.
            // Gennemsnit is the total divided by the 100 games.
            EXPECT_GT(k.Kvi.SamletPoint[p], 100 * 150);
            EXPECT_NEAR(k.Kvi.Gennemsnit[p], k.Kvi.SamletPoint[p] / 100.0, 1e-9);
            plads += k.Kvi.PladsPoint[p];
        }
        EXPECT_GT(plads, 0);
        // The bound of 600 is 100 games times 6, where 6 is the sum 3+2+1 of the placement points
        // one game can give.
        EXPECT_LE(plads, 100 * (3 + 2 + 1)) << "a game hands out at most 3+2+1+0";
        EXPECT_GT(k.Kvi.SUM[1], 0) << "the last game's sheets are kept";
    }
}

TEST(Series, AutoPlayStopsBeforeTheNextGame) {
    TTestKvint k;
    Panel(k);
    Taeller t;
    t.Lyt(k);
    // Setting KillTheGame from inside the progress handler at game 30 requests a stop. The run
    // must start no further game.
    k.OnAutoSpil = [&](QObject*, std::int32_t n) {
        t.fremskridt.push_back(n);
        if (n == 30) k.KillTheGame = true;
    };
    // At frequency 10, progress comes at games 10, 20 and 30, so the stop falls exactly on a
    // report.
    k.SpilAutoSpil(1000, 10, 1);
    EXPECT_EQ(t.fremskridt, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(t.slut, 0) << "no totals after a stop";
    EXPECT_EQ(k.Kvi.SpilNr, 30);
    // The stop flag is cleared once the run has ended, so a following run is not stopped at once.
    EXPECT_FALSE(k.KillTheGame);
    EXPECT_EQ(k.Kvi.SpillerType[1], Menneske);
    EXPECT_FALSE(k.AutoKast());
    EXPECT_EQ(k.PauseTid(), 300);
    EXPECT_FALSE(k.AutoSpil);
    EXPECT_EQ(k.AntalSpil(), 0);
}

TEST(Series, AWorkerBreakEndsTheRunWithoutAResult) {
    TTestKvint k;
    Panel(k);
    Taeller t;
    t.Lyt(k);
    // With two workers, more games may already have been played when the stop at 300 is seen,
    // which is why SpilNr is only bounded below. Still, no progress may be reported after 300.
    k.OnAutoSpil = [&](QObject*, std::int32_t n) {
        t.fremskridt.push_back(n);
        if (n == 300) k.KillTheGame = true;
    };
    // 2000000 games are far more than the test waits for, so only the stop ends this run.
    k.SpilAutoSpil(2000000, 100, 2);
    EXPECT_EQ(t.fremskridt, (std::vector<int>{100, 200, 300})) << "nothing after the break";
    EXPECT_EQ(t.slut, 0) << "no totals after a stop";
    EXPECT_GE(k.Kvi.SpilNr, 300);
    EXPECT_LT(k.Kvi.SpilNr, 2000000);
    EXPECT_FALSE(k.KillTheGame);
    EXPECT_EQ(k.Kvi.SpillerType[1], Menneske);
    EXPECT_EQ(k.PauseTid(), 300);
    EXPECT_FALSE(k.AutoSpil);
    EXPECT_FALSE(k.FortsaetAutoSpil()) << "the run has ended";
}

// Two workers with a seed: the same totals every time, and the games of a sequential run in
// distribution. The bounds are about five standard errors of a difference of two means (a game
// total varies by some 55 points).
TEST(Series, WorkersAreRepeatableAndAgreeWithTheSequentialRun) {
    // spil / 100 gives a progress report every 100 games.
    constexpr int spil = 10000;
    // Runs a seeded series of 10000 games on the given number of workers and returns the whole
    // record for comparison.
    const auto koer = [](int jobs) {
        TTestKvint k;
        Panel(k);
        RandSeed(99);
        k.SpilAutoSpil(spil, spil / 100, jobs);
        return k.Kvi;
    };
    const TKvintRec a = koer(2);
    // Two two-worker runs with seed 99 must give equal records, so the way games are split among
    // the workers must not depend on timing.
    EXPECT_EQ(koer(2), a) << "the whole record, the last game's sheets too";
    const TKvintRec en = koer(1);
    // The sequential run draws from other streams, so its record differs. That is why the checks
    // below compare per-game means within a tolerance rather than testing for equality.
    EXPECT_NE(en, a) << "other random streams";
    ASSERT_EQ(a.SpilNr, spil);
    for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE(p);
        // Per-game mean of one participant's counter over 10000 games. For example, a total of
        // 2500000 gives 250.0.
        const auto snit = [](const std::array<std::int32_t, MaxSA + 1>& v, int p) {
            return static_cast<double>(v[static_cast<std::size_t>(p)]) / spil;
        };
        // 4.0 comes from the stated spread of 55: the standard error of a mean is 55 / 100 = 0.55,
        // of a difference about 0.78, and five of those are about 3.9.
        EXPECT_NEAR(snit(a.SamletPoint, p), snit(en.SamletPoint, p), 4.0);
        EXPECT_NEAR(snit(a.BonusAntal, p), snit(en.BonusAntal, p), 0.035);
        EXPECT_NEAR(snit(a.KvintAntal, p), snit(en.KvintAntal, p), 0.035);
        EXPECT_NEAR(snit(a.PladsPoint, p), snit(en.PladsPoint, p), 0.08);
    }
}

// Without waiting: the events come on the calling thread, every one, in order, whatever the
// workers' pace.
TEST(Series, AutoPlayWithoutWaitingReportsInOrderOnTheCallingThread) {
    TTestKvint k;
    Panel(k);
    std::vector<int> fremskridt;
    bool andenTraad = false;
    // The test thread's id, used to catch any progress callback made from a worker.
    const auto her = std::this_thread::get_id();
    k.OnAutoSpil = [&](QObject*, std::int32_t n) {
        fremskridt.push_back(n);
        andenTraad = andenTraad || std::this_thread::get_id() != her;
    };
    int slut = 0;
    k.OnSpilSlut = [&](QObject*, std::uint8_t, std::int32_t, double) { ++slut; };
    // Starts 600 games on three workers and returns at once. The run advances, and its events
    // fire, only inside FortsaetAutoSpil.
    k.BegyndAutoSpil(600, 1, 3);
    EXPECT_TRUE(k.AutoSpil);
    // Counts the polls only. The number is not checked.
    int kald = 0;
    while (k.FortsaetAutoSpil()) ++kald;
    // Every game is reported in the order 1..600, although three workers may finish their games in
    // any order.
    EXPECT_EQ(fremskridt, EnTil(600));
    EXPECT_FALSE(andenTraad);
    EXPECT_EQ(slut, 4);
    EXPECT_EQ(k.Kvi.SpilNr, 600);
    EXPECT_FALSE(k.AutoSpil);
}

TEST(Series, AutoPlayWithAFrequencyBelowOne) {
    TTestKvint k;
    Panel(k);
    Taeller t;
    t.Lyt(k);
    // A frequency of 0 acts as 1: every game is reported.
    k.SpilAutoSpil(5, 0, 1);
    EXPECT_EQ(t.fremskridt, EnTil(5));
    EXPECT_EQ(k.Kvi.SpilNr, 5);
}

TEST(Series, CompetitionEndsAfterItsLength) {
    TTestKvint k;
    // Two computer seats with auto-throw, so the games play without input.
    k.SetAntalSpillere(2);
    k.Kvi.SpillerType = {0, CompSpiller, CompSpiller, 0, 0};
    k.SetAutoKast(true);
    // A competition of 10 games. KonSpil returns its length as text and returns true while one is
    // set.
    k.SetKonSpil(10);
    std::string s;
    EXPECT_TRUE(k.KonSpil(s));
    EXPECT_EQ(s, "10");
    EXPECT_EQ(k.getKonSpilAntal(), 10);
    // HeltNytSpil starts the first game of the series and NytSpil each following one.
    k.HeltNytSpil();
    for (int spil = 1; spil <= 10; ++spil) {
        if (spil > 1) k.NytSpil();
        // KonUpdate is true only after the tenth game.
        EXPECT_EQ(k.KonUpdate(), spil == 10) << spil;
    }
    // A length of 0 turns the competition off. KonUpdate then reports the end of the single game
    // just played.
    k.SetKonSpil(0);
    EXPECT_FALSE(k.KonSpil(s));
    EXPECT_TRUE(k.KonUpdate()) << "a single game has ended";

    // while a game runs: not ended
    k.Kvi.SpillerType = {0, Menneske, Menneske, 0, 0};
    // With two persons the new game waits for input, so it is still running.
    k.NytSpil();
    EXPECT_FALSE(k.KonUpdate());
}

TEST(Series, StatisticsCountOnlyFinishedGames) {
    TTestKvint k;
    k.SetAntalSpillere(2);
    std::vector<std::vector<std::string>> rapport;
    k.OnStatistik = [&](QObject*, std::uint8_t p, const std::string& s1, const std::string& s2,
                        const std::string& s3, const std::string& s4, const std::string& s5,
                        const std::string& s6, const std::string& s7) {
        rapport.push_back({std::to_string(p), s1, s2, s3, s4, s5, s6, s7});
    };
    // On a fresh game there is one report per participant: a game count of 0 and the remaining
    // fields empty.
    k.HentStatistik();
    ASSERT_EQ(rapport.size(), 2u);
    EXPECT_EQ(rapport[0], (std::vector<std::string>{"1", "0", "", "", "", "", "", ""}));

    // round 5 of game 3
    rapport.clear();
    // SpilNr 3 with SpilOn means game 3 is running, so only 2 finished games count in the shares
    // below.
    k.Kvi.SpilNr = 3;
    k.Kvi.SpilOn = true;
    k.Kvi.RundeNr = 5;
    k.Kvi.SamletPoint = {0, 501, 480, 0, 0};
    k.Kvi.PladsPoint = {0, 1, 1, 0, 0};
    k.Kvi.BonusAntal = {0, 2, 1, 0, 0};
    k.Kvi.KvintAntal = {0, 1, 0, 0, 0};
    k.HentStatistik();
    ASSERT_EQ(rapport.size(), 2u);
    // Expected numbers are written with a point and converted to the locale's decimal separator,
    // as the reports use.
    const QString komma = QLocale().decimalPoint();
    auto tal = [&](const char* s) {
        return QString::fromLatin1(s).replace('.', komma).toStdString();
    };
    // Traced for participant 1 over 2 finished games: 501 / 2 = 250.50, 1 / 2 = 0.50, 2 / 2 =
    // 100.00 and 1 / 2 = 50.00.
    EXPECT_EQ(rapport[0], (std::vector<std::string>{"1", "2", "2", "1", tal("250.50"), tal("0.50"),
                                                    tal("100.00"), tal("50.00")}));
    // Participant 2: 480 / 2 = 240.00.
    EXPECT_EQ(rapport[1][4], tal("240.00"));

    std::string spilAntal, point, snit, bonus, kvint;
    k.GetStatus(1, spilAntal, point, snit, bonus, kvint);
    EXPECT_EQ(spilAntal, "2");
    EXPECT_EQ(point, "501");
    EXPECT_EQ(snit, tal("250.50"));
    EXPECT_EQ(bonus, tal("100.00"));
    EXPECT_EQ(kvint, tal("50.00"));
    // With SpilNr 1 and a game running, no game is finished: the count is "0" and the points field
    // is empty.
    k.Kvi.SpilNr = 1;
    k.GetStatus(1, spilAntal, point, snit, bonus, kvint);
    EXPECT_EQ(spilAntal, "0");
    EXPECT_EQ(point, "");
    k.Kvi.SpilNr = 3;

    // Participant 1 has entered a Kvint and made the bonus in the running game: both are counted
    // on entry, but the game is not finished, so the shares stay as they were.
    k.Kvi.YMBrugt[1][mKvint] = true;
    // The counters are already raised to 3 and 2 for the running game, but the shares stay at
    // 100.00 and 50.00, so that game's counts are left out until it ends.
    k.Kvi.YMPoint[1][mKvint] = 105;
    k.Kvi.BonusBeregnet[1] = true;
    k.Kvi.Bonus[1] = Bonus6;
    k.Kvi.BonusAntal[1] = 3;
    k.Kvi.KvintAntal[1] = 2;
    rapport.clear();
    k.HentStatistik();
    ASSERT_EQ(rapport.size(), 2u);
    EXPECT_EQ(rapport[0], (std::vector<std::string>{"1", "2", "2", "1", tal("250.50"), tal("0.50"),
                                                    tal("100.00"), tal("50.00")}));
    k.GetStatus(1, spilAntal, point, snit, bonus, kvint);
    EXPECT_EQ(bonus, tal("100.00"));
    EXPECT_EQ(kvint, tal("50.00"));
    // Once the game has ended it counts with its bonus and its Kvint.
    k.Kvi.SpilOn = false;
    k.Kvi.RundeNr = 0;
    rapport.clear();
    k.HentStatistik();
    ASSERT_EQ(rapport.size(), 2u);
    EXPECT_EQ(rapport[0][1], "3");
    EXPECT_EQ(rapport[0][6], tal("100.00"));
    EXPECT_EQ(rapport[0][7], tal("66.67"));
}

// A second run started while one runs ends the first: its participants are given back, and
// only the second run's games count.
TEST(Series, StartingARunWhileOneRunsEndsTheFirst) {
    TTestKvint k;
    Panel(k);
    Taeller t;
    t.Lyt(k);
    // A long two-worker run, then a second start straight away. The second call must end the first
    // run.
    k.BegyndAutoSpil(2000000, 1000, 2);
    k.BegyndAutoSpil(50, 10, 2);
    // Polls with a 100 ms wait until the run has ended.
    while (k.FortsaetAutoSpil(std::chrono::milliseconds(100))) {
    }
    EXPECT_FALSE(k.AutoSpilKoerer());
    EXPECT_EQ(k.Kvi.SpilNr, 50);
    // Only the second run reports: 50 games at frequency 10.
    EXPECT_EQ(t.fremskridt, (std::vector<int>{10, 20, 30, 40, 50}));
    // Seat types are as Panel set them, not left as the first run had them.
    EXPECT_EQ(k.Kvi.SpillerType,
              (std::array<std::uint8_t, 5>{0, Menneske, CompSpiller, Menneske, CompSpiller}));
    EXPECT_FALSE(k.AutoKast());
    EXPECT_EQ(k.PauseTid(), 300);
    EXPECT_FALSE(k.AutoSpil);
}

// A copy is the same game without the listeners and the window of the original.
TEST(Series, ACopyOfTheGameKeepsNothingOfItsWindow) {
    TTestKvint k;
    k.SetAntalSpillere(2);
    for (int p = 1; p <= 2; ++p) k.SetSpilleType(static_cast<std::uint8_t>(p), true);
    k.SetAutoKast(true);
    k.SetPauseTid(300);
    k.Kvi.SpilNr = 7;
    int haendelser = 0;
    k.OnKast = [&](QObject*, std::uint8_t) { ++haendelser; };
    k.OnTurSkift = [&](QObject*, std::uint8_t, std::uint8_t, std::uint8_t, const std::string&) {
        ++haendelser;
    };
    // Records the faces shown before copying, to check afterwards that the copy draws nothing on
    // the original's window.
    std::array<int, 6> vist{};
    for (int i = 1; i <= 5; ++i) vist[static_cast<std::size_t>(i)] = k.VistOeje(i);

    // Kopi returns a copy the caller owns. Its listeners are empty, while its record and settings
    // are carried over.
    const std::unique_ptr<TKvintSpil> p = k.Kopi();
    TKvintSpil& kopi = *p;
    EXPECT_FALSE(kopi.OnKast);
    EXPECT_FALSE(kopi.OnTurSkift);
    EXPECT_EQ(kopi.Kvi.SpilNr, 7);
    EXPECT_EQ(kopi.Kvi.SpillerType, k.Kvi.SpillerType);
    EXPECT_EQ(kopi.PauseTid(), 300);
    // A pause of 0 lets the copy play its whole game without waiting.
    kopi.SetPauseTid(0);
    kopi.HeltNytSpil();
    EXPECT_FALSE(kopi.Kvi.SpilOn) << "the copy played a whole game";
    // None of the original's listeners fired while the copy played.
    EXPECT_EQ(haendelser, 0);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(k.VistOeje(i), vist[static_cast<std::size_t>(i)]) << "nothing drawn for it";
}
