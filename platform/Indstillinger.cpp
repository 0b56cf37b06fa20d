// SPDX-License-Identifier: GPL-3.0-or-later
#include "Indstillinger.h"

#include "Filer.h"

#include <QFile>

namespace {

// Settings files are a few lines; anything larger is not one of ours.
constexpr qint64 MaksStoerrelse = 64 * 1024;

} // namespace

TIndstillinger TIndstillinger::Laes(const QString& sti) {
    TIndstillinger ind;
    QFile f(sti);
    if (!f.open(QIODevice::ReadOnly) || f.size() > MaksStoerrelse) return ind;
    ind.fandtes_ = true;
    const QString alt = QString::fromUtf8(f.read(MaksStoerrelse));
    if (alt.isEmpty()) return ind;
    ind.linjer_ = alt.split(QLatin1Char('\n'));
    // The line end after the last line starts no new line.
    if (ind.linjer_.last().isEmpty()) ind.linjer_.removeLast();
    for (QString& l : ind.linjer_)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    return ind;
}

std::optional<int> TIndstillinger::Tal(int nr) const {
    bool ok = false;
    const int v = linjer_.value(nr).trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return v;
}

QString TIndstillinger::Tekst(int nr, const QString& standard) const {
    return nr >= 0 && nr < linjer_.size() ? linjer_.at(nr) : standard;
}

TIndstillinger& TIndstillinger::operator<<(int tal) {
    linjer_ << QString::number(tal);
    return *this;
}

TIndstillinger& TIndstillinger::operator<<(const QString& tekst) {
    // A line break inside a text would shift every later line.
    QString l = tekst;
    l.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    linjer_ << l;
    return *this;
}

bool TIndstillinger::Gem(const QString& sti, TLinjeslut slut) const {
    const QByteArray ende = slut == TLinjeslut::CrLf ? "\r\n" : "\n";
    QByteArray ud;
    for (const QString& l : linjer_) ud += l.toUtf8() + ende;
    return GemAtomisk(sti, ud);
}
