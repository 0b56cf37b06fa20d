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
    return GemAtomisk(path, [&bytes](QIODevice& d) { return d.write(bytes) == bytes.size(); });
}

bool GemAtomisk(const QString& path, const std::function<bool(QIODevice&)>& skriv) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // commit() does not see a short write in its own last flush (a full disk): it would put the
    // shortened file in place of the old one. Flushed here, such a write is caught.
    if (!skriv(f) || !f.flush()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}
