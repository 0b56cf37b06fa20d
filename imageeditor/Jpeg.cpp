// SPDX-License-Identifier: GPL-3.0-or-later
#include "Jpeg.h"

#include <QFile>
#include <csetjmp>
#include <cstdio>
#include <vector>
// clang-format off
#include <jpeglib.h>
// clang-format on

namespace {

// libjpeg's own error handler ends the process; this one jumps back to the reader instead.
struct TFejl {
    jpeg_error_mgr mgr;
    std::jmp_buf tilbage;
};

void FejlUd(j_common_ptr info) {
    auto* fejl = reinterpret_cast<TFejl*>(info->err);
    std::longjmp(fejl->tilbage, 1);
}

void IngenBesked(j_common_ptr) {}

// Ink to light: each colour is what its ink and the black leave of the paper.
QRgb FraCmyk(const unsigned char* c, bool omvendt) {
    const auto lys = [&](int i) { return omvendt ? int(c[i]) : 255 - int(c[i]); };
    const int k = lys(3);
    const auto kanal = [&](int i) { return (lys(i) * k + 127) / 255; };
    return qRgb(kanal(0), kanal(1), kanal(2));
}

} // namespace

TBilledFejl LaesJpeg(const QString& sti, QImage& ud, int maksSide) {
    QFile fil(sti);
    if (!fil.open(QIODevice::ReadOnly)) return TBilledFejl::Ulaeselig;
    const QByteArray data = fil.readAll();
    if (data.isEmpty()) return TBilledFejl::Ulaeselig;

    jpeg_decompress_struct info;
    TFejl fejl;
    info.err = jpeg_std_error(&fejl.mgr);
    fejl.mgr.error_exit = FejlUd;
    fejl.mgr.output_message = IngenBesked;
    // Everything with a destructor lives outside the jump, so a jump back leaks nothing.
    QImage billede;
    std::vector<unsigned char> linje;
    if (setjmp(fejl.tilbage)) {
        jpeg_destroy_decompress(&info);
        return TBilledFejl::Ulaeselig;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return TBilledFejl::Ulaeselig;
    }
    // The header may claim any size; a few hundred bytes can ask for gigabytes.
    if (info.image_width > static_cast<JDIMENSION>(maksSide) ||
        info.image_height > static_cast<JDIMENSION>(maksSide)) {
        jpeg_destroy_decompress(&info);
        return TBilledFejl::ForStort;
    }
    // libjpeg turns YCCK into CMYK but not CMYK into RGB: that is done below.
    const bool fireKanaler = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    // Files with an Adobe marker (libjpeg writes one itself) hold the channels inverted.
    const bool omvendt = fireKanaler && info.saw_Adobe_marker;
    if (fireKanaler)
        info.out_color_space = JCS_CMYK;
    else
        info.out_color_space = info.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_start_decompress(&info);
    const int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
    const int kanaler = info.output_components;
    billede = QImage(w, h, QImage::Format_RGB32);
    if (billede.isNull()) { // the memory could not be had
        jpeg_destroy_decompress(&info);
        return TBilledFejl::ForStort;
    }
    linje.resize(static_cast<std::size_t>(w * kanaler));
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        unsigned char* p = linje.data();
        jpeg_read_scanlines(&info, &p, 1);
        auto* maal = reinterpret_cast<QRgb*>(billede.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const unsigned char* c = &linje[static_cast<std::size_t>(x * kanaler)];
            if (kanaler == 4)
                maal[x] = FraCmyk(c, omvendt);
            else
                maal[x] = kanaler == 1 ? qRgb(c[0], c[0], c[0]) : qRgb(c[0], c[1], c[2]);
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    ud = std::move(billede);
    return TBilledFejl::Ingen;
}
