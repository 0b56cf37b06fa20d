// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ansi.h"

#include <gtest/gtest.h>

// The byte offsets hold only because each character becomes exactly one byte: "Æble " is five
// characters, so ø lands at index 5. The final round trip shows that every character in the
// string, the typographic quotes and dash included, lies in the code page.
TEST(Ansi, DanishLettersAndHighControlsRoundTrip) {
    const QString text = QString::fromUtf8("Æble øl på Åen € „citat“ – Œ ™ Ÿ");
    const std::string bytes = ToAnsi(text);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xC6);                     // Æ
    EXPECT_EQ(static_cast<unsigned char>(bytes[5]), 0xF8);                     // ø
    EXPECT_EQ(static_cast<unsigned char>(bytes.at(bytes.find('\x80'))), 0x80); // €
    EXPECT_EQ(FromAnsi(bytes), text);
}

// Decoding and then re-encoding each of the 256 single-byte strings must give back the same byte,
// so no byte value is lost or merged with another. The streamed b names the failing byte.
TEST(Ansi, EveryByteDecodesAndEncodesBack) {
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(ToAnsi(FromAnsi(one)), one) << b;
    }
}

// The CJK ideograph and the emoji, which is a surrogate pair of two UTF-16 units in QString, each
// turn into a single '?'.
TEST(Ansi, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(ToAnsi(QString::fromUtf8("a\u4e2db\U0001F600")), "a?b?");
}

// CutShort keeps at most the given number of characters and leaves a shorter string unchanged.
TEST(Ansi, CutShortKeepsCapacity) {
    EXPECT_EQ(CutShort("abcdef", 4), "abcd");
    EXPECT_EQ(CutShort("ab", 4), "ab");
}
