// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TekstFelter.h"

#include <functional>

// Hover, focus and cursor of the button line, its events and the highlight operations.
class TMusOver : public TTekstFelter {
public:
    using TMusEvent = std::function<void(QObject* sender, TMouseButton knap, int nr)>;
    using TMusOverEvent = std::function<void(QObject* sender, int nr)>;

    explicit TMusOver(QWidget* parent = nullptr);

    TMusEvent OnMus;
    TMusOverEvent OnMusOver;
    std::function<void(QObject* sender)> NytStartNr;

    void InAktivFelt(int feltNr, bool inAktiv);
    void NormalFelt(int feltNr) { FeltAktiv(feltNr, false); }
    void OverFelt(int feltNr, bool over);
    void FjernAktiv();
    // A click or Enter on the cell runs the action; a cell whose action is off is inactive.
    void SetAction(int feltNr, QAction* action, bool aktiv);
    void EnabledFelt(int feltNr, bool aktiv);

protected:
    int RapportNr(int i) const override { return i + StartNr(); }
    void FyrMus(TMouseButton knap, int nr) override;
    void FyrMusOver(int nr) override;
    void HoverTimer(bool start) override;
    bool UdfoerAction(int i) override;
    bool NyStart() override;
    void MouseMove(TShiftState shift, int x, int y) override;
};
