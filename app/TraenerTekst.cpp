// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraenerTekst.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace TraenerTekst {

namespace {

// The entry guide's own names of the categories.
constexpr std::array<const char*, AntalMeld + 1> kVejledningNavne = {
    "",        "Enere",    "Toere", "Treere", "Firere", "Femmere",   "Seksere", "Et Par", "To Par",
    "Tre Ens", "Fire Ens", "Lille", "Stor",   "Royal",  "Fuldt Hus", "Chance",  "Kvint"};

} // namespace

// kategori indexes the table directly. Entry 0 is the empty string, so categories run from 1 to
// AntalMeld. The guide's names are read as UTF-8, and the score sheet's MeldingNavne as Latin-1.
QString Navn(int kategori, TNavne navne) {
    const auto c = static_cast<std::size_t>(kategori);
    if (navne == TNavne::Vejledning) return QString::fromUtf8(kVejledningNavne[c]);
    // The view's own length is passed, so the text need not end in a null character.
    const std::string_view n = MeldingNavne[c];
    return QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
}

QString Decimal(double v) {
    // A single Danish locale is built on the first call and reused, which gives the decimal comma:
    // 301.74 becomes "301,7".
    static const QLocale dansk(QLocale::Danish, QLocale::Denmark);
    return dansk.toString(v, 'f', 1);
}

QString Tab(double tab) {
    // The 0.05 threshold matches the one-decimal rounding, so a cost that would print as "0,0"
    // shows without a minus sign: 0.04 gives "0,0" and 4.3 gives "-4,3".
    return tab < 0.05 ? Decimal(0) : QStringLiteral("-") + Decimal(tab);
}

// Bit i of hold keeps die i. For example, tern {6,3,6,1,2} with hold 5 (bits 0 and 2) keeps 6 and
// 6 and gives "6 6"; hold 0 gives "intet".
QString Hold(const std::array<std::uint8_t, AntalTern>& tern, int hold) {
    std::vector<std::uint8_t> holdt;
    for (int i = 0; i < AntalTern; ++i)
        if (hold >> i & 1) holdt.push_back(tern[static_cast<std::size_t>(i)]);
    std::sort(holdt.begin(), holdt.end());
    QStringList ud;
    for (const std::uint8_t t : holdt) ud << QString::number(t);
    return ud.isEmpty() ? QStringLiteral("intet") : ud.join(QLatin1Char(' '));
}

QString Bedst(const std::array<std::uint8_t, AntalTern>& tern, bool meld, int valg, TNavne navne) {
    // valg is a category number when meld is true and a hold bit mask otherwise.
    if (meld) return QStringLiteral("meld ") + Navn(valg, navne);
    return QStringLiteral("hold ") + Hold(tern, valg) + QStringLiteral(" og kast igen");
}

QString PerfektSaetning(const TRaad& r, TNavne navne) {
    return QStringLiteral("Perfekt spil: ") + Bedst(r.tern, r.bedstMeld, r.bedst, navne) +
           QLatin1Char('.');
}

QString Gjort(const TBeslutning& b) {
    // The entry is always named with the score sheet's names, because Navn's default is used.
    if (b.meldt) return QStringLiteral("meldte ") + Navn(b.valg);
    return QStringLiteral("holdt ") + Hold(b.tern, b.valg) + QStringLiteral(" og kastede");
}

QString HoldRaad(const TRaad& r, int holdt, const QString& mere) {
    const QString ekstra = mere.isEmpty() ? QString() : QStringLiteral(" ") + mere;
    // With no throws left there is no hold to judge, so only perfect play's entry is given.
    if (!r.kanHolde) return QStringLiteral("Ingen kast tilbage. ") + PerfektSaetning(r) + ekstra;
    const double tab = r.HoldTab(holdt);
    // This is the same 0.05 threshold as Tab, so a loss that would print as 0,0 counts as an
    // equally good hold.
    if (tab < 0.05)
        return PerfektSaetning(r) + QStringLiteral(" Dit hold er lige så godt.") + ekstra;
    return PerfektSaetning(r) + QStringLiteral(" Dit hold koster ") + Decimal(tab) +
           QStringLiteral(" point i gennemsnit.") + ekstra;
}

QString Procent(double andel) {
    static const QLocale dansk(QLocale::Danish, QLocale::Denmark);
    // andel is a share, not a percentage: 0.812 gives "81,2 %".
    return dansk.toString(100 * andel, 'f', 1) + QStringLiteral(" %");
}

QString Valg(const std::array<std::uint8_t, AntalTern>& tern, const TValgPris& v, TNavne navne) {
    if (v.meld) return QStringLiteral("Meld ") + Navn(v.valg, navne);
    QStringList d;
    for (const std::uint8_t t : Beholdt(tern, v.valg)) d << QString::number(t);
    return d.isEmpty() ? QStringLiteral("Kast alle om")
                       : QStringLiteral("Hold ") + d.join(QLatin1Char(' '));
}

QString Bedste(const TRaad& r, double point, int antal, TNavne navne) {
    // Choices are listed in the order Valgene returns them. Each value is added to the points so
    // far: point 150 with vaerdi 154.6 gives "304,6". With fewer choices than antal, all are
    // listed.
    const std::vector<TValgPris> valg = Valgene(r);
    QStringList ud;
    for (std::size_t i = 0; i < valg.size() && static_cast<int>(i) < antal; ++i)
        ud << Valg(r.tern, valg[i], navne) + QStringLiteral(": ") + Decimal(point + valg[i].vaerdi);
    // A semicolon, not a middle dot: a reader pauses at it instead of naming it.
    return ud.join(QStringLiteral("; "));
}

QString Regnskab(const TRegnskab& r, int resultat) {
    // When not every choice was valued, the split cannot be made, and a translatable explanation
    // is returned instead.
    if (!r.helt)
        return QCoreApplication::translate("TraenerTekst",
                                           "Resultatet kan ikke deles op i beslutninger og "
                                           "terninger: ikke alle valg i spillet blev vurderet.");
    // A minus sign, not a hyphen, as a number's sign and as the operation.
    const auto tal = [](double v) {
        const QString t = Decimal(v);
        // Decimal writes a hyphen for negative numbers, which is replaced by U+2212: -13.5 becomes
        // "−13,5".
        return t.startsWith(QLatin1Char('-')) ? QString::fromUtf8("−") + t.mid(1) : t;
    };
    // The result is split as forventet − beslutninger + terninger.
    return QStringLiteral("Resultat %1 = forventet ").arg(resultat) + tal(r.forventet) +
           QString::fromUtf8(" − beslutninger ") + tal(r.beslutninger) +
           QStringLiteral(" + terninger ") + tal(r.terninger) + QStringLiteral(".");
}

QString Udsigt(double forventet, const std::optional<TChancer>& chancer) {
    QString s = QString::fromUtf8("Med perfekt spil herfra ender du i gennemsnit på ") +
                Decimal(forventet) + QStringLiteral(" point.");
    // The chances sentence is added only when chances were computed.
    if (chancer)
        s += QStringLiteral(" Chance for bonus: ") + Procent(chancer->bonus) +
             QStringLiteral(". Chance for Kvint: ") + Procent(chancer->kvint) + QStringLiteral(".");
    return s;
}

} // namespace TraenerTekst
