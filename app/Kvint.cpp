// Kvint: a Danish five-dice category game.
#include "Mainform.h"
#include "Sprog.h"
#include "Stil.h"
#include "Vinduer.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kvint"));
    IndlaesDansk(app);
    AnvendStil(QStringLiteral("Sky"));
    OpretVinduer();
    // A game's own style, as its options name it.
    if (!AnvendStil(QString::fromStdString(Vinduer().mainform->Kvi->designName)))
        AnvendStil(QStringLiteral("Sky"));
    Vinduer().mainform->show();
    // Only the program, not a test's window, starts the coach's table at once.
    Vinduer().mainform->ForberedTraener();
    const int svar = app.exec();
    NedlaegVinduer();
    return svar;
}
