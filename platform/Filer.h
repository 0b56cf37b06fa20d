// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

// Reads the first `size` bytes of a file; false when it is missing, unreadable or shorter.
bool LaesRecord(const QString& path, int size, QByteArray& out);
// Writes through a temporary file that replaces the old one only when everything was written;
// a crash or a full disk at any moment leaves the old file whole.
bool GemAtomisk(const QString& path, const QByteArray& bytes);
// The same for a writer of its own: `skriv` writes to the device and says whether all went.
bool GemAtomisk(const QString& path, const std::function<bool(QIODevice&)>& skriv);
