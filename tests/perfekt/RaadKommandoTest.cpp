// SPDX-License-Identifier: GPL-3.0-or-later
#include "RaadKommando.h"

#include <gtest/gtest.h>

namespace {

// Splits a line at each single space, keeping the pieces in order; two spaces in a row or a
// trailing space give an empty word, and an empty line gives one empty word. When no space
// remains, find returns npos and substr takes the rest of the line.
std::vector<std::string> Ord(const std::string& linje) {
    std::vector<std::string> ud;
    std::size_t start = 0;
    while (start <= linje.size()) {
        const std::size_t mellem = linje.find(' ', start);
        ud.push_back(linje.substr(start, mellem - start));
        if (mellem == std::string::npos) break;
        start = mellem + 1;
    }
    return ud;
}

} // namespace

// The written position as read, the defaults, and an empty list of used categories.
TEST(KvintRaad, ReadsAPosition) {
    TRaadValg v;
    std::string fejl;
    ASSERT_TRUE(RaadKommando::Laes(
        Ord("--brugt 1,4,7,15 --oevre 12 --terninger 66613 --kast 2 --point 57 --json"), v, fejl))
        << fejl;
    // Category numbers count from 1 and land one bit lower: 1, 4, 7 and 15 set bits 0, 3, 6 and
    // 14.
    EXPECT_EQ(v.brugt, (1 << 0) | (1 << 3) | (1 << 6) | (1 << 14));
    EXPECT_EQ(v.oevre, 12);
    // The dice string "66613" is read one digit per die, in the written order.
    EXPECT_EQ(v.tern, (std::array<std::uint8_t, 5>{6, 6, 6, 1, 3}));
    EXPECT_EQ(v.kast, 2);
    EXPECT_EQ(v.point, 57);
    // No --bonus was given, so the Kvint value takes its default of 100.
    EXPECT_EQ(v.bonusKvi, 100);
    EXPECT_TRUE(v.json);
    TRaadValg tom;
    std::vector<std::string> a = Ord("--oevre 0 --terninger 12345 --kast 1 --bonus 50");
    // The empty value after --brugt is inserted by hand so that it stands as its own word right
    // after the flag.
    a.insert(a.begin(), {"--brugt", ""});
    ASSERT_TRUE(RaadKommando::Laes(a, tom, fejl)) << fejl;
    EXPECT_EQ(tom.brugt, 0);
    EXPECT_EQ(tom.point, 0);
    EXPECT_EQ(tom.bonusKvi, 50);
    EXPECT_FALSE(tom.json);
}

// Each wrong or inconsistent argument is named in the error line.
TEST(KvintRaad, WrongArgumentsAreNamed) {
    // Each case pairs a command line with text the error line must contain, such as the flag's
    // name or a phrase naming the fault.
    const struct {
        const char* linje;
        const char* naevnt;
    } tilfaelde[] = {
        {"--brugt 1,17 --oevre 0 --terninger 66613 --kast 2", "--brugt"},
        {"--brugt 1,1 --oevre 0 --terninger 66613 --kast 2", "named twice"},
        {"--brugt 1,,2 --oevre 0 --terninger 66613 --kast 2", "--brugt"},
        {"--brugt 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16 --oevre 0 --terninger 66613 --kast 2",
         "all 16"},
        {"--brugt 1,4 --oevre 26 --terninger 66613 --kast 2", "(25)"},
        {"--brugt 1 --oevre -1 --terninger 66613 --kast 2", "--oevre"},
        {"--brugt 1 --oevre 0 --terninger 6661 --kast 2", "--terninger"},
        {"--brugt 1 --oevre 0 --terninger 66617 --kast 2", "--terninger"},
        {"--brugt 1 --oevre 0 --terninger 66613 --kast 4", "--kast"},
        {"--brugt 1 --oevre 0 --terninger 66613 --kast 0", "--kast"},
        {"--brugt 6 --oevre 30 --terninger 66613 --kast 1 --point 20", "--point"},
        {"--brugt 1 --oevre 0 --terninger 66613 --kast 1 --bonus 75", "--bonus"},
        {"--brugt 1 --oevre 0 --terninger 66613 --kast 1 --kvint", "--kvint"},
        {"--brugt 1 --oevre 0 --terninger 66613", "missing --kast"},
        {"--brugt 1 --oevre 0 --kast 1", "missing --terninger"},
        {"--brugt 1 --oevre 0 --terninger 66613 --kast 1 --hurtig 1", "unknown argument: --hurtig"},
        {"--brugt 1 --oevre 0 --terninger 66613 --kast", "--kast: a value is missing"},
    };
    for (const auto& t : tilfaelde) {
        // A fresh choice and error string for each case, so an earlier message cannot satisfy the
        // search.
        TRaadValg v;
        std::string fejl;
        EXPECT_FALSE(RaadKommando::Laes(Ord(t.linje), v, fejl)) << t.linje;
        EXPECT_NE(fejl.find(t.naevnt), std::string::npos) << t.linje << ": " << fejl;
    }
    EXPECT_NE(RaadKommando::Brug().find("--terninger"), std::string::npos);
}
