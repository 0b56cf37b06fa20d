// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImagePic.h"

#include "Jpeg.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

QCursor FokusCursor() {
    QPixmap p(21, 21);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setPen(QPen(Qt::black, 1));
    m.drawLine(10, 0, 10, 8);
    m.drawLine(10, 12, 10, 20);
    m.drawLine(0, 10, 8, 10);
    m.drawLine(12, 10, 20, 10);
    m.setPen(QPen(Qt::white, 1));
    m.drawLine(11, 0, 11, 8);
    m.drawLine(11, 12, 11, 20);
    return QCursor(p, 10, 10);
}

TImageCurs::TImageCurs(QWidget* parent) : TCustomControl(parent) {
    SetToolNr(0);
}

void TImageCurs::SetToolNr(int nr) {
    toolNr_ = nr;
    if (nr == 0) setCursor(FokusCursor());
}

void TCanvasProp::SetPicture(const TBitmap& b) {
    picture_ = b;
    AutoDimensioner();
    Repaint();
}

void TCanvasProp::AutoDimensioner() {
    if (AutoDim() && !picture_.Empty()) SetBounds(x(), y(), picture_.Width(), picture_.Height());
}

void TImageFocus::TegnFokus() {
    Canvas().DrawFocusRect(fr_);
    update();
}

void TImageFocus::FjernFokus() {
    if (!fSelected_) return;
    TegnFokus();
    fSelected_ = false;
}

namespace {

// Qt's readers refuse on their own what would need more memory than this, in megabytes: a
// picture of the largest sides taken, at four bytes a pixel.
constexpr int kGraenseMB = MaksBilledSide / 1000 * MaksBilledSide / 1000 * 4 + 16;

bool ForStor(const QSize& s, int maksSide) {
    return s.width() > maksSide || s.height() > maksSide;
}

std::uint32_t Le32(const QByteArray& b, qsizetype i) {
    if (i < 0 || i + 4 > b.size()) return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + i);
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint32_t Be32(const QByteArray& b, qsizetype i) {
    if (i < 0 || i + 4 > b.size()) return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + i);
    return static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

// Whether a BMP information header at `i` claims more than `maksSide` on a side. In an icon the
// height counts the mask as well.
bool BmpForStort(const QByteArray& b, qsizetype i, bool ikon, int maksSide) {
    const auto w = static_cast<std::int32_t>(Le32(b, i + 4));
    auto h = static_cast<std::int64_t>(static_cast<std::int32_t>(Le32(b, i + 8)));
    if (h < 0) h = -h; // top-down rows
    if (ikon) h /= 2;
    return w > maksSide || h > maksSide;
}

constexpr QByteArrayView kPngSignatur("\x89PNG\r\n\x1a\n", 8);

// Whether a PNG beginning at the start of `b` claims more than `maksSide` on a side in the
// header that must follow its signature.
bool PngForStort(const QByteArray& b, int maksSide) {
    return Be32(b, 16) > static_cast<std::uint32_t>(maksSide) ||
           Be32(b, 20) > static_cast<std::uint32_t>(maksSide);
}

// The size a picture file's own headers claim, read before any reader allocates for it: a BMP's
// or PNG's header, or in an icon (whose directory says at most 256) each picture's BMP or PNG
// header. Reads only the headers, however large the file.
bool HovedForStort(const QString& sti, bool ikon, int maksSide) {
    QFile f(sti);
    if (!f.open(QIODevice::ReadOnly)) return false;
    if (!ikon) {
        const QByteArray b = f.read(26);
        if (b.startsWith(kPngSignatur)) return PngForStort(b, maksSide);
        return b.startsWith("BM") && BmpForStort(b, 14, false, maksSide);
    }
    const QByteArray dir = f.read(6);
    const int antal = dir.size() == 6 ? static_cast<unsigned char>(dir[4]) |
                                            static_cast<unsigned char>(dir[5]) << 8
                                      : 0;
    const QByteArray indgange = f.read(16 * static_cast<qint64>(antal));
    for (int i = 0; i < antal && 16 * (i + 1) <= indgange.size(); ++i) {
        if (!f.seek(Le32(indgange, 16 * i + 12))) continue;
        const QByteArray b = f.read(24);
        if (b.startsWith(kPngSignatur) ? PngForStort(b, maksSide)
                                       : BmpForStort(b, 0, true, maksSide))
            return true;
    }
    return false;
}

// Transparent parts lie on the paper, as in the program that made the picture; a plain
// conversion would show what colour happens to be stored under them, mostly black.
QImage PaaPapir(const QImage& billede, const QColor& papir) {
    if (billede.isNull() || !billede.hasAlphaChannel())
        return billede.convertToFormat(QImage::Format_RGB32);
    QImage ud(billede.size(), QImage::Format_RGB32);
    ud.fill(papir);
    QPainter p(&ud);
    p.drawImage(0, 0, billede);
    return ud;
}

} // namespace

