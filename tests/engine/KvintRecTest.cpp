// SPDX-License-Identifier: GPL-3.0-or-later
#include "KvintRec.h"

#include <gtest/gtest.h>

namespace {

// Every field a value of its own, so a misplaced field shows.
TKvintRec Udfyldt() {
    // Each field gets a value no other field has, so reading at a wrong offset gives a wrong
    // number.
    TKvintRec r;
    r.designName = "Windows10 Dark";
    r.Konspil = 20;
    r.OpsFilnavn = "panel.par";
    r.PauseTid = 600;
    r.AutoKast = true;
    r.TernIndex = 7;
    r.ColorTern = 0x00112233;
    r.ColorEye = 0xFF00000F;
    r.ColorSelect = 0x0000FFFF;
    r.SpillerAntal = 4;
    r.SpilOn = true;
    r.Tur = 3;
    r.KastNr = 2;
    r.RundeNr = 16;
    r.SpilNr = 123456;
    r.KviNr = 14;
    r.BonusKvi = 50;
    // The per-seat arrays are filled from 1 to MaxSA with seat-dependent values, for example
    // MeldingType[3] = 13 and SUM[4] = 204.
    for (int p = 1; p <= MaxSA; ++p) {
        r.MeldingType[p] = static_cast<std::uint8_t>(p + 10);
        r.SpillerType[p] = static_cast<std::uint8_t>(p % 2);
        // 0x10001u << p sets bits p and p + 16; for seat 2 that is 0x40004.
        r.SpilStil[p] = TKviEgenskaber::FromBits(0x10001u << p);
        r.Sum6[p] = static_cast<std::uint8_t>(60 + p);
        r.Bonus[p] = p == 2 ? 50 : 0;
        r.SUM[p] = 200 + p;
        r.SamletPoint[p] = 10000 * p;
        r.BonusBeregnet[p] = p != 3;
        r.KvintAntal[p] = 30 + p;
        r.BonusAntal[p] = 40 + p;
        r.PladsPoint[p] = 50 + p;
        r.Gennemsnit[p] = 250.25 + p;
        for (int c = 1; c <= AntalMeld; ++c) {
            r.YMBrugt[p][c] = (p + c) % 3 == 0;
            r.YMPoint[p][c] = static_cast<std::uint8_t>(p * 16 + c);
        }
        for (int t = 1; t <= AntalTern; ++t)
            r.SidsteKast[p][t] = static_cast<std::uint8_t>((p + t) % 6 + 1);
    }
    for (int t = 1; t <= AntalTern; ++t) {
        r.TernSelect[t] = t % 2 == 1;
        r.Tern[t] = static_cast<std::uint8_t>(t + 1);
    }
    // YM[5] is -1 to show that the sign survives; the others are c * 3, so YM[16] is 48.
    for (int c = 1; c <= AntalMeld; ++c) r.YM[c] = c == 5 ? -1 : c * 3;
    return r;
}

// I32 reads a little-endian 32-bit value from four bytes. The top byte is widened to uint32 before
// the shift by 24, so a byte of 0x80 or more is not shifted into an int's sign bit. ColorEye's
// bytes 0F 00 00 FF thus give 0xFF00000F.
int I32(const QByteArray& b, int off) {
    return static_cast<int>(
        static_cast<std::uint8_t>(b[off]) | static_cast<std::uint8_t>(b[off + 1]) << 8 |
        static_cast<std::uint8_t>(b[off + 2]) << 16 |
        static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[off + 3])) << 24);
}
// The cast through uint8_t makes bytes above 127 come out as 128..255 rather than negative chars.
int U8(const QByteArray& b, int off) {
    return static_cast<std::uint8_t>(b[off]);
}

} // namespace

