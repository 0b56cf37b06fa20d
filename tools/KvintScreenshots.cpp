// Plays a game in the real main window and saves pictures of it: at the start, during a computer
// player's turn, at the end of the game, the settings pages, the startup box with a previewed
// panel, the entry guide with a suggestion, and the window after an auto-play of N games (timed).
// Usage: kvint-screenshots FOLDER [N] (under a display, for instance Xvfb). Questions and
// messages are answered "Ja"/OK; a game is saved as "Aftenspil".
#include "Boxform.h"
#include "Filform.h"
#include "Mainform.h"
#include "MeldForm.h"
#include "ModalForm.h"
#include "Random.h"
#include "Skema.h"
#include "Stil.h"
#include "Vinduer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTest>
#include <array>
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
    TModalForm::Svar = [](TModalForm* f) {
        if (auto* fil = dynamic_cast<Tfilform*>(f)) fil->filnavn = QStringLiteral("Aftenspil");
        return int(QDialog::Accepted);
    };
    const int autoAntal = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 100000;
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

    m.spilBog->setCurrentIndex(2);
    Gem(&m, mappe + QStringLiteral("/indstillinger1.png"));
    m.spilBog->setCurrentIndex(3);
    Gem(&m, mappe + QStringLiteral("/indstillinger2.png"));
    m.spilBog->setCurrentIndex(0);

    // A saved game, then the startup box previewing its panel.
    m.ASpilVid->trigger();
    m.AGemSpilSom->trigger();
    Tboxform& box = *Vinduer().boxform;
    box.makeStruktur(m.spilDir, 1);
    box.Vaelg(0);
    box.VisDeltager(1);
    box.show();
    QApplication::processEvents();
    Gem(&box, mappe + QStringLiteral("/box.png"));
    box.hide();

    // The entry guide after the first throw.
    m.AMeld->trigger();
    TMeldForm& guide = *Vinduer().MeldForm;
    for (int k = 1; k <= 3 && guide.Skema->GetAktivNr() < 0; ++k) {
        m.KastKnap(k);
        guide.Vejledning();
    }
    Gem(&guide, mappe + QStringLiteral("/vejledning.png"));
    guide.hide();

    // Auto-play from the menu, timed.
    QAction* autospil = nullptr;
    const std::array<int, 8> antal = {0, 100, 500, 1000, 10000, 50000, 100000, 1000000};
    for (int i = 1; i <= 7; ++i)
        if (antal[static_cast<std::size_t>(i)] == autoAntal)
            autospil = m.AAuto[static_cast<std::size_t>(i)];
    if (autospil) {
        m.ANytSpil->trigger();
        m.OpdaterHandlinger();
        QElapsedTimer ur;
        ur.start();
        autospil->trigger();
        std::printf("autospil %d spil: %.3f sekunder\n", autoAntal, ur.elapsed() / 1000.0);
        Gem(&m, mappe + QStringLiteral("/autospil.png"));
    }
    NedlaegVinduer();
    return 0;
}