QImage TImageMetoder::LaesMedQt(const QString& sti, const char* format) {
    QImageReader::setAllocationLimit(kGraenseMB); // Qt's limit is the program's
    QImageReader r(sti, format);
    const QSize s = r.size(); // from the header alone
    if ((s.isValid() && ForStor(s, maksSide_)) ||
        HovedForStort(sti, qstrcmp(format, "ico") == 0, maksSide_)) {
        fejl_ = TBilledFejl::ForStort;
        return {};
    }
    const QImage billede = r.read();
    if (!billede.isNull() && ForStor(billede.size(), maksSide_)) {
        fejl_ = TBilledFejl::ForStort;
        return {};
    }
    return billede;
}

std::optional<TBilledArt> BilledArt(const QString& sti) {
    const QString endelse = QFileInfo(sti).suffix().toLower();
    for (const TBilledEndelse& e : BilledEndelser)
        if (endelse == QLatin1String(e.endelse)) return e.art;
    return std::nullopt;
}

QImage TImageMetoder::LaesFil(const QString& sti) {
    fejl_ = TBilledFejl::Ulaeselig;
    const std::optional<TBilledArt> art = BilledArt(sti);
    if (!art) return {};
    QImage billede;
    switch (*art) {
    case TBilledArt::Jpeg:
        fejl_ = LaesJpeg(sti, billede, maksSide_);
        if (fejl_ != TBilledFejl::Ingen) return {};
        break;
    case TBilledArt::Png:
        // Screenshots and many phones save PNG.
        billede = PaaPapir(LaesMedQt(sti, "png"), ToQColor(papirfarve_));
        break;
    case TBilledArt::Bmp:
        billede = LaesMedQt(sti, "bmp").convertToFormat(QImage::Format_RGB32);
        break;
    case TBilledArt::Ikon: {
        QImage ikon = LaesMedQt(sti, "ico").convertToFormat(QImage::Format_ARGB32);
        // Black under a transparent mask becomes white; the colour bitmap is the picture.
        for (int y = 0; y < ikon.height(); ++y) {
            auto* l = reinterpret_cast<QRgb*>(ikon.scanLine(y));
            for (int x = 0; x < ikon.width(); ++x)
                if (qAlpha(l[x]) == 0 && (l[x] & 0xFFFFFFu) == 0) l[x] = 0xFFFFFFFFu;
        }
        billede = ikon.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < billede.height(); ++y) {
            auto* l = reinterpret_cast<QRgb*>(billede.scanLine(y));
            const auto* a = reinterpret_cast<const QRgb*>(ikon.constScanLine(y));
            for (int x = 0; x < billede.width(); ++x) l[x] = 0xFF000000u | (a[x] & 0xFFFFFFu);
        }
        break;
    }
    }
    if (!billede.isNull()) fejl_ = TBilledFejl::Ingen;
    return billede;
}

QImage Forhaandsvisning(const QString& sti, const QSize& plads) {
    QImageReader::setAllocationLimit(kGraenseMB);
    QImageReader r(sti);
    const QSize s = r.size();
    if (!s.isValid() || ForStor(s, MaksBilledSide)) return {};
    r.setScaledSize(s.scaled(plads, Qt::KeepAspectRatio).boundedTo(s));
    return r.read();
}

void TImagePreEdit::Transfer() {
    fSelected_ = false;
    TCustomControl::Paint();
    if (!picture_.Empty()) Canvas().Draw(0, 0, picture_.Image());
    update();
}

