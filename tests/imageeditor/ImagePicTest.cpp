// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImagePic.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <vector>
// clang-format off
#include <jpeglib.h>
// clang-format on

namespace {

// Sti joins a name, which may include subfolders, to the temporary folder. Billede saves a solid
// picture in the given format whatever the name's extension says, so content and name can be made
// to disagree. It returns the path.
struct Fixtur {
    QTemporaryDir dir;
    QString Sti(const QString& navn) const { return dir.path() + "/" + navn; }
    QString Billede(const QString& navn, int w, int h, const char* format) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(QColor(200, 30, 30));
        QDir().mkpath(QFileInfo(Sti(navn)).path());
        EXPECT_TRUE(img.save(Sti(navn), format));
        return Sti(navn);
    }
};

// Shown, so that QTest can drag in it.
struct Vist {
    TImagePic pic;
    // The widget is shown and the code waits until it is exposed, so that QTest's mouse events
    // reach a mapped window.
    Vist() {
        pic.SetAutoDim(true);
        pic.SetFocusType(TFocusType::ftNormal);
        pic.resize(200, 200);
        pic.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&pic));
    }
};

} // namespace

// JPEG under each of its usual names, PNG and BMP, in any case; other names are not read,
// whatever they hold.
TEST(ImagePic, ExtensionRules) {
    Fixtur f;
    TImagePic pic;
    pic.SetAutoDim(true);
    // Upper-case ".JPG" in a folder whose name has dots. Because of SetAutoDim(true), the
    // control's own width follows the picture's.
    EXPECT_TRUE(pic.LoadBitmap(f.Billede("mappe.med.punktum/FOTO.JPG", 40, 30, "JPG")));
    EXPECT_EQ(pic.Picture().Width(), 40);
    EXPECT_EQ(pic.width(), 40) << "the control follows its picture";
    // Each case is one pixel wider than the last, starting from 21, so a picture left over from
    // the previous load would show as the wrong size.
    int bredde = 20; // a new width for each, so that each load is seen to replace the last
    for (const auto& [navn, format] :
         {std::pair{"foto.jpeg", "JPG"}, std::pair{"FOTO.JPEG", "JPG"},
          std::pair{"foto.Jpe", "JPG"}, std::pair{"foto.jfif", "JPG"},
          std::pair{"skærm.png", "PNG"}, std::pair{"SKAERM.PNG", "PNG"},
          std::pair{"tegning.bmp", "BMP"}, std::pair{"TEGNING.Bmp", "BMP"}}) {
        ++bredde;
        ASSERT_TRUE(pic.LoadBitmap(f.Billede(navn, bredde, 35, format))) << navn;
        EXPECT_EQ(pic.Fejl(), TBilledFejl::Ingen) << navn;
        EXPECT_EQ(pic.Picture().Image().size(), QSize(bredde, 35)) << navn;
        // The centre pixel is checked within 8 of the fill colour because JPEG compression is
        // lossy.
        const QRgb p = pic.Picture().Image().pixel(bredde / 2, 17);
        EXPECT_NEAR(qRed(p), 200, 8) << navn;
        EXPECT_NEAR(qGreen(p), 30, 8) << navn;
        EXPECT_NEAR(qBlue(p), 30, 8) << navn;
    }
    // Readable content under names that are not accepted: a .tif holding PNG, a name that ends in
    // .txt after .jpg, and no extension at all. Each is refused as Ulaeselig, and the picture from
    // the previous load is cleared.
    for (const auto& [navn, format] :
         {std::pair{"foto.tif", "PNG"}, std::pair{"foto.jpg.txt", "JPG"},
          std::pair{"uden-endelse", "PNG"}}) {
        EXPECT_FALSE(pic.LoadBitmap(f.Billede(navn, 10, 10, format))) << navn;
        EXPECT_EQ(pic.Fejl(), TBilledFejl::Ulaeselig) << navn;
        EXPECT_TRUE(pic.Picture().Empty()) << "a refused file leaves an empty picture";
    }
    EXPECT_FALSE(pic.LoadBitmap(f.Sti("findes-ikke.jpg")));
}

