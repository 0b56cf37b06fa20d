// SPDX-License-Identifier: GPL-3.0-or-later
#include "KvintFiler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Writes the bytes over anything already at the path. A failed open fails the test, but
// ASSERT_TRUE only returns from this helper, so the caller carries on.
void Skriv(const QString& sti, const QByteArray& indhold) {
    QFile f(sti);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << sti.toStdString();
    f.write(indhold);
}

// Reads the whole file. A file that cannot be opened gives the text "(mangler)" rather than an
// empty array, so an expected empty content still fails to match a missing file.
QByteArray Laes(const QString& sti) {
    QFile f(sti);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(mangler)");
}

// The folders made under a data folder of the test's own.
class KvintFiler : public ::testing::Test {
protected:
    // The old XDG_DATA_HOME is saved first and pointed at data_ before ByggMapper runs, so every
    // folder the tests check is made inside the temporary folder. program_ is passed as the folder
    // the program runs from.
    void SetUp() override {
        gammel_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
        filer.ByggMapper(program_.path());
    }
    // Puts back the value saved in SetUp, so later tests see the environment as before.
    void TearDown() override { qputenv("XDG_DATA_HOME", gammel_); }

    // Both folders are removed when the fixture is destroyed. They are declared before filer, so
    // they exist by the time SetUp uses them.
    QTemporaryDir data_, program_;
    QByteArray gammel_;
    TKvintFiler filer;
};

} // namespace

// The user folder lies directly under programDir, and its name is never empty.
TEST_F(KvintFiler, TheFoldersAreMadeUnderTheDataFolder) {
    EXPECT_EQ(filer.programDir, data_.path() + "/Kvintmappe");
    const QFileInfo bruger(filer.userDir);
    EXPECT_TRUE(bruger.isDir());
    EXPECT_EQ(bruger.dir().path(), filer.programDir);
    EXPECT_FALSE(bruger.fileName().isEmpty()) << "the login name";
    // Each pair holds one of the four folder paths and the plain name it must end in.
    const std::vector<std::pair<QString, const char*>> mapper = {{filer.spilDir, "Spil"},
                                                                 {filer.partyDir, "Paneler"},
                                                                 {filer.optDir, "Egenskaber"},
                                                                 {filer.billedDir, "Billeder"}};
    for (const auto& [mappe, navn] : mapper) {
        SCOPED_TRACE(navn);
        // Every folder path ends in a slash, so a file name can be appended directly, as
        // optFilnavn is below.
        EXPECT_EQ(mappe, filer.userDir + "/" + navn + "/") << "joined with a name as it is";
        EXPECT_TRUE(QDir(mappe).exists());
    }
    EXPECT_EQ(filer.optFilnavn, filer.optDir + "mainegenskaber.txt");
}

// Beside the program in the build; installed, under share/ beside bin/; else the prefix.
TEST(KvintFilerStruktur, TheHelpPagesAreFoundBesideTheProgramOrInstalled) {
    // KVINT_DATADIR_REL is a relative path, so it is made under the temporary root. KVINT_DATADIR,
    // used when nothing is found, is compared as it stands.
    const QString installeret = QStringLiteral(KVINT_DATADIR_REL "/kvint/Struktur");
    // Each case lists the folders made under the root and the strukturDir expected. When both
    // candidates exist, bin/Struktur wins, so the folder beside the program comes before the
    // installed one.
    const std::vector<std::pair<QStringList, QString>> tilfaelde = {
        {{"bin/Struktur"}, "bin/Struktur"},
        {{installeret}, installeret},
        {{"bin/Struktur", installeret}, "bin/Struktur"},
        {{}, QStringLiteral(KVINT_DATADIR "/Struktur")}};
    // Each case gets a fresh root and a fresh TKvintFiler, so no folder from an earlier case can
    // be found.
    for (const auto& [mapper, forventet] : tilfaelde) {
        SCOPED_TRACE(mapper.join(", ").toStdString());
        QTemporaryDir rod;
        ASSERT_TRUE(QDir(rod.path()).mkpath("bin"));
        for (const QString& m : mapper) ASSERT_TRUE(QDir(rod.path()).mkpath(m));
        TKvintFiler filer;
        filer.ByggMapper(rod.filePath("bin"));
        // An expected path starting with '/' is absolute and compared as it is; any other is
        // resolved under the root.
        EXPECT_EQ(filer.strukturDir,
                  forventet.startsWith('/') ? forventet : rod.filePath(forventet));
    }
}

// The file other versions of the program read: five numbers with plain line ends.
TEST_F(KvintFiler, TheSettingsAreWrittenAndReadBack) {
    const TMainEgenskaber gemt{.fandtes = true,
                               .sted = true,
                               .side = 2,
                               .top = -30,
                               .venstre = 1480,
                               .ikoner = false,
                               .autoGem = true};
    ASSERT_TRUE(filer.GemEgenskaber(gemt));
    // Only five lines are written, each ended by LF: side, top, venstre, then ikoner and autoGem
    // as 0 or 1. fandtes and sted are not stored; reading sets them, so the record read back still
    // equals gemt.
    EXPECT_EQ(Laes(filer.optFilnavn), "2\n-30\n1480\n0\n1\n");
    EXPECT_EQ(filer.LaesEgenskaber(), gemt);
}

