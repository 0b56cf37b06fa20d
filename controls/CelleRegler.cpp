// SPDX-License-Identifier: GPL-3.0-or-later
// The rules by which the pointer and the keys move a highlight over the cells, press them like
// buttons, or keep one selected like a radio button.
#include "PropVar.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QScopedValueRollback>

namespace {

// These are the key codes Tast and Naviger compare with; the values are those of the Windows
// virtual-key codes of the same names.
constexpr std::uint16_t VK_RETURN = 13, VK_SPACE = 32, VK_END = 35, VK_HOME = 36, VK_LEFT = 37,
                        VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40;

} // namespace

// The pressed half of a cell's state: on turns Normal into Aktiv and Over into OverAktiv (or Aktiv
// when direkte), and off undoes it; Inaktiv is left alone. An out-of-range nr, including the -1 of
// an empty NewNr or OldNr, does nothing.
void TPropVar::FeltAktiv(int nr, bool on) {
    if (nr < 0 || nr >= CelleAntal()) return;
    const std::uint8_t s = Tilstand(nr);
    std::uint8_t ny = s;
    if (on) {
        // direkte drops the hover look as the cell is pressed. On a button line ToolUdenSlip
        // decides this, and on other lines toolFunktion_ does.
        const bool direkte = KnapLinje() ? ToolUdenSlip() : toolFunktion_;
        if (s == Sit::Normal)
            ny = Sit::Aktiv;
        else if (s == Sit::Over)
            ny = direkte ? Sit::Aktiv : Sit::OverAktiv;
    } else {
        if (s == Sit::Aktiv)
            ny = Sit::Normal;
        else if (s == Sit::OverAktiv)
            ny = Sit::Over;
    }
    // A cell is redrawn only when its state really changes.
    if (ny == s) return;
    SaetTilstand(nr, ny);
    TegnCelle(nr);
}

// The hover half, mirroring FeltAktiv: Normal and Over swap, Aktiv and OverAktiv swap, and Inaktiv
// is left as it is.
void TPropVar::FeltOver(int nr, bool on) {
    if (nr < 0 || nr >= CelleAntal()) return;
    const std::uint8_t s = Tilstand(nr);
    if (on && s == Sit::Aktiv && KnapLinje() && ToolUdenSlip()) {
        TegnCelle(nr); // a selected picture keeps its look but is drawn again
        return;
    }
    std::uint8_t ny = s;
    if (on) {
        if (s == Sit::Normal)
            ny = Sit::Over;
        else if (s == Sit::Aktiv)
            ny = Sit::OverAktiv;
    } else {
        if (s == Sit::Over)
            ny = Sit::Normal;
        else if (s == Sit::OverAktiv)
            ny = Sit::Aktiv;
    }
    if (ny == s) return;
    SaetTilstand(nr, ny);
    TegnCelle(nr);
}

void TPropVar::FeltInaktiv(int nr, bool on) {
    if (nr < 0 || nr >= CelleAntal()) return;
    const std::uint8_t s = Tilstand(nr);
    const std::uint8_t ny = on ? Sit::Inaktiv : Sit::Normal;
    // Turning off sets Normal from any state but Normal, so it also clears an Over or Aktiv look,
    // not only Inaktiv.
    if (s == ny || (!on && s == Sit::Normal)) return;
    SaetTilstand(nr, ny);
    TegnCelle(nr);
}

// Returns the first cell whose rectangle contains the point, or -1 outside all of them.
int TPropVar::CelleVed(int x, int y) const {
    for (int i = 0; i < CelleAntal(); ++i)
        if (CelleIR(i).Contains(x, y)) return i;
    return -1;
}

bool TPropVar::Tilgaengelig(int i) const {
    if (i < 0 || i >= CelleAntal()) return false;
    const std::uint8_t s = Tilstand(i);
    // A cell can take the key highlight only if it is not Inaktiv and Svarer allows it; under
    // ToolUdenSlip an already active cell is also skipped.
    return s != Sit::Inaktiv && Svarer(i) && !(ToolUdenSlip() && Sit::ErAktiv(s));
}