TEST(ImagePic, GreyscaleJpegAndBrokenFiles) {
    Fixtur f;
    // A one-channel grey JPEG loads in colour, with grey 128 coming back within 3 in the red
    // channel.
    QImage graa(16, 12, QImage::Format_Grayscale8);
    graa.fill(128);
    ASSERT_TRUE(graa.save(f.Sti("graa.jpg"), "JPG"));
    TImagePic pic;
    EXPECT_TRUE(pic.LoadBitmap(f.Sti("graa.jpg")));
    EXPECT_EQ(pic.Picture().Width(), 16);
    EXPECT_NEAR(qRed(pic.Picture().Image().pixel(5, 5)), 128, 3);

    // Truncated and false JPEGs and PNGs are refused and the program goes on.
    const auto indhold = [&f](const QString& sti) {
        QFile ind(sti);
        EXPECT_TRUE(ind.open(QIODevice::ReadOnly));
        return ind.readAll();
    };
    const QByteArray jpeg = indhold(f.Billede("hel.jpg", 64, 64, "JPG"));
    const QByteArray png = indhold(f.Billede("hel.png", 64, 64, "PNG"));
    QByteArray fejlICrc = png;
    // Inverting this byte breaks the header's check sum while leaving the rest of the file intact.
    fejlICrc[29] = static_cast<char>(fejlICrc[29] ^ 0xFF); // the header's check sum
    // Each bad file is loaded into the same control. Every one is refused as Ulaeselig and leaves
    // an empty picture: files cut to a third or a half, text, empty files, only the first 33
    // bytes, and a wrong check sum.
    for (const auto& [navn, data] :
         {std::pair{"kort.jpg", jpeg.left(jpeg.size() / 3)},
          std::pair{"tekst.jpg", QByteArray("det er ikke et billede")},
          std::pair{"tom.bmp", QByteArray()}, std::pair{"kort.png", png.left(png.size() / 2)},
          std::pair{"kun-hoved.png", png.left(33)}, std::pair{"crc.png", fejlICrc},
          std::pair{"tekst.png", QByteArray("det er ikke et billede")},
          std::pair{"tom.png", QByteArray()}}) {
        QFile ud(f.Sti(navn));
        ASSERT_TRUE(ud.open(QIODevice::WriteOnly));
        ud.write(data);
        ud.close();
        EXPECT_FALSE(pic.LoadBitmap(f.Sti(navn))) << navn;
        EXPECT_EQ(pic.Fejl(), TBilledFejl::Ulaeselig) << navn;
        EXPECT_TRUE(pic.Picture().Empty());
    }
}

namespace {

// A flat JPEG of four ink channels, stored as `farverum` (CMYK or YCCK). With the Adobe marker
// the file holds the inverted values, as printing programs write them; without, the plain ones.
bool SkrivFireKanaler(const QString& sti, J_COLOR_SPACE farverum, bool adobe,
                      const std::array<int, 4>& cmyk) {
    // Returns false if the file cannot be opened; otherwise the result depends only on closing the
    // file.
    FILE* fil = std::fopen(sti.toLocal8Bit().constData(), "wb");
    if (!fil) return false;
    jpeg_compress_struct info;
    jpeg_error_mgr fejl;
    info.err = jpeg_std_error(&fejl);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, fil);
    info.image_width = 16;
    info.image_height = 16;
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    // jpeg_set_defaults reads in_color_space, so that must be set before it; jpeg_set_colorspace
    // then chooses the stored colour space over the default.
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, farverum);
    info.write_Adobe_marker = adobe ? TRUE : FALSE;
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // One row of 16 four-channel pixels, all the same, is reused for every scanline.
    std::vector<JSAMPLE> linje(16 * 4);
    for (std::size_t i = 0; i < linje.size(); ++i)
        linje[i] = static_cast<JSAMPLE>(adobe ? 255 - cmyk[i % 4] : cmyk[i % 4]);
    // Each call writes one row and advances next_scanline, so the loop writes 16 rows.
    while (info.next_scanline < info.image_height) {
        JSAMPROW r = linje.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(fil) == 0;
}

} // namespace

