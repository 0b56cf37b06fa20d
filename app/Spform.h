// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModalForm.h"

class QLabel;

// The yes/no question of every confirmation in the program.
class Tspform : public TModalForm {
public:
    explicit Tspform(QWidget* parent = nullptr);

    void insertTekst(const QString& tekst);
    QString Tekst() const;
    // Shows the question; true on "Ja".
    bool Spoerg(const QString& tekst);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    QLabel* textLabel_;
};
