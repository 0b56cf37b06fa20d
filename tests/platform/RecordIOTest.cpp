// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordIO.h"

#include <gtest/gtest.h>

// The writer fills a fixed 24-byte buffer at the given offsets, little endian. -2 is stored as FE
// FF FF FF and 0x11223344 as 44 33 22 11. Short writes a length byte followed by the text.
TEST(RecordIO, LittleEndianFieldsAndZeroGaps) {
    TRecordWriter w(24);
    w.I32(0, -2);
    w.U32(4, 0x11223344u);
    w.F64(8, 1.5);
    w.Short(16, "abcdef", 4);
    const QByteArray& b = w.Bytes();
    ASSERT_EQ(b.size(), 24);
    EXPECT_EQ(static_cast<unsigned char>(b[0]), 0xFE);
    EXPECT_EQ(static_cast<unsigned char>(b[3]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(b[4]), 0x44);
    EXPECT_EQ(static_cast<unsigned char>(b[7]), 0x11);
    EXPECT_EQ(static_cast<unsigned char>(b[16]), 4); // cut to capacity
    EXPECT_EQ(b[21], '\0');                          // beyond the text
    const TRecordReader r(b);
    EXPECT_EQ(r.I32(0), -2);
    EXPECT_EQ(r.U32(4), 0x11223344u);
    EXPECT_EQ(r.F64(8), 1.5);
    EXPECT_EQ(r.Short(16, 4), "abcd");
}

// The length byte 9 exceeds the capacity of 5, so ShortFits reports false and Short stops at the
// capacity, returning the five 'x'.
TEST(RecordIO, OverlongLengthByteIsDetectedAndCut) {
    QByteArray b(6, 'x');
    b[0] = 9;
    const TRecordReader r(b);
    EXPECT_FALSE(r.ShortFits(0, 5));
    EXPECT_EQ(r.Short(0, 5), "xxxxx");
}