// Returns -1 when no cell can be reached and the first reachable cell when fra is -1. Home and End
// jump to the ends, and arrows step by 1 or by a row. With horizontal numbering and antalVandret_
// 4, Up from cell 5 gives 1; any other key counts as Down.
int TPropVar::Naviger(int fra, std::uint16_t key) const {
    const int n = CelleAntal();
    int foerste = -1, sidste = -1;
    for (int i = 0; i < n; ++i)
        if (Tilgaengelig(i)) {
            if (foerste < 0) foerste = i;
            sidste = i;
        }
    if (foerste < 0) return -1;
    if (fra < 0) return foerste;
    if (key == VK_HOME) return foerste;
    if (key == VK_END) return sidste;
    int skridt = 0;
    if (!numLodret_) {
        skridt = key == VK_LEFT    ? -1
                 : key == VK_RIGHT ? 1
                 : key == VK_UP    ? -antalVandret_
                                   : antalVandret_;
    } else {
        skridt = key == VK_UP     ? -1
                 : key == VK_DOWN ? 1
                 : key == VK_LEFT ? -antalLodret_
                                  : antalLodret_;
    }
    // A zero step, as with a row length of 0, leaves the highlight at fra.
    if (skridt == 0) return fra;
    int kandidat = fra + skridt;
    // A first step off the grid keeps fra. Skipping unreachable cells past the edge instead falls
    // back to the first reachable cell: with fra 5, cells 6 and 7 unreachable and 8 cells, Right
    // gives foerste.
    if (kandidat < 0 || kandidat >= n) return fra;
    while (!Tilgaengelig(kandidat)) {
        kandidat += skridt;
        if (kandidat < 0 || kandidat >= n) return foerste;
    }
    return kandidat;
}

void TPropVar::MusHover(int x, int y) {
    // pegerFlytter_ stays true for the whole call, so MeldTilstand moves no screen reader focus
    // for highlights the pointer causes; the rollback restores it on every return.
    const QScopedValueRollback peger(pegerFlytter_, true);
    // musMove_ tells FokusInd, reached inside setFocus, not to pick the first reachable cell,
    // since the pointer picks the cell.
    musMove_ = true;
    // Qt delivers the focus change inside setFocus for the active window.
    if (TabStop() && !hasFocus()) setFocus(Qt::MouseFocusReason);
    musMove_ = false;
    const int n = CelleVed(x, y);
    // Outside every cell the highlight is dropped and the hover timer is stopped.
    if (n < 0) {
        if (KnapLinje()) HoverTimer(false);
        FeltOver(OverNr, false);
        OverNr = -1;
        return;
    }
    // A move within the highlighted cell, or onto a disabled or unresponsive one, changes nothing.
    if (Tilstand(n) == Sit::Inaktiv || !Svarer(n) || n == OverNr) return;
    // Under ToolUdenSlip an active cell gets no highlight, but listeners still hear that the
    // pointer is over it.
    if (ToolUdenSlip() && Sit::ErAktiv(Tilstand(n))) {
        FyrMusOver(RapportNr(n));
        return;
    }
    // CursorAt later uses inRekt_ and overCurs_ to show the over cursor only inside this cell.
    inRekt_ = CelleIR(n);
    overCurs_ = true;
    FeltOver(OverNr, false);
    OverNr = n;
    FeltOver(n, true);
    // With enFunktionel_, highlighting a cell releases the pressed one and forgets both the press
    // and the selection.
    if (enFunktionel_) {
        FeltAktiv(NewNr, false);
        NewNr = OldNr = -1;
    }
    if (KnapLinje()) HoverTimer(true);
    FyrMusOver(RapportNr(n));
}

void TPropVar::MusUde() {
    // Ignored while a button is held, when nothing is highlighted, or when MusOver is off.
    if (KnapNede || OverNr < 0 || !MusOver()) return;
    if (KnapLinje()) HoverTimer(false);
    FeltOver(OverNr, false);
    OverNr = -1;
    overCurs_ = false;
}

void TPropVar::TagFokus() {
    // Strimmel lines and controls outside the tab order never take focus from a press.
    if (Linje() == TLinje::Strimmel || !TabStop()) return;
    // Qt delivers the focus change at once; nothing else may run before the press is recorded.
    setFocus(Qt::MouseFocusReason);
}

void TPropVar::MusNed(TMouseButton, int x, int y) {
    TagFokus();
    const int n = CelleVed(x, y);
    if (n < 0 || Tilstand(n) == Sit::Inaktiv || !Svarer(n)) return;
    // Tool cells act as selections through TrykTool; other cells are pressed and spring back
    // through TrykNormal.
    if (toolFunktion_)
        TrykTool(n);
    else
        TrykNormal(n);
}

void TPropVar::TrykNormal(int n) {
    NewNr = n;
    KnapNede = inde_ = true;
    if (KnapLinje()) HoverTimer(false);
    FeltAktiv(n, true);
}

void TPropVar::TrykTool(int n) {
    NewNr = n;
    // Pressing the selected cell with alleOppe_ records in knabDown_ whether it was active, so
    // MusOp can flip it and leaving can restore it.
    if (alleOppe_ && n == OldNr) {
        knabDown_ = Sit::ErAktiv(Tilstand(n));
    } else if (n == OldNr) {
        // The selected cell again changes nothing, but whoever listens may still want to know.
        FyrGentagetKlik(RapportNr(n));
        return;
    } else {
        // Pressing another cell shows the old selection released while the button is down;
        // MusFlytNede and MusOp bring it back if the release falls outside.
        FeltAktiv(OldNr, false);
    }
    FeltAktiv(n, true);
    if (enFunktionel_) FeltOver(OverNr, false);
    KnapNede = inde_ = true;
}

