// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the first round of three computer players at the window's default pause and prints
// the longest time the window's event loop was kept from turning meanwhile: how long a click,
// a key or a repaint could have had to wait.
#include "Mainform.h"
#include "ModalForm.h"
#include "SpillerForm.h"
#include "Vinduer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    // "Skal der startes på et helt nyt spil straks?": yes.
    TModalForm::Svar = [](TModalForm*) { return int(QDialog::Accepted); };
    OpretVinduer();
    Tmainform& m = *Vinduer().mainform;
    m.show();

    TSpillerForm& g = *Vinduer().SpillerForm;
    g.Del = TDelParty{};
    const char* navne[] = {"", "Ida", "Bente", "Anders"};
    for (int i = 1; i <= 3; ++i) {
        g.Del.CompSpiller[static_cast<std::size_t>(i)] = true;
        g.Del.Index[static_cast<std::size_t>(i)] = i;
        g.Del.Navn[static_cast<std::size_t>(i)] = navne[i];
        g.CompEgenskaber(i, i);
    }
    g.Del.DelAntal = 3;
    m.DelToSpil();

    // A timer due every millisecond: the gaps between its turns are the event loop's stalls.
    std::vector<qint64> huller;
    QElapsedTimer ur, runde;
    QTimer maaler;
    maaler.setTimerType(Qt::PreciseTimer);
    maaler.setInterval(1);
    bool slut = false;
    QObject::connect(&maaler, &QTimer::timeout, [&] {
        if (slut) return;
        huller.push_back(ur.restart());
        if (m.Kvi->GetRundeNr() < 2 || !runde.isValid()) return;
        // The second round has begun: the first one is over.
        slut = true;
        m.Kvi->KillTheGame = true;
        QCoreApplication::quit();
    });
    QTimer::singleShot(200, [&] {
        ur.start();
        runde.start();
        maaler.start();
        m.HeltNytSpil(true);
    });
    app.exec();
    const qint64 varighed = runde.elapsed();
    maaler.stop();

    std::sort(huller.begin(), huller.end());
    const qint64 laengst = huller.empty() ? 0 : huller.back();
    const qint64 median = huller.empty() ? 0 : huller[huller.size() / 2];
    std::printf("pause %d ms, round 1 of 3 computer players in %lld ms\n", m.Kvi->PauseTid(),
                static_cast<long long>(varighed));
    std::printf("event loop turns %zu, median gap %lld ms, longest gap %lld ms\n", huller.size(),
                static_cast<long long>(median), static_cast<long long>(laengst));
    NedlaegVinduer();
    TModalForm::Svar = nullptr;
    return 0;
}
