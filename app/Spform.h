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
    // Which answer Enter gives: "Nej" where "Ja" would replace or throw away a file.
    enum class TForvalg { Ja, Nej };
    // Shows the question; true on "Ja".
    bool Spoerg(const QString& tekst, TForvalg forvalg = TForvalg::Ja);
    bool NejForvalgt() const;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    QLabel* textLabel_;
    class QPushButton* ja_;
    class QPushButton* nej_;
};
