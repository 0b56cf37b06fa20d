#pragma once

#include "Traener.h"

#include <QString>

// The coach's words: numbers with a decimal comma, holds, entries and choices in Danish. Every
// sentence ends with a full stop.
namespace TraenerTekst {

// Which sheet's names the words use: the main window's score sheet ("3 Ens") or the entry
// guide's ("Tre Ens"), so that a window calls a category by one name.
enum class TNavne : std::uint8_t { Skema, Vejledning };

// A category's name in the sheet given.
QString Navn(int kategori, TNavne navne = TNavne::Skema);
QString Decimal(double v);
// A chance 0..1 as a percentage with one decimal: "12,5 %".
QString Procent(double chance);
// A cost as the guide shows it: "-4,3", and "0,0" for one that rounds to nothing.
QString Tab(double tab);
// The kept dice, lowest first ("3 6 6"), or "intet".
QString Hold(const std::array<std::uint8_t, AntalTern>& tern, int hold);
// Perfect play's choice: "meld Kvint" or "hold 6 6 og kast igen".
QString Bedst(const std::array<std::uint8_t, AntalTern>& tern, bool meld, int valg,
              TNavne navne = TNavne::Skema);
// The sentence "Perfekt spil: meld Kvint."
QString PerfektSaetning(const TRaad& r, TNavne navne = TNavne::Skema);
// What a person did: "meldte Kvint" or "holdt 6 6 og kastede".
QString Gjort(const TBeslutning& b);
// The status text of the hold advice; after the last throw, what perfect play would enter.
QString HoldRaad(const TRaad& r, int holdt);

} // namespace TraenerTekst
