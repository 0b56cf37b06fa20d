// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// Why a picture file gave no picture.
enum class TBilledFejl { Ingen, Ulaeselig, ForStort };

// The largest side, in pixels, of a picture the editor takes. A larger one is refused from its
// header, before anything is allocated for it.
constexpr int MaksBilledSide = 12000;

// Decodes a JPEG file with libjpeg (greyscale, colour, or the four
// channels of CMYK and YCCK); `ud` is untouched unless the result is
// TBilledFejl::Ingen. A broken file never ends the program; a picture with a side above
// `maksSide` is refused without being decoded.
TBilledFejl LaesJpeg(const QString& sti, QImage& ud, int maksSide = MaksBilledSide);
