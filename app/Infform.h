// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModalForm.h"

class QLabel;

// The message dialog of every information message in the program.
class Tinfform : public TModalForm {
public:
    explicit Tinfform(QWidget* parent = nullptr);

    void insertTekst(const QString& tekst);
    QString Tekst() const;
    void Vis(const QString& tekst);
    using TModalForm::Vis;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    QLabel* label1_;
};
