#include "ModalForm.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QStatusTipEvent>

std::function<int(TModalForm*)> TModalForm::Svar;
std::function<void(const QString&)> TModalForm::HintVisning;

void SaetHint(QWidget* w, const QString& hint) {
    w->setToolTip(hint);
    w->setStatusTip(hint);
}

bool TModalForm::event(QEvent* e) {
    if (e->type() == QEvent::StatusTip && HintVisning) {
        HintVisning(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QDialog::event(e);
}

TModalForm::TModalForm(QWidget* parent) : QDialog(parent) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void TModalForm::Centrer() {
    const QWidget* over = parentWidget();
    const QRect omraade = over ? over->frameGeometry() : screen()->availableGeometry();
    move(omraade.center() - QPoint(width() / 2, height() / 2));
}

int TModalForm::Vis() {
    if (Svar) {
        QShowEvent vist;
        showEvent(&vist);
        const int svar = Svar(this);
        done(svar);
        return svar;
    }
    Centrer();
    return exec();
}

QRect PaaSkaermen(int x, int y, int w, int h) {
    const QScreen* s = QGuiApplication::primaryScreen();
    const QRect skaerm = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    w = std::clamp(w, 0, skaerm.width());
    h = std::clamp(h, 0, skaerm.height());
    // Enough of the window stays on the screen to take hold of it.
    constexpr int kGreb = 100;
    const int venstre = std::min(skaerm.left() - w + kGreb, skaerm.left());
    x = std::clamp(x, venstre, std::max(venstre, skaerm.right() - kGreb));
    y = std::clamp(y, skaerm.top(), std::max(skaerm.top(), skaerm.bottom() - kGreb / 2));
    return {x, y, w, h};
}
