// SPDX-License-Identifier: GPL-3.0-or-later
#include "Testbar.h"

#include "KvintOptionsRec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Joins a file name onto the temporary directory.
QString Sti(const QTemporaryDir& d, const char* navn) {
    return d.filePath(QString::fromLatin1(navn));
}

// A game of two persons played by hand into round `runder`, with a finished first game behind it.
void SpilInd(TTestKvint& k, int runder) {
    // Both participants are persons, so no computer turn runs while the game is filled in.
    k.SetAntalSpillere(2);
    k.Kvi.SpillerType[1] = Menneske;
    k.Kvi.SpillerType[2] = Menneske;
    // A fixed seed makes the dice, and so the saved points, repeat from run to run.
    RandSeed(5);
    k.HeltNytSpil();
    // In the first game each participant enters category r in round r, so all 16 are filled in
    // order.
    for (int r = 1; r <= 16; ++r)
        for (int p = 1; p <= 2; ++p) {
            (void)k.Kast1();
            // The throw's own result is ignored; only the entry matters here.
            k.Meld(static_cast<std::uint8_t>(r));
        }
    k.NytSpil();
    // The second game enters from 16 downward; with runder = 4, categories 16, 15 and 14 are
    // entered and round 4 is current.
    for (int r = 1; r < runder; ++r)
        for (int p = 1; p <= 2; ++p) {
            (void)k.Kast1();
            k.Meld(static_cast<std::uint8_t>(17 - r));
        }
}

void Skriv(const QString& sti, const QByteArray& b) {
    QFile f(sti);
    // ASSERT_TRUE in a void helper only leaves the helper, so the calling test goes on after a
    // failed open.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

QByteArray Laes(const QString& sti) {
    QFile f(sti);
    // A file that cannot be opened reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(Files, SaveThenLoadKeepsEveryFieldAndReplaysTheSheets) {
    QTemporaryDir dir;
    TTestKvint a;
    SpilInd(a, 4);
    a.designName = "Fusion";
    a.SetPauseTid(250);
    a.SetTernIndex(3);
    a.SetBonusKvi(50);
    a.SetFilnavn("mit panel.par");
    ASSERT_TRUE(a.GemSpil(Sti(dir, "spil.kvi")));
    EXPECT_EQ(a.GHFilnavn(), "spil.kvi");
    // A saved game has a fixed size of 744 bytes; a file one byte shorter is refused in a later
    // test.
    EXPECT_EQ(QFileInfo(Sti(dir, "spil.kvi")).size(), 744);

    TTestKvint b;
    std::vector<std::string> log;
    // Each handler appends to log, so the order in which events fire during loading can be
    // compared.
    b.OnHentStart = [&](QObject*) { log.push_back("start"); };
    b.OnMelding = [&](QObject*, std::uint8_t p, std::uint8_t c, std::int32_t point, std::int32_t,
                      std::int32_t, std::int32_t, bool) {
        EXPECT_EQ(point, a.Kvi.YMPoint[p][c]);
        log.push_back("melding");
    };
    b.OnSpilSlut = [&](QObject*, std::uint8_t p, std::int32_t ialt, double) {
        EXPECT_EQ(ialt, a.Kvi.SamletPoint[p]);
        log.push_back("slut");
    };
    b.OnHentSlut = [&](QObject*, std::int32_t spil, std::int32_t runde, std::uint8_t tur) {
        EXPECT_EQ(spil, 2);
        EXPECT_EQ(runde, 4);
        EXPECT_EQ(tur, 1);
        log.push_back("hentslut");
    };
    ASSERT_TRUE(b.HentSpil(Sti(dir, "spil.kvi")));
    // The whole loaded record must equal the saved one field by field.
    EXPECT_EQ(b.Kvi, a.Kvi);
    EXPECT_EQ(b.designName, "Fusion");
    EXPECT_EQ(b.PauseTid(), 250);
    EXPECT_EQ(b.TernIndex(), 3);
    EXPECT_EQ(b.BonusKvi(), 50);
    EXPECT_EQ(b.GetFilnavn(), "mit panel.par");
    EXPECT_EQ(b.AntalSpil(), 2);
    EXPECT_EQ(b.SpillerNr(), 1);
    EXPECT_TRUE(b.GameOn());
    EXPECT_FALSE(b.SpilHentes());
    // 3 rounds x 2 participants scored, then each participant's series average
    std::vector<std::string> forventet{"start"};
    for (int i = 0; i < 3; ++i) forventet.push_back("melding");
    forventet.push_back("slut");
    for (int i = 0; i < 3; ++i) forventet.push_back("melding");
    forventet.push_back("slut");
    forventet.push_back("hentslut");
    EXPECT_EQ(log, forventet);
    // the previous participant's last throw is shown, nothing held
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(b.VistOeje(i), a.Kvi.SidsteKast[2][i]);
        EXPECT_FALSE(b.TernSelected(static_cast<std::uint8_t>(i)));
    }
}