TEST(KvintRec, FieldsSitAtTheirOffsets) {
    const QByteArray b = KvintRecTilBytes(Udfyldt());
    ASSERT_EQ(b.size(), 744);
    // Strings are stored as a length byte followed by text. designName has 64 bytes of room after
    // its length at 0, so Konspil sits at 65. OpsFilnavn's length is at 66 and its 255 bytes run
    // from 67 to 321.
    EXPECT_EQ(U8(b, 0), 14);
    EXPECT_EQ(b.mid(1, 14), QByteArray("Windows10 Dark"));
    EXPECT_EQ(U8(b, 65), 20);
    EXPECT_EQ(U8(b, 66), 9);
    EXPECT_EQ(b.mid(67, 9), QByteArray("panel.par"));
    EXPECT_EQ(I32(b, 324), 600);
    // 322 and 323 are padding, so the four-byte PauseTid starts at 324.
    EXPECT_EQ(U8(b, 328), 1);
    EXPECT_EQ(I32(b, 332), 7);
    EXPECT_EQ(I32(b, 336), 0x00112233);
    EXPECT_EQ(static_cast<std::uint32_t>(I32(b, 340)), 0xFF00000Fu);
    EXPECT_EQ(I32(b, 344), 0x0000FFFF);
    EXPECT_EQ(U8(b, 348), 4);
    EXPECT_EQ(U8(b, 349), 1);
    EXPECT_EQ(U8(b, 350), 3);
    EXPECT_EQ(U8(b, 351), 2);
    EXPECT_EQ(U8(b, 352), 16);
    EXPECT_EQ(I32(b, 356), 123456);
    EXPECT_EQ(U8(b, 360), 14);
    EXPECT_EQ(I32(b, 364), 50);
    EXPECT_EQ(U8(b, 368 + 2), 13);                // MeldingType[3]
    EXPECT_EQ(U8(b, 372 + 0), 1);                 // SpillerType[1]
    EXPECT_EQ(I32(b, 376 + 4 * 1), 0x10001 << 2); // SpilStil[2]
    EXPECT_EQ(U8(b, 392 + 0), 1);                 // TernSelect[1]
    EXPECT_EQ(U8(b, 392 + 1), 0);
    EXPECT_EQ(U8(b, 397 + 4), 6);                       // Tern[5]
    // YMBrugt is 16 bytes per seat starting at 402, so seat 2 category 1 is at 418. It ends at
    // 465, and 466 and 467 pad YM to 468.
    EXPECT_EQ(U8(b, 402 + 1 * 16 + 0), 1);              // YMBrugt[2][1]: (2+1)%3==0
    EXPECT_EQ(I32(b, 468 + 4 * 4), -1);                 // YM[5]
    EXPECT_EQ(I32(b, 468 + 4 * 15), 48);                // YM[16]
    EXPECT_EQ(U8(b, 532 + 3), 64);                      // Sum6[4]
    EXPECT_EQ(U8(b, 536 + 1), 50);                      // Bonus[2]
    EXPECT_EQ(I32(b, 540 + 4 * 3), 204);                // SUM[4]
    EXPECT_EQ(I32(b, 556 + 4 * 1), 20000);              // SamletPoint[2]
    EXPECT_EQ(U8(b, 572 + 2), 0);                       // BonusBeregnet[3]
    EXPECT_EQ(U8(b, 576 + 5 * 1 + 2), (2 + 3) % 6 + 1); // SidsteKast[2][3]
    EXPECT_EQ(I32(b, 596 + 4 * 0), 31);                 // KvintAntal[1]
    EXPECT_EQ(I32(b, 612 + 4 * 3), 44);                 // BonusAntal[4]
    EXPECT_EQ(I32(b, 628 + 4 * 2), 53);                 // PladsPoint[3]
    double g;
    // memcpy reads the double without type punning the byte buffer. Exact equality is fine because
    // 254.25 is exactly representable.
    std::memcpy(&g, b.constData() + 648 + 8 * 3, 8); // Gennemsnit[4] (little-endian host)
    EXPECT_EQ(g, 254.25);
    EXPECT_EQ(U8(b, 680 + 3 * 16 + 15), 4 * 16 + 16); // YMPoint[4][16]
    // The writer must leave every padding byte at zero.
    for (int gap :
         {322, 323, 329, 330, 331, 353, 354, 355, 361, 362, 363, 466, 467, 644, 645, 646, 647})
        EXPECT_EQ(U8(b, gap), 0) << gap;
}

TEST(KvintRec, ReadsBackEqual) {
    const TKvintRec r = Udfyldt();
    TKvintRec back;
    ASSERT_TRUE(KvintRecFraBytes(KvintRecTilBytes(r), back));
    EXPECT_EQ(back, r);
}

TEST(KvintRec, GapBytesAreIgnoredOnReading) {
    QByteArray b = KvintRecTilBytes(Udfyldt());
    // Reading must skip padding, so 0x5A written into the gaps still gives the same record.
    for (int gap : {322, 323, 329, 353, 361, 466, 647}) b[gap] = '\x5A';
    TKvintRec back;
    ASSERT_TRUE(KvintRecFraBytes(b, back));
    EXPECT_EQ(back, Udfyldt());
}

TEST(KvintRec, LongStringsAreCutToCapacity) {
    TKvintRec r;
    r.designName = std::string(100, 'd');
    r.OpsFilnavn = std::string(300, 'o');
    TKvintRec back;
    ASSERT_TRUE(KvintRecFraBytes(KvintRecTilBytes(r), back));
    // Strings are cut to what their length byte allows: 64 for designName and 255 for OpsFilnavn.
    EXPECT_EQ(back.designName, std::string(64, 'd'));
    EXPECT_EQ(back.OpsFilnavn, std::string(255, 'o'));
}

TEST(KvintRec, WrongSizeIsRefusedAndChangesNothing) {
    const TKvintRec r = Udfyldt();
    TKvintRec target = r;
    // Sizes one below and one above 744 are refused, and the target keeps its old contents.
    EXPECT_FALSE(KvintRecFraBytes(QByteArray(743, '\0'), target));
    EXPECT_FALSE(KvintRecFraBytes(QByteArray(745, '\0'), target));
    EXPECT_EQ(target, r);
}
