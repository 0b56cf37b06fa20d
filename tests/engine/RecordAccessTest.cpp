// SPDX-License-Identifier: GPL-3.0-or-later
#include "Testbar.h"

#include <gtest/gtest.h>

TEST(RecordAccess, CategoryNames) {
    // Index 0 has no name; categories are numbered 1 to 16.
    EXPECT_EQ(TKvintSpil::MeldingS(0), "");
    EXPECT_EQ(TKvintSpil::MeldingS(1), "Enere");
    EXPECT_EQ(TKvintSpil::MeldingS(7), "1 Par");
    EXPECT_EQ(TKvintSpil::MeldingS(14), "Fuldt Hus");
    EXPECT_EQ(TKvintSpil::MeldingS(16), "Kvint");
    TTestKvint k;
    // GetMelding gives the name of the category stored in that seat's MeldingType.
    k.Kvi.MeldingType[2] = mStor;
    EXPECT_EQ(k.GetMelding(2), "Stor");
}

TEST(RecordAccess, DefaultsOfANewComponent) {
    TTestKvint k;
    EXPECT_EQ(k.AntalSpillere(), 4);
    EXPECT_EQ(k.Kvi.SpillerAntal, 4);
    EXPECT_EQ(k.BonusKvi(), 100);
    EXPECT_EQ(k.designName, "Sky");
    EXPECT_FALSE(k.KillTheGame);
    EXPECT_EQ(k.TernIndex(), 7);
    EXPECT_EQ(k.ColorEye(), Colors::clBlue);
    EXPECT_FALSE(k.AutoKast());
    EXPECT_EQ(k.PauseTid(), 0);
    EXPECT_EQ(k.InfoTid, 6000);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(k.Kvi.SpillerType[p], Menneske);
        EXPECT_EQ(k.Kvi.SamletPoint[p], 0);
    }
    for (int i = 1; i <= 5; ++i) {
        EXPECT_GE(k.Kvi.Tern[i], 1);
        EXPECT_LE(k.Kvi.Tern[i], 6);
        EXPECT_FALSE(k.TernSelected(static_cast<std::uint8_t>(i)));
    }
}

TEST(RecordAccess, TypesStylesAndCounts) {
    TTestKvint k;
    // A count of 6 is refused and the default 4 remains, while 2 is accepted.
    k.SetAntalSpillere(6);
    EXPECT_EQ(k.AntalSpillere(), 4);
    k.SetAntalSpillere(2);
    EXPECT_EQ(k.Kvi.SpillerAntal, 2);

    k.SetSpilleType(3, true);
    EXPECT_EQ(k.GetSpillerType(3), CompSpiller);
    EXPECT_TRUE(k.GetSpilleType(3));
    k.Kvi.SpillerType[3] = 2; // anything but 0 is not a computer
    EXPECT_FALSE(k.GetSpilleType(3));

    const TKviEgenskaber stil{TKviStil::MaxT, TKviStil::BonusGlad};
    // SetKviStil gives every seat the style. Changing one seat afterwards leaves KviStil as it was
    // set.
    k.SetKviStil(stil);
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(k.GetSpilStil(static_cast<std::uint8_t>(p)), stil);
    k.SetSpilleStil(2, TKviEgenskaber{});
    EXPECT_TRUE(k.GetSpilStil(2).Tom());
    EXPECT_EQ(k.KviStil(), stil);

    // ErMeldt looks only at the seat whose turn it is in Kvi.Tur.
    k.Kvi.Tur = 2;
    k.Kvi.YMBrugt[2][mLille] = true;
    EXPECT_TRUE(k.ErMeldt(mLille));
    k.Kvi.Tur = 1;
    EXPECT_FALSE(k.ErMeldt(mLille));

    // The file name is cut to 255 characters, the capacity of its length byte in the record.
    k.SetFilnavn(std::string(300, 'p'));
    EXPECT_EQ(k.GetFilnavn().size(), 255u);
}

TEST(RecordAccess, StyleSetIsA32BitSet) {
    TKviEgenskaber s{TKviStil::ResOpm2, TKviStil::BonusGlad};
    // The two styles set bits 0 and 21, and EnsGlad adds bit 12. FromBits keeps only the low 24
    // bits.
    EXPECT_EQ(s.Bits(), 0x200001u);
    s.Med(TKviStil::EnsGlad);
    EXPECT_TRUE(s.Har(TKviStil::EnsGlad));
    EXPECT_EQ(s.Bits(), 0x201001u);
    s.Uden(TKviStil::ResOpm2);
    EXPECT_FALSE(s.Har(TKviStil::ResOpm2));
    EXPECT_EQ(TKviEgenskaber::FromBits(0xFFFFFFFFu).Bits(), 0xFFFFFFu) << "bits 24..31 stay 0";
}
