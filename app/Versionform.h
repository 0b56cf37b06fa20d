#pragma once

#include "CompoTekst.h"
#include "ModalForm.h"

class TKnabber;
class QPushButton;

// The version window.
class Tversionform : public TModalForm {
public:
    explicit Tversionform(QWidget* parent = nullptr);

    TKnabber* NavnKnap;
    QPushButton* LukKnap;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TCompoTekst nytTekst_;
};
