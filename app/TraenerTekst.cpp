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

QString HoldRaad(const TRaad& r, int holdt, const QString& mere) {
    const QString perfekt = QStringLiteral("Perfekt spil: ") + Bedst(r.tern, r.bedstMeld, r.bedst);
    const double tab = r.HoldTab(holdt);
    const QString ekstra = mere.isEmpty() ? QString() : QStringLiteral(" ") + mere;
    if (tab < 0.05) return perfekt + QStringLiteral(". Dit hold er lige så godt.") + ekstra;
    return perfekt + QStringLiteral(". Dit hold koster ") + Decimal(tab) +
           QStringLiteral(" point i gennemsnit.") + ekstra;
}

QString Procent(double andel) {
    static const QLocale dansk(QLocale::Danish, QLocale::Denmark);
    return dansk.toString(100 * andel, 'f', 1) + QStringLiteral(" %");
}

QString Valg(const std::array<std::uint8_t, AntalTern>& tern, const TValgPris& v) {
    if (v.meld) return QStringLiteral("Meld ") + Navn(v.valg);
    QStringList d;
    for (const std::uint8_t t : Beholdt(tern, v.valg)) d << QString::number(t);
    return d.isEmpty() ? QStringLiteral("Kast alle om")
                       : QStringLiteral("Hold ") + d.join(QLatin1Char(' '));
}

QString Bedste(const TRaad& r, double point, int antal) {
    const std::vector<TValgPris> valg = Valgene(r);
    QStringList ud;
    for (std::size_t i = 0; i < valg.size() && static_cast<int>(i) < antal; ++i)
        ud << Valg(r.tern, valg[i]) + QStringLiteral(": ") + Decimal(point + valg[i].vaerdi);
    return ud.join(QString::fromUtf8(" · "));
}

QString Regnskab(const TRegnskab& r, int resultat) {
    if (!r.helt)
        return QString::fromUtf8("Resultatet kan ikke deles op i beslutninger og terninger: ikke "
                                 "alle kast i spillet blev vurderet.");
    // A minus sign, not a hyphen, as a number's sign and as the operation.
    const auto tal = [](double v) {
        const QString t = Decimal(v);
        return t.startsWith(QLatin1Char('-')) ? QString::fromUtf8("−") + t.mid(1) : t;
    };
    return QStringLiteral("Resultat %1 = forventet ").arg(resultat) + tal(r.forventet) +
           QString::fromUtf8(" − beslutninger ") + tal(r.beslutninger) +
           QStringLiteral(" + terninger ") + tal(r.terninger) + QStringLiteral(".");
}

QString Udsigt(double forventet, const std::optional<TChancer>& chancer) {
    QString s = QString::fromUtf8("Med perfekt spil herfra ender du i gennemsnit på ") +
                Decimal(forventet) + QStringLiteral(" point.");
    if (chancer)
        s += QStringLiteral(" Chance for bonus: ") + Procent(chancer->bonus) +
             QStringLiteral(". Chance for Kvint: ") + Procent(chancer->kvint) + QStringLiteral(".");
    return s;
}

} // namespace TraenerTekst
