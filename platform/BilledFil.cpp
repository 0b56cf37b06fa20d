// SPDX-License-Identifier: GPL-3.0-or-later
#include "BilledFil.h"

#include "Filer.h"

#include <QImageWriter>

bool GemBillede(const QString& path, const QImage& image, const char* format) {
    // The writer works on GemAtomisk's device, and its result is the lambda's success.
    return GemAtomisk(path, [&](QIODevice& d) { return QImageWriter(&d, format).write(image); });
}