// Cyan 0, magenta half, yellow full and a quarter black make a brown: R = 255 x 3/4, G = 128 x
// 3/4, B = 0, however the four channels are kept.
TEST(ImagePic, FourChannelJpegsComeOutInTheirColours) {
    Fixtur f;
    // Each channel runs from 0 to 255. Red is 255 x (1 - 0) x (1 - 64/255), which is about 191.
    // Green is 255 x (1 - 127/255) x (1 - 64/255), which is about 96. Blue is 0 because yellow is
    // full.
    const std::array<int, 4> brun{0, 127, 255, 64};
    struct Tilfaelde {
        const char* navn;
        J_COLOR_SPACE farverum;
        bool adobe;
    };
    // CMYK with and without the marker, and YCCK with it.
    for (const Tilfaelde& t :
         {Tilfaelde{"cmyk-adobe.jpg", JCS_CMYK, true}, Tilfaelde{"cmyk.jpg", JCS_CMYK, false},
          Tilfaelde{"ycck-adobe.jpg", JCS_YCCK, true}}) {
        ASSERT_TRUE(SkrivFireKanaler(f.Sti(t.navn), t.farverum, t.adobe, brun)) << t.navn;
        TImagePic pic;
        ASSERT_TRUE(pic.LoadBitmap(f.Sti(t.navn))) << t.navn;
        const QRgb p = pic.Picture().Image().pixel(8, 8);
        EXPECT_NEAR(qRed(p), 191, 6) << t.navn;
        EXPECT_NEAR(qGreen(p), 96, 6) << t.navn;
        EXPECT_NEAR(qBlue(p), 0, 6) << t.navn;
    }
}

