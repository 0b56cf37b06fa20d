// SPDX-License-Identifier: GPL-3.0-or-later
#include "Panel.h"
#include "Katalog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Fields differ between slots so that a swapped or shifted field shows up. Slots 2 and 4 are
// computers, slot 3 has an empty file name, slot 2 has index 23, slot 4 is modified, and slot 1's
// name holds the byte 0xF8.
TDelParty Udfyldt() {
    TDelParty d;
    d.DelAntal = 4;
    for (int i = 1; i <= 4; ++i) {
        d.CompSpiller[i] = i % 2 == 0;
        d.Filnavn[i] = i == 3 ? "" : "billede" + std::to_string(i) + ".bmp";
        d.Index[i] = i == 2 ? 23 : i + 10;
        d.Modificeret[i] = i == 4;
        d.Egenskaber[i] = GetEgenskaber(i);
        d.Navn[i] = i == 1 ? "S\xF8ren" : "Navn" + std::to_string(i);
    }
    return d;
}

// Each test gets its own temporary panel folder, and beskeder collects what the panel would show,
// so messages can be checked directly.
struct Mappe {
    QTemporaryDir dir;
    TPanel panel;
    QStringList beskeder;
    Mappe() {
        // partyDir ends in a slash because file names are appended to it directly.
        panel.partyDir = dir.path() + "/";
        panel.VisBesked = [this](const QStringList& l) { beskeder << l; };
    }
    void Skriv(const char* navn, const QByteArray& b) {
        QFile f(panel.partyDir + navn);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
};

} // namespace

// A full save and load gives back the same panel, in a file of fixed size 1136 bytes, with no
// message.
TEST(Panel, WrittenAndReadBack) {
    Mappe m;
    m.panel.Del = Udfyldt();
    ASSERT_TRUE(m.panel.GemParty("fire.par"));
    EXPECT_EQ(QFileInfo(m.panel.partyDir + "fire.par").size(), 1136);
    m.panel.Del = TDelParty{};
    ASSERT_TRUE(m.panel.HentParty("fire.par"));
    EXPECT_EQ(m.panel.Del, Udfyldt());
    EXPECT_TRUE(m.beskeder.isEmpty());
    EXPECT_EQ(m.panel.AntalFiler(), 1);
}

// Layout: the count at 0, one computer byte per slot from 1, 256-byte file name fields from 5 with
// a length byte first, 4-byte little-endian indices from 1032, modified bytes from 1048, 4-byte
// style sets from 1052, and 17-byte name fields from 1068, so 1068 + 4 * 17 = 1136.
TEST(Panel, FieldsSitAtTheirOffsets) {
    const QByteArray b = DelPartyTilBytes(Udfyldt());
    auto u8 = [&](int off) { return static_cast<std::uint8_t>(b[off]); };
    EXPECT_EQ(u8(0), 4);
    EXPECT_EQ(u8(1 + 1), 1); // CompSpiller[2]
    EXPECT_EQ(u8(5), 12);    // Filnavn[1] length
    EXPECT_EQ(b.mid(6, 12), QByteArray("billede1.bmp"));
    EXPECT_EQ(u8(5 + 2 * 256), 0); // Filnavn[3] empty
    EXPECT_EQ(u8(1032 + 4), 23);   // Index[2]
    EXPECT_EQ(u8(1048 + 3), 1);    // Modificeret[4]
    EXPECT_EQ(u8(1052 + 4 * 1 + 0), GetEgenskaber(2).Bits() & 0xFF);
    EXPECT_EQ(u8(1068), 5);            // Navn[1] length
    EXPECT_EQ(u8(1068 + 1 + 1), 0xF8); // ø in code page 1252
    EXPECT_EQ(u8(1068 + 17), 5);       // Navn[2] length
}

// A file one byte short is refused with the panel unchanged, while bytes after the first 1136 are
// ignored.
TEST(Panel, ShortFileFailsLongFileReadsItsFirstRecord) {
    Mappe m;
    const QByteArray god = DelPartyTilBytes(Udfyldt());
    m.Skriv("kort.par", god.left(1135));
    m.panel.Del.DelAntal = 2;
    EXPECT_FALSE(m.panel.HentParty("kort.par"));
    EXPECT_EQ(m.panel.Del.DelAntal, 2) << "unchanged";
    EXPECT_EQ(m.beskeder, TPanel::LaeseFejl);
    m.Skriv("lang.par", god + QByteArray(2000 - 1136, 'z'));
    EXPECT_TRUE(m.panel.HentParty("lang.par"));
    EXPECT_EQ(m.panel.Del, Udfyldt());
    EXPECT_FALSE(m.panel.HentParty("mangler.par"));
    // Two failed reads, the short file and the missing one, each add the two lines of LaeseFejl.
    EXPECT_EQ(m.beskeder.size(), 4);
    EXPECT_EQ(m.beskeder[0], QString::fromUtf8("Filen kunne ikke læses!"));
    EXPECT_EQ(m.beskeder[1], QString::fromUtf8("Opsætningen kan derfor ikke stilles op."));
}

