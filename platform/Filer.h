// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Reads the first `size` bytes of a file; false when it is missing, unreadable or shorter.
bool LaesRecord(const QString& path, int size, QByteArray& out);
// Writes through a temporary file that replaces the old one only when everything was written.
bool GemAtomisk(const QString& path, const QByteArray& bytes);
