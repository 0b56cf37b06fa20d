// SPDX-License-Identifier: GPL-3.0-or-later
#include "SkjulteVinduer.h"

#include <QAbstractItemView>
#include <QWidget>

namespace {

std::function<void(QAccessibleEvent*)>& Videre() {
    static std::function<void(QAccessibleEvent*)> v;
    return v;
}

void Filter(QAccessibleEvent* e) {
    if (SkjulteVinduer::Tavs(*e)) return;
    if (Videre()) {
        Videre()(e);
        return;
    }
    // Qt hands an event to the desktop only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(e);
    QAccessible::installUpdateHandler(Filter);
}

} // namespace

namespace SkjulteVinduer {

bool Tavs(const QAccessibleEvent& e) {
    switch (e.type()) {
    case QAccessible::Focus:
    case QAccessible::Selection:
    case QAccessible::SelectionAdd:
    case QAccessible::SelectionRemove:
    case QAccessible::SelectionWithin:
        break;
    default:
        return false; // names, texts and the tree's changes keep a reader's picture right
    }
    const auto* w = qobject_cast<const QWidget*>(e.object());
    if (!w) return false;
    if (!w->isVisible()) return true;
    // A list or tree whose current item another control changed (the help's tree following a
    // link) would take a reader's focus away from the control that has it.
    return e.type() == QAccessible::Focus && qobject_cast<const QAbstractItemView*>(w) &&
           !w->hasFocus();
}

void Installer(std::function<void(QAccessibleEvent*)> videre) {
    Videre() = std::move(videre);
    QAccessible::installUpdateHandler(Filter);
}

} // namespace SkjulteVinduer
