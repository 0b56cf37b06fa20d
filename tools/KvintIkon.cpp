// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon as kvint-SIZE.png for every size the desktop entry is installed in.
#include "Tegninger.h"

#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kvint-ikon FOLDER\n");
        return 2;
    }
    const QString mappe = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(mappe)) return 1;
    for (const int side : {48, 128, 256}) {
        const QString fil = QStringLiteral("%1/kvint-%2.png").arg(mappe).arg(side);
        if (!ProgramBillede(side).save(fil, "PNG")) {
            std::fprintf(stderr, "kvint-ikon: could not write %s\n", qPrintable(fil));
            return 1;
        }
    }
    return 0;
}
