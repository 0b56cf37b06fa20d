// SPDX-License-Identifier: GPL-3.0-or-later
#include "Indstillinger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Indhold returns the file's bytes, or an empty array when the file can't be opened.
QByteArray Indhold(const QString& sti) {
    QFile f(sti);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Skriv writes the bytes as given, with no line-end conversion, so the test controls each line end
// exactly.
void Skriv(const QString& sti, const QByteArray& b) {
    QFile f(sti);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

} // namespace

// Gem writes one value per line, ending in CRLF by default, with text in UTF-8 (ø becomes C3 B8).
// Laes reads the lines back, and Tal(i, default) parses line i.
TEST(Indstillinger, WrittenAndReadBack) {
    QTemporaryDir dir;
    const QString sti = dir.filePath("a.txt");
    TIndstillinger ud;
    ud << 3 << -200 << QStringLiteral("Vis højre panel");
    ASSERT_TRUE(ud.Gem(sti));
    EXPECT_EQ(Indhold(sti), QByteArray("3\r\n-200\r\nVis h\xc3\xb8jre panel\r\n"));
    const TIndstillinger ind = TIndstillinger::Laes(sti);
    EXPECT_TRUE(ind.Fandtes());
    EXPECT_EQ(ind.Antal(), 3);
    EXPECT_EQ(ind.Tal(1, 0), -200);
    EXPECT_EQ(ind.Tekst(2), QStringLiteral("Vis højre panel"));
    ASSERT_TRUE(ud.Gem(sti, TIndstillinger::TLinjeslut::Lf));
    EXPECT_EQ(Indhold(sti).left(8), QByteArray("3\n-200\nV"));
}

// When the file is missing, Fandtes is false, there are no lines, and every getter returns its
// default.
TEST(Indstillinger, MissingOrBadLinesGiveTheDefault) {
    QTemporaryDir dir;
    const TIndstillinger ingen = TIndstillinger::Laes(dir.filePath("findes ikke.txt"));
    EXPECT_FALSE(ingen.Fandtes());
    EXPECT_EQ(ingen.Antal(), 0);
    EXPECT_EQ(ingen.Tal(0, 7), 7);
    EXPECT_EQ(ingen.Tekst(0, QStringLiteral("x")), QStringLiteral("x"));

    const QString sti = dir.filePath("b.txt");
    // The lines are "12", "abc", " 5 " (spaces tolerated, the CR dropped), "" and "99999999999".
    // The last is too large for an int, so it gives the default.
    Skriv(sti, "12\nabc\n 5 \r\n\n99999999999\n");
    const TIndstillinger ind = TIndstillinger::Laes(sti);
    EXPECT_EQ(ind.Antal(), 5) << "the empty line counts, the final line end starts no line";
    EXPECT_EQ(ind.Tal(0, -1), 12);
    EXPECT_EQ(ind.Tal(1, -1), -1);
    EXPECT_EQ(ind.Tal(2, -1), 5);
    EXPECT_EQ(ind.Tal(3, -1), -1);
    EXPECT_EQ(ind.Tal(4, -1), -1) << "out of range";
    EXPECT_EQ(ind.Tal(-1, -1), -1);
    // Without a default, Tal reports an unreadable or absent line as an empty optional.
    EXPECT_FALSE(ind.Tal(9).has_value());
}

TEST(Indstillinger, ALineBreakInATextCannotShiftTheLines) {
    QTemporaryDir dir;
    const QString sti = dir.filePath("c.txt");
    TIndstillinger ud;
    ud << QStringLiteral("to\nlinjer") << 4;
    ASSERT_TRUE(ud.Gem(sti));
    EXPECT_EQ(TIndstillinger::Laes(sti).Tal(1, 0), 4);
}

// Gem returns false both when the parent folder is missing and when a folder already has the
// file's name, and it leaves that folder in place.
TEST(Indstillinger, AFailedWriteIsReported) {
    QTemporaryDir dir;
    TIndstillinger ud;
    ud << 1;
    EXPECT_FALSE(ud.Gem(dir.filePath("ingen mappe/d.txt")));
    QDir(dir.path()).mkdir(QStringLiteral("e.txt"));
    EXPECT_FALSE(ud.Gem(dir.filePath("e.txt"))) << "a folder in the way";
    EXPECT_TRUE(QFileInfo(dir.filePath("e.txt")).isDir());
}
