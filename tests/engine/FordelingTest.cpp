/*
 * Tests TFordeling, the per-seat spread of game totals, category sums and bonus and Kvint shares
 * that auto play collects. Each spread is checked against the TKvintRec counters of the same run.
 * Spreads from separate workers, merged with Flet, must equal the spread of one run played with
 * several jobs. A stopped run, or a run with collection switched off, must leave the spread empty.
 * Further tests feed a record built by hand, compare the command line's CSV with its printed
 * averages, and check that TPerfektSnit files are read back and that damaged ones are refused.
 */
#include "Fordeling.h"
#include "Testbar.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

// Four computer players.
void Panel(TKvintSpil& k) {
    // The worker test repeats SetAntalSpillere and SetBonusKvi by hand on each copy. The computer
    // player types reach the copies only through the copied record, so a change here must be
    // matched there.
    k.SetAntalSpillere(4);
    k.SetBonusKvi(100);
    for (int p = 1; p <= 4; ++p) k.SetSpilleType(static_cast<std::uint8_t>(p), true);
}

// What the totals of the record say, seat by seat, must be what the spread says.
void StemmerMedTotalerne(const TFordeling& f, const TKvintRec& r) {
    ASSERT_EQ(f.Spil(), r.SpilNr);
    for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE(p);
        const auto i = static_cast<std::size_t>(p);
        std::int64_t spil = 0, point = 0, kategorier = 0;
        // The loop runs over every total from 0 to MaxTotal inclusive and gives the game count and
        // the point sum weighted by total. Totals above the scale are counted at MaxTotal, so the
        // point sum equals SamletPoint only while no total passes the scale.
        for (int t = 0; t <= TFordeling::MaxTotal; ++t) {
            spil += f.Antal(p, t);
            point += t * f.Antal(p, t);
        }
        for (int c = 1; c <= AntalMeld; ++c) kategorier += f.KategoriSum(p, c);
        EXPECT_EQ(spil, r.SpilNr);
        EXPECT_EQ(point, r.SamletPoint[i]);
        // The shares are fractions of games, so multiplying by SpilNr gives back the counters; the
        // tolerance allows for floating point.
        EXPECT_NEAR(f.BonusAndel(p) * r.SpilNr, r.BonusAntal[i], 1e-6);
        EXPECT_NEAR(f.KvintAndel(p) * r.SpilNr, r.KvintAntal[i], 1e-6);
        // In the hand-built record, 16 categories at 5 plus one bonus make 130. That means Bonus6
        // is 50, and each total is its category points plus 50 per bonus.
        EXPECT_EQ(kategorier + Bonus6 * r.BonusAntal[i], r.SamletPoint[i])
            << "a total is its categories and the bonus";
        // This needs at least two different totals per seat, so it holds only for runs with enough
        // games.
        EXPECT_GT(f.Stoerste(p), f.Mindste(p));
    }
}

} // namespace

// Each worker's spread added up is the spread of the same games played one after the other:
// the workers' streams come from the run's generator, two draws each, in worker order.
TEST(Fordeling, WorkersAddUpToTheSequentialGamesOfTheirStreams) {
    constexpr int spil = 3000, jobs = 3;
    TKvintSpil k;
    Panel(k);
    // The record is kept as it was before play, so each copy starts from the state k started from.
    const TKvintRec foer = k.Kvi;
    // Seeding again with the same value makes the loop below draw the same worker seeds that
    // SpilAutoSpil drew.
    RandSeed(77);
    k.SpilAutoSpil(spil, spil / 100, jobs);
    StemmerMedTotalerne(k.Fordeling(), k.Kvi);

    RandSeed(77);
    TFordeling flettet(4);
    std::int32_t spillet = 0;
    std::array<TRandom, jobs> stroemme;
    std::vector<std::unique_ptr<TKvintSpil>> kopier;
    for (int j = 0; j < jobs; ++j) {
        // The high draw is taken in its own statement. The two operands of the | below are
        // unsequenced, so calling Generator() twice in one expression could swap high and low.
        const std::uint64_t hoej = Generator().Next();
        stroemme[static_cast<std::size_t>(j)].Seed(hoej << 32 | Generator().Next());
        kopier.push_back(std::make_unique<TKvintSpil>());
    }
    for (int j = 0; j < jobs; ++j) {
        TKvintSpil& kopi = *kopier[static_cast<std::size_t>(j)];
        // Each copy plays spil / jobs = 1000 games on its own stream with one job. Added together,
        // the copies must give what k got from the parallel run.
        kopi.Kvi = foer;
        kopi.SetAntalSpillere(4);
        kopi.SetBonusKvi(100);
        kopi.SetGenerator(stroemme[static_cast<std::size_t>(j)]);
        kopi.SpilAutoSpil(spil / jobs, spil / 100, 1);
        StemmerMedTotalerne(kopi.Fordeling(), kopi.Kvi);
        flettet.Flet(kopi.Fordeling());
        spillet += kopi.Kvi.SpilNr;
    }
    ASSERT_EQ(spillet, spil);
    // The category sums are also compared seat by seat, so a difference there shows which seat and
    // category differ.
    EXPECT_TRUE(k.Fordeling() == flettet);
    for (int p = 1; p <= 4; ++p)
        for (int c = 1; c <= AntalMeld; ++c)
            EXPECT_EQ(k.Fordeling().KategoriSum(p, c), flettet.KategoriSum(p, c));
}