void TPropVar::MusFlytNede(int x, int y) {
    const bool inde = Inde(x, y);
    // Work is done only when the pointer crosses in or out of the pressed area.
    if (inde == inde_) return;
    inde_ = inde;
    if (!toolFunktion_) {
        // For a plain cell the pressed look simply follows the pointer in and out.
        FeltAktiv(NewNr, inde);
        return;
    }
    const bool samme = alleOppe_ && NewNr == OldNr;
    if (inde) {
        if (!samme) FeltAktiv(OldNr, false);
        FeltAktiv(NewNr, true);
        if (KnapLinje() && enFunktionel_) FeltOver(OverNr, false);
    } else {
        // Leaving the area restores the look from before the press: the selected cell's own active
        // state, or the old selection.
        if (samme) {
            FeltAktiv(NewNr, knabDown_);
        } else {
            FeltAktiv(OldNr, true);
            FeltAktiv(NewNr, false);
        }
        if (enFunktionel_) FeltOver(OverNr, true);
    }
}

void TPropVar::MusOp(TMouseButton knap, int x, int y) {
    if (!KnapNede) return;
    const bool inde = Inde(x, y);
    KnapNede = inde_ = false;
    const int nr = NewNr;
    if (!toolFunktion_) {
        FeltAktiv(nr, false);
        // The released look is on the screen before whatever the click starts.
        repaint();
        if (KnapLinje()) HoverTimer(true);
        // A release outside the pressed cell cancels: no action and no event.
        if (!inde) return;
        if (KnapLinje()) UdfoerAction(nr);
        FyrMus(knap, RapportNr(nr));
        return;
    }
    const bool samme = alleOppe_ && NewNr == OldNr;
    if (!inde) {
        if (samme) {
            FeltAktiv(NewNr, knabDown_);
        } else {
            FeltAktiv(NewNr, false);
            FeltAktiv(OldNr, true);
        }
        if (enFunktionel_) FeltOver(OverNr, true);
        return;
    }
    // A release inside either flips the reselected cell against knabDown_ or moves the selection,
    // and OldNr then records the new selection.
    if (samme) {
        FeltAktiv(NewNr, !knabDown_);
    } else {
        FeltAktiv(OldNr, false);
        FeltAktiv(NewNr, true);
    }
    repaint();
    OldNr = nr;
    if (enFunktionel_) FeltOver(OverNr, false);
    // Without alleOppe_ the over cursor is dropped after a selection.
    if (!alleOppe_) {
        overCurs_ = false;
        unsetCursor();
    }
    // On button lines the cell's action runs before listeners hear of the click.
    if (KnapLinje()) UdfoerAction(nr);
    FyrMus(knap, RapportNr(nr));
}

// Returns whether the key was handled.
bool TPropVar::Tast(std::uint16_t key) {
    const bool tjekEnFunktionel = Linje() != TLinje::Strimmel;
    if (key == VK_RETURN) {
        if (OverNr < 0) return false;
        const std::uint8_t s = Tilstand(OverNr);
        // Return presses the highlighted cell only when it is highlighted and not pressed; on
        // button lines it also presses one that is both pressed and highlighted.
        if (!(s == Sit::Over || (KnapLinje() && s == Sit::OverAktiv))) return false;
        TrykValgt(OverNr);
        return true;
    }
    if (key == VK_SPACE) {
        // Space toggles the hover look of the highlighted cell, or of the first reachable cell
        // when none is highlighted. It is refused when enFunktionel_ is set on any line but
        // Strimmel.
        if (tjekEnFunktionel && enFunktionel_) return false;
        const int n = OverNr >= 0 ? OverNr : Naviger(-1, VK_RIGHT);
        if (n < 0) return false;
        FeltOver(n, !Sit::ErOver(Tilstand(n)));
        return true;
    }
    // Only Home, End and the four arrows move the highlight.
    if (key != VK_HOME && key != VK_END && (key < VK_LEFT || key > VK_DOWN)) return false;
    const int n = Naviger(OverNr, key);
    if (n >= 0 && n != OverNr) {
        FeltOver(OverNr, false);
        OverNr = n;
        FeltOver(n, true);
        if (tjekEnFunktionel && enFunktionel_) {
            FeltAktiv(NewNr, false);
            NewNr = OldNr = -1;
        }
        FyrMusOver(RapportNr(n));
        return true;
    }
    // On a ValgBoks, an arrow that leaves the highlight where it is scrolls the box one step that
    // way.
    if (n >= 0 && n == OverNr && Linje() == TLinje::ValgBoks) {
        const bool tilbage = numLodret_ ? key == VK_UP : key == VK_LEFT;
        const bool frem = numLodret_ ? key == VK_DOWN : key == VK_RIGHT;
        if (tilbage) Rul(-1);
        if (frem) Rul(1);
    }
    return n >= 0;
}

