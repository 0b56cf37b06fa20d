// How long "Din udvikling" takes to open on a long history: writes GAMES games of one person
// into a temporary folder, then times reading them, filling the charts and the table and
// showing the window, a few times; prints the median.
// Usage: kvint-udvikling-bench [GAMES] (default 10000); needs a display or
// QT_QPA_PLATFORM=offscreen.
#include "Historik.h"
#include "UdviklingForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int antal = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    QTemporaryDir dir;
    const THistorik historik(dir.filePath(QStringLiteral("Historik")));
    // Written in one go; adding the games one by one would rewrite the file every time.
    QByteArray data = QByteArray(THistorik::Hoved) + '\n';
    const QDateTime start(QDate(2024, 1, 1), QTime(18, 0));
    for (int i = 0; i < antal; ++i) {
        THistorikSpil s{start.addSecs(600LL * i),
                        150 + (i * 7919) % 250,
                        1 + i % 4,
                        4,
                        (i % 3) ? std::optional<double>((i * 31) % 40) : std::nullopt,
                        std::nullopt};
        data += THistorik::Linje(s) + '\n';
    }
    QDir().mkpath(dir.filePath(QStringLiteral("Historik")));
    QFile f(historik.Fil(QStringLiteral("Mette")));
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size()) return 1;
    f.close();

    std::vector<double> tider;
    for (int r = 0; r < 5; ++r) {
        TUdviklingForm w;
        QElapsedTimer ur;
        ur.start();
        w.Saet(historik, QStringLiteral("Mette"));
        w.show();
        QApplication::processEvents();
        tider.push_back(ur.nsecsElapsed() / 1e9);
    }
    std::sort(tider.begin(), tider.end());
    std::printf("din_udvikling games %d seconds_to_open %.3f (median of %zu)\n", antal,
                tider[tider.size() / 2], tider.size());
    return 0;
}
