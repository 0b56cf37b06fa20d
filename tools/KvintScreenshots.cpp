// Plays a game in the real main window and saves pictures of it: at the start, during a computer
// player's turn and at the end of the game. Usage: kvint-screenshots FOLDER (under a display,
// for instance Xvfb). Questions and messages are answered "Ja"/OK.
#include "Mainform.h"
#include "ModalForm.h"
#include "Random.h"
#include "Stil.h"
#include "Vinduer.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>

namespace {

void Gem(QWidget* w, const QString& fil) {
    QApplication::processEvents();
    w->grab().save(fil);
    std::printf("%s\n", qPrintable(fil));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: kvint-screenshots FOLDER\n");
        return 2;
    }
    const QString mappe = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(mappe);
    AnvendStil(QStringLiteral("Sky"));
    TModalForm::Svar = [](TModalForm*) { return int(QDialog::Accepted); };
    RandSeed(2026);
    OpretVinduer();
    Tmainform& m = *Vinduer().mainform;
    m.show();
    if (!QTest::qWaitForWindowExposed(&m)) std::fprintf(stderr, "the window was not shown\n");
    m.Kvi->SetPauseTid(0);
    Gem(&m, mappe + QStringLiteral("/start.png"));

    bool vist = false;
    const auto kast = m.Kvi->OnKast;
    m.Kvi->OnKast = [&](QObject* s, std::uint8_t nr) {
        kast(s, nr);
        if (!vist && m.Kvi->SpillerNr() == 3 && nr == 2 && m.Kvi->GetRundeNr() == 5) {
            vist = true;
            Gem(&m, mappe + QStringLiteral("/computertur.png"));
        }
    };
    // The person plays the evaluation's advice; the computer players play by themselves.
    while (m.Kvi->Kvi.SpilOn) {
        m.KastKnap(1);
        for (int k = 2; m.Kvi->VurderSelect() == 0; ++k)
            m.KastKnap(k); // the third throw always decides
        m.Kvi->Meld(m.Kvi->Kvi.KviNr);
    }
    Gem(&m, mappe + QStringLiteral("/slut.png"));
    NedlaegVinduer();
    return 0;
}
