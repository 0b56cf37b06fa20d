#pragma once

#include "KvintCompo.h"

#include <array>

// The component with its internal steps within reach of the tests.
class TTestKvint : public TKvint {
public:
    TTestKvint() { SetBounds(0, 0, 240, 80); }

    using TKvint::BeregnAntal;
    using TKvint::BeregnPoint;
    using TKvint::EndOfSpil;
    using TKvint::KastTerninger;
    using TKvint::SetYMPoint;

    // Dice as given, counted, with YM prepared for participant `tur`.
    void Terninger(std::array<std::uint8_t, 5> t, std::uint8_t tur = 1) {
        Kvi.Tur = tur;
        InitKast(t[0], t[1], t[2], t[3], t[4]);
        SetYMPoint();
    }

    std::array<bool, 5> Holdt() const {
        std::array<bool, 5> h{};
        for (int i = 1; i <= 5; ++i)
            h[static_cast<std::size_t>(i - 1)] = TernSelected(static_cast<std::uint8_t>(i));
        return h;
    }
};
