// SPDX-License-Identifier: GPL-3.0-or-later
#include "Historik.h"

#include "Filer.h"
#include "KvintRegler.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>

// The header written to every file Tilfoej touches; its seventh field, fortrudt, is the only one a
// line may lack.
const char* const THistorik::Hoved =
    "tidspunkt,total,placering,deltagere,forventet_tab,held,fortrudt";
// The header of files whose lines have only six fields; Tilfoej replaces it with Hoved, and
// Fortolk skips either one, but only on the first line.
const char* const THistorik::GammeltHoved =
    "tidspunkt,total,placering,deltagere,forventet_tab,held";

namespace {

constexpr const char* kEndelse = ".csv";
// Far beyond what a game can lose or be lucky by; a larger figure is a damaged line.
constexpr double kStoersteTal = 1000;

// A missing value becomes an empty field, which LaesDecimal reads back as none; 3.456 is written
// as "3.46".
QByteArray Decimal(const std::optional<double>& v) {
    return v ? QByteArray::number(*v, 'f', 2) : QByteArray();
}

bool LaesTal(const QByteArray& felt, int lo, int hi, int& ud) {
    bool ok = false;
    ud = felt.toInt(&ok);
    return ok && ud >= lo && ud <= hi;
}

// An empty field is accepted as no value; any other field must parse, be finite and lie in [lo,
// 1000].
bool LaesDecimal(const QByteArray& felt, double lo, std::optional<double>& ud) {
    if (felt.isEmpty()) {
        ud.reset();
        return true;
    }
    bool ok = false;
    const double v = felt.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < lo || v > kStoersteTal) return false;
    ud = v;
    return true;
}

// Six fields means a line written before fortrudt existed, which then keeps its default. Deltagere
// is read before placering, so 5 of 4 participants is rejected.
std::optional<THistorikSpil> LaesLinje(const QByteArray& linje) {
    const QList<QByteArray> f = linje.split(',');
    if (f.size() != 6 && f.size() != 7) return std::nullopt;
    THistorikSpil s;
    s.tid = QDateTime::fromString(QString::fromLatin1(f.at(0)), Qt::ISODate);
    if (!s.tid.isValid()) return std::nullopt;
    if (!LaesTal(f.at(1), 0, MaxSkemaTotal, s.total) || !LaesTal(f.at(3), 1, MaxSA, s.deltagere) ||
        !LaesTal(f.at(2), 1, s.deltagere, s.placering) || !LaesDecimal(f.at(4), 0, s.tab) ||
        !LaesDecimal(f.at(5), -kStoersteTal, s.held) ||
        (f.size() == 7 && !LaesTal(f.at(6), 0, THistorik::MestFortrudt, s.fortrudt)))
        return std::nullopt;
    return s;
}

} // namespace

THistorik::THistorik(QString mappe) : mappe_(std::move(mappe)) {}

// The name is trimmed, then every character other than a letter, digit, space or hyphen becomes
// '_', so "Ann/Bo" gives "Ann_Bo". A name left empty gives "_". Two names can share one file.
QString THistorik::SikkertNavn(const QString& navn) {
    QString ud;
    for (const QChar c : navn.trimmed())
        ud += c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') ? c
                                                                                     : QChar(u'_');
    return ud.isEmpty() ? QStringLiteral("_") : ud;
}

QString THistorik::Fil(const QString& navn) const {
    return QDir(mappe_).filePath(SikkertNavn(navn) + QLatin1String(kEndelse));
}

// Fortrudt is clamped so that a written line always passes LaesTal when read back.
QByteArray THistorik::Linje(const THistorikSpil& s) {
    return s.tid.toString(Qt::ISODate).toLatin1() + ',' + QByteArray::number(s.total) + ',' +
           QByteArray::number(s.placering) + ',' + QByteArray::number(s.deltagere) + ',' +
           Decimal(s.tab) + ',' + Decimal(s.held) + ',' +
           QByteArray::number(std::clamp(s.fortrudt, 0, MestFortrudt));
}

// The whole file is read and written again through GemAtomisk. A failed read returns false before
// anything is written.
bool THistorik::Tilfoej(const QString& navn, const THistorikSpil& spil) const {
    if (!QDir().mkpath(mappe_)) return false;
    const QString fil = Fil(navn);
    QByteArray data;
    QFile gammel(fil);
    if (gammel.exists()) {
        if (!gammel.open(QIODevice::ReadOnly)) return false;
        data = gammel.readAll();
        if (gammel.error() != QFileDevice::NoError) return false;
        gammel.close();
    }
    // An older file gets the new header; its lines stay as they were written.
    const qsizetype slut = data.contains('\n') ? data.indexOf('\n') : data.size();
    if (data.left(slut).trimmed() == GammeltHoved) data = QByteArray(Hoved) + data.mid(slut);
    if (data.isEmpty()) data = QByteArray(Hoved) + '\n';
    // Without the newline, a last line that lacks one would merge with the new line.
    if (!data.endsWith('\n')) data += '\n';
    data += Linje(spil) + '\n';
    return GemAtomisk(fil, data);
}

// A line that fails to parse is counted in skadede and does not stop the reading.
THistorik::TLaest THistorik::Fortolk(const QByteArray& data) {
    TLaest ud;
    const QList<QByteArray> linjer = data.split('\n');
    for (int i = 0; i < linjer.size(); ++i) {
        const QByteArray linje = linjer.at(i).trimmed();
        if (linje.isEmpty() || (i == 0 && (linje == Hoved || linje == GammeltHoved))) continue;
        if (std::optional<THistorikSpil> s = LaesLinje(linje))
            ud.spil.push_back(*s);
        else
            ++ud.skadede;
    }
    return ud;
}

THistorik::TLaest THistorik::Laes(const QString& navn) const {
    QFile f(Fil(navn));
    // A missing file gives an empty result with no damaged lines.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return Fortolk(f.readAll());
}

QStringList THistorik::Personer() const {
    QStringList ud;
    const QStringList filer =
        QDir(mappe_).entryList({QStringLiteral("*") + QLatin1String(kEndelse)}, QDir::Files,
                               QDir::Name | QDir::IgnoreCase);
    // Each name is a file name without ".csv", that is, the name after SikkertNavn and not as
    // typed.
    for (const QString& f : filer) ud << f.chopped(static_cast<int>(qstrlen(kEndelse)));
    return ud;
}
