// SPDX-License-Identifier: GPL-3.0-or-later
#include "Infform.h"

#include "Dialogtekst.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// The label's fixed width of 330 gives it a known width for word wrap, which is what Tilpas
// measures its height from. Nulstil leaves the label in its hidden state until the first show.
Tinfform::Tinfform(QWidget* parent) : TModalForm(parent), label1_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Information"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedWidth(360);
    label1_->setWordWrap(true);
    label1_->setFixedWidth(330);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* ikonV = new QLabel(this);
    auto* ikonH = new QLabel(this);
    // The same information icon stands on both sides of the button row, with the OK button centred
    // between them.
    const QPixmap ikon = style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(24, 24);
    ikonV->setPixmap(ikon);
    ikonH->setPixmap(ikon);
    auto* knapper = new QHBoxLayout;
    knapper->addWidget(ikonV);
    knapper->addStretch();
    knapper->addWidget(ok);
    knapper->addStretch();
    knapper->addWidget(ikonH);
    auto* l = new QVBoxLayout(this);
    l->addWidget(label1_);
    l->addLayout(knapper);
    Dialogtekst::Nulstil(label1_);
}

void Tinfform::insertTekst(const QString& tekst) {
    label1_->setText(Dialogtekst::Linjer(tekst));
}

QString Tinfform::Tekst() const {
    return label1_->text();
}

// A call made while an earlier one is still inside TModalForm::Vis only queues its text. The outer
// call then shows each queued text in the order it came before clearing aaben_.
void Tinfform::Vis(const QString& tekst) {
    if (aaben_) {
        venter_ << tekst;
        return;
    }
    aaben_ = true;
    insertTekst(tekst);
    TModalForm::Vis();
    while (!venter_.isEmpty()) {
        insertTekst(venter_.takeFirst());
        TModalForm::Vis();
    }
    aaben_ = false;
}

void Tinfform::showEvent(QShowEvent* e) {
    // Sets the 10-point font and the matching height before the window appears.
    Dialogtekst::Tilpas(this, label1_);
    // Its size is known only now: centred on the main window here, not before.
    CentrerPaaHjem();
    if (e) TModalForm::showEvent(e);
}

// After closing, the text is cleared and the font goes back to 8 points, ready for the next
// message.
void Tinfform::done(int r) {
    TModalForm::done(r);
    Dialogtekst::Nulstil(label1_);
}
