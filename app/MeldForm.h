// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CompoTekst.h"
#include "ModalForm.h"

#include <functional>

class TKvint;
class TOplaeser;
class TSkema;
class TSkemaArk;
class QLabel;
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
    // The coach: for every open category the expected final total, what it costs against
    // perfect play and the chance to win after it, perfect play's own choice, and the hold
    // advice.
    static constexpr int TraenerKolonner = 3;
    TSkema* TraenerSkema;
    // The coach's last row, filled when perfect play would throw again; its name beside it.
    static constexpr int KastIgenRaekke = 17;
    QLabel* KastIgenLabel;
    QLabel* PerfektLabel;
    QPushButton* RaadKnap;
    std::function<void()> Raad;

    // "Vejledning": fills the points and highlights the suggested category; with the coach on,
    // also its columns.
    void Vejledning();
    // Shows or hides the coach's columns, line and button, as the setting says.
    void VisTraener(bool vis);
    // Empties the coach's columns and line.
    void RydTraener();
    // New dice: the points, the suggestion and the coach's figures of the old ones go.
    void GlemKast();
    // The table for perfect play has become ready: a guide that waited for it fills in now.
    void TabelKlar();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void TraenerVejledning();

    // The coach's line, said when it changes.
    void SaetRaad(const QString& tekst);

    TCompoTekst stil_;
    TSkemaArk* ark_;
    TSkemaArk* traenerArk_;
    TOplaeser* oplaeser_;
    bool traener_ = true;
    bool venter_ = false; // the coach's columns wait for the table
};
