// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rekorder.h"

#include "Filer.h"
#include "KvintRegler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

const char* const TRekorder::Hoved = "navn,total,tidspunkt,medspillere,fortrudt";

namespace {

// The five columns named in Hoved, in that order.
constexpr int kFelter = 5;

// Quoted as CSV wants it where a reader could take the field for something else; in the list of
// the others an empty name is quoted too, so that it is not read as nobody.
QString CsvFelt(const QString& s, bool tomCiteret) {
    // A field stays bare unless it holds a comma or a quote, has leading or trailing whitespace,
    // or is empty while tomCiteret is set. For example, Bo, "den" lange becomes "Bo, ""den""
    // lange".
    if ((!s.isEmpty() || !tomCiteret) && !s.contains(QLatin1Char(',')) &&
        !s.contains(QLatin1Char('"')) && s.trimmed() == s)
        return s;
    QString ud = s;
    ud.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + ud + QLatin1Char('"');
}

// Used twice for a record: the other players are joined into one CSV line, and that line is then
// quoted as a single field of the outer line.
QString CsvLinje(const QStringList& felter, bool tomCiteret) {
    QStringList ud;
    for (const QString& f : felter) ud << CsvFelt(f, tomCiteret);
    return ud.join(QLatin1Char(','));
}

// The fields of a CSV line; nothing for a quote out of place.
std::optional<QStringList> CsvFelter(const QString& linje) {
    QStringList ud;
    qsizetype i = 0;
    const qsizetype n = linje.size();
    while (true) {
        QString felt;
        if (i < n && linje.at(i) == QLatin1Char('"')) {
            // Inside quotes, a doubled quote gives one quote and a single quote closes the field;
            // a line ending before the closing quote is rejected.
            for (++i;; ++i) {
                if (i >= n) return std::nullopt;
                if (linje.at(i) != QLatin1Char('"')) {
                    felt += linje.at(i);
                } else if (i + 1 < n && linje.at(i + 1) == QLatin1Char('"')) {
                    felt += QLatin1Char('"');
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            // After the closing quote only a comma or the line's end may follow.
            if (i < n && linje.at(i) != QLatin1Char(',')) return std::nullopt;
        } else {
            const qsizetype komma = linje.indexOf(QLatin1Char(','), i);
            // An unquoted field runs to the next comma. A trailing comma yields a last empty
            // field: "a," gives the fields a and an empty one.
            felt = linje.mid(i, komma < 0 ? n - i : komma - i);
            if (felt.contains(QLatin1Char('"'))) return std::nullopt;
            i += felt.size();
        }
        ud << felt;
        if (i >= n) return ud;
        ++i; // the comma
    }
}

// A name as the list keeps it: on one line and no longer than a panel holds it.
QString RentNavn(const QString& navn) {
    // Cuts the name to NavnLaengde and turns control characters such as a newline or tab into
    // spaces, so a name cannot break a line of the file.
    QString ud = navn.left(TRekorder::NavnLaengde);
    for (QChar& c : ud)
        if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    return ud;
}

bool GyldigtNavn(const QString& navn) {
    // A name read from the file must already be as RentNavn makes it, so every name Data writes
    // passes.
    return navn.size() <= TRekorder::NavnLaengde && RentNavn(navn) == navn;
}

bool LaesTal(const QString& felt, int lo, int hi, int& ud) {
    bool ok = false;
    ud = felt.toInt(&ok);
    return ok && ud >= lo && ud <= hi;
}

std::optional<TRekord> LaesLinje(const QString& linje) {
    const std::optional<QStringList> f = CsvFelter(linje);
    // A line needs exactly five fields; a header line found after the first line fails on its
    // total and counts as damaged.
    if (!f || f->size() != kFelter) return std::nullopt;
    TRekord r;
    r.navn = f->at(0);
    r.tid = QDateTime::fromString(f->at(2), Qt::ISODate);
    int fortrudt = 0;
    // The total must lie in 0..MaxSkemaTotal, the undo flag must be 0 or 1 and the time must parse
    // as ISO.
    if (!GyldigtNavn(r.navn) || !LaesTal(f->at(1), 0, MaxSkemaTotal, r.total) || !r.tid.isValid() ||
        !LaesTal(f->at(4), 0, 1, fortrudt))
        return std::nullopt;
    r.fortrudt = fortrudt == 1;
    // An empty fourth field means no other players. Otherwise the field is itself a CSV line,
    // which must hold fewer than MaxSA valid names.
    if (!f->at(3).isEmpty()) {
        const std::optional<QStringList> andre = CsvFelter(f->at(3));
        if (!andre || andre->size() >= MaxSA) return std::nullopt;
        for (const QString& navn : *andre)
            if (!GyldigtNavn(navn)) return std::nullopt;
        r.medspillere = *andre;
    }
    return r;
}

} // namespace

TRekorder::TRekorder(QString fil) : fil_(std::move(fil)) {}

TRekorder::TLaest TRekorder::Fortolk(const QByteArray& data) {
    TLaest ud;
    const QList<QByteArray> linjer = data.split('\n');
    for (int i = 0; i < linjer.size(); ++i) {
        // Trimming drops a carriage return, so CRLF files read too.
        const QByteArray bytes = linjer.at(i).trimmed();
        if (bytes.isEmpty() || (i == 0 && bytes == Hoved)) continue;
        // A fresh decoder for each line keeps an error from carrying over; a line that is not
        // valid UTF-8 counts as damaged.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString linje = utf8(bytes);
        std::optional<TRekord> r;
        if (!utf8.hasError()) r = LaesLinje(linje);
        if (r)
            ud.rekorder.push_back(*r);
        else
            ++ud.skadede;
    }
    // A list put in order by hand is read in order; equal totals keep the file's order.
    std::stable_sort(ud.rekorder.begin(), ud.rekorder.end(),
                     [](const TRekord& a, const TRekord& b) { return a.total > b.total; });
    // Records beyond Antal count as damaged. For example, 12 valid lines keep 10 and give skadede
    // 2, so the next write keeps a copy of the file first.
    if (ud.rekorder.size() > static_cast<std::size_t>(Antal)) {
        ud.skadede += static_cast<int>(ud.rekorder.size()) - Antal;
        ud.rekorder.resize(static_cast<std::size_t>(Antal));
    }
    return ud;
}

QByteArray TRekorder::Data(const std::vector<TRekord>& liste) {
    QByteArray ud = QByteArray(Hoved) + '\n';
    for (const TRekord& r : liste) {
        QStringList andre;
        for (const QString& navn : r.medspillere) andre << RentNavn(navn);
        // With no other players the field stays empty rather than a quoted empty name.
        const QStringList felter = {RentNavn(r.navn), QString::number(r.total),
                                    r.tid.toString(Qt::ISODate),
                                    andre.isEmpty() ? QString() : CsvLinje(andre, true),
                                    QString::number(r.fortrudt ? 1 : 0)};
        ud += CsvLinje(felter, false).toUtf8() + '\n';
    }
    return ud;
}

bool TRekorder::Indsaet(std::vector<TRekord>& liste, const TRekord& ny) {
    // The new record goes before the first record with a strictly lower total. With totals 300,
    // 250, 250, 200, a new 250 lands at index 3.
    const auto sted = std::find_if(liste.begin(), liste.end(),
                                   [&ny](const TRekord& r) { return r.total < ny.total; });
    // A place at index 10 or beyond is outside the list, which is then left unchanged.
    if (sted - liste.begin() >= Antal) return false;
    liste.insert(sted, ny);
    if (liste.size() > static_cast<std::size_t>(Antal))
        liste.resize(static_cast<std::size_t>(Antal));
    return true;
}

TRekorder::TLaest TRekorder::Laes() const {
    QFile f(fil_);
    // A missing file is an empty list, not an unreadable one, so the first record creates the
    // file.
    if (!f.exists()) return {};
    TLaest ulaeselig;
    ulaeselig.ulaeselig = true;
    if (!f.open(QIODevice::ReadOnly)) return ulaeselig;
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError) return ulaeselig;
    return Fortolk(data);
}

TRekorder::TSkrevet TRekorder::Tilfoej(const std::vector<TRekord>& nye) const {
    TSkrevet s;
    s.foer = Laes();
    if (s.foer.ulaeselig) {
        s.ok = false;
        return s;
    }
    std::vector<TRekord> liste = s.foer.rekorder;
    bool ind = false;
    // Indsaet comes first in the expression so every record is tried and none is skipped by
    // short-circuiting.
    for (const TRekord& r : nye) ind = Indsaet(liste, r) || ind;
    // When nothing got in, the file is not touched: ok stays true and aendret false.
    return ind ? Skriv(liste, s.foer) : s;
}

TRekorder::TSkrevet TRekorder::Nulstil() const {
    TLaest foer = Laes();
    // An unreadable file is not written over, not even to empty it.
    if (foer.ulaeselig) {
        TSkrevet s;
        s.ok = false;
        s.foer = foer;
        return s;
    }
    return Skriv({}, std::move(foer));
}

TRekorder::TSkrevet TRekorder::Skriv(const std::vector<TRekord>& liste, TLaest foer) const {
    TSkrevet s;
    s.foer = std::move(foer);
    // A file with damaged lines, or one of another kind, is copied aside first; if that copy
    // fails, nothing is written.
    if (s.foer.skadede > 0) {
        s.gemtSom = SkadetNavn();
        if (!QFile::copy(fil_, s.gemtSom)) {
            s.ok = false;
            s.gemtSom.clear();
            return s;
        }
    }
    // The folder is made first, so the records file can be created even when its folder does not
    // exist yet.
    s.ok = QDir().mkpath(QFileInfo(fil_).absolutePath()) && GemAtomisk(fil_, Data(liste));
    s.aendret = s.ok;
    return s;
}

QString TRekorder::SkadetNavn() const {
    QString navn = fil_ + QStringLiteral(".skadet");
    // Tries .skadet, then .skadet.2, .skadet.3 and so on, so an earlier kept copy is never
    // overwritten.
    for (int i = 2; QFileInfo::exists(navn); ++i)
        navn = fil_ + QStringLiteral(".skadet.") + QString::number(i);
    return navn;
}
