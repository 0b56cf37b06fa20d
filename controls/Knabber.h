// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MusOver.h"

// Pressing strip buttons with the mouse: the button looks pressed while held, and the click
// fires on release inside it.
class TKnabMus : public TMusOver {
public:
    explicit TKnabMus(QWidget* parent = nullptr) : TMusOver(parent) {}

protected:
    TLinje Linje() const override { return TLinje::Strimmel; }
    void MouseDown(TMouseButton knap, TShiftState, int x, int y) override { MusNed(knap, x, y); }
    void MouseUp(TMouseButton knap, TShiftState, int x, int y) override { MusOp(knap, x, y); }
};

// The strip's keys: arrows, Home and End move the highlight, Enter presses, Space toggles.
class TKnabKey : public TKnabMus {
public:
    explicit TKnabKey(QWidget* parent = nullptr) : TKnabMus(parent) {}

protected:
    void KeyDown(std::uint16_t& key, TShiftState) override {
        if (Tast(key)) key = 0;
    }
};

// A strip of text buttons, such as the dice-pick strip.
class TKnabber : public TKnabKey {
public:
    explicit TKnabber(QWidget* parent = nullptr);
};
