#include "ModalForm.h"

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