TEST(Fordeling, NoSpreadAfterAStopOrWhenNotCollected) {
    for (const int jobs : {1, 2}) {
        SCOPED_TRACE(jobs);
        TKvintSpil k;
        Panel(k);
        // The first run fills the spread with 200 games. The later zero therefore shows that the
        // stopped run cleared the figures, not that there were never any.
        k.SpilAutoSpil(200, 2, jobs);
        ASSERT_EQ(k.Fordeling().Spil(), 200);
        // The callback sets KillTheGame once progress reports 50, which stops the 1000-game run
        // early.
        k.OnAutoSpil = [&k](QObject*, std::int32_t n) {
            if (n == 50) k.KillTheGame = true;
        };
        k.SpilAutoSpil(1000, 10, jobs);
        EXPECT_EQ(k.Fordeling().Spil(), 0) << "a stopped run has no figures";
        k.OnAutoSpil = nullptr;
        // With collection off the games still count in SpilNr, but nothing enters the spread, not
        // even the last game's total for seat 1.
        k.SetSamlFordeling(false);
        k.SpilAutoSpil(100, 1, jobs);
        EXPECT_EQ(k.Kvi.SpilNr, 100);
        EXPECT_EQ(k.Fordeling().Spil(), 0);
        EXPECT_EQ(k.Fordeling().Antal(1, k.Kvi.SUM[1]), 0);
    }
}

// A sheet with known points: what one game adds, and a total beyond the scale.
TEST(Fordeling, OneGameByHand) {
    // Seat 1 scores 5 in all 16 categories plus the bonus, 80 + 50 = 130. Seat 2's 2000 lies above
    // the scale, so it lands at MaxTotal.
    TKvintRec r;
    r.SpillerAntal = 2;
    for (int c = 1; c <= AntalMeld; ++c) r.YMPoint[1][static_cast<std::size_t>(c)] = 5;
    // Seat 1 has 5 Kvint points and gets KvintAndel 1, while seat 2 has 0 and gets 0. The share
    // follows whether Kvint scored, not its value.
    r.YMPoint[2][mKvint] = 0;
    r.YMPoint[2][mChance] = 20;
    r.Bonus[1] = Bonus6;
    r.SUM[1] = 16 * 5 + Bonus6;
    r.SUM[2] = 2000;
    TFordeling f(2);
    // The same record is added twice, so every count is 2 and each average equals the single
    // game's value.
    f.TilfoejSpil(r);
    f.TilfoejSpil(r);
    EXPECT_EQ(f.Spil(), 2);
    EXPECT_EQ(f.Antal(1, 130), 2);
    EXPECT_EQ(f.Antal(2, TFordeling::MaxTotal), 2) << "counted at the top of the scale";
    EXPECT_DOUBLE_EQ(f.KategoriGennemsnit(1, mKvint), 5);
    EXPECT_DOUBLE_EQ(f.KategoriGennemsnit(2, mChance), 20);
    EXPECT_DOUBLE_EQ(f.BonusAndel(1), 1);
    EXPECT_DOUBLE_EQ(f.KvintAndel(1), 1);
    EXPECT_DOUBLE_EQ(f.BonusAndel(2), 0);
    EXPECT_DOUBLE_EQ(f.KvintAndel(2), 0);
    EXPECT_EQ(f.Mindste(1), 130);
    EXPECT_EQ(f.Stoerste(1), 130);
    EXPECT_EQ(f.Antal(3, 0), 0) << "a seat that did not play";
}

#ifdef KVINT_AUTOPLAY
namespace {

// Koer runs the command through popen and returns its standard output. If popen fails it returns
// an empty string, and the player count check below then fails and prints that output.
std::string Koer(const std::string& kommando) {
    std::string ud;
    if (std::FILE* p = popen(kommando.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) ud += buf;
        pclose(p);
    }
    return ud;
}

} // namespace

