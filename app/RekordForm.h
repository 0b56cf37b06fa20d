// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModalForm.h"
#include "Rekorder.h"

#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

// "Rekorder": the ten best games of persons of all time, read anew from their file whenever the
// window opens; "Nulstil" empties the list after a question.
class TRekordForm : public TModalForm {
public:
    explicit TRekordForm(QWidget* parent = nullptr);

    // The program's message and question dialogs.
    std::function<void(const QString&)> VisBesked;
    std::function<bool(const QString&)> Spoerg;

    // Reads the list and shows the window modally.
    void Aabn(const TRekorder& rekorder);
    // Reads the list into the window without showing it; tells of a damaged file.
    void Saet(const TRekorder& rekorder);
    void Nulstil();

    // What to tell of reading or writing the list; empty when all went well.
    static QString LaesBesked(const TRekorder::TLaest& laest, const QString& fil);
    static QString SkrivBesked(const TRekorder::TSkrevet& skrevet, const QString& fil);

    QLabel* Overskrift;
    QTableWidget* Tabel;
    QPushButton *NulstilKnap, *LukKnap;

private:
    void VisListe(const std::vector<TRekord>& liste);

    TRekorder rekorder_{QString()};
};
