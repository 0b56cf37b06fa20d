// SPDX-License-Identifier: GPL-3.0-or-later
#include "DanskFilListe.h"

#include "ImagePic.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>

namespace {

// The list's columns in a file dialog.
enum TKolonne { kNavn = 0, kStoerrelse = 1, kType = 2, kDato = 3 };

// Folders come first, then the four picture kinds BilledArt recognises. Anything else becomes its
// suffix in capitals plus "-fil": "notes.txt" gives "TXT-fil", and a name without a suffix gives
// "Fil".
QString TypeNavn(const QFileInfo& info) {
    if (info.isDir()) return QStringLiteral("Mappe");
    // The kinds the picture editor reads, under each of their names.
    if (const auto art = BilledArt(info.fileName())) {
        switch (*art) {
        case TBilledArt::Jpeg:
            return QStringLiteral("JPEG-billede");
        case TBilledArt::Png:
            return QStringLiteral("PNG-billede");
        case TBilledArt::Bmp:
            return QStringLiteral("BMP-billede");
        case TBilledArt::Ikon:
            return QStringLiteral("Ikon");
        }
    }
    const QString endelse = info.suffix().toLower();
    if (endelse.isEmpty()) return QStringLiteral("Fil");
    return endelse.toUpper() + QStringLiteral("-fil");
}

} // namespace

// Only the display text of the size, type and date columns is replaced. Names, other roles, and
// sources that are not a QFileSystemModel pass through unchanged.
QVariant TDanskFilListe::data(const QModelIndex& index, int role) const {
    const auto* filer = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!filer || role != Qt::DisplayRole || index.column() == kNavn)
        return QSortFilterProxyModel::data(index, role);
    const QFileInfo info = filer->fileInfo(mapToSource(index));
    const QLocale dansk(QLocale::Danish, QLocale::Denmark);
    switch (index.column()) {
    case kStoerrelse:
        if (info.isDir()) return QString();
        // Below a kilobyte the toolkit's word is taken from the system's language.
        if (info.size() < 1024) return dansk.toString(info.size()) + QStringLiteral(" byte");
        return dansk.formattedDataSize(info.size(), 1, QLocale::DataSizeTraditionalFormat);
    case kType:
        return TypeNavn(info);
    case kDato:
        return dansk.toString(info.lastModified(), QLocale::ShortFormat);
    default:
        return QSortFilterProxyModel::data(index, role);
    }
}

bool TDanskFilListe::lessThan(const QModelIndex& venstre, const QModelIndex& hoejre) const {
    const auto* filer = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!filer) return QSortFilterProxyModel::lessThan(venstre, hoejre);
    // lessThan receives source-model indexes, so fileInfo takes them directly without mapping.
    const QFileInfo a = filer->fileInfo(venstre), b = filer->fileInfo(hoejre);
    // Folders first, as the toolkit's own list has them.
    if (a.isDir() != b.isDir()) return a.isDir();
    // Equal values in the sorted column fall back to a locale-aware name comparison, which is also
    // the only key for the name column.
    switch (venstre.column()) {
    case kStoerrelse:
        if (a.size() != b.size()) return a.size() < b.size();
        break;
    case kType:
        if (TypeNavn(a) != TypeNavn(b)) return TypeNavn(a) < TypeNavn(b);
        break;
    case kDato:
        if (a.lastModified() != b.lastModified()) return a.lastModified() < b.lastModified();
        break;
    default:
        break;
    }
    return QString::localeAwareCompare(a.fileName(), b.fileName()) < 0;
}

void TDanskFilListe::Brug(QFileDialog& d) {
    // The dialog is the proxy's parent, so the proxy lives exactly as long as the dialog.
    d.setProxyModel(new TDanskFilListe(&d));
}
