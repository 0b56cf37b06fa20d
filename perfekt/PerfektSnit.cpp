// SPDX-License-Identifier: GPL-3.0-or-later
#include "PerfektSnit.h"

#include "Filer.h"

#include <QFile>
#include <QStringList>
#include <cmath>

namespace {

// Hent refuses a file whose first line differs from this.
constexpr const char* kHoved = "Kvint perfekt spil, gennemsnit pr. melding";

QString Tal(double v) {
    return QString::number(v, 'f', 6);
}

} // namespace

// One value a line: the header, the Kvint value, the games, the 16 categories, the average
// total and the two shares.
bool TPerfektSnit::Gem(const QString& fil) const {
    // Hent checks the Kvint value and the game count against the caller's value and the current
    // Spil, so a file with another count is refused.
    QStringList linjer{QString::fromLatin1(kHoved), QString::number(bonusKvi),
                       QString::number(Spil)};
    for (int c = 1; c <= AntalMeld; ++c) linjer << Tal(kategori[static_cast<std::size_t>(c)]);
    linjer << Tal(gennemsnit) << Tal(bonus) << Tal(kvint);
    return GemAtomisk(fil, (linjer.join(QLatin1Char('\n')) + QLatin1Char('\n')).toLatin1());
}

std::optional<TPerfektSnit> TPerfektSnit::Hent(const QString& fil, std::int32_t bonusKvi) {
    QFile f(fil);
    // A file above 4096 bytes is refused before anything is read.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 4096) return std::nullopt;
    const QStringList linjer =
        QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // SkipEmptyParts drops blank lines, so the count covers the values alone.
    if (linjer.size() != 3 + AntalMeld + 3 || linjer.at(0) != QLatin1String(kHoved) ||
        linjer.at(1) != QString::number(bonusKvi) || linjer.at(2) != QString::number(Spil))
        return std::nullopt;
    std::array<double, 3 + AntalMeld + 3> v{};
    // The three leading lines were compared as text above, so v[0..2] stay zero and go unused.
    for (int i = 3; i < linjer.size(); ++i) {
        bool ok = false;
        v[static_cast<std::size_t>(i)] = linjer.at(i).toDouble(&ok);
        // No category, total or share of a real game lies outside this.
        if (!ok || !std::isfinite(v[static_cast<std::size_t>(i)]) ||
            v[static_cast<std::size_t>(i)] < 0 || v[static_cast<std::size_t>(i)] > MaxSkemaTotal)
            return std::nullopt;
    }
    TPerfektSnit s;
    s.bonusKvi = bonusKvi;
    for (int c = 1; c <= AntalMeld; ++c)
        s.kategori[static_cast<std::size_t>(c)] = v[static_cast<std::size_t>(2 + c)];
    s.gennemsnit = v[3 + AntalMeld];
    s.bonus = v[4 + AntalMeld];
    s.kvint = v[5 + AntalMeld];
    // Bonus and Kvint are shares, so on top of the range check above neither may pass 1.
    if (s.bonus > 1 || s.kvint > 1) return std::nullopt;
    return s;
}
