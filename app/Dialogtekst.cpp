// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogtekst.h"

#include <QFontMetrics>

namespace Dialogtekst {

// Empties the label and sets its font back to 8 points, the size it keeps while the dialog is
// hidden. Tilpas sets 10 points again when the dialog is shown.
void Nulstil(QLabel* label) {
    label->clear();
    QFont f = label->font();
    f.setPointSize(8);
    label->setFont(f);
}

void Tilpas(QDialog* dialog, QLabel* label) {
    QFont f = label->font();
    f.setPointSize(10);
    label->setFont(f);
    // heightForWidth gives -1 when the label cannot work out a height for its width, and then the
    // size hint's height is used. With a fixed width, the wrapped text's height decides the
    // dialog's height; for example, 60 pixels of text gives a dialog 140 pixels high.
    const int hojde = label->heightForWidth(label->width()) > 0
                          ? label->heightForWidth(label->width())
                          : label->sizeHint().height();
    dialog->setFixedHeight(hojde + 80);
}

QString Linjer(const QString& tekst) {
    QString t = tekst;
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace Dialogtekst