bool TImageFile::LoadBitmap(const QString& fNavn) {
    picture_ = TBitmap();
    fSelected_ = false;
    fejl_ = TBilledFejl::Ulaeselig;
    const QImage billede = QFileInfo::exists(fNavn) ? LaesFil(fNavn) : QImage();
    if (billede.isNull()) {
        // The control shows what it holds: no picture, and no room that would scroll.
        if (AutoDim() && parentWidget())
            SetBounds(0, 0, parentWidget()->width(), parentWidget()->height());
        Transfer();
        return false;
    }
    picture_ = TBitmap(billede);
    filnavn_ = fNavn;
    AutoDimensioner();
    if (picture_.Width() == 0 || picture_.Height() == 0) {
        picture_.SetSize(200, 200, papirfarve_);
        AutoDimensioner();
    }
    Transfer();
    fr_ = Rect(0, 0, width(), height());
    return true;
}

void TImageMani::CutToFocus() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (fSelected_) {
        FjernFokus();
        // Parts outside the picture become paper.
        QImage nyt(std::max(1, Bredde), std::max(1, Hojde), QImage::Format_RGB32);
        nyt.fill(ToQColor(papirfarve_));
        QPainter p(&nyt);
        p.drawImage(QPoint(0, 0), picture_.Image(), fr_.ToQRect());
        p.end();
        picture_ = TBitmap(nyt);
        AutoDimensioner();
        Transfer();
    }
    fSelected_ = false;
    QApplication::restoreOverrideCursor();
}

bool TImageMani::Skaler(double faktor) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QImage kopi = picture_.Image();
    const int w = static_cast<int>(kopi.width() * faktor),
              h = static_cast<int>(kopi.height() * faktor);
    QImage nyt(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
    QPainter p(&nyt);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(nyt.rect(), kopi);
    p.end();
    picture_ = TBitmap(nyt);
    AutoDimensioner();
    Transfer();
    QApplication::restoreOverrideCursor();
    return true;
}

bool TImageMani::ScaleHeight(int newWidth) {
    if (picture_.Empty()) return false;
    return Skaler(static_cast<double>(newWidth) / picture_.Width());
}

bool TImageMani::ScaleWidth(int newHeight) {
    if (picture_.Empty()) return false;
    return Skaler(static_cast<double>(newHeight) / picture_.Height());
}

void TImagePic::SelectAlt() {
    if (picture_.Empty()) return; // blank paper is nothing to choose
    FjernFokus();
    fr_ = Rect(0, 0, picture_.Width(), picture_.Height());
    X1 = Y1 = 0;
    X2 = Bredde = picture_.Width();
    Y2 = Hojde = picture_.Height();
    NytR = Rect(0, 0, Bredde, Hojde);
    TegnFokus();
    fSelected_ = true;
    if (OnFocusEnd) OnFocusEnd(this, fr_);
}

void TImagePic::Paint() {
    TCustomControl::Paint();
    if (!picture_.Empty()) Canvas().Draw(0, 0, picture_.Image());
    if (fSelected_) Canvas().DrawFocusRect(fr_);
}

void TImagePic::MouseDown(TMouseButton knap, TShiftState, int x, int y) {
    MusNede = true;
    traek_ = ToolNr() == 0 && knap != TMouseButton::mbRight && !picture_.Empty();
    if (!traek_) return;
    FjernFokus();
    X1 = X2 = x;
    Y1 = Y2 = y;
    fr_ = Rect(x, y, x, y);
    TegnFokus();
    fSelected_ = true;
}

void TImagePic::MouseMove(TShiftState, int x, int y) {
    if (MusNede && traek_) {
        TegnFokus();
        X2 = x;
        Y2 = y;
        fr_ = Rect(std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2));
        TegnFokus();
    }
    if (OnMusPos) OnMusPos(this, x, y);
}

void TImagePic::MouseUp(TMouseButton, TShiftState, int, int) {
    MusNede = false;
    if (!traek_) return;
    traek_ = false;
    if (X1 == X2 && Y1 == Y2) {
        FjernFokus();
        return;
    }
    if (X2 < X1) std::swap(X1, X2);
    if (Y2 < Y1) std::swap(Y1, Y2);
    Bredde = X2 - X1;
    Hojde = Y2 - Y1;
    NytR = Rect(0, 0, Bredde, Hojde);
    if (OnFocusEnd) OnFocusEnd(this, fr_);
}
