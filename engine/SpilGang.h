#pragma once

#include "Vurdering.h"

// Game flow and the bookkeeping of scoring and of the end of a game.
class TSpilGang : public TVurdering {
public:
    explicit TSpilGang(QWidget* parent = nullptr) : TVurdering(parent) {}

    // Fires OnSpilSlut with the series totals of every participant.
    void GetPoint();

protected:
    // Enters YM[nr] for Tur, decides the upper bonus once, and reports it.
    void BeregnPoint(std::uint8_t nr);
    // Adds the finished game to the series totals.
    void EndOfSpil();
};
