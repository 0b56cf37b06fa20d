// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MusOver.h"

// Choosing one picture with the mouse: the clicked cell stays selected like a radio button.
class TToolMus : public TMusOver {
public:
    explicit TToolMus(QWidget* parent = nullptr) : TMusOver(parent) {}

    // Selects or releases a cell from code.
    void AktivFelt(int feltNr, bool aktiv);
    // A press on the selected cell (which fires no OnMus).
    TMusOverEvent OnGentagetKlik;

protected:
    TLinje Linje() const override { return TLinje::ValgBoks; }
    void FyrGentagetKlik(int nr) override {
        if (OnGentagetKlik) OnGentagetKlik(this, nr);
    }
    void MouseDown(TMouseButton knap, TShiftState, int x, int y) override { MusNed(knap, x, y); }
    void MouseUp(TMouseButton knap, TShiftState, int x, int y) override { MusOp(knap, x, y); }
};

// The choice box's keys; at the edge the arrows scroll through the items.
class TToolKey : public TToolMus {
public:
    explicit TToolKey(QWidget* parent = nullptr) : TToolMus(parent) {}

protected:
    void KeyDown(std::uint16_t& key, TShiftState) override {
        // Space chooses as Enter does: there is nothing to mark without choosing.
        constexpr std::uint16_t kMellemrum = 32, kEnter = 13;
        if (Tast(key == kMellemrum ? kEnter : key)) key = 0;
    }
    void Rul(int retning) override { SetStartNr(StartNr() + retning); }
};

// A box of pictures of which one is chosen.
class TValgPic : public TToolKey {
public:
    explicit TValgPic(QWidget* parent = nullptr);
};
