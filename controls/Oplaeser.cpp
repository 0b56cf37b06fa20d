// SPDX-License-Identifier: GPL-3.0-or-later
#include "Oplaeser.h"

#include <QLabel>
#include <QTimer>

TOplaeser::TOplaeser(QWidget* parent) : QWidget(parent), linje_(new QLabel(this)) {
    // A pixel nobody sees or clicks; the reader needs a shown widget.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    linje_->setGeometry(0, 0, 1, 1);
}

void TOplaeser::Sig(const QString& tekst) {
    if (tekst.isEmpty()) return;
    if (venter_.isEmpty()) QTimer::singleShot(0, this, [this] { Udsig(); });
    venter_ << tekst;
}

void TOplaeser::Udsig() {
    if (venter_.isEmpty()) return; // said already
    // Each text a sentence of its own, or the reader runs two into one.
    for (qsizetype i = 0; i + 1 < venter_.size(); ++i) {
        QString& t = venter_[i];
        if (!t.endsWith(QLatin1Char('.')) && !t.endsWith(QLatin1Char('!')) &&
            !t.endsWith(QLatin1Char('?')) && !t.endsWith(QLatin1Char(':')))
            t += QLatin1Char('.');
    }
    sagt_ = venter_.join(QLatin1Char(' '));
    venter_.clear();
    linje_->setText(sagt_);
    // Hidden and shown again: the reader hears each text, even the same one twice.
    hide();
    show();
}
