#include "SelectElement.h"

#include "Random.h"

TSelectElement::TSelectElement(QWidget* parent) : TTerningElement(parent) {
    RandomizeOnce();
    for (int i = 1; i <= AntalTern; ++i) {
        Kvi.TernSelect[i] = false;
        selected_[i] = false;
        Kvi.Tern[i] = static_cast<std::uint8_t>(1 + Random(6));
    }
}

bool TSelectElement::SelectRet() const {
    return Kvi.SpilOn && (Kvi.KastNr == 1 || Kvi.KastNr == 2) &&
           Kvi.SpillerType[Kvi.Tur] == Menneske;
}

void TSelectElement::SelectTerning(std::uint8_t nr) {
    if (nr < 1 || nr > AntalTern) return;
    SetHeld(nr, !Kvi.TernSelect[nr]);
}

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

void TSelectElement::AutoSelectAlle(std::uint8_t t1, std::uint8_t t2, std::uint8_t t3,
                                    std::uint8_t t4, std::uint8_t t5) {
    for (int q = 1; q <= AntalTern; ++q) {
        const std::uint8_t v = Kvi.Tern[q];
        SetHeld(q, v == t1 || v == t2 || v == t3 || v == t4 || v == t5);
    }
}

void TSelectElement::AutoSelectEns(std::uint8_t t1) {
    for (int q = 1; q <= AntalTern; ++q) SetHeld(q, t1 != 0 && Kvi.Tern[q] == t1);
}

void TSelectElement::DeselectAlle() {
    // Select draws only a die shown as held, so every die can be asked.
    for (int q = 1; q <= AntalTern; ++q) SetHeld(q, false);
}

void TSelectElement::ClearTerninger() {
    for (int q = 1; q <= AntalTern; ++q) {
        Kvi.Tern[q] = BlankTern;
        Kvi.TernSelect[q] = false;
    }
    PaintTerninger();
}

void TSelectElement::InitSelect(std::uint8_t tnr, bool sel) {
    if (tnr >= 1 && tnr <= AntalTern) Kvi.TernSelect[tnr] = sel;
}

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
    for (int nr = 1; nr <= AntalTern; ++nr) antal += Kvi.TernSelect[nr] ? 0 : 1;
    TRandom& g = Generator();
    for (int i = 0; i < antal; ++i)
        nye[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(1 + g.Below(6));
    std::size_t j = 0;
    for (int nr = 1; nr <= AntalTern; ++nr) {
        const unsigned kast = Kvi.TernSelect[nr] ? 0u : 1u;
        const unsigned gammel = Kvi.Tern[nr];
        Kvi.Tern[nr] = static_cast<std::uint8_t>(gammel + kast * (nye[j] - gammel));
        j += kast;
    }
    if (!AutoSpil)
        for (int nr = 1; nr <= AntalTern; ++nr)
            if (!Kvi.TernSelect[nr]) Terning(nr, Kvi.Tern[nr]);
}

void TSelectElement::Terning(int nr, int eye) {
    if (AutoSpil) return;
    TegnTerning(nr, eye);
}

void TSelectElement::Select(int nr, bool sel) {
    if (AutoSpil || nr < 1 || nr > AntalTern) return;
    if (selected_[nr] == sel) return;
    TegnHoldt(nr, sel);
    selected_[nr] = sel;
}

void TSelectElement::PaintTerninger() {
    for (int nr = 1; nr <= AntalTern; ++nr) {
        Terning(nr, Kvi.Tern[nr]);
        Select(nr, Kvi.TernSelect[nr]);
    }
}

void TSelectElement::Paint() {
    TTerningElement::Paint();
    if (AutoSpil) return;
    // Forget what was drawn so every die frame is drawn again.
    for (int nr = 1; nr <= AntalTern; ++nr) selected_[nr] = !selected_[nr];
    PaintTerninger();
}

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

int TSelectElement::TernVed(int x, int y) const {
    for (int i = 1; i <= AntalTern; ++i) {
        const TTernFelt& t = TF(i);
        if (t.X1 < x && x < t.X2 && t.Y1 < y && y < t.Y2) return i;
    }
    return 0;
}

void TSelectElement::MouseDown(TMouseButton knap, TShiftState, int x, int y) {
    if (!SelectRet() || knap != TMouseButton::mbLeft) return;
    const int nr = TernVed(x, y);
    if (nr == 0) return;
    musTrykket_ = true;
    musTernNr_ = static_cast<std::uint8_t>(nr);
    Select(nr, !Kvi.TernSelect[nr]);
}

void TSelectElement::MouseMove(TShiftState, int x, int y) {
    if (musTrykket_) {
        // Dice before the one under the pointer in their real state; the pressed one, when under
        // the pointer, in the state it would get.
        const int under = TernVed(x, y);
        for (int i = 1; i <= AntalTern; ++i) {
            const bool vend = i == under && i == musTernNr_;
            Select(i, vend ? !Kvi.TernSelect[i] : Kvi.TernSelect[i]);
            if (i == under) break;
        }
        return;
    }
    if (!musOver_ || !SelectRet()) return;
    int nr = 0;
    for (int i = 1; i <= AntalTern && nr == 0; ++i)
        if (TF(i).TernRekt.Contains(x, y)) nr = i;
    if (nr == ternOverNr_) return;
    ternOverNr_ = static_cast<std::uint8_t>(nr);
    if (OnMusOver) OnMusOver(this, nr);
}

void TSelectElement::MouseUp(TMouseButton, TShiftState, int x, int y) {
    if (!musTrykket_) return;
    musTrykket_ = false;
    if (TernVed(x, y) == musTernNr_)
        SelectTerning(musTernNr_);
    else
        Select(musTernNr_, Kvi.TernSelect[musTernNr_]); // the look of the press goes again
}

std::optional<QCursor> TSelectElement::CursorAt(int x, int y) {
    if (!SelectRet()) return std::nullopt;
    for (int i = 1; i <= AntalTern; ++i)
        if (TF(i).TernRekt.Contains(x, y)) return QCursor(cursorOver_);
    return std::nullopt;
}
