// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModalForm.h"

class QLineEdit;

// Asks for a participant's new name.
class TNavnForm : public TModalForm {
public:
    explicit TNavnForm(QWidget* parent = nullptr);

    QLineEdit* NavnEdit;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