TEST(ImagePic, IconMaskRule) {
    Fixtur f;
    QImage ikon(4, 1, QImage::Format_ARGB32);
    ikon.setPixel(0, 0, qRgba(0, 0, 0, 0));       // black under a transparent mask
    ikon.setPixel(1, 0, qRgba(0, 0, 0, 255));     // black, opaque
    ikon.setPixel(2, 0, qRgba(0, 0, 255, 255));   // blue, opaque
    ikon.setPixel(3, 0, qRgba(255, 255, 255, 0)); // white, transparent
    // Fast scaling to 16 x 4 turns each source pixel into a 4 x 4 block, so x = 1, 5 and 9 fall in
    // the first three blocks.
    ASSERT_TRUE(ikon.scaled(16, 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                    .save(f.Sti("ikon.ico"), "ICO"));
    TImagePic pic;
    ASSERT_TRUE(pic.LoadBitmap(f.Sti("ikon.ico")));
    const QImage& b = pic.Picture().Image();
    // The mask decides the colour: a transparent pixel becomes white even though its colour is
    // black.
    EXPECT_EQ(b.pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu) << "transparent black becomes white";
    EXPECT_EQ(b.pixel(5, 1) & 0xFFFFFF, 0x000000u) << "opaque black stays black";
    EXPECT_EQ(b.pixel(9, 1) & 0xFFFFFF, 0x0000FFu);
}

// What is transparent in a PNG lies on white paper; what is opaque keeps its colour, black
// included. Both of PNG's ways of keeping transparency: a channel of its own and a palette.
TEST(ImagePic, TransparentPngLiesOnWhitePaper) {
    Fixtur f;
    QImage kanal(4, 1, QImage::Format_ARGB32);
    kanal.setPixel(0, 0, qRgba(0, 0, 0, 0));     // transparent black
    kanal.setPixel(1, 0, qRgba(0, 0, 0, 255));   // black, opaque
    kanal.setPixel(2, 0, qRgba(0, 0, 255, 255)); // blue, opaque
    kanal.setPixel(3, 0, qRgba(255, 0, 0, 128)); // red, half
    QImage palet(4, 1, QImage::Format_Indexed8);
    // The palette carries the same four colours as the channel image, with alpha held in the
    // colour table.
    palet.setColorTable({qRgba(0, 0, 0, 0), qRgb(0, 0, 0), qRgb(0, 0, 255), qRgba(255, 0, 0, 128)});
    for (int x = 0; x < 4; ++x) palet.setPixel(x, 0, static_cast<uint>(x));
    for (const auto& [navn, billede] :
         {std::pair{"kanal.png", kanal}, std::pair{"palet.png", palet}}) {
        ASSERT_TRUE(billede.scaled(16, 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                        .save(f.Sti(navn), "PNG"))
            << navn;
        TImagePic pic;
        ASSERT_TRUE(pic.LoadBitmap(f.Sti(navn))) << navn;
        const QImage& b = pic.Picture().Image();
        EXPECT_EQ(b.pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu) << navn;
        EXPECT_EQ(b.pixel(5, 1) & 0xFFFFFF, 0x000000u) << navn;
        EXPECT_EQ(b.pixel(9, 1) & 0xFFFFFF, 0x0000FFu) << navn;
        // x = 13 lies in the half-transparent red block. On white, red stays 255 and green and
        // blue are 255 x (1 - 128/255), which is about 127.
        EXPECT_EQ(qRed(b.pixel(13, 1)), 255) << navn;
        EXPECT_NEAR(qGreen(b.pixel(13, 1)), 127, 2) << navn << ": half red on white is pink";
        EXPECT_NEAR(qBlue(b.pixel(13, 1)), 127, 2) << navn;
    }
}

TEST(ImagePic, FocusByDragging) {
    Fixtur f;
    Vist v;
    // 100 x 80, so the 200 x 200 control shrinks to the picture.
    ASSERT_TRUE(v.pic.LoadBitmap(f.Billede("b.bmp", 100, 80, "BMP")));
    std::vector<TRect> ender;
    v.pic.OnFocusEnd = [&](QObject*, const TRect& r) { ender.push_back(r); };
    QTest::mouseClick(&v.pic, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    EXPECT_TRUE(ender.empty()) << "a click without moving";
    EXPECT_FALSE(v.pic.Selected());
    // The drag goes up and to the left, from (50, 40) to (10, 10). The rectangle reported is
    // ordered as Rect(10, 10, 50, 40), giving a width of 40 and a height of 30.
    QTest::mousePress(&v.pic, Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
    QTest::mouseMove(&v.pic, QPoint(30, 20));
    QTest::mouseMove(&v.pic, QPoint(10, 10));
    QTest::mouseRelease(&v.pic, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_EQ(ender.size(), 1u);
    EXPECT_EQ(ender[0], Rect(10, 10, 50, 40));
    EXPECT_EQ(v.pic.Bredde, 40);
    EXPECT_EQ(v.pic.Hojde, 30);
    // Cutting keeps only the selected 40 x 30, and the control follows the new width.
    v.pic.CutToFocus();
    EXPECT_EQ(v.pic.Picture().Width(), 40);
    EXPECT_EQ(v.pic.Picture().Height(), 30);
    EXPECT_EQ(v.pic.width(), 40);
}

TEST(ImagePic, ScalingAndSelectAll) {
    TImagePic pic;
    pic.SetAutoDim(true);
    TBitmap b;
    b.SetSize(100, 300, Colors::clBlue);
    pic.SetPicture(b);
    // 100 x 300 becomes 70 x 210, with the ratio kept and 70 as the new width.
    ASSERT_TRUE(pic.ScaleHeight(70));
    EXPECT_EQ(pic.Picture().Width(), 70);
    EXPECT_EQ(pic.Picture().Height(), 210);
    b.SetSize(300, 150, Colors::clBlue);
    pic.SetPicture(b);
    // 300 x 150 becomes 200 x 100, with the ratio kept and 100 as the new height.
    ASSERT_TRUE(pic.ScaleWidth(100));
    EXPECT_EQ(pic.Picture().Width(), 200);
    EXPECT_EQ(pic.Picture().Height(), 100);

    const QImage foer = pic.Picture().Image();
    int ender = 0;
    pic.OnFocusEnd = [&](QObject*, const TRect& r) {
        ++ender;
        EXPECT_EQ(r, Rect(0, 0, 200, 100));
    };
    // Selecting everything reports the whole 200 x 100 once. Cutting to it leaves the image
    // unchanged and clears the selection.
    pic.SelectAlt();
    pic.CutToFocus();
    EXPECT_EQ(ender, 1);
    EXPECT_EQ(pic.Picture().Image(), foer);
    EXPECT_FALSE(pic.Selected());
}

namespace {

// n little-endian bytes of v. Bytes past the fourth are zero, so Le(0, 24) gives 24 zeros.
QByteArray Le(std::uint32_t v, int n) {
    QByteArray b;
    for (int i = 0; i < n; ++i) b.append(static_cast<char>(i < 4 ? v >> (8 * i) & 0xFF : 0));
    return b;
}

// The header of a 24-bit BMP picture of w x h with no pixels after it.
QByteArray BmpHoved(std::uint32_t w, std::uint32_t h) {
    // A 14-byte file header and a 40-byte info header make 54 bytes, which is also the pixel
    // offset and the stated file size, so no pixel data follows.
    return "BM" + Le(54, 4) + Le(0, 4) + Le(54, 4) + Le(40, 4) + Le(w, 4) + Le(h, 4) + Le(1, 2) +
           Le(24, 2) + Le(0, 4 * 6);
}

// An icon whose one picture's BMP header claims w x h.
QByteArray IkonMedHoved(std::uint32_t w, std::uint32_t h) {
    // The inner header states a height of 2 x h because an icon's BMP header counts the picture
    // and its mask together. The directory's single entry points at offset 22, right after its own
    // 6 + 16 bytes.
    const QByteArray hoved =
        Le(40, 4) + Le(w, 4) + Le(2 * h, 4) + Le(1, 2) + Le(32, 2) + Le(0, 4 * 6);
    return Le(0, 2) + Le(1, 2) + Le(1, 2) + QByteArray(4, '\0') + Le(1, 2) + Le(32, 2) +
           Le(static_cast<std::uint32_t>(hoved.size()), 4) + Le(22, 4) + hoved;
}

// Computes CRC-32 bit by bit: the check sum each PNG chunk carries over its type and data.
std::uint32_t Crc32(const QByteArray& b) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : b) {
        crc ^= static_cast<unsigned char>(c);
        for (int i = 0; i < 8; ++i) crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320u : 0);
    }
    return ~crc;
}

// Four big-endian bytes, the byte order PNG uses for lengths and sizes.
QByteArray Be(std::uint32_t v) {
    QByteArray b;
    for (int i = 3; i >= 0; --i) b.append(static_cast<char>(v >> (8 * i) & 0xFF));
    return b;
}

// A PNG whose header claims w x h in colour, its check sum right, and then its end: no pixels.
QByteArray PngHoved(std::uint32_t w, std::uint32_t h) {
    const auto blok = [](const char* type, const QByteArray& data) {
        const QByteArray b = type + data;
        // Length, type, data, then the check sum over type and data, so the header chunk passes
        // its check.
        return Be(static_cast<std::uint32_t>(data.size())) + b + Be(Crc32(b));
    };
    return QByteArray("\x89PNG\r\n\x1a\n", 8) +
           blok("IHDR", Be(w) + Be(h) + QByteArray("\x08\x02\x00\x00\x00", 5)) + blok("IEND", {});
}

long MaksRssKb() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    // ru_maxrss is the process's peak, which never goes down, so a later value minus an earlier
    // one shows only new growth.
    return r.ru_maxrss;
}

} // namespace

TEST(ImagePic, PicturesLargerThanTheEditorTakesAreRefusedFromTheirHeaders) {
    Fixtur f;
    // The file is closed when `ud` goes out of scope, after the path for the return value is made.
    const auto skriv = [&f](const QString& navn, const QByteArray& indhold) {
        QFile ud(f.Sti(navn));
        EXPECT_TRUE(ud.open(QIODevice::WriteOnly));
        ud.write(indhold);
        return f.Sti(navn);
    };
    // A small JPEG whose frame header is made to claim another size.
    QFile lille(f.Billede("lille.jpg", 16, 16, "JPG"));
    ASSERT_TRUE(lille.open(QIODevice::ReadOnly));
    const QByteArray jpeg = lille.readAll();
    // The first frame marker in a baseline JPEG. After the marker, two length bytes and one
    // precision byte come height and then width, each as 16 bits, big-endian.
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    const auto jpegMed = [&](int w, int h) {
        QByteArray b = jpeg;
        b[sof + 5] = static_cast<char>(h >> 8);
        b[sof + 6] = static_cast<char>(h & 0xFF);
        b[sof + 7] = static_cast<char>(w >> 8);
        b[sof + 8] = static_cast<char>(w & 0xFF);
        return b;
    };
    TImagePic pic;
    pic.SetAutoDim(true);
    const long foer = MaksRssKb();
    // One side past the limit is enough for a refusal, whether width or height, in JPEG, BMP, icon
    // and PNG headers. The preview also returns a null image for each.
    for (const auto& [navn, indhold] :
         {std::pair{"stor.jpg", jpegMed(13000, 13000)},
          std::pair{"kaempe.jpg", jpegMed(60000, 60000)}, std::pair{"bred.jpg", jpegMed(12001, 8)},
          std::pair{"stor.bmp", BmpHoved(60000, 60000)}, std::pair{"hoej.bmp", BmpHoved(8, 13000)},
          std::pair{"stor.ico", IkonMedHoved(60000, 60000)},
          std::pair{"stor.png", PngHoved(60000, 60000)}, std::pair{"bred.png", PngHoved(12001, 8)},
          std::pair{"hoej.png", PngHoved(8, 13000)}}) {
        EXPECT_FALSE(pic.LoadBitmap(skriv(navn, indhold))) << navn;
        EXPECT_EQ(pic.Fejl(), TBilledFejl::ForStort) << navn;
        EXPECT_TRUE(pic.Picture().Empty());
        EXPECT_TRUE(Forhaandsvisning(f.Sti(navn), QSize(160, 160)).isNull()) << navn;
    }
    // The limit is 64 x 1024 KB, far below one 60000 x 60000 picture, so the refusal must come
    // from the header before any pixel memory is taken.
    EXPECT_LT(MaksRssKb() - foer, 64 * 1024) << "nothing of their claimed size was allocated";

    // At the limit the picture is taken; a broken file is no size question.
    EXPECT_TRUE(pic.LoadBitmap(skriv("smal.jpg", jpegMed(MaksBilledSide, 4))));
    EXPECT_EQ(pic.Fejl(), TBilledFejl::Ingen);
    EXPECT_EQ(pic.Picture().Width(), MaksBilledSide);
    QImage smal(MaksBilledSide, 2, QImage::Format_RGB32);
    smal.fill(Qt::green);
    ASSERT_TRUE(smal.save(f.Sti("smal.png"), "PNG"));
    EXPECT_TRUE(pic.LoadBitmap(f.Sti("smal.png")));
    EXPECT_EQ(pic.Picture().Width(), MaksBilledSide);
    // A file that cannot be decoded is reported as Ulaeselig, not ForStort.
    EXPECT_FALSE(pic.LoadBitmap(skriv("tekst.bmp", "ikke et billede")));
    EXPECT_EQ(pic.Fejl(), TBilledFejl::Ulaeselig);
}

TEST(ImagePic, AFailedLoadShowsThatNothingIsHeld) {
    Fixtur f;
    TImagePic pic;
    pic.SetAutoDim(true);
    // White is what the control shows when it holds no picture.
    pic.SetColor(Colors::clWhite);
    ASSERT_TRUE(pic.LoadBitmap(f.Billede("rød.bmp", 60, 40, "BMP")));
    // Image() is what the control shows, separate from Picture().
    ASSERT_EQ(QColor(pic.Image().pixel(30, 20)), QColor(200, 30, 30));
    QFile ud(f.Sti("brudt.jpg"));
    ASSERT_TRUE(ud.open(QIODevice::WriteOnly));
    // Bytes that begin like a JPEG and then break off.
    ud.write("\xFF\xD8\xFF\xE0 brudt");
    ud.close();
    EXPECT_FALSE(pic.LoadBitmap(f.Sti("brudt.jpg")));
    EXPECT_TRUE(pic.Picture().Empty());
    EXPECT_EQ(QColor(pic.Image().pixel(30, 20)), QColor(Qt::white))
        << "the old picture is no longer shown";
}