void TPropVar::TrykValgt(int n) {
    if (toolFunktion_) {
        // A key press on a tool line flips the selection when it is pressed again with alleOppe_,
        // and otherwise moves the selection to n. Other lines only record n.
        if (alleOppe_ && NewNr == OldNr && OldNr == n) {
            FeltAktiv(NewNr, !Sit::ErAktiv(Tilstand(NewNr)));
        } else {
            FeltAktiv(NewNr, false);
            NewNr = OldNr = n;
            FeltAktiv(NewNr, true);
        }
    } else {
        NewNr = n;
    }
    // When the button line's action reports true, listeners get no click event.
    if (KnapLinje() && UdfoerAction(NewNr)) return;
    FyrMus(TMouseButton::mbLeft, RapportNr(NewNr));
}

bool TPropVar::Tryk(int i) {
    // Refused while a pointer press is under way or when KanTrykkes says no.
    if (!KanTrykkes(i) || KnapNede) return false;
    TrykValgt(i);
    return true;
}

void TPropVar::MeldNavn(int i) {
    if (i < 0 || i >= antalFelter_) return;
    QAccessibleEvent e(this, QAccessible::NameChanged);
    e.setChild(i);
    MeldTilg(e);
}

void TPropVar::MeldTilstand(int i, std::uint8_t foer, std::uint8_t nu) {
    // Nothing is sent when the state did not change or the index lies beyond antalFelter_.
    if (foer == nu || i >= antalFelter_) return;
    QAccessible::State skift;
    // Each flag marks a half that changed, not its new value: checked and pressed for the active
    // half, focused for the hover half.
    skift.disabled = (foer == Sit::Inaktiv) != (nu == Sit::Inaktiv);
    skift.checked = skift.pressed = Sit::ErAktiv(foer) != Sit::ErAktiv(nu);
    skift.focused = Sit::ErOver(foer) != Sit::ErOver(nu);
    QAccessibleStateChangeEvent e(this, skift);
    e.setChild(i);
    MeldTilg(e);
    // The cell the keys mark is the one a screen reader reads; the pointer only passing over
    // a cell moves nothing, nor does a mark the keys of another control set, which that
    // control says itself.
    if (Sit::ErOver(nu) && !Sit::ErOver(foer) && !pegerFlytter_ && hasFocus()) {
        QAccessibleEvent fokus(this, QAccessible::Focus);
        fokus.setChild(i);
        MeldTilg(fokus);
    }
}

void TPropVar::FokusInd() {
    if (!CompoMade || !TabStop()) return;
    if (KnapLinje() && CelleAntal() == 0) return;
    // On gaining focus from the keys with no highlight, the first reachable cell is highlighted.
    if (OverNr == -1 && !musMove_) OverNr = Naviger(-1, VK_RIGHT);
    if (OverNr < 0) return;
    FeltOver(OverNr, true);
    if (KnapLinje()) HoverTimer(true);
    FyrMusOver(RapportNr(OverNr));
}

void TPropVar::FokusUd() {
    if (KnapLinje() && CelleAntal() == 0) return;
    if (TabStop()) {
        FeltOver(OverNr, false);
        // noFoNoOver_ makes the highlight forgotten on focus loss; otherwise the same cell comes
        // back on the next focus. noFoNoAktiv_ also releases the pressed or selected cell.
        if (noFoNoOver_) OverNr = -1;
        if (KnapLinje()) HoverTimer(false);
    }
    if (noFoNoAktiv_) {
        FeltAktiv(NewNr, false);
        NewNr = OldNr = -1;
    }
}

std::optional<QCursor> TPropVar::CursorAt(int x, int y) {
    // The over cursor shows only inside the cell the pointer last highlighted; elsewhere no cursor
    // is chosen here.
    if (overCurs_ && inRekt_.Contains(x, y)) return CursorOver();
    return std::nullopt;
}

void TPropVar::focusInEvent(QFocusEvent* e) {
    // The base class handles the event before the highlight is set.
    TRammeFelt::focusInEvent(e);
    FokusInd();
}

void TPropVar::focusOutEvent(QFocusEvent* e) {
    TRammeFelt::focusOutEvent(e);
    FokusUd();
}
