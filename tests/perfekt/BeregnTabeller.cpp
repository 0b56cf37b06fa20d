// SPDX-License-Identifier: GPL-3.0-or-later
// The test Tabeller.Beregn: makes the Kvint 100 tables of a run in KVINT_TEST_TABELLER before
// the long tests read them. Tables older than a library given on the command line (the solver,
// the rules) are made anew: read back, they would hide a change of the solver.
#include "Tabeller.h"

#include <QDir>
#include <QFileInfo>

int main(int argc, char** argv) {
    if (!std::getenv("KVINT_TEST_TABELLER")) {
        std::fprintf(stderr, "KVINT_TEST_TABELLER is not set\n");
        return 2;
    }
    QDateTime nyest;
    for (int i = 1; i < argc; ++i) {
        const QFileInfo bibliotek(QString::fromLocal8Bit(argv[i]));
        if (!bibliotek.exists()) {
            std::fprintf(stderr, "%s is missing\n", argv[i]);
            return 2;
        }
        nyest = std::max(nyest, bibliotek.lastModified());
    }
    const QDir mappe(TabelMappe());
    for (const QFileInfo& f : mappe.entryInfoList({QStringLiteral("*.tabel")}, QDir::Files))
        if (f.lastModified() < nyest && !QFile::remove(f.filePath())) {
            std::fprintf(stderr, "cannot remove %s\n", qPrintable(f.filePath()));
            return 1;
        }
    Tabel100();
    Chancer100();
    Spredning100();
    // What the tests will read: every table kept and taken back without working anything out.
    TPerfektLager laest(TabelMappe(), 100, 1, {&ChanceRegel(), &SpredningRegel()});
    laest.Bestil();
    if (laest.Beregner() || !laest.Afledt(SpredningRegel())) {
        std::fprintf(stderr, "the tables were not kept in %s\n", qPrintable(TabelMappe()));
        return 1;
    }
    return 0;
}
