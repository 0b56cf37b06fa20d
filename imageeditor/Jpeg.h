#pragma once

#include <QImage>
#include <QString>

// Decodes a JPEG file with libjpeg (greyscale or colour); false, with `ud` untouched, when the
// file cannot be read or decoded. A broken file never ends the program.
bool LaesJpeg(const QString& sti, QImage& ud);