// Each case breaks one byte of a valid file, and the load must fail without touching the panel.
TEST(Panel, HostilePanelsAreRefused) {
    struct Fejl {
        const char* hvad;
        int offset;
        std::uint8_t vaerdi;
    };
    // 1032 is Index[1] of person slot 1, and 1032 + 4 is Index[2] of computer slot 2. 1032 + 8 + 3
    // is the high byte of Index[3], which makes it negative, and 1068 + 17 is Navn[2]'s length
    // byte.
    const Fejl fejl[] = {
        {"five participants", 0, 5},
        {"person picture 16", 1032 + 0, 16},
        {"computer index 24", 1032 + 4, 24},
        {"negative index", 1032 + 8 + 3, 0x80},
        {"name longer than 16", 1068 + 17, 17},
    };
    for (const Fejl& f : fejl) {
        Mappe m;
        QByteArray b = DelPartyTilBytes(Udfyldt());
        b[f.offset] = static_cast<char>(f.vaerdi);
        m.Skriv("ond.par", b);
        m.panel.Del.DelAntal = 1;
        EXPECT_FALSE(m.panel.HentParty("ond.par")) << f.hvad;
        EXPECT_EQ(m.panel.Del.DelAntal, 1) << f.hvad;
        EXPECT_EQ(m.beskeder, TPanel::LaeseFejl) << f.hvad;
    }
    // An emptied slot and stale slots above the count are fine.
    Mappe m;
    // Index -1 marks an emptied slot and is accepted. Slot 4 lies above the count of 2, so its
    // index 999 is not checked.
    TDelParty d = Udfyldt();
    d.Index[1] = -1;
    d.DelAntal = 2;
    d.Index[4] = 999;
    m.panel.Del = d;
    ASSERT_TRUE(m.panel.GemParty("ok.par"));
    EXPECT_TRUE(m.panel.HentParty("ok.par"));
}

// A person slot gets the set of index -1, and a computer slot copies its catalogue entry. An index
// outside the catalogue leaves the slot as it was.
TEST(Panel, StyleSetsForASlot) {
    TPanel p;
    p.SpillerEgenskaber(2);
    EXPECT_EQ(p.Del.Egenskaber[2], GetEgenskaber(-1));
    p.CompEgenskaber(3, 10);
    EXPECT_EQ(p.Del.Egenskaber[3].Bits(), 0x3FFA47u);
    p.CompEgenskaber(3, 24);
    EXPECT_EQ(p.Del.Egenskaber[3].Bits(), 0x3FFA47u) << "outside the catalogue: unchanged";
}

TEST(Panel, CountsPanelFilesOnly) {
    Mappe m;
    EXPECT_EQ(m.panel.AntalFiler(), 0);
    ASSERT_TRUE(m.panel.GemParty("a.par"));
    ASSERT_TRUE(m.panel.GemParty("b.par"));
    m.Skriv("noter.txt", "x");
    EXPECT_EQ(m.panel.AntalFiler(), 2);
}

TEST(Panel, SaveIntoAMissingFolderFails) {
    TPanel p;
    QTemporaryDir dir;
    // GemParty does not create the folder, so saving into one that is absent fails.
    p.partyDir = dir.path() + "/findes-ikke/";
    EXPECT_FALSE(p.GemParty("x.par"));
}

// A perfect and a win player's flags (the first free style bits) survive a panel file.
TEST(Panel, APerfectAndAWinPlayersFlagsAreKept) {
    // Both flags fit in the existing 4-byte style field, so the size stays 1136 and slot 1 gains
    // neither flag.
    Mappe m;
    m.panel.Del = Udfyldt();
    m.panel.Del.Egenskaber[2] = TKviEgenskaber{TKviStil::Perfekt};
    m.panel.Del.Egenskaber[3] = TKviEgenskaber{TKviStil::Sejr};
    ASSERT_TRUE(m.panel.GemParty("perfekt.par"));
    EXPECT_EQ(QFileInfo(m.panel.partyDir + "perfekt.par").size(), 1136) << "the same layout";
    m.panel.Del = TDelParty{};
    ASSERT_TRUE(m.panel.HentParty("perfekt.par"));
    EXPECT_TRUE(m.panel.Del.Egenskaber[2].Har(TKviStil::Perfekt));
    EXPECT_TRUE(m.panel.Del.Egenskaber[3].Har(TKviStil::Sejr));
    EXPECT_FALSE(m.panel.Del.Egenskaber[1].Har(TKviStil::Perfekt));
    EXPECT_FALSE(m.panel.Del.Egenskaber[1].Har(TKviStil::Sejr));
}

// The last game's participants lie outside the panel folder; a file that is not there is told
// from one that is damaged, and neither touches the panel read into.
TEST(Panel, AFileAtAWholePathTellsMissingFromDamaged) {
    Mappe m;
    // These functions take a whole path rather than partyDir, and they report through TPanelFil
    // instead of VisBesked.
    const QString sti = m.dir.filePath("Egenskaber/sidste.par");
    ASSERT_TRUE(QDir(m.dir.path()).mkpath("Egenskaber"));
    ASSERT_TRUE(GemPanelFil(sti, Udfyldt()));
    TDelParty d;
    ASSERT_EQ(HentPanelFil(sti, d), TPanelFil::Hentet);
    EXPECT_EQ(d, Udfyldt());

    const QByteArray god = DelPartyTilBytes(Udfyldt());
    QByteArray fem = god;
    fem[0] = 5;
    const std::pair<const char*, QByteArray> skadede[] = {
        {"short", god.left(1135)}, {"five participants", fem}, {"empty", QByteArray()}};
    for (const auto& [hvad, indhold] : skadede) {
        QFile f(sti);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(indhold);
        f.close();
        TDelParty uroert;
        uroert.DelAntal = 2;
        EXPECT_EQ(HentPanelFil(sti, uroert), TPanelFil::Skadet) << hvad;
        EXPECT_EQ(uroert.DelAntal, 2) << hvad;
    }
    EXPECT_EQ(HentPanelFil(m.dir.filePath("Egenskaber/mangler.par"), d), TPanelFil::Mangler);
    EXPECT_EQ(d, Udfyldt()) << "untouched";
    EXPECT_TRUE(m.beskeder.isEmpty()) << "the caller tells";
    EXPECT_FALSE(GemPanelFil(m.dir.filePath("findes-ikke/sidste.par"), Udfyldt()));
}
