#pragma once

#include "CompoTekst.h"
#include "ModalForm.h"

#include <functional>

class TKvint;
class TSkema;
class QPushButton;

// The entry guide: what the dice would score in every category, and a suggestion the way a
// computer player would choose.
class TMeldForm : public TModalForm {
public:
    explicit TMeldForm(QWidget* parent = nullptr);

    // The game the guide advises on, and who to tell when it opens or closes; wired by the
    // window registry.
    TKvint* kvi = nullptr;
    std::function<void()> OpdaterHandlinger;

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
