// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CompoTekst.h"
#include "ModalForm.h"

#include <QImage>
#include <functional>

class TKnabber;
class QPushButton;

// The version window.
class Tversionform : public TModalForm {
public:
    explicit Tversionform(QWidget* parent = nullptr);

    // Wired by the window registry: a message box, and the picture for the close button.
    std::function<void(const QString& tekst)> VisBesked;
    std::function<QImage()> Billede;

    TKnabber* NavnKnap;
    QPushButton* LukKnap;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TCompoTekst nytTekst_;
};
