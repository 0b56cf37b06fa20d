#pragma once

#include "KastFunk.h"

#include <array>

// Per-turn style set-up of a computer participant and its end-of-turn category choice.
class TSlutVurdering : public TKastFunk {
public:
    explicit TSlutVurdering(QWidget* parent = nullptr) : TKastFunk(parent) {}

    TKviEgenskaber KviStil() const { return kviStil_; }
    // Gives every slot the same style set, persons included.
    void SetKviStil(TKviEgenskaber stil);

protected:
    std::uint8_t MaxRundeNr = 0;
    std::array<std::int32_t, 6> MinPoint{};
    std::array<TKviEgenskaber, MaxSA + 1> Stil{};

private:
    TKviEgenskaber kviStil_;
};
