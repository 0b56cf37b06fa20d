/*
 * Writes and reads tables of floats for game states, in a binary file that begins with a header:
 * the 8-byte kind marker, the format number, the Kvint value, the count of numbers and a checksum
 * of the number bytes. The raw floats follow. Values are kept in the machine's own byte order and
 * float layout. Saving goes through QSaveFile, so a failed write commits nothing. Loading checks
 * the file size, every header field and the checksum before it replaces the caller's vector.
 */
#include "PerfektFil.h"

#include <QFile>
#include <QSaveFile>
#include <cstring>

namespace {

constexpr std::uint32_t kFormat = 1;
// The header offsets are: marker at 0, format at 8, Kvint value at 12, count at 16 and checksum at
// 20, 28 bytes in all.
constexpr int kHoved = 8 + 4 + 4 + 4 + 8;

std::uint64_t Kontrolsum(const char* data, std::size_t n) {
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    for (std::size_t i = 0; i < n; ++i) {
        h ^= static_cast<unsigned char>(data[i]);
        h *= 1099511628211ull;
    }
    return h;
}

template <typename T> void Skriv(QByteArray& b, T v) {
    b.append(reinterpret_cast<const char*>(&v), sizeof v);
}

template <typename T> T Laes(const QByteArray& b, int pos) {
    T v{};
    std::memcpy(&v, b.constData() + pos, sizeof v);
    return v;
}

} // namespace

bool GemTilstandsTabel(const QString& sti, const char (&magi)[8], std::int32_t bonusKvi,
                       const std::vector<float>& data) {
    const auto n = static_cast<std::uint32_t>(data.size());
    const char* bytes = reinterpret_cast<const char*>(data.data());
    const std::size_t antal = data.size() * sizeof(float);
    QByteArray hoved(magi, 8);
    Skriv(hoved, kFormat);
    Skriv(hoved, bonusKvi);
    Skriv(hoved, n);
    Skriv(hoved, Kontrolsum(bytes, antal));
    QSaveFile f(sti);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(hoved) != hoved.size() ||
        f.write(bytes, static_cast<qint64>(antal)) != static_cast<qint64>(antal)) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool HentTilstandsTabel(const QString& sti, const char (&magi)[8], std::int32_t bonusKvi,
                        std::size_t antal, std::vector<float>& data) {
    const auto n = static_cast<std::uint32_t>(antal);
    QFile f(sti);
    const qint64 bytes = static_cast<qint64>(n) * static_cast<qint64>(sizeof(float));
    // The size is checked first, so a short or overlong file fails before anything is read.
    if (!f.open(QIODevice::ReadOnly) || f.size() != kHoved + bytes) return false;
    const QByteArray hoved = f.read(kHoved);
    if (hoved.size() != kHoved || std::memcmp(hoved.constData(), magi, 8) != 0 ||
        Laes<std::uint32_t>(hoved, 8) != kFormat || Laes<std::int32_t>(hoved, 12) != bonusKvi ||
        Laes<std::uint32_t>(hoved, 16) != n)
        return false;
    std::vector<float> laest(n);
    if (f.read(reinterpret_cast<char*>(laest.data()), bytes) != bytes) return false;
    if (Kontrolsum(reinterpret_cast<const char*>(laest.data()), static_cast<std::size_t>(bytes)) !=
        Laes<std::uint64_t>(hoved, 20))
        return false;
    data = std::move(laest);
    return true;
}