TEST_F(KvintFiler, ABadLineOrAShortFileKeepsTheDefaults) {
    // A default-built record is what reading gives when no file exists.
    const TMainEgenskaber standard;
    EXPECT_EQ(filer.LaesEgenskaber(), standard) << "no file";
    // Fields left out of an expected record keep TMainEgenskaber's defaults. Three lines set only
    // fandtes. With four lines, sted becomes true and the first numbers are taken. A word in place
    // of a number keeps that field's default while the other lines are still read. CR LF line ends
    // are read like LF.
    const std::vector<std::pair<QByteArray, TMainEgenskaber>> tilfaelde = {
        {"", {.fandtes = true}},
        {"2\n150\n120\n", {.fandtes = true}},
        {"2\n150\n120\n0\n",
         {.fandtes = true, .sted = true, .side = 2, .top = 150, .venstre = 120, .ikoner = false}},
        {"2\nto\n120\n0\n1\n",
         {.fandtes = true,
          .sted = true,
          .side = 2,
          .venstre = 120,
          .ikoner = false,
          .autoGem = true}},
        {"x\r\n150\r\n\r\n7\r\n2\r\n",
         {.fandtes = true, .sted = true, .top = 150, .autoGem = false}},
        {"2\n150\n120\n1\n1\n9\n",
         {.fandtes = true, .sted = true, .side = 2, .top = 150, .venstre = 120}}};
    // Every case overwrites the same settings file before it is read.
    for (const auto& [indhold, forventet] : tilfaelde) {
        SCOPED_TRACE(indhold.toStdString());
        Skriv(filer.optFilnavn, indhold);
        EXPECT_EQ(filer.LaesEgenskaber(), forventet);
    }
}

// Without a file, or without a clear 0 in it, the coach is on.
TEST_F(KvintFiler, TheCoachFile) {
    // With no coach file yet, the coach is on.
    EXPECT_TRUE(filer.LaesTraener());
    // Only a 0, with or without a line end, turns the coach off. An empty file, a word or a 2
    // leaves it on.
    const std::vector<std::pair<QByteArray, bool>> tilfaelde = {
        {"0\n", false}, {"0", false}, {"1\n", true}, {"", true}, {"nej\n", true}, {"2\r\n", true}};
    for (const auto& [indhold, vis] : tilfaelde) {
        Skriv(filer.TraenerFil(), indhold);
        EXPECT_EQ(filer.LaesTraener(), vis) << indhold.toStdString();
    }
    ASSERT_TRUE(filer.GemTraener(false));
    // Saving writes one digit and an LF.
    EXPECT_EQ(Laes(filer.TraenerFil()), "0\n");
    EXPECT_FALSE(filer.LaesTraener());
    ASSERT_TRUE(filer.GemTraener(true));
    EXPECT_TRUE(filer.LaesTraener());
}

// What a reader hears of the computers: a choice of three, the whole turn when in doubt.
TEST_F(KvintFiler, TheReadingFile) {
    // With no file the choice is 0.
    EXPECT_EQ(filer.LaesOplaesning(), 0);
    // Only 1 and 2 are taken, with LF or CR LF. An out-of-range 3 or -1, an empty file and text
    // all fall back to 0.
    const std::vector<std::pair<QByteArray, int>> tilfaelde = {
        {"1\n", 1}, {"2\r\n", 2}, {"0", 0}, {"3\n", 0}, {"-1\n", 0}, {"", 0}, {"ingen\n", 0}};
    for (const auto& [indhold, valg] : tilfaelde) {
        Skriv(filer.OplaesningFil(), indhold);
        EXPECT_EQ(filer.LaesOplaesning(), valg) << indhold.toStdString();
    }
    ASSERT_TRUE(filer.GemOplaesning(2));
    EXPECT_EQ(Laes(filer.OplaesningFil()), "2\n");
    EXPECT_EQ(filer.LaesOplaesning(), 2);
}

// Off unless the file says a clear 1: a doubt gives the standard panel everyone knows.
TEST_F(KvintFiler, TheLastParticipantsFile) {
    // With no file the answer is false.
    EXPECT_FALSE(filer.LaesSidsteDeltagere());
    // A 1 counts with an LF, a CR LF or no line end. An empty file, text, 2 and -1 all give false.
    const std::vector<std::pair<QByteArray, bool>> tilfaelde = {
        {"1\n", true}, {"1", true},     {"1\r\n", true}, {"0\n", false},
        {"", false},   {"ja\n", false}, {"2\n", false},  {"-1\n", false}};
    for (const auto& [indhold, sidste] : tilfaelde) {
        Skriv(filer.SidsteDeltagereFil(), indhold);
        EXPECT_EQ(filer.LaesSidsteDeltagere(), sidste) << indhold.toStdString();
    }
    ASSERT_TRUE(filer.GemSidsteDeltagere(true));
    EXPECT_EQ(Laes(filer.SidsteDeltagereFil()), "1\n");
    EXPECT_TRUE(filer.LaesSidsteDeltagere());
    ASSERT_TRUE(filer.GemSidsteDeltagere(false));
    EXPECT_EQ(Laes(filer.SidsteDeltagereFil()), "0\n");
    EXPECT_FALSE(filer.LaesSidsteDeltagere());
    // The flag has its own file, so saving it creates no settings file at optFilnavn.
    EXPECT_FALSE(QFile::exists(filer.optFilnavn)) << "the settings file keeps its own lines";
}

