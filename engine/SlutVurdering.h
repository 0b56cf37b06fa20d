// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KastFunk.h"

#include <array>

// Per-turn style set-up of a computer participant and its end-of-turn category choice.
class TSlutVurdering : public TKastFunk {
public:
    TKviEgenskaber KviStil() const { return kviStil_; }
    // Gives every slot the same style set, persons included.
    void SetKviStil(TKviEgenskaber stil);

    std::uint8_t GetMaxRundeNr() const { return MaxRundeNr; }
    std::int32_t GetMinPoint(int nr) const { return MinPoint[static_cast<std::size_t>(nr)]; }
    TKviEgenskaber GetStil(int spiller) const { return Stil[static_cast<std::size_t>(spiller)]; }

protected:
    // Thresholds and the working style set of participant Tur for this turn.
    void SetEgenskaber();
    // Chooses where a third throw that fits nothing well is entered.
    void SetMeldNr();

    bool Fri(int c) const { return Kvi.YM[static_cast<std::size_t>(c)] != -1; }
    bool Scorer(int c) const {
        return c >= 1 && c <= AntalMeld && Kvi.YM[static_cast<std::size_t>(c)] > 0;
    }
    bool BonusAfgjort() const { return Kvi.BonusBeregnet[Kvi.Tur]; }
    int Sum6() const { return Kvi.Sum6[Kvi.Tur]; }
    TKviEgenskaber S() const { return Stil[Kvi.Tur]; }
    bool Tidlig() const { return Kvi.RundeNr < MaxRundeNr; }
    // A scoring step's decision.
    bool Vaelg(int c);

    std::uint8_t MaxRundeNr = 0;
    // [1] "1 Par", [2] "2 Par", [3] "3 Ens", [4] "4 Ens", [5] "Fuldt Hus".
    std::array<std::int32_t, 6> MinPoint{};
    std::array<TKviEgenskaber, MaxSA + 1> Stil{};

private:
    void SetTaerskler(TKviEgenskaber s);
    void SetTaerskelSaet(int saet);
    void ReducerBonusVagt(TKviEgenskaber& stil) const;
    void ReducerForkaerlighed(TKviEgenskaber& stil) const;

    bool Resource(int mnr, int antal, bool absolut) const;
    bool ResourceMeld(int antal, bool absolut);
    bool AntiResource(bool absolut) const;
    bool AntiResourceMeld(bool absolut);
    bool PreVurdering();
    bool BonusIgnorant();
    void Dump();

    TKviEgenskaber kviStil_;
};
