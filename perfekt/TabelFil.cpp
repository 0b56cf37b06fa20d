// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabelFil.h"

#include "Filer.h"

#include <QFile>
#include <cstring>

namespace {

// The format number written after the kind; Hent rejects a file whose number differs, so any
// change to the layout needs a new number here.
constexpr std::uint32_t kFormat = 1;
// The header in bytes: 8 kind characters, then the format, the Kvint value and the figure count at
// 4 bytes each, then the 8-byte checksum, which puts the fields at offsets 8, 12, 16 and 20, where
// Hent reads them.
constexpr int kHoved = 8 + 4 + 4 + 4 + 8;

// Hashes every byte of the figures. Gem stores the result in the header and Hent compares it after
// reading, so a file with damaged figures does not load.
std::uint64_t Kontrolsum(const char* data, std::size_t n) {
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    for (std::size_t i = 0; i < n; ++i) {
        h ^= static_cast<unsigned char>(data[i]);
        h *= 1099511628211ull;
    }
    return h;
}

// Appends the raw bytes of v in the machine's own byte order; Laes reads them back the same way.
template <typename T> void Skriv(QByteArray& b, T v) {
    b.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// memcpy needs no alignment at pos; the caller must already know the array holds sizeof(T) bytes
// from there.
template <typename T> T Laes(const QByteArray& b, int pos) {
    T v{};
    std::memcpy(&v, b.constData() + pos, sizeof v);
    return v;
}

} // namespace

namespace TabelFil {

bool Gem(const QString& sti, const char (&art)[8], std::int32_t bonusKvi,
         const std::vector<float>& data) {
    const auto n = static_cast<std::uint32_t>(data.size());
    const char* bytes = reinterpret_cast<const char*>(data.data());
    const std::size_t antalBytes = data.size() * sizeof(float);
    QByteArray hoved(art, 8);
    Skriv(hoved, kFormat);
    Skriv(hoved, bonusKvi);
    Skriv(hoved, n);
    Skriv(hoved, Kontrolsum(bytes, antalBytes));
    // The lambda reports failure when either write comes up short.
    return GemAtomisk(sti, [&](QIODevice& f) {
        return f.write(hoved) == hoved.size() &&
               f.write(bytes, static_cast<qint64>(antalBytes)) == static_cast<qint64>(antalBytes);
    });
}

bool Hent(const QString& sti, const char (&art)[8], std::int32_t bonusKvi, std::size_t antal,
          std::vector<float>& ud) {
    QFile f(sti);
    const qint64 bytes = static_cast<qint64>(antal) * static_cast<qint64>(sizeof(float));
    // The length is checked before anything is read: for antal 1000 the file must be exactly 28 +
    // 4000 = 4028 bytes.
    if (!f.open(QIODevice::ReadOnly) || f.size() != kHoved + bytes) return false;
    const QByteArray hoved = f.read(kHoved);
    if (hoved.size() != kHoved || std::memcmp(hoved.constData(), art, 8) != 0 ||
        Laes<std::uint32_t>(hoved, 8) != kFormat || Laes<std::int32_t>(hoved, 12) != bonusKvi ||
        Laes<std::uint32_t>(hoved, 16) != static_cast<std::uint32_t>(antal))
        return false;
    // Read into a local vector, so `ud` is replaced only after the checksum holds.
    std::vector<float> data(antal);
    if (f.read(reinterpret_cast<char*>(data.data()), bytes) != bytes) return false;
    if (Kontrolsum(reinterpret_cast<const char*>(data.data()), static_cast<std::size_t>(bytes)) !=
        Laes<std::uint64_t>(hoved, 20))
        return false;
    ud = std::move(data);
    return true;
}

} // namespace TabelFil
