// SPDX-License-Identifier: GPL-3.0-or-later
#include "MusOver.h"

TMusOver::TMusOver(QWidget* parent) : TTekstFelter(parent) {
    // -1 in all three means that no cell is selected, none was selected before, and none is under
    // the pointer.
    NewNr = OldNr = OverNr = -1;
}

void TMusOver::InAktivFelt(int feltNr, bool inAktiv) {
    if (feltNr < 0) return;
    // Before the layout, only the stored state of the cell is set and nothing is drawn. After it,
    // FeltInaktiv also redraws the cell when the state changed.
    if (!CompoMade) {
        Voks(feltNr);
        felt_[static_cast<std::size_t>(feltNr)].FSit = inAktiv ? Sit::Inaktiv : Sit::Normal;
        return;
    }
    FeltInaktiv(feltNr, inAktiv);
}

void TMusOver::OverFelt(int feltNr, bool over) {
    OverNr = feltNr;
    FeltOver(feltNr, over);
}

void TMusOver::FjernAktiv() {
    // Before the layout, the selected cell is only reset through InitNormal, and NewNr and OldNr
    // keep their numbers.
    if (!CompoMade) {
        InitNormal(NewNr);
        return;
    }
    FeltAktiv(NewNr, false);
    NewNr = OldNr = -1;
    // In EnFunktionel mode the hover highlight is dropped too, while OverNr keeps its number.
    if (EnFunktionel()) FeltOver(OverNr, false);
}

void TMusOver::SetAction(int feltNr, QAction* action, bool aktiv) {
    if (feltNr < 0) return;
    Voks(feltNr);
    TFelt& f = felt_[static_cast<std::size_t>(feltNr)];
    f.Action = action;
    f.ActionEnabled = aktiv;
    // An action that is off makes the cell inactive at once.
    if (!aktiv) InitInAktiv(feltNr);
}

void TMusOver::EnabledFelt(int feltNr, bool aktiv) {
    if (feltNr < 0) return;
    Voks(feltNr);
    // The cell is redrawn only when the enabled flag really changes. If that cell is the hover
    // cell, OverNr is cleared.
    if (aktiv != felt_[static_cast<std::size_t>(feltNr)].ActionEnabled) {
        FeltInaktiv(feltNr, !aktiv);
        if (feltNr == OverNr) OverNr = -1;
    }
    felt_[static_cast<std::size_t>(feltNr)].ActionEnabled = aktiv;
}

void TMusOver::FyrMus(TMouseButton knap, int nr) {
    if (OnMus) OnMus(this, knap, nr);
}

void TMusOver::FyrMusOver(int nr) {
    if (OnMusOver) OnMusOver(this, nr);
}

void TMusOver::HoverTimer(bool start) {
    // Only a ttOver timer follows the hover. Any other timer type is left running or stopped as it
    // is.
    if (TimerType() != TTimerTYpe::ttOver) return;
    if (start)
        StartTimer();
    else
        SlutTimer();
}

bool TMusOver::UdfoerAction(int i) {
    // A number outside the cells, or a cell without an action, returns false, so the caller can
    // treat the click as a plain press.
    if (i < 0 || i >= CelleAntal()) return false;
    QAction* a = felt_[static_cast<std::size_t>(i)].Action;
    if (!a) return false;
    a->trigger();
    return true;
}

bool TMusOver::NyStart() {
    // Redraws every cell up to the smaller of AntalFelter and CelleAntal, then tells NytStartNr,
    // because the numbers that events report have shifted.
    for (int i = 0; i < AntalFelter() && i < CelleAntal(); ++i) TegnCelle(i);
    update();
    if (NytStartNr) NytStartNr(this);
    return true;
}

void TMusOver::MouseMove(TShiftState, int x, int y) {
    // While a button is held, movement goes to drag tracking whether or not MusOver is set.
    if (KnapNede)
        MusFlytNede(x, y);
    else if (MusOver())
        MusHover(x, y);
}