// Allowed names include spaces, dots inside or alone in threes, and non-ASCII letters. Refused are
// "." and "..", any slash or backslash, a colon, wildcard or quote characters, angle brackets, a
// pipe, and tab or newline characters.
TEST(KvintFilerNavn, OnlyAPlainNameInsideItsFolder) {
    for (const char* navn : {"aften", "Søren og Åse", "spil.2", "...", " a ", "x-y_z", "æøå"})
        EXPECT_TRUE(TKvintFiler::GyldigtFilnavn(QString::fromUtf8(navn))) << navn;
    for (const char* navn : {".", "..", "../ude", "a/b", "a\\b", "c:", "hvad?", "*", "\"x\"", "<",
                             ">", "a|b", "tab\t", "ny\nlinje"})
        EXPECT_FALSE(TKvintFiler::GyldigtFilnavn(QString::fromUtf8(navn))) << navn;
}

// A game lies in the game folder, its panel in the panel folder under the same name.
TEST_F(KvintFiler, AGameAndItsPanelByName) {
    // SpilFil gives the full path with ".kvi", while PanelNavn gives only the file name with
    // ".par" and no folder.
    EXPECT_EQ(filer.SpilFil("aften"), filer.spilDir + "aften.kvi");
    EXPECT_EQ(TKvintFiler::PanelNavn("aften"), "aften.par");
    EXPECT_FALSE(filer.SpilFindes("aften"));
    EXPECT_FALSE(filer.PanelFindes("aften"));
    Skriv(filer.SpilFil("aften"), "x");
    EXPECT_TRUE(filer.SpilFindes("aften"));
    // Each check looks only in its own folder under its own ending, so a .kvi file does not make a
    // panel exist.
    EXPECT_FALSE(filer.PanelFindes("aften")) << "the game's file is no panel";
    Skriv(filer.partyDir + "aften.par", "x");
    EXPECT_TRUE(filer.PanelFindes("aften"));
    // A panel's file name given as a game name finds nothing in the game folder.
    EXPECT_FALSE(filer.SpilFindes("aften.par"));
}

// Ranks run from 1 to 5, and index 0 stays unused. Cases: with equal points the earlier entry
// stays above; zero or negative points never enter; a sixth entry equal to the fifth is refused;
// one point more (F 101) puts it first and pushes E out.
TEST(TopFem, ANewEntryNeverOvertakesAnOlderOneWithTheSamePoints) {
    using TIndsaet = std::vector<std::pair<const char*, int>>;
    const std::vector<std::pair<TIndsaet, QStringList>> tilfaelde = {
        {{{"A", 200}, {"B", 300}, {"C", 200}}, {"B", "A", "C"}},
        {{{"A", 0}, {"B", -5}}, {}},
        {{{"A", 100}, {"B", 100}, {"C", 100}, {"D", 100}, {"E", 100}, {"F", 100}},
         {"A", "B", "C", "D", "E"}},
        {{{"A", 100}, {"B", 100}, {"C", 100}, {"D", 100}, {"E", 100}, {"F", 101}},
         {"F", "A", "B", "C", "D"}},
        {{{"A", 400}, {"B", 300}, {"C", 200}, {"D", 300}, {"E", 400}}, {"A", "E", "B", "D", "C"}}};
    for (const auto& [indsaet, forventet] : tilfaelde) {
        TTopFem top{};
        QStringList navne;
        for (const auto& [navn, point] : indsaet) {
            NyTop(top, navn, point);
            navne << QStringLiteral("%1 %2").arg(navn).arg(point);
        }
        SCOPED_TRACE(navne.join(", ").toStdString());
        QStringList liste;
        // Reading stops at the first rank without points, so empty ranks are not listed.
        for (std::size_t i = 1; i <= 5 && top[i].Point > 0; ++i) liste << top[i].Navn;
        EXPECT_EQ(liste, forventet);
        EXPECT_TRUE(top[0].Navn.isEmpty()) << "the list counts from 1";
    }
}

TEST(TopFem, ALongNameIsCutToSixteen) {
    TTopFem top{};
    // The name is cut to its first 16 characters; the points are kept as given.
    NyTop(top, QString::fromUtf8("Østergaard-Christiansen"), 250);
    EXPECT_EQ(top[1].Navn, QString::fromUtf8("Østergaard-Chris"));
    EXPECT_EQ(top[1].Point, 250);
}
