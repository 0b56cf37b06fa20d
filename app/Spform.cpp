// SPDX-License-Identifier: GPL-3.0-or-later
#include "Spform.h"

#include "Dialogtekst.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// A yes/no dialog whose text label is handled by Dialogtekst: reset after construction and after
// each answer, filled through insertTekst, and fitted in showEvent. Spoerg picks the default
// button for one question and restores Ja as the default afterwards, so a later show without
// Spoerg answers Ja on Enter.
Tspform::Tspform(QWidget* parent) : TModalForm(parent), textLabel_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Spørgsmål"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedWidth(360);
    textLabel_->setWordWrap(true);
    textLabel_->setFixedWidth(330);
    // Alt+J and Alt+N answer from the keyboard, beside Enter and Escape.
    auto* ja = ja_ = new QPushButton(QStringLiteral("&Ja"), this);
    auto* nej = nej_ = new QPushButton(QStringLiteral("&Nej"), this);
    ja->setDefault(true);
    connect(ja, &QPushButton::clicked, this, &QDialog::accept);
    connect(nej, &QPushButton::clicked, this, &QDialog::reject);
    auto* ikonV = new QLabel(this);
    auto* ikonH = new QLabel(this);
    // The same question icon goes on each side of the centred buttons.
    const QPixmap ikon = style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(24, 24);
    ikonV->setPixmap(ikon);
    ikonH->setPixmap(ikon);
    auto* knapper = new QHBoxLayout;
    knapper->addWidget(ikonV);
    knapper->addStretch();
    knapper->addWidget(ja);
    knapper->addWidget(nej);
    knapper->addStretch();
    knapper->addWidget(ikonH);
    auto* l = new QVBoxLayout(this);
    l->addWidget(textLabel_);
    l->addLayout(knapper);
    Dialogtekst::Nulstil(textLabel_);
}

void Tspform::insertTekst(const QString& tekst) {
    textLabel_->setText(Dialogtekst::Linjer(tekst));
}

QString Tspform::Tekst() const {
    return textLabel_->text();
}

bool Tspform::Spoerg(const QString& tekst, TForvalg forvalg) {
    insertTekst(tekst);
    ja_->setDefault(forvalg == TForvalg::Ja);
    nej_->setDefault(forvalg == TForvalg::Nej);
    // Vis returns only once the question is answered, and the defaults are put back before the
    // answer is returned.
    const bool ja = Vis() == QDialog::Accepted;
    ja_->setDefault(true);
    nej_->setDefault(false);
    return ja;
}

bool Tspform::NejForvalgt() const {
    return nej_->isDefault();
}

void Tspform::showEvent(QShowEvent* e) {
    Dialogtekst::Tilpas(this, textLabel_);
    // Its size is known only now: centred on the main window here, not before.
    CentrerPaaHjem();
    if (e) TModalForm::showEvent(e);
    // Enter presses the button with the focus: the one chosen for this question.
    (nej_->isDefault() ? nej_ : ja_)->setFocus();
}

void Tspform::done(int r) {
    TModalForm::done(r);
    // Runs after the base done has closed the dialog, resetting the label for the next question.
    Dialogtekst::Nulstil(textLabel_);
}
