// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fordeling.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// The seat count is clamped to 0..MaxSA, so TilfoejSpil and Csv never walk past the seat array.
TFordeling::TFordeling(int spillere) : spillere_(std::clamp(spillere, 0, MaxSA)) {}

const TFordeling::TSaede& TFordeling::Saede(int p) const {
    // p is clamped before indexing, so an out-of-range seat reads seat 0 or seat MaxSA; seat 0 is
    // never filled and reads as all zeros.
    return saeder_[static_cast<std::size_t>(std::clamp(p, 0, MaxSA))];
}

void TFordeling::TilfoejSpil(const TKvintRec& kvi) {
    ++spil_;
    for (int p = 1; p <= spillere_; ++p) {
        const auto i = static_cast<std::size_t>(p);
        TSaede& s = saeder_[i];
        // A total outside 0..MaxTotal lands in the nearest end bucket: a negative SUM counts as 0,
        // one above MaxTotal as MaxTotal.
        ++s.totaler[static_cast<std::size_t>(std::clamp(kvi.SUM[i], 0, MaxTotal))];
        const auto& point = kvi.YMPoint[i];
        for (int c = 1; c <= AntalMeld; ++c) s.kategori[static_cast<std::size_t>(c)] += point[c];
        // A bool adds as 0 or 1, so bonus and kvint count games, not points.
        s.bonus += kvi.Bonus[i] > 0;
        s.kvint += point[mKvint] > 0;
    }
}

void TFordeling::Flet(const TFordeling& anden) {
    // The larger seat count is kept, and all seats up to MaxSA are added, so seats beyond either
    // count add only zeros.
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
    // The index of the first nonzero bucket is the lowest total; with no game every bucket is zero
    // and 0 is returned.
    return i == t.end() ? 0 : static_cast<int>(i - t.begin());
}

int TFordeling::Stoerste(int p) const {
    const auto& t = Saede(p).totaler;
    const auto i = std::find_if(t.rbegin(), t.rend(), [](std::int64_t n) { return n > 0; });
    // rend() - i - 1 turns the reverse iterator back into a forward index: if the last nonzero
    // bucket is 250, rend() - i is 251 and the result is 250.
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
    // The mean is rebuilt from the histogram as each total times its count over the games, so a
    // clamped total counts at its end value.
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
    // decimaler sets the digits after the point: 0.25 with 4 decimals prints as 0.2500.
    std::snprintf(tal, sizeof tal, "%.*f", decimaler, v);
    return std::string(slags) + ',' + std::to_string(p) + ',' + noegle + ',' + tal + '\n';
}

} // namespace

std::string TFordeling::Csv() const {
    std::string ud = "kind,seat,key,value\n";
    for (int p = 1; p <= spillere_; ++p) {
        const TSaede& s = Saede(p);
        // Only totals that occurred get a line, while every category and both shares are written
        // for each seat.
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
