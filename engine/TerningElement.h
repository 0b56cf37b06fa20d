// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"
#include "GrundElement.h"
#include "RammeTyper.h"

// The look of the dice as the game keeps and stores it; a window draws them from it.
class TTerningElement : public TGrundElement {
public:
    bool AnvendFarveSelect() const { return anvendFarveSelect_; }
    void SetAnvendFarveSelect(bool v);
    TRammeType SelectRespons() const { return selectRespons_; }
    void SetSelectRespons(TRammeType v) { selectRespons_ = v; }

    TColor ColorTern() const { return colorTern_; }
    void SetColorTern(TColor v);
    TColor ColorEye() const { return colorEye_; }
    void SetColorEye(TColor v);
    TColor ColorSelect() const { return colorSelect_; }
    void SetColorSelect(TColor v);
    int TernIndex() const { return ternIndex_; }
    void SetTernIndex(int v);

private:
    void NyeBilleder() const;

    bool anvendFarveSelect_ = true;
    TRammeType selectRespons_ = TRammeType::rtIngen;
    TColor colorTern_ = Colors::clBtnFace;
    TColor colorEye_ = Colors::clBlue;
    TColor colorSelect_ = Colors::clYellow;
    int ternIndex_ = 7;
};
