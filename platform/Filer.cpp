// SPDX-License-Identifier: GPL-3.0-or-later
#include "Filer.h"

#include <QFile>
#include <QSaveFile>

bool LaesRecord(const QString& path, int size, QByteArray& out) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes = f.read(size);
    if (bytes.size() != size) return false;
    out = std::move(bytes);
    return true;
}

bool GemAtomisk(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}
