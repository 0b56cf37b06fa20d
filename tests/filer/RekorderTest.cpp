// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rekorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A record as a failed comparison shows it.
void PrintTo(const TRekord& r, std::ostream* os) {
    *os << '{' << r.navn.toStdString() << ' ' << r.total << ' '
        << r.tid.toString(Qt::ISODate).toStdString() << " ["
        << r.medspillere.join('|').toStdString() << "] " << r.fortrudt << '}';
}

namespace {

// Builds a record at a fixed base time plus `minut` minutes, so records in one case differ in
// time. By default it has no fellow players and fortrudt is false.
TRekord R(const QString& navn, int total, int minut = 0, QStringList med = {},
          bool fortrudt = false) {
    return {navn, total, QDateTime(QDate(2026, 12, 16), QTime(20, 0)).addSecs(60 * minut),
            std::move(med), fortrudt};
}

// Gives an empty array for a file that cannot be opened, so a missing file equals an empty
// expected content.
QByteArray Indhold(const QString& fil) {
    QFile f(fil);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opens and every byte is written.
bool Skriv(const QString& fil, const QByteArray& data) {
    QFile f(fil);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// The names in list order, for comparing the order of a list.
QStringList Navne(const std::vector<TRekord>& liste) {
    QStringList ud;
    for (const TRekord& r : liste) ud << r.navn;
    return ud;
}

// dir is declared before rekorder, so the temporary folder exists when the file path is made from
// it. The CSV file itself is not created here.
struct Mappe {
    QTemporaryDir dir;
    TRekorder rekorder{dir.filePath(QStringLiteral("rekorder.csv"))};
    QString Fil() const { return rekorder.Fil(); }
};

} // namespace

// Ten best, best first; a total equal to one on the list goes below it, and one equal to the
// tenth does not get in.
TEST(Rekorder, TheTenBestAreKeptAndAnEqualTotalNeverOvertakes) {
    std::vector<TRekord> liste;
    const int totaler[] = {250, 300, 200, 280, 260, 240, 230, 220, 190, 210, 290};
    // All eleven inserts succeed. The first ten fill the list, and the eleventh, 290, enters by
    // pushing the lowest, 190, off the end.
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(TRekorder::Indsaet(liste, R(QString::number(totaler[i]), totaler[i], i)));
    ASSERT_EQ(liste.size(), 10u);
    EXPECT_EQ(Navne(liste).join(' ').toStdString(), "300 290 280 260 250 240 230 220 210 200");

    // 200 equals the tenth total and is refused, and 199 is below it.
    EXPECT_FALSE(TRekorder::Indsaet(liste, R("Ny", 200))) << "equal to the tenth";
    EXPECT_FALSE(TRekorder::Indsaet(liste, R("Ny", 199)));
    // The new 280 goes below the 280 already there, and 200 drops off. Then 301 takes first place
    // and 210 drops, leaving 220 last.
    EXPECT_TRUE(TRekorder::Indsaet(liste, R("Ny", 280)));
    EXPECT_EQ(Navne(liste).join(' ').toStdString(), "300 290 280 Ny 260 250 240 230 220 210");
    EXPECT_TRUE(TRekorder::Indsaet(liste, R("Top", 301)));
    EXPECT_EQ(liste.front().navn, "Top");
    EXPECT_EQ(liste.back().navn, "220");
}

// What is written is read back, whatever a name holds; a name is kept on one line and no longer
// than a panel keeps it.
TEST(Rekorder, ARoundTripKeepsEveryField) {
    Mappe m;
    // The names hold commas, quotes, spaces at the ends, an empty string and a lone comma, and one
    // record is marked fortrudt. All come back unchanged with no damaged line, so the CSV quoting
    // keeps them.
    const std::vector<TRekord> liste = {
        R("Mette", 312, 1, {"Bente", "Anders", "Dorthe"}, true),
        R("Søren, \"lille\"", 288, 2, {"\"Bo, B\"", " Ida ", ""}),
        R(" Alene ", 251, 3),
        R("", 100, 4, {","}),
    };
    ASSERT_TRUE(m.rekorder.Tilfoej(liste).ok);
    EXPECT_TRUE(Indhold(m.Fil()).startsWith(QByteArray(TRekorder::Hoved) + '\n'));
    const TRekorder::TLaest l = m.rekorder.Laes();
    EXPECT_EQ(l.skadede, 0);
    EXPECT_EQ(l.rekorder, liste);

    // The file is removed first, so the next write holds only the one record.
    QDir().remove(m.Fil());
    ASSERT_TRUE(m.rekorder.Tilfoej({R("Linje\nskift\tog meget langt navn", 200, 0, {"a\rb"})}).ok);
    const TRekorder::TLaest k = m.rekorder.Laes();
    EXPECT_EQ(k.skadede, 0);
    ASSERT_EQ(k.rekorder.size(), 1u);
    // The newline and tab become spaces and the name is cut to 16 characters; the CR in a fellow
    // player's name also becomes a space.
    EXPECT_EQ(k.rekorder[0].navn, "Linje skift og m");
    EXPECT_EQ(k.rekorder[0].medspillere, QStringList{"a b"});

    // After a reset, reading gives no records and no damaged lines.
    ASSERT_TRUE(m.rekorder.Nulstil().ok);
    EXPECT_TRUE(m.rekorder.Laes().rekorder.empty());
    EXPECT_EQ(m.rekorder.Laes().skadede, 0);
}

// Each bad line sits between two good ones and ends in CR LF. Exactly one line is counted as
// damaged, both good records are kept, and the file is not judged foreign (Fremmed).
TEST(Rekorder, ADamagedLineIsSkippedAndCounted) {
    // A line with all five fields valid: the others are quoted because they contain a comma.
    const QByteArray godt = "Mette,312,2026-12-16T20:15:00,\"Bente,Anders\",0";
    const std::vector<std::pair<const char*, QByteArray>> skadede = {
        {"four fields", "Ida,250,2026-12-16T20:15:00,"},
        {"six fields", "Ida,250,2026-12-16T20:15:00,,0,0"},
        {"total beyond a sheet", "Ida,9999,2026-12-16T20:15:00,,0"},
        {"negative total", "Ida,-1,2026-12-16T20:15:00,,0"},
        {"no time", "Ida,250,i aftes,,0"},
        {"mark neither 0 nor 1", "Ida,250,2026-12-16T20:15:00,,2"},
        {"a quote left open", "\"Ida,250,2026-12-16T20:15:00,,0"},
        {"a quote inside a field", "I\"da,250,2026-12-16T20:15:00,,0"},
        {"text after a quoted field", "\"Ida\"x,250,2026-12-16T20:15:00,,0"},
        {"a name longer than a panel's", "Abcdefghijklmnopq,250,2026-12-16T20:15:00,,0"},
        {"four others at the table", "Ida,250,2026-12-16T20:15:00,\"a,b,c,d\",0"},
        {"the others' quotes broken", "Ida,250,2026-12-16T20:15:00,\"\"\"a\",0"},
        {"not UTF-8", "Id\xe6,250,2026-12-16T20:15:00,,0"},
        {"binary", QByteArray("\x01\xff,\x00", 4)},
    };
    for (const auto& [hvad, linje] : skadede) {
        SCOPED_TRACE(hvad);
        const TRekorder::TLaest l = TRekorder::Fortolk(QByteArray(TRekorder::Hoved) + '\n' + godt +
                                                       '\n' + linje + "\r\n" + godt + '\n');
        EXPECT_EQ(l.skadede, 1);
        EXPECT_EQ(l.rekorder.size(), 2u);
        EXPECT_FALSE(l.Fremmed());
    }
    // A list out of order is read in order; beyond ten, a record is skipped as well.
    QByteArray lang = QByteArray(TRekorder::Hoved) + '\n';
    // The totals are 200 + (i*7)%12, which gives each of 200 to 211 once in shuffled order. After
    // sorting, the ten best are 211 down to 202, and 201 and 200 are skipped and counted, so
    // skadede is 2.
    for (int i = 0; i < 12; ++i)
        lang += "P" + QByteArray::number(i) + ',' + QByteArray::number(200 + (i * 7) % 12) +
                ",2026-12-16T20:15:00,,0\n";
    const TRekorder::TLaest l = TRekorder::Fortolk(lang);
    EXPECT_EQ(l.skadede, 2);
    ASSERT_EQ(l.rekorder.size(), 10u);
    EXPECT_EQ(l.rekorder.front().total, 211);
    EXPECT_EQ(l.rekorder.back().total, 202);
    // An empty input is an empty list and is not foreign; bytes with no header line at all are
    // foreign.
    EXPECT_TRUE(TRekorder::Fortolk("").rekorder.empty());
    EXPECT_FALSE(TRekorder::Fortolk("").Fremmed());
    EXPECT_TRUE(TRekorder::Fortolk("\x89PNG\r\n\x1a\n").Fremmed());
}

// A file with lines that could not be read is kept beside, byte for byte, before the list is
// written; once more, beside the first. A record that does not get in writes nothing.
TEST(Rekorder, ADamagedFileIsKeptBeforeItIsWrittenOver) {
    Mappe m;
    // A header, one good record and one junk line.
    const QByteArray skadet =
        QByteArray(TRekorder::Hoved) + "\nMette,312,2026-12-16T20:15:00,,0\nskrald\n";
    ASSERT_TRUE(Skriv(m.Fil(), skadet));
    // An empty list changes nothing, so the damaged file stays byte for byte.
    ASSERT_TRUE(m.rekorder.Tilfoej({}).ok);
    EXPECT_EQ(Indhold(m.Fil()), skadet) << "nothing got in";

    // A record that enters makes a copy of the old file at name + ".skadet" before the write. foer
    // reports what was read before, with its one damaged line. The new file holds the old good
    // record and the new one, with no junk.
    const TRekorder::TSkrevet s = m.rekorder.Tilfoej({R("Ida", 250)});
    ASSERT_TRUE(s.ok);
    EXPECT_TRUE(s.aendret);
    EXPECT_EQ(s.foer.skadede, 1);
    EXPECT_EQ(s.gemtSom, m.Fil() + ".skadet");
    EXPECT_EQ(Indhold(s.gemtSom), skadet);
    const TRekorder::TLaest l = m.rekorder.Laes();
    EXPECT_EQ(l.skadede, 0);
    EXPECT_EQ(Navne(l.rekorder), (QStringList{"Mette", "Ida"}));

    // A sound file is written without a copy.
    EXPECT_TRUE(m.rekorder.Tilfoej({R("Bo", 260)}).gemtSom.isEmpty());

    // A file in another format is foreign. ".skadet" is taken, so the copy gets ".skadet.2" and
    // the first copy is left as it was. The reset then leaves only the header.
    const QByteArray fremmed = "tidspunkt,total,placering\n2026-12-16T20:15:00,250,1\n";
    ASSERT_TRUE(Skriv(m.Fil(), fremmed));
    const TRekorder::TSkrevet f = m.rekorder.Nulstil();
    ASSERT_TRUE(f.ok);
    EXPECT_TRUE(f.foer.Fremmed());
    EXPECT_EQ(f.gemtSom, m.Fil() + ".skadet.2");
    EXPECT_EQ(Indhold(f.gemtSom), fremmed);
    EXPECT_EQ(Indhold(m.Fil() + ".skadet"), skadet);
    EXPECT_EQ(Indhold(m.Fil()), QByteArray(TRekorder::Hoved) + '\n');
}

// A file that is there but cannot be read is never written over.
TEST(Rekorder, AnUnreadableFileIsLeftAlone) {
    Mappe m;
    // A folder at the file's path makes the file unreadable: Laes reports ulaeselig, both writes
    // fail, and no copy is made.
    ASSERT_TRUE(QDir().mkpath(m.Fil()));
    EXPECT_TRUE(m.rekorder.Laes().ulaeselig);
    const TRekorder::TSkrevet s = m.rekorder.Tilfoej({R("Ida", 250)});
    EXPECT_FALSE(s.ok);
    EXPECT_TRUE(s.foer.ulaeselig);
    EXPECT_FALSE(m.rekorder.Nulstil().ok);
    EXPECT_TRUE(QFileInfo(m.Fil()).isDir());
    EXPECT_FALSE(QFileInfo::exists(m.Fil() + ".skadet"));
}