TEST(Files, NoAverageNoSpilSlutAndRoundOneShowsBlankDice) {
    QTemporaryDir dir;
    TTestKvint a;
    a.SetAntalSpillere(3);
    a.HeltNytSpil();
    ASSERT_TRUE(a.GemSpil(Sti(dir, "ny.kvi")));
    TTestKvint b;
    int slut = 0;
    b.OnSpilSlut = [&](QObject*, std::uint8_t, std::int32_t, double) { ++slut; };
    ASSERT_TRUE(b.HentSpil(Sti(dir, "ny.kvi")));
    EXPECT_EQ(slut, 0);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(b.Kvi.Tern[i], BlankTern);
        EXPECT_EQ(b.VistOeje(i), BlankTern);
    }
}

TEST(Files, MissingOrShortGameFileIsRefused) {
    QTemporaryDir dir;
    TTestKvint k;
    bool fired = false;
    k.OnHentStart = [&](QObject*) { fired = true; };
    EXPECT_FALSE(k.HentSpil(Sti(dir, "findes-ikke.kvi")));
    // 743 zero bytes is one byte short of a saved game.
    Skriv(Sti(dir, "kort.kvi"), QByteArray(743, '\0'));
    EXPECT_FALSE(k.HentSpil(Sti(dir, "kort.kvi")));
    EXPECT_FALSE(fired);
    // Saving into a folder that does not exist fails.
    EXPECT_FALSE(k.GemSpil(Sti(dir, "mangler/spil.kvi")));
}

TEST(Files, HostileGameFilesAreRefusedWithNothingChanged) {
    QTemporaryDir dir;
    TTestKvint a;
    SpilInd(a, 3);
    ASSERT_TRUE(a.GemSpil(Sti(dir, "god.kvi")));
    const QByteArray god = Laes(Sti(dir, "god.kvi"));
    ASSERT_EQ(god.size(), 744);

    struct Fejl {
        const char* hvad;
        int offset;
        std::uint8_t vaerdi;
    };
    // Each entry sets one byte of a copy of the good file to a value out of range for the field
    // named in hvad.
    const Fejl fejl[] = {
        {"SpillerAntal 0", 348, 0},
        {"SpillerAntal 5", 348, 5},
        {"Tur above SpillerAntal", 350, 3},
        {"KastNr 4", 351, 4},
        {"RundeNr 17", 352, 17},
        {"KviNr 17", 360, 17},
        {"die 0", 397, 0},
        {"die 8", 399, 8},
        {"last throw 8", 576 + 7, 8},
        {"MeldingType 17", 368 + 1, 17},
        {"designName length", 0, 65},
    };
    for (const Fejl& f : fejl) {
        // Each case starts again from the good file, so only one byte differs.
        QByteArray b = god;
        b[f.offset] = static_cast<char>(f.vaerdi);
        Skriv(Sti(dir, "ond.kvi"), b);
        TTestKvint k;
        // The file is loaded into a component holding a different game, so any partial load would
        // show as a changed record.
        SpilInd(k, 2);
        const TKvintRec foer = k.Kvi;
        bool fired = false;
        k.OnHentStart = [&](QObject*) { fired = true; };
        k.OnMelding = [&](QObject*, std::uint8_t, std::uint8_t, std::int32_t, std::int32_t,
                          std::int32_t, std::int32_t, bool) { fired = true; };
        EXPECT_FALSE(k.HentSpil(Sti(dir, "ond.kvi"))) << f.hvad;
        EXPECT_FALSE(fired) << f.hvad;
        EXPECT_EQ(k.Kvi, foer) << f.hvad;
    }
    // An unknown die design is tolerated: plain dice.
    QByteArray b = god;
    // The die design index is set to 99; the load is accepted and the index is kept as it stands.
    b[332] = 99;
    Skriv(Sti(dir, "design.kvi"), b);
    TTestKvint k;
    EXPECT_TRUE(k.HentSpil(Sti(dir, "design.kvi")));
    EXPECT_EQ(k.TernIndex(), 99);
}

