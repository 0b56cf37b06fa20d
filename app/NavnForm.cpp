// SPDX-License-Identifier: GPL-3.0-or-later
#include "NavnForm.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// A small fixed-size dialog asks for a participant's new name in one line edit capped at 13
// characters. OK, Return or Enter accepts, and Annuller or Escape rejects, leaving the caller to
// read NavnEdit after the dialog closes. Each time the dialog opens, showEvent moves the focus
// into the edit so typing can start at once.
TNavnForm::TNavnForm(QWidget* parent) : TModalForm(parent), NavnEdit(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Indfør navn"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(260, 110);
    NavnEdit->setMaxLength(13);
    NavnEdit->setAccessibleName(QStringLiteral("Navn"));
    auto* annuller = new QPushButton(QStringLiteral("Annuller"), this);
    SaetHint(annuller, QStringLiteral("Giv ikke deltageren et nyt navn"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SaetHint(ok, QStringLiteral("Giv deltageren det indførte navn"));
    connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Navn"), this), 0, 0);
    l->addWidget(NavnEdit, 0, 1, 1, 2);
    l->addWidget(annuller, 1, 1);
    l->addWidget(ok, 1, 2);
}

void TNavnForm::showEvent(QShowEvent* e) {
    // A null event skips the base handler but still moves the focus into the edit.
    if (e) TModalForm::showEvent(e);
    NavnEdit->setFocus();
}

void TNavnForm::keyPressEvent(QKeyEvent* e) {
    // Return and Enter accept whichever widget has the focus, so Enter typed in the edit confirms
    // the name.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    TModalForm::keyPressEvent(e);
}
