// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Traener.h"

#include <QString>
#include <optional>

// The coach's words: numbers with a decimal comma, holds, entries and choices in Danish. Every
// sentence ends with a full stop.
namespace TraenerTekst {

// Which sheet's names the words use: the main window's score sheet ("3 Ens") or the entry
// guide's ("Tre Ens"), so that a window calls a category by one name.
enum class TNavne : std::uint8_t { Skema, Vejledning };

// A category's name in the sheet given.
QString Navn(int kategori, TNavne navne = TNavne::Skema);
QString Decimal(double v);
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
// The status text of the hold advice, after the last throw what perfect play would enter;
// `mere` (may be empty) is added after it.
QString HoldRaad(const TRaad& r, int holdt, const QString& mere = {});
// A share as a percentage: "81,2 %".
QString Procent(double andel);
// One choice of a moment: "Hold 6 6 6" (the kept dice sorted) or "Meld Kvint".
QString Valg(const std::array<std::uint8_t, AntalTern>& tern, const TValgPris& v,
             TNavne navne = TNavne::Skema);
// The best choices with their expected final totals, `point` being the points so far:
// "Hold 6 6 6: 304,6; Meld 3 Ens: 297,2; Meld Seksere: 296,8".
QString Bedste(const TRaad& r, double point, int antal = 3, TNavne navne = TNavne::Skema);
// A person's result split up: "Resultat 264 = forventet 301,7 − beslutninger 24,2 + terninger
// −13,5.", or why it cannot be.
QString Regnskab(const TRegnskab& r, int resultat);
// The expected final total now and the chances, as the coach says them.
QString Udsigt(double forventet, const std::optional<TChancer>& chancer);

} // namespace TraenerTekst
