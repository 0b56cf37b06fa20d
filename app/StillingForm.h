// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModalForm.h"
#include "Traener.h"

class QLabel;
class QTableWidget;

// A moment of a finished game opened again from "Spilanalyse": the sheet as it stood, the dice
// and the throw, and every choice priced as the entry guide prices it, with the choice made and
// perfect play's marked.
class TStillingForm : public TModalForm {
public:
    explicit TStillingForm(QWidget* parent = nullptr);

    // `navn`: whose decision; `tabel`: the optimal-play table of the game's Kvint value.
    void Vis(const TBeslutning& b, const QString& navn, const TPerfektTabel& tabel);

    QLabel* Overskrift;
    QTableWidget* Skema; // category and points, empty for an open one
    QTableWidget* Valg;  // choice, expected final total, loss, remark
};
