// SPDX-License-Identifier: GPL-3.0-or-later
#include "SelectElement.h"

#include "Random.h"

#include <algorithm>

// RandomizeOnce runs before the first draw, so the faces NyeTerninger gives the new object are
// drawn from Generator() after it.
TSelectElement::TSelectElement() {
    RandomizeOnce();
    NyeTerninger(Generator());
}

// Every held flag is cleared, so the next KastTerninger throws all five dice; slot 0 of Tern and
// TernSelect is never touched.
void TSelectElement::NyeTerninger(TRandom& kilde) {
    for (int i = 1; i <= AntalTern; ++i) {
        Kvi.TernSelect[i] = false;
        Kvi.Tern[i] = static_cast<std::uint8_t>(1 + Random(kilde, 6));
    }
}

// KastNr counts the throws already made, because KastNu raises it after throwing, so dice may be
// held only after the first or second throw, never before the first or after the third.
bool TSelectElement::SelectRet() const {
    return Kvi.SpilOn && (Kvi.KastNr == 1 || Kvi.KastNr == 2) &&
           Kvi.SpillerType[Kvi.Tur] == Menneske;
}

void TSelectElement::SelectTerning(std::uint8_t nr) {
    if (nr < 1 || nr > AntalTern) return;
    SetHeld(nr, !Kvi.TernSelect[nr]);
}

// Each argument claims at most one die, and a zero claims none. For example, (6,5,4,3,0) on dice
// 6,6,5,2,3 holds dice 1, 3 and 5, and releases die 2 because the 6 was already used.
void TSelectElement::AutoSelect(std::uint8_t t1, std::uint8_t t2, std::uint8_t t3, std::uint8_t t4,
                                std::uint8_t t5) {
    std::array<std::uint8_t, AntalTern> slot{t1, t2, t3, t4, t5};
    for (int q = 1; q <= AntalTern; ++q) {
        bool held = false;
        for (std::uint8_t& s : slot) {
            if (s != 0 && s == Kvi.Tern[q]) {
                s = 0; // each slot holds one die
                held = true;
                break;
            }
        }
        SetHeld(q, held);
    }
}

// Unlike AutoSelect, every die showing any listed face is held, so (6,0,0,0,0) on 6,6,5,2,3 holds
// both sixes.
void TSelectElement::AutoSelectAlle(std::uint8_t t1, std::uint8_t t2, std::uint8_t t3,
                                    std::uint8_t t4, std::uint8_t t5) {
    for (int q = 1; q <= AntalTern; ++q) {
        const std::uint8_t v = Kvi.Tern[q];
        SetHeld(q, v == t1 || v == t2 || v == t3 || v == t4 || v == t5);
    }
}

// A zero face releases every die.
void TSelectElement::AutoSelectEns(std::uint8_t t1) {
    for (int q = 1; q <= AntalTern; ++q) SetHeld(q, t1 != 0 && Kvi.Tern[q] == t1);
}

// Starting at begin()+1 leaves the unused slot 0 of TernSelect as it was.
void TSelectElement::DeselectAlle() {
    // Auto-play passes here at every entry and draws nothing.
    if (!Tegning()) {
        std::fill(Kvi.TernSelect.begin() + 1, Kvi.TernSelect.end(), false);
        return;
    }
    // Select draws only a die shown as held, so every die can be asked.
    for (int q = 1; q <= AntalTern; ++q) SetHeld(q, false);
}

// PaintTerninger runs every time, and it draws only when a window exists.
void TSelectElement::ClearTerninger() {
    for (int q = 1; q <= AntalTern; ++q) {
        Kvi.Tern[q] = BlankTern;
        Kvi.TernSelect[q] = false;
    }
    PaintTerninger();
}

// Sets the flag without drawing it, and ignores numbers outside 1..AntalTern.
void TSelectElement::InitSelect(std::uint8_t tnr, bool sel) {
    if (tnr >= 1 && tnr <= AntalTern) Kvi.TernSelect[tnr] = sel;
}

// Sets the faces without drawing or checking them; PaintTerninger shows them.
void TSelectElement::InitKast(std::uint8_t t1, std::uint8_t t2, std::uint8_t t3, std::uint8_t t4,
                              std::uint8_t t5) {
    Kvi.Tern[1] = t1;
    Kvi.Tern[2] = t2;
    Kvi.Tern[3] = t3;
    Kvi.Tern[4] = t4;
    Kvi.Tern[5] = t5;
}

void TSelectElement::KastTerninger() {
    // Which dice are held is as random as the dice, so nothing here branches on it: the values
    // are drawn in die order for the dice thrown, then spread over them.
    std::array<std::uint8_t, AntalTern> nye{};
    int antal = 0;
    // antal is the number of dice to throw, so exactly that many values are drawn, whatever dice
    // are held.
    for (int nr = 1; nr <= AntalTern; ++nr) antal += Kvi.TernSelect[nr] ? 0 : 1;
    TRandom& g = TilfaeldigKilde();
    for (int i = 0; i < antal; ++i)
        nye[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(1 + g.Below(6));
    // j advances only past thrown dice, so it stays below antal whenever nye[j] is needed; with
    // all five thrown it reaches 5 only after the last read.
    std::size_t j = 0;
    for (int nr = 1; nr <= AntalTern; ++nr) {
        const unsigned kast = Kvi.TernSelect[nr] ? 0u : 1u;
        const unsigned gammel = Kvi.Tern[nr];
        // kast 0 keeps the old face, and kast 1 takes nye[j]. The unsigned difference wraps, but
        // the sum truncates back to the right value: for an old 6 and a new 2, 6 + (2 - 6) gives
        // 2.
        Kvi.Tern[nr] = static_cast<std::uint8_t>(gammel + kast * (nye[j] - gammel));
        j += kast;
    }
    // Only thrown dice are redrawn, because held dice keep their face and picture.
    if (Tegning())
        for (int nr = 1; nr <= AntalTern; ++nr)
            if (!Kvi.TernSelect[nr]) Terning(nr, Kvi.Tern[nr]);
}

void TSelectElement::Terning(int nr, int eye) const {
    if (TKvintTegning* t = Tegning()) t->VisTerning(nr, eye);
}

void TSelectElement::Select(int nr, bool sel) const {
    if (nr < 1 || nr > AntalTern) return;
    if (TKvintTegning* t = Tegning()) t->VisHoldt(nr, sel);
}

void TSelectElement::PaintTerninger() const {
    for (int nr = 1; nr <= AntalTern; ++nr) {
        Terning(nr, Kvi.Tern[nr]);
        Select(nr, Kvi.TernSelect[nr]);
    }
}

// Keys count only while SelectRet allows holding. Digits hold every die of that face. 's' holds
// one each of 6,5,4,3, and 'l' one each of 1..4. 'p' calls the virtual AutoSelectPar, which does
// nothing at this level.
void TSelectElement::KeyTrykket(char key) {
    if (!SelectRet()) return;
    if (key >= '1' && key <= '6') {
        AutoSelectEns(static_cast<std::uint8_t>(key - '0'));
        return;
    }
    switch (key) {
    case 's':
        AutoSelect(6, 5, 4, 3, 0);
        break;
    case 'l':
        AutoSelect(1, 2, 3, 4, 0);
        break;
    case 'p':
        AutoSelectPar();
        break;
    case 'd':
        DeselectAlle();
        break;
    default:
        break;
    }
}

void TSelectElement::KeyNede(std::uint16_t key) {
    if (SelectRet() && key == VK_DELETE) DeselectAlle();
}
