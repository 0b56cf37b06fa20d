// SPDX-License-Identifier: GPL-3.0-or-later
#include "Oplaeser.h"

#include <QLabel>
#include <QTimer>
#include <algorithm>

namespace {

// Orca 43 with espeak-ng in Danish at its default rate: the word "notification" and a pause
// first, then 0.11 to 0.14 s a character, the digits slowest (a computer's turn of 101 characters
// took 14.8 s). Estimated on the long side: a wait too long is a pause, one too short a queue.
constexpr int kIndledning = 1300;
constexpr int kPrTegn = 130;

} // namespace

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
    const qint64 fra = std::max<qint64>(0, taleSlut_.remainingTime());
    taleSlut_.setRemainingTime(fra + Varighed(sagt_));
    linje_->setText(sagt_);
    // Hidden and shown again: the reader hears each text, even the same one twice.
    hide();
    show();
}

int TOplaeser::Varighed(const QString& tekst) {
    return tekst.isEmpty() ? 0 : kIndledning + kPrTegn * static_cast<int>(tekst.size());
}

int TOplaeser::Rest() const {
    const qint64 sagt = std::max<qint64>(0, taleSlut_.remainingTime());
    return static_cast<int>(sagt) + Varighed(venter_.join(QLatin1Char(' ')));
}
