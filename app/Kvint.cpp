// Kvint: a Danish five-dice category game.
#include "Mainform.h"
#include "Vinduer.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kvint"));
    // The "Sky" look: Fusion with a light sky-blue palette.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette sky(QColor(0xE8, 0xF0, 0xF8));
    sky.setColor(QPalette::Window, QColor(0xE8, 0xF0, 0xF8));
    sky.setColor(QPalette::Highlight, QColor(0x4A, 0x90, 0xD9));
    app.setPalette(sky);
    OpretVinduer();
    Vinduer().mainform->show();
    const int svar = app.exec();
    NedlaegVinduer();
    return svar;
}
