#include "Fordeling.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>

TFordeling::TFordeling(int spillere) : spillere_(std::clamp(spillere, 0, MaxSA)) {}

const TFordeling::TSaede& TFordeling::Saede(int p) const {
    return saeder_[static_cast<std::size_t>(std::clamp(p, 0, MaxSA))];
}

void TFordeling::TilfoejSpil(const TKvintRec& kvi) {
    ++spil_;
    for (int p = 1; p <= spillere_; ++p) {
        const auto i = static_cast<std::size_t>(p);
        TSaede& s = saeder_[i];
        ++s.totaler[static_cast<std::size_t>(std::clamp(kvi.SUM[i], 0, MaxTotal))];
        const auto& point = kvi.YMPoint[i];
        for (int c = 1; c <= AntalMeld; ++c) s.kategori[static_cast<std::size_t>(c)] += point[c];
        s.bonus += kvi.Bonus[i] > 0;
        s.kvint += point[mKvint] > 0;
    }
}

void TFordeling::Flet(const TFordeling& anden) {
    spillere_ = std::max(spillere_, anden.spillere_);
    spil_ += anden.spil_;
    for (int p = 1; p <= MaxSA; ++p) {
        TSaede& s = saeder_[static_cast<std::size_t>(p)];
        const TSaede& a = anden.Saede(p);
        for (std::size_t t = 0; t < s.totaler.size(); ++t) s.totaler[t] += a.totaler[t];
        for (std::size_t c = 0; c < s.kategori.size(); ++c) s.kategori[c] += a.kategori[c];
        s.bonus += a.bonus;
        s.kvint += a.kvint;
    }
}

std::int64_t TFordeling::Antal(int p, int total) const {
    if (total < 0 || total > MaxTotal) return 0;
    return Saede(p).totaler[static_cast<std::size_t>(total)];
}

int TFordeling::Mindste(int p) const {
    const auto& t = Saede(p).totaler;
    const auto i = std::find_if(t.begin(), t.end(), [](std::int64_t n) { return n > 0; });
    return i == t.end() ? 0 : static_cast<int>(i - t.begin());
}

int TFordeling::Stoerste(int p) const {
    const auto& t = Saede(p).totaler;
    const auto i = std::find_if(t.rbegin(), t.rend(), [](std::int64_t n) { return n > 0; });
    return i == t.rend() ? 0 : static_cast<int>(t.rend() - i - 1);
}

std::int64_t TFordeling::KategoriSum(int p, int kategori) const {
    if (kategori < 1 || kategori > AntalMeld) return 0;
    return Saede(p).kategori[static_cast<std::size_t>(kategori)];
}

double TFordeling::Gennemsnit(int p) const {
    if (spil_ == 0) return 0;
    const auto& t = Saede(p).totaler;
    double sum = 0;
    for (std::size_t i = 0; i < t.size(); ++i) sum += static_cast<double>(i) * t[i];
    return sum / spil_;
}

double TFordeling::KategoriGennemsnit(int p, int kategori) const {
    return spil_ == 0 ? 0 : static_cast<double>(KategoriSum(p, kategori)) / spil_;
}

double TFordeling::BonusAndel(int p) const {
    return spil_ == 0 ? 0 : static_cast<double>(Saede(p).bonus) / spil_;
}

double TFordeling::KvintAndel(int p) const {
    return spil_ == 0 ? 0 : static_cast<double>(Saede(p).kvint) / spil_;
}

namespace {

// Always a decimal point, whatever the user's locale.
std::string Linje(const char* slags, int p, const std::string& noegle, double v, int decimaler) {
    char tal[64];
    std::snprintf(tal, sizeof tal, "%.*f", decimaler, v);
    return std::string(slags) + ',' + std::to_string(p) + ',' + noegle + ',' + tal + '\n';
}

} // namespace

std::string TFordeling::Csv() const {
    std::string ud = "kind,seat,key,value\n";
    for (int p = 1; p <= spillere_; ++p) {
        const TSaede& s = Saede(p);
        for (int t = 0; t <= MaxTotal; ++t)
            if (const std::int64_t n = s.totaler[static_cast<std::size_t>(t)]; n > 0)
                ud += "total," + std::to_string(p) + ',' + std::to_string(t) + ',' +
                      std::to_string(n) + '\n';
        for (int c = 1; c <= AntalMeld; ++c)
            ud += Linje("category", p, std::to_string(c), KategoriGennemsnit(p, c), 4);
        ud += Linje("share", p, "bonus", BonusAndel(p), 4);
        ud += Linje("share", p, "kvint", KvintAndel(p), 4);
    }
    return ud;
}

TPerfektSnit TPerfektSnit::Fra(const TFordeling& f, std::int32_t bonusKvi) {
    TPerfektSnit s;
    s.bonusKvi = bonusKvi;
    for (int c = 1; c <= AntalMeld; ++c)
        s.kategori[static_cast<std::size_t>(c)] = f.KategoriGennemsnit(1, c);
    s.gennemsnit = f.Gennemsnit(1);
    s.bonus = f.BonusAndel(1);
    s.kvint = f.KvintAndel(1);
    return s;
}

namespace {

constexpr const char* kHoved = "Kvint perfekt spil, gennemsnit pr. melding";

QString Tal(double v) {
    return QString::number(v, 'f', 6);
}

} // namespace

// One value a line: the header, the Kvint value, the games, the 16 categories, the average
// total and the two shares.
bool TPerfektSnit::Gem(const QString& fil) const {
    QStringList linjer{QString::fromLatin1(kHoved), QString::number(bonusKvi),
                       QString::number(Spil)};
    for (int c = 1; c <= AntalMeld; ++c) linjer << Tal(kategori[static_cast<std::size_t>(c)]);
    linjer << Tal(gennemsnit) << Tal(bonus) << Tal(kvint);
    QSaveFile f(fil);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray data = (linjer.join(QLatin1Char('\n')) + QLatin1Char('\n')).toLatin1();
    return f.write(data) == data.size() && f.commit();
}

std::optional<TPerfektSnit> TPerfektSnit::Hent(const QString& fil, std::int32_t bonusKvi) {
    QFile f(fil);
    if (!f.open(QIODevice::ReadOnly) || f.size() > 4096) return std::nullopt;
    const QStringList linjer =
        QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (linjer.size() != 3 + AntalMeld + 3 || linjer.at(0) != QLatin1String(kHoved) ||
        linjer.at(1) != QString::number(bonusKvi) || linjer.at(2) != QString::number(Spil))
        return std::nullopt;
    std::array<double, 3 + AntalMeld + 3> v{};
    for (int i = 3; i < linjer.size(); ++i) {
        bool ok = false;
        v[static_cast<std::size_t>(i)] = linjer.at(i).toDouble(&ok);
        // No category, total or share of a real game lies outside this.
        if (!ok || !std::isfinite(v[static_cast<std::size_t>(i)]) ||
            v[static_cast<std::size_t>(i)] < 0 ||
            v[static_cast<std::size_t>(i)] > TFordeling::MaxTotal)
            return std::nullopt;
    }
    TPerfektSnit s;
    s.bonusKvi = bonusKvi;
    for (int c = 1; c <= AntalMeld; ++c)
        s.kategori[static_cast<std::size_t>(c)] = v[static_cast<std::size_t>(2 + c)];
    s.gennemsnit = v[3 + AntalMeld];
    s.bonus = v[4 + AntalMeld];
    s.kvint = v[5 + AntalMeld];
    if (s.bonus > 1 || s.kvint > 1) return std::nullopt;
    return s;
}
