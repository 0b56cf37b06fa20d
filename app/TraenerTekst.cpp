#include "TraenerTekst.h"

#include <QLocale>
#include <algorithm>

namespace TraenerTekst {

namespace {

// The entry guide's own names of the categories.
constexpr std::array<const char*, AntalMeld + 1> kVejledningNavne = {
    "",        "Enere",    "Toere", "Treere", "Firere", "Femmere",   "Seksere", "Et Par", "To Par",
    "Tre Ens", "Fire Ens", "Lille", "Stor",   "Royal",  "Fuldt Hus", "Chance",  "Kvint"};

} // namespace

QString Navn(int kategori, TNavne navne) {
    const auto c = static_cast<std::size_t>(kategori);
    if (navne == TNavne::Vejledning) return QString::fromUtf8(kVejledningNavne[c]);
    const std::string_view n = MeldingNavne[c];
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
    std::vector<std::uint8_t> holdt;
    for (int i = 0; i < AntalTern; ++i)
        if (hold >> i & 1) holdt.push_back(tern[static_cast<std::size_t>(i)]);
    std::sort(holdt.begin(), holdt.end());
    QStringList ud;
    for (const std::uint8_t t : holdt) ud << QString::number(t);
    return ud.isEmpty() ? QStringLiteral("intet") : ud.join(QLatin1Char(' '));
}

QString Bedst(const std::array<std::uint8_t, AntalTern>& tern, bool meld, int valg, TNavne navne) {
    if (meld) return QStringLiteral("meld ") + Navn(valg, navne);
    return QStringLiteral("hold ") + Hold(tern, valg) + QStringLiteral(" og kast igen");
}

QString PerfektSaetning(const TRaad& r, TNavne navne) {
    return QStringLiteral("Perfekt spil: ") + Bedst(r.tern, r.bedstMeld, r.bedst, navne) +
           QLatin1Char('.');
}

QString Gjort(const TBeslutning& b) {
    if (b.meldt) return QStringLiteral("meldte ") + Navn(b.valg);
    return QStringLiteral("holdt ") + Hold(b.tern, b.valg) + QStringLiteral(" og kastede");
}

QString HoldRaad(const TRaad& r, int holdt) {
    if (!r.kanHolde) return QStringLiteral("Ingen kast tilbage. ") + PerfektSaetning(r);
    const double tab = r.HoldTab(holdt);
    if (tab < 0.05) return PerfektSaetning(r) + QStringLiteral(" Dit hold er lige så godt.");
    return PerfektSaetning(r) + QStringLiteral(" Dit hold koster ") + Decimal(tab) +
           QStringLiteral(" point i gennemsnit.");
}

} // namespace TraenerTekst
