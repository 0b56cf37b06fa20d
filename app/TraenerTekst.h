#pragma once

#include "Traener.h"

#include <QString>

// The coach's words: numbers with a decimal comma, holds, entries and choices in Danish.
namespace TraenerTekst {

// A category's name, as the status texts give it.
QString Navn(int kategori);
QString Decimal(double v);
// A chance 0..1 as a percentage with one decimal: "12,5 %".
QString Procent(double chance);
// A cost as the guide shows it: "-4,3", and "0,0" for one that rounds to nothing.
QString Tab(double tab);
// The kept dice ("6 6 3"), or "intet".
QString Hold(const std::array<std::uint8_t, AntalTern>& tern, int hold);
// Perfect play's choice: "meld Kvint" or "hold 6 6 og kast igen".
QString Bedst(const std::array<std::uint8_t, AntalTern>& tern, bool meld, int valg);
// What a person did: "meldte Kvint" or "holdt 6 6 og kastede".
QString Gjort(const TBeslutning& b);
// The status text of the hold advice.
QString HoldRaad(const TRaad& r, int holdt);

} // namespace TraenerTekst
