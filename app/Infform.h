// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModalForm.h"

#include <QStringList>

class QLabel;

// The message dialog of every information message in the program.
class Tinfform : public TModalForm {
public:
    explicit Tinfform(QWidget* parent = nullptr);

    void insertTekst(const QString& tekst);
    QString Tekst() const;
    // Shows the message; one that comes while another is open is shown after it is closed.
    void Vis(const QString& tekst);
    using TModalForm::Vis;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    QLabel* label1_;
    bool aaben_ = false;
    QStringList venter_;
};
