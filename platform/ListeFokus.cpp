// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListeFokus.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QPointer>

namespace {

class TListeFokus : public QObject {
public:
    // Parented to the list, the filter is deleted with it.
    explicit TListeFokus(QAbstractItemView* liste) : QObject(liste), liste_(liste) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Queued: Qt's own word for the list comes first, the item after it.
        if (o == liste_ && e->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(
                this, [this] { Sig(); }, Qt::QueuedConnection);
        // Always false, so the list still gets its own focus event.
        return false;
    }

private:
    void Sig() const {
        // Checked again when the queued call runs, since focus or the current item may have
        // changed meanwhile; the child is the current row.
        if (!liste_ || !liste_->hasFocus() || !liste_->currentIndex().isValid()) return;
        QAccessibleEvent fokus(liste_, QAccessible::Focus);
        fokus.setChild(liste_->currentIndex().row());
        QAccessible::updateAccessibility(&fokus);
    }

    QPointer<QAbstractItemView> liste_;
};

} // namespace

// Each call installs another filter.
void SigValgtVedFokus(QAbstractItemView* liste) {
    liste->installEventFilter(new TListeFokus(liste));
}
