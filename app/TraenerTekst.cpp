#include "TraenerTekst.h"

#include <QLocale>

namespace TraenerTekst {

QString Navn(int kategori) {
    const std::string_view n = MeldingNavne[static_cast<std::size_t>(kategori)];
    return QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
}

QString Decimal(double v) {
    static const QLocale dansk(QLocale::Danish, QLocale::Denmark);
    return dansk.toString(v, 'f', 1);
}

QString Procent(double chance) {
    return Decimal(100 * chance) + QStringLiteral(" %");
}

QString Tab(double tab) {
    return tab < 0.05 ? Decimal(0) : QStringLiteral("-") + Decimal(tab);
}

QString Hold(const std::array<std::uint8_t, AntalTern>& tern, int hold) {
    QStringList ud;
    for (int i = 0; i < AntalTern; ++i)
        if (hold >> i & 1) ud << QString::number(tern[static_cast<std::size_t>(i)]);
    return ud.isEmpty() ? QStringLiteral("intet") : ud.join(QLatin1Char(' '));
}

QString Bedst(const std::array<std::uint8_t, AntalTern>& tern, bool meld, int valg) {
    if (meld) return QStringLiteral("meld ") + Navn(valg);
    return QStringLiteral("hold ") + Hold(tern, valg) + QStringLiteral(" og kast igen");
}

QString Gjort(const TBeslutning& b) {
    if (b.meldt) return QStringLiteral("meldte ") + Navn(b.valg);
    return QStringLiteral("holdt ") + Hold(b.tern, b.valg) + QStringLiteral(" og kastede");
}

QString HoldRaad(const TRaad& r, int holdt) {
    const QString perfekt = QStringLiteral("Perfekt spil: ") + Bedst(r.tern, r.bedstMeld, r.bedst);
    const double tab = r.HoldTab(holdt);
    if (tab < 0.05) return perfekt + QStringLiteral(". Dit hold er lige så godt.");
    return perfekt + QStringLiteral(". Dit hold koster ") + Decimal(tab) +
           QStringLiteral(" point i gennemsnit");
}

} // namespace TraenerTekst
