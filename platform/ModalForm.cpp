#include "ModalForm.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

std::function<int(TModalForm*)> TModalForm::Svar;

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

QRect PaaSkaermen(const QRect& r) {
    const QScreen* s = QGuiApplication::primaryScreen();
    const QRect skaerm = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    const int w = std::clamp(r.width(), 0, skaerm.width());
    const int h = std::clamp(r.height(), 0, skaerm.height());
    // Enough of the window stays on the screen to take hold of it.
    constexpr int kGreb = 100;
    const int x = std::clamp(r.x(), skaerm.left() - w + kGreb, skaerm.right() - kGreb);
    const int y = std::clamp(r.y(), skaerm.top(), skaerm.bottom() - kGreb / 2);
    return {x, y, w, h};
}
