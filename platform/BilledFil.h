// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// Writes a picture in `format` ("BMP", "PNG") through a temporary file, as GemAtomisk does.
bool GemBillede(const QString& path, const QImage& image, const char* format);
