// SPDX-License-Identifier: GPL-3.0-or-later
#include "Knapper.h"

#include <QAction>
#include <QToolButton>

void SaetHint(QWidget* w, const QString& hint) {
    w->setToolTip(hint);
    w->setStatusTip(hint);
}

// The text is copied now and again on every changed signal, so a renamed action keeps its full
// caption.
void BindHandling(QToolButton* b, QAction* a) {
    b->setDefaultAction(a);
    b->setText(a->text());
    QObject::connect(a, &QAction::changed, b, [b, a] { b->setText(a->text()); });
}