TEST(Files, OptionsRoundTrip) {
    QTemporaryDir dir;
    // GemOptions and HentOptions take a folder path with a trailing slash and add KviOptions.opt
    // to it.
    const QString sti = dir.path() + "/";
    TTestKvint a;
    a.designName = "Sky";
    a.SetPauseTid(600);
    a.SetAutoKast(true);
    a.SpilLogin = true;
    a.SetTernIndex(2);
    a.SetColorTern(0x123456);
    a.SetColorEye(Colors::clCream);
    a.SetColorSelect(Colors::clRed);
    a.SetAnvendFarveSelect(false);
    a.SetBonusKvi(50);
    // 70 characters plus ".kvi" make a 74-character name, longer than the options file's field.
    a.SetGHFilnavn(std::string(70, 'g') + ".kvi");
    ASSERT_TRUE(a.GemOptions(sti));
    // An options file always has 164 bytes.
    EXPECT_EQ(QFileInfo(sti + "KviOptions.opt").size(), 164);
    EXPECT_EQ(a.GHFilnavn().size(), 74u) << "the game keeps the whole name";

    TTestKvint b;
    ASSERT_TRUE(b.HentOptions(sti));
    EXPECT_EQ(b.PauseTid(), 600);
    EXPECT_TRUE(b.AutoKast());
    EXPECT_TRUE(b.SpilLogin);
    EXPECT_EQ(b.TernIndex(), 2);
    EXPECT_EQ(b.ColorTern(), 0x123456u);
    EXPECT_EQ(b.ColorEye(), Colors::clCream);
    EXPECT_EQ(b.ColorSelect(), Colors::clRed);
    EXPECT_FALSE(b.AnvendFarveSelect());
    EXPECT_EQ(b.SelectRespons(), TRammeType::rtUd);
    EXPECT_EQ(b.BonusKvi(), 50);
    EXPECT_EQ(b.GHFilnavn(), std::string(64, 'g')) << "cut to 64 in the options file";
    EXPECT_EQ(b.Opt, a.Opt);
}

TEST(Files, OptionsMissingOrBad) {
    QTemporaryDir dir;
    const QString sti = dir.path() + "/";
    TTestKvint k;
    // Set before loading so it can be seen whether a missing file overwrites it.
    k.SetSelectRespons(TRammeType::rtRiflet);
    EXPECT_TRUE(k.HentOptions(sti));
    // With no options file HentOptions still returns true and applies default values.
    EXPECT_EQ(k.SelectRespons(), TRammeType::rtIngen) << "from the default coloured frame";
    EXPECT_EQ(k.BonusKvi(), 100);

    TKvintOptionsRec r;
    r.BonusKvi = 50;
    QByteArray b = OptionsTilBytes(r);
    // A length byte of 65 is one more than the 64-character field holds, so the file is refused
    // and the bonus stays at 100.
    b[24] = 65; // GHFilnavn longer than its field
    Skriv(sti + "KviOptions.opt", b);
    EXPECT_FALSE(k.HentOptions(sti));
    EXPECT_EQ(k.BonusKvi(), 100);
    // A file cut to 100 bytes is refused as well.
    Skriv(sti + "KviOptions.opt", OptionsTilBytes(r).left(100));
    EXPECT_FALSE(k.HentOptions(sti));
    EXPECT_EQ(k.BonusKvi(), 100);
}

TEST(Files, SavingReplacesTheWholeFile) {
    QTemporaryDir dir;
    const QString sti = Sti(dir, "spil.kvi");
    // 5000 bytes of junk are written first; after saving, the file must equal the record's bytes
    // exactly, with no old tail left.
    Skriv(sti, QByteArray(5000, 'x'));
    TTestKvint k;
    k.HeltNytSpil();
    ASSERT_TRUE(k.GemSpil(sti));
    EXPECT_EQ(Laes(sti), KvintRecTilBytes(k.Kvi));
}

// The perfect player's and the win player's flags are the first free bits of the style set:
// a game keeps them.
TEST(Files, APerfectAndAWinPlayersFlagsAreSavedAndLoaded) {
    QTemporaryDir dir;
    TTestKvint a;
    a.SetAntalSpillere(3);
    a.SetSpilleStil(2, TKviEgenskaber{TKviStil::Perfekt});
    a.SetSpilleStil(3, TKviEgenskaber{TKviStil::Sejr});
    a.HeltNytSpil();
    ASSERT_TRUE(a.GemSpil(Sti(dir, "perfekt.kvi")));
    TTestKvint b;
    ASSERT_TRUE(b.HentSpil(Sti(dir, "perfekt.kvi")));
    // The perfect flag is bit 22 and the win flag bit 23, and each player's set holds only its own
    // flag.
    EXPECT_EQ(b.GetSpilStil(2).Bits(), 1u << 22);
    EXPECT_EQ(b.GetSpilStil(3).Bits(), 1u << 23);
    EXPECT_FALSE(b.GetSpilStil(1).Har(TKviStil::Perfekt));
    EXPECT_FALSE(b.GetSpilStil(1).Har(TKviStil::Sejr));
}
