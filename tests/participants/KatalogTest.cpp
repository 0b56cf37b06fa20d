// SPDX-License-Identifier: GPL-3.0-or-later
#include "Katalog.h"
#include "Billeder.h"
#include "FastePaneler.h"
#include "KvintSpil.h"
#include "Random.h"

#include <QStringList>
#include <gtest/gtest.h>

// Every catalogue index gives a distinct name of one to seven characters, and indices just outside
// the range give an empty name. The style set of index -1 equals that of entry 12. The bit values
// are pinned, so any change to the catalogue's table fails here.
TEST(Katalog, NamesAndSets) {
    QStringList navne;
    for (int i = 0; i < AntalKatalog; ++i) {
        const QString n = GetCompNavn(i);
        EXPECT_FALSE(n.isEmpty());
        EXPECT_LE(n.size(), 7);
        navne << n;
    }
    // Dropping duplicates leaves the count unchanged only if all names differ.
    navne.removeDuplicates();
    EXPECT_EQ(navne.size(), AntalKatalog);
    EXPECT_TRUE(GetCompNavn(24).isEmpty());
    EXPECT_TRUE(GetCompNavn(-1).isEmpty());
    EXPECT_EQ(GetEgenskaber(-1), GetEgenskaber(12));
    EXPECT_EQ(GetEgenskaber(-1).Bits(), 0x10009u);
    EXPECT_EQ(GetEgenskaber(0).Bits(), 0x210009u);
    EXPECT_EQ(GetEgenskaber(10).Bits(), 0x3FFA47u);
    EXPECT_EQ(GetEgenskaber(15).Bits(), 0u);
    EXPECT_EQ(GetEgenskaber(23).Bits(), 0x64482u);
}

TEST(Katalog, TestResultsFollowTheKvintBonus) {
    std::string g, b, k;
    // TestRes fills the three strings with a player's published average, bonus share and Kvint
    // share. The second argument picks the column, so player 0 gives 258 at 50 and 281 at 100.
    TestRes(0, 50, g, b, k);
    EXPECT_EQ(g, "258");
    EXPECT_EQ(b, "83%");
    EXPECT_EQ(k, "46%");
    TestRes(0, 100, g, b, k);
    EXPECT_EQ(g, "281");
    TestRes(22, 100, g, b, k);
    EXPECT_EQ(g, "242");
    EXPECT_EQ(b, "56%");
    EXPECT_EQ(k, "27%");
    // A marker value shows that an index outside the catalogue leaves the outputs as they were.
    g = "uændret";
    TestRes(24, 100, g, b, k);
    EXPECT_EQ(g, "uændret");
}

// Each catalogue player, auto-played against the standard panel, reproduces its published test
// results: the evaluation and the style handling together behave as the catalogue was measured.
TEST(Katalog, AutoPlayReproducesTheTestResults) {
    TKvintSpil kvi;
    for (const int bonus : {100, 50}) {
        kvi.SetBonusKvi(bonus);
        for (int i = 0; i < AntalKatalog; ++i) {
            if (bonus == 50 && i % 6 != 0) continue; // the other column for a few players
            // Seeding from the player's index makes each run repeatable, whichever players were
            // skipped before it.
            RandSeed(1000 + static_cast<std::uint64_t>(i));
            // Slot 1 holds the player under test and the other three are fixed entries; only slot
            // 1's figures are checked.
            const std::array<int, 4> panel{i, 1, 0, 3};
            kvi.SetAntalSpillere(4);
            for (std::uint8_t p = 1; p <= 4; ++p) {
                kvi.SetSpilleType(p, true);
                kvi.SetSpilleStil(p, GetEgenskaber(panel[p - 1]));
            }
            constexpr int spil = 6000;
            kvi.SpilAutoSpil(spil, spil, 2);
            std::string g, b, k;
            TestRes(i, bonus, g, b, k);
            // Figures are per game over 6000 games, allowed 3 points or 3 percentage points of
            // slack: 4980 bonuses give 100 * 4980 / 6000 = 83%.
            const double snit = kvi.Kvi.SamletPoint[1] / double(spil);
            const double bonusPct = 100.0 * kvi.Kvi.BonusAntal[1] / spil;
            const double kvintPct = 100.0 * kvi.Kvi.KvintAntal[1] / spil;
            EXPECT_NEAR(snit, std::stod(g), 3.0) << "player " << i << " bonus " << bonus;
            EXPECT_NEAR(bonusPct, std::stod(b), 3.0) << "player " << i;
            EXPECT_NEAR(kvintPct, std::stod(k), 3.0) << "player " << i;
        }
    }
}

TEST(Katalog, StockPicturesAndFixedPanels) {
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(PersonBillede(i).size(), QSize(70, 100));
        EXPECT_EQ(CompBillede(i).size(), QSize(70, 100));
        for (int j = 0; j < i; ++j) {
            EXPECT_NE(PersonBillede(i), PersonBillede(j)) << i << " " << j;
            EXPECT_NE(CompBillede(i), CompBillede(j)) << i << " " << j;
        }
    }
    TImageList liste;
    LavPanelListe(3, liste);
    ASSERT_EQ(liste.Count(), 4);
    // Equality needs the stock pictures converted to the list's RGB32 format.
    EXPECT_EQ(liste.Get(0), PersonBillede(6).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(liste.Get(3), CompBillede(7).convertToFormat(QImage::Format_RGB32));
    // Panel 4 gives no pictures, and the list is emptied rather than keeping panel 3's four.
    LavPanelListe(4, liste);
    EXPECT_EQ(liste.Count(), 0);
}
