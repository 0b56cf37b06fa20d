// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModalForm.h"

#include <cstdint>

class TKvint;
class QLabel;

// A participant's last scored throw, shown on a second, display-only dice panel.
class TKastForm : public TModalForm {
public:
    explicit TKastForm(QWidget* parent = nullptr);

    // Copies the look of `hoved`'s dice and shows the five values.
    void VisKast(const TKvint& hoved, const QString& navn, std::uint8_t t1, std::uint8_t t2,
                 std::uint8_t t3, std::uint8_t t4, std::uint8_t t5);

    TKvint* Terninger;
    QLabel* NavnLabel;
};
