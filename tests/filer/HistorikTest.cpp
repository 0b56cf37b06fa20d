// SPDX-License-Identifier: GPL-3.0-or-later
#include "Historik.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// An entry at a fixed base time plus `minut` minutes, so different minutes give different
// timestamps. The last field is left unset.
THistorikSpil Spil(int minut, int total, int plads = 1, int deltagere = 2,
                   std::optional<double> tab = std::nullopt) {
    return {QDateTime(QDate(2025, 3, 1), QTime(12, 0)).addSecs(60 * minut),
            total,
            plads,
            deltagere,
            tab,
            std::nullopt};
}

// The file's raw bytes, or an empty array when it cannot be opened.
QByteArray Indhold(const QString& fil) {
    QFile f(fil);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(Historik, SafeNamesForFiles) {
    // Slashes, backslashes, colons, a leading dot and *?"<>| become underscores. A name of spaces
    // becomes one "_". Letters beyond ASCII are kept.
    const std::vector<std::pair<QString, QString>> tilfaelde = {
        {"Mette", "Mette"}, {"Søren Å", "Søren Å"}, {"../etc", "___etc"},   {"a/b\\c:d", "a_b_c_d"},
        {"  ", "_"},        {".skjult", "_skjult"}, {"x*?\"<>|", "x______"}};
    for (const auto& [navn, fil] : tilfaelde)
        EXPECT_EQ(THistorik::SikkertNavn(navn), fil) << navn.toStdString();
}

TEST(Historik, GamesAreAddedAndDamagedLinesSkipped) {
    QTemporaryDir dir;
    // The folder is not created here, so Tilfoej must make it itself.
    const THistorik h(dir.filePath(QStringLiteral("Historik")));
    const THistorikSpil a = Spil(0, 240, 2, 4, 12.5), b = Spil(5, 301);
    ASSERT_TRUE(h.Tilfoej(QStringLiteral("Ida"), a));
    ASSERT_TRUE(h.Tilfoej(QStringLiteral("Ida"), b));
    // The name is stored under its safe form, and Personer lists that form.
    ASSERT_TRUE(h.Tilfoej(QStringLiteral("Bo/Bo"), b));
    EXPECT_EQ(h.Personer(), (QStringList{"Bo_Bo", "Ida"}));
    const THistorik::TLaest l = h.Laes(QStringLiteral("Ida"));
    EXPECT_EQ(l.skadede, 0);
    ASSERT_EQ(l.spil.size(), 2u);
    EXPECT_EQ(l.spil[0], a);
    EXPECT_EQ(l.spil[1], b);
    // A new file starts with the current header.
    EXPECT_TRUE(Indhold(h.Fil(QStringLiteral("Ida"))).startsWith(THistorik::Hoved));

    const QByteArray godt = THistorik::Linje(b);
    const std::vector<std::pair<const char*, QByteArray>> skadede = {
        {"too few fields", "2025-03-01T12:00:00,240,1,2"},
        {"no date", "i går,240,1,2,,"},
        {"placement beyond the participants", "2025-03-01T12:00:00,240,3,2,,"},
        {"five participants", "2025-03-01T12:00:00,240,1,5,,"},
        {"negative loss", "2025-03-01T12:00:00,240,1,2,-3.0,"},
        {"total not a number", "2025-03-01T12:00:00,2x0,1,2,,"},
        {"binary", QByteArray("\x01\xff,\x00", 4)},
        {"more undos than a file says", "2025-03-01T12:00:00,240,1,2,,,10000"},
        {"negative undos", "2025-03-01T12:00:00,240,1,2,,,-1"},
        {"undos not a number", "2025-03-01T12:00:00,240,1,2,,,en"},
        {"undos left empty", "2025-03-01T12:00:00,240,1,2,,,"},
        {"eight fields", "2025-03-01T12:00:00,240,1,2,,,0,0"},
    };
    for (const auto& [hvad, linje] : skadede) {
        SCOPED_TRACE(hvad);
        // Each bad line sits between two good copies of b. Exactly one line counts as damaged and
        // both good ones are read, so reading goes on past a bad line.
        const THistorik::TLaest r = THistorik::Fortolk(QByteArray(THistorik::Hoved) + '\n' + godt +
                                                       '\n' + linje + '\n' + godt);
        EXPECT_EQ(r.skadede, 1);
        EXPECT_EQ(r.spil.size(), 2u);
    }
    // A damaged file is kept as it is; a new game is added after it.
    QFile f(h.Fil(QStringLiteral("Ida")));
    // Garbage is appended without a newline. The three games read back show that the next game
    // still gets its own line.
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("skrald");
    f.close();
    ASSERT_TRUE(h.Tilfoej(QStringLiteral("Ida"), a));
    const THistorik::TLaest r = h.Laes(QStringLiteral("Ida"));
    EXPECT_EQ(r.skadede, 1);
    ASSERT_EQ(r.spil.size(), 3u);
    EXPECT_EQ(r.spil[2], a);
}

// Files from before the undo column: their lines are games without undos, and a game added to
// one brings the new header and leaves the old lines as they were.
TEST(Historik, AnOlderFileIsReadAndAddedTo) {
    QTemporaryDir dir;
    const THistorik h(dir.filePath(QStringLiteral("Historik")));
    // The old file is written directly, so its folder is made here.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Historik"))));
    // Lines with six fields. The second has an empty fifth field and -3.25 in the sixth.
    const QByteArray gamle =
        "2025-03-01T12:00:00,240,2,4,12.50,\n2025-03-01T12:05:00,301,1,2,,-3.25\n";
    {
        QFile f(h.Fil(QStringLiteral("Ida")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(THistorik::GammeltHoved) + '\n' + gamle);
    }
    const THistorik::TLaest l = h.Laes(QStringLiteral("Ida"));
    EXPECT_EQ(l.skadede, 0);
    ASSERT_EQ(l.spil.size(), 2u);
    EXPECT_EQ(l.spil[0], Spil(0, 240, 2, 4, 12.5));
    // The sixth field is read as held, and undos default to 0.
    EXPECT_EQ(l.spil[1].held, -3.25);
    EXPECT_EQ(l.spil[1].fortrudt, 0);

    THistorikSpil ny = Spil(10, 280);
    ny.fortrudt = 3;
    ASSERT_TRUE(h.Tilfoej(QStringLiteral("Ida"), ny));
    // Adding a game rewrites only the header. The old lines stay byte for byte, and the new one
    // has a seventh field of 3.
    EXPECT_EQ(Indhold(h.Fil(QStringLiteral("Ida"))),
              QByteArray(THistorik::Hoved) + '\n' + gamle + "2025-03-01T12:10:00,280,1,2,,,3\n");
    const THistorik::TLaest r = h.Laes(QStringLiteral("Ida"));
    EXPECT_EQ(r.skadede, 0);
    ASSERT_EQ(r.spil.size(), 3u);
    EXPECT_EQ(r.spil[2], ny);
}

// The count of undos comes back as written; more than a file may say is kept as the most, so a
// line written is never read as damaged.
TEST(Historik, TheUndosOfAGameAreReadBack) {
    QTemporaryDir dir;
    const THistorik h(dir.filePath(QStringLiteral("Historik")));
    // The minute equals the written count, so each game gets its own time, and the last entry read
    // is the one just added.
    for (const auto& [skrevet, laest] : {std::pair{0, 0}, {1, 1}, {40, 40}, {12000, 9999}}) {
        THistorikSpil s = Spil(skrevet, 250);
        s.fortrudt = skrevet;
        ASSERT_TRUE(h.Tilfoej(QStringLiteral("Bo"), s));
        const THistorik::TLaest l = h.Laes(QStringLiteral("Bo"));
        EXPECT_EQ(l.skadede, 0) << skrevet;
        ASSERT_FALSE(l.spil.empty());
        EXPECT_EQ(l.spil.back().fortrudt, laest) << skrevet;
    }
}

// A writer killed at random moments leaves the old file or the new one, never half of one.
TEST(Historik, SurvivesAKillWhileWriting) {
    QTemporaryDir dir;
    const THistorik h(dir.filePath(QStringLiteral("Historik")));
    // The file already holds 300 games before the writer starts.
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(h.Tilfoej(QStringLiteral("Ida"), Spil(i, 200 + i % 100)));
    std::size_t foer = 300;
    for (int runde = 0; runde < 12; ++runde) {
        std::array<int, 2> ror{};
        // The child writes one byte to the pipe after each finished game.
        ASSERT_EQ(pipe(ror.data()), 0);
        const pid_t barn = fork();
        ASSERT_GE(barn, 0);
        // The child appends until it is killed. Exit code 3 marks a failed Tilfoej and 4 a failed
        // pipe write.
        if (barn == 0) {
            close(ror[0]);
            for (int i = 0;; ++i) {
                if (!h.Tilfoej(QStringLiteral("Ida"), Spil(i, 250))) _exit(3);
                if (write(ror[1], "x", 1) != 1) _exit(4);
            }
        }
        close(ror[1]);
        // A loaded machine may not start the writer within a short wait: every other kill
        // comes after its first finished game.
        char x = 0;
        if (runde % 2 == 1) {
            ASSERT_EQ(read(ror[0], &x, 1), 1) << "the writer failed";
        }
        // The wait runs from 3 ms in round 0 to 30.5 ms in round 11, so the kills land at
        // different moments.
        usleep(static_cast<useconds_t>(3000 + 2500 * runde));
        kill(barn, SIGKILL);
        close(ror[0]);
        int status = 0;
        waitpid(barn, &status, 0);
        // The child must have died from the signal, not exited by itself.
        ASSERT_TRUE(WIFSIGNALED(status));
        const THistorik::TLaest l = h.Laes(QStringLiteral("Ida"));
        EXPECT_EQ(l.skadede, 0) << "round " << runde;
        // The count never falls below the last round's, so no finished game is lost.
        EXPECT_GE(l.spil.size(), foer) << "round " << runde;
        // The file ends with a newline, so no partial line is left at its end.
        EXPECT_TRUE(Indhold(h.Fil(QStringLiteral("Ida"))).endsWith('\n'));
        foer = l.spil.size();
    }
    // Across all rounds the children added at least one game.
    EXPECT_GT(foer, 300u) << "the writer got games in between";
}