// The command line's CSV against its own printed averages.
TEST(Fordeling, TheCsvOfTheCommandLineAddsUpToItsPrintedFigures) {
    QTemporaryDir dir;
    const std::string csv = (dir.path() + QStringLiteral("/f.csv")).toStdString();
    const std::string ud =
        Koer(std::string(KVINT_AUTOPLAY) +
             " --games 3000 --players 3,7,12,-1 --seed 4 --jobs 2 --fordeling " + csv);
    std::map<int, double> gennemsnit, bonus, kvint;
    std::istringstream linjer(ud);
    for (std::string l; std::getline(linjer, l);) {
        int p = 0;
        char profil[16];
        double a = 0, b = 0, k = 0;
        // A line counts only when sscanf fills all five fields, so other output is skipped. %15s
        // keeps the profile within its 16 bytes, and %% matches a literal percent sign.
        if (std::sscanf(l.c_str(), "player %d profile %15s average %lf bonus %lf%% kvint %lf%%", &p,
                        profil, &a, &b, &k) == 5) {
            gennemsnit[p] = a;
            bonus[p] = b;
            kvint[p] = k;
        }
    }
    ASSERT_EQ(gennemsnit.size(), 4u) << ud;

    std::ifstream f(csv);
    std::string l;
    ASSERT_TRUE(std::getline(f, l));
    EXPECT_EQ(l, "kind,seat,key,value");
    std::map<int, long long> spil, point;
    std::map<int, int> kategorier;
    std::map<std::pair<int, std::string>, double> andele;
    // Each row is kind,seat,key,value. For a total row the key is the total and the value its
    // count, so a row total,2,250,7 adds 7 games and 1750 points to seat 2.
    while (std::getline(f, l)) {
        std::istringstream felter(l);
        std::string slags, saede, noegle, vaerdi;
        std::getline(felter, slags, ',');
        std::getline(felter, saede, ',');
        std::getline(felter, noegle, ',');
        std::getline(felter, vaerdi);
        const int p = std::stoi(saede);
        if (slags == "total") {
            spil[p] += std::stoll(vaerdi);
            point[p] += std::stoll(noegle) * std::stoll(vaerdi);
        } else if (slags == "category") {
            const int c = std::stoi(noegle);
            EXPECT_TRUE(c >= 1 && c <= AntalMeld) << l;
            // The length after the point must be at least 3, meaning two decimals. For "12.50"
            // that is 5 - 2 = 3.
            EXPECT_GE(vaerdi.size() - vaerdi.find('.'), 3u) << "two decimals at least: " << l;
            ++kategorier[p];
        } else {
            ASSERT_EQ(slags, "share") << l;
            // Share rows hold fractions keyed bonus or kvint, while the printed figures are
            // percent, hence the factor 100 below.
            andele[{p, noegle}] = std::stod(vaerdi);
        }
    }
    for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(spil[p], 3000);
        // The 0.01 tolerance covers the rounding of the printed average.
        EXPECT_NEAR(static_cast<double>(point[p]) / spil[p], gennemsnit[p], 0.01);
        EXPECT_EQ(kategorier[p], AntalMeld);
        EXPECT_NEAR(100 * andele[std::pair(p, std::string("bonus"))], bonus[p], 0.01);
        EXPECT_NEAR(100 * andele[std::pair(p, std::string("kvint"))], kvint[p], 0.01);
    }
}
#endif

TEST(Fordeling, PerfectAveragesFile) {
    QTemporaryDir dir;
    const QString fil = dir.filePath(QStringLiteral("perfekt-spil-100.snit"));
    TPerfektSnit s;
    s.bonusKvi = 100;
    // Category c gets c * 1.25, so categories 1 and 2 are written as 1.250000 and 2.500000, and
    // bonus as 0.680000. The damaged copies below replace exactly these texts, so they depend on
    // six-decimal output.
    for (int c = 1; c <= AntalMeld; ++c) s.kategori[static_cast<std::size_t>(c)] = c * 1.25;
    s.gennemsnit = 255.5;
    s.bonus = 0.68;
    s.kvint = 0.45;
    ASSERT_TRUE(s.Gem(fil));
    const std::optional<TPerfektSnit> l = TPerfektSnit::Hent(fil, 100);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->kategori, s.kategori);
    EXPECT_DOUBLE_EQ(l->gennemsnit, 255.5);
    EXPECT_DOUBLE_EQ(l->kvint, 0.45);
    // A file saved for BonusKvi 100 is refused when asked for 50.
    EXPECT_FALSE(TPerfektSnit::Hent(fil, 50)) << "made for the other Kvint value";

    QFile f(fil);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray godt = f.readAll();
    f.close();
    // Every variant must be refused: half a file, a comma decimal, a share above one, a negative
    // category, and an empty file.
    const std::vector<std::pair<const char*, QByteArray>> skadede = {
        {"cut short", godt.left(godt.size() / 2)},
        {"not a number", QByteArray(godt).replace("2.500000", "2,5")},
        {"a share above one", QByteArray(godt).replace("0.680000", "1.500000")},
        {"negative", QByteArray(godt).replace("1.250000", "-1.250000")},
        {"empty", QByteArray()},
    };
    for (const auto& [hvad, data] : skadede) {
        SCOPED_TRACE(hvad);
        // Truncate empties the same file before each damaged content is written, so Hent always
        // reads only that content.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
        f.close();
        EXPECT_FALSE(TPerfektSnit::Hent(fil, 100));
    }
}
