// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <cstdint>
#include <cstring>
#include <string>

// Fixed-size little-endian records. Writers start from zeroed bytes, so gaps are written as 0;
// readers never look at the gaps.
class TRecordWriter {
public:
    explicit TRecordWriter(int size) : bytes_(size, '\0') {}

    void U8(int offset, std::uint8_t v) { bytes_[offset] = static_cast<char>(v); }
    void Bool(int offset, bool v) { U8(offset, v ? 1 : 0); }
    void U32(int offset, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) U8(offset + i, static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void I32(int offset, std::int32_t v) { U32(offset, static_cast<std::uint32_t>(v)); }
    void F64(int offset, double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i) U8(offset + i, static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    // One length byte and `capacity` bytes of text; longer text is cut.
    void Short(int offset, const std::string& s, int capacity) {
        const int n = static_cast<int>(s.size()) < capacity ? static_cast<int>(s.size()) : capacity;
        U8(offset, static_cast<std::uint8_t>(n));
        for (int i = 0; i < n; ++i) bytes_[offset + 1 + i] = s[static_cast<std::size_t>(i)];
    }

    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

class TRecordReader {
public:
    // The caller checks the size before reading.
    explicit TRecordReader(const QByteArray& bytes) : bytes_(bytes) {}

    int Size() const { return static_cast<int>(bytes_.size()); }
    std::uint8_t U8(int offset) const { return static_cast<std::uint8_t>(bytes_[offset]); }
    bool Bool(int offset) const { return U8(offset) != 0; }
    std::uint32_t U32(int offset) const {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(U8(offset + i)) << (8 * i);
        return v;
    }
    std::int32_t I32(int offset) const { return static_cast<std::int32_t>(U32(offset)); }
    double F64(int offset) const {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(U8(offset + i)) << (8 * i);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    // Length byte of a short string, unchecked; ShortFits tells whether it is within capacity.
    bool ShortFits(int offset, int capacity) const { return U8(offset) <= capacity; }
    std::string Short(int offset, int capacity) const {
        int n = U8(offset);
        if (n > capacity) n = capacity;
        return std::string(bytes_.constData() + offset + 1, static_cast<std::size_t>(n));
    }

private:
    const QByteArray& bytes_;
};
