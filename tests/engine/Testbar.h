// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KvintSpil.h"
#include "Random.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

// Remembers what the game last asked a window to show.
class TTegningLog : public TKvintTegning {
public:
    std::array<int, 6> oeje{};
    std::array<bool, 6> holdt{};
    int nyeBilleder = 0;

    void VisTerning(int nr, int eye) override { oeje[static_cast<std::size_t>(nr)] = eye; }
    void VisHoldt(int nr, bool held) override { holdt[static_cast<std::size_t>(nr)] = held; }
    void VisPanel(bool nye) override { nyeBilleder += nye ? 1 : 0; }
};

// The game with its internal steps within reach of the tests, shown on a recording window.
class TTestKvint : public TKvintSpil {
public:
    TTestKvint() { SetTegning(&log_, nullptr); }

    using TKvintSpil::BeregnAntal;
    using TKvintSpil::BeregnPoint;
    using TKvintSpil::EndOfSpil;
    using TKvintSpil::KastTerninger;
    using TKvintSpil::MeldChance;
    using TKvintSpil::SamlChance;
    using TKvintSpil::SetEgenskaber;
    using TKvintSpil::SetMeldNr;
    using TKvintSpil::SetYMPoint;
    const TProfil& Profil() const { return profil_; }

    // The held flag and the face as shown.
    bool Selected(int nr) const { return log_.holdt[static_cast<std::size_t>(nr)]; }
    int VistOeje(int nr) const { return log_.oeje[static_cast<std::size_t>(nr)]; }

    // Dice as given, counted, with YM prepared for participant `tur`.
    void Terninger(std::array<std::uint8_t, 5> t, std::uint8_t tur = 1) {
        Kvi.Tur = tur;
        InitKast(t[0], t[1], t[2], t[3], t[4]);
        SetYMPoint();
    }

    // A computer participant alone at the table, in round `runde` after throw `kast`, with the
    // given categories already scored; the turn's styles are set up as the flow does.
    void Situation(TKviEgenskaber stil, std::uint8_t runde, std::uint8_t kast,
                   std::array<std::uint8_t, 5> t, const std::vector<int>& scoret = {}) {
        SetAntalSpillere(1);
        Kvi.SpilOn = true;
        Kvi.Tur = 1;
        Kvi.RundeNr = runde;
        Kvi.SpillerType[1] = CompSpiller;
        Kvi.SpilStil[1] = stil;
        Kvi.YMBrugt[1].fill(false);
        for (const int c : scoret) Kvi.YMBrugt[1][static_cast<std::size_t>(c)] = true;
        SetEgenskaber();
        Kvi.KastNr = kast;
        for (std::uint8_t i = 1; i <= 5; ++i) InitSelect(i, false);
        Terninger(t);
    }

    std::array<bool, 5> Holdt() const {
        std::array<bool, 5> h{};
        for (int i = 1; i <= 5; ++i)
            h[static_cast<std::size_t>(i - 1)] = TernSelected(static_cast<std::uint8_t>(i));
        return h;
    }

private:
    TTegningLog log_;
};

// Every category but the listed ones.
inline std::vector<int> Undtagen(std::initializer_list<int> fri) {
    std::vector<int> scoret;
    for (int c = 1; c <= 16; ++c)
        if (std::find(fri.begin(), fri.end(), c) == fri.end()) scoret.push_back(c);
    return scoret;
}
