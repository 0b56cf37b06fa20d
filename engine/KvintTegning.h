// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the game asks of a window that shows it. A game without a window has none, and then
// nothing is drawn.
class TKvintTegning {
public:
    virtual ~TKvintTegning() = default;

    // Shows face `eye` (BlankTern for none) on die `nr`.
    virtual void VisTerning(int nr, int eye) = 0;
    // Shows die `nr` held or released.
    virtual void VisHoldt(int nr, bool held) = 0;
    // The look of the dice changed; `nyeBilleder` when the die pictures must be built again.
    virtual void VisPanel(bool nyeBilleder) = 0;

protected:
    TKvintTegning() = default;
    TKvintTegning(const TKvintTegning&) = default;
    TKvintTegning& operator=(const TKvintTegning&) = default;
};
