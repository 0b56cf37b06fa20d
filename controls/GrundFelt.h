// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CustomControl.h"

// The drawn control the grids are made of: 64 x 64 by default, and it may hold child controls.
class TGrundFelt : public TCustomControl {
public:
    explicit TGrundFelt(QWidget* parent = nullptr) : TCustomControl(parent) { resize(64, 64); }
};
