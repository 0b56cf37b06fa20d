#pragma once

#include "CompoTekst.h"
#include "ModalForm.h"

class TSkema;
class QPushButton;

// The entry guide: what the dice would score in every category, and a suggestion the way a
// computer player would choose.
class TMeldForm : public TModalForm {
public:
    explicit TMeldForm(QWidget* parent = nullptr);

    TSkema* Skema;
    QPushButton* VejledningKnap;

    // "Vejledning": fills the points and highlights the suggested category.
    void Vejledning();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    TCompoTekst stil_;
};
