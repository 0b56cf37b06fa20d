// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// A small settings file of numbers and texts, one per line. Reading never fails: a missing or
// unreadable file has no lines, and a missing or bad line gives the caller's default. Writing
// goes through a temporary file, so an earlier file stays whole when writing fails.
class TIndstillinger {
public:
    TIndstillinger() = default;

    static TIndstillinger Laes(const QString& sti);

    // False when the file was missing or could not be read.
    bool Fandtes() const { return fandtes_; }
    int Antal() const { return static_cast<int>(linjer_.size()); }

    // Line `nr` (from 0) as a whole number; nothing when missing or not a number.
    std::optional<int> Tal(int nr) const;
    int Tal(int nr, int standard) const { return Tal(nr).value_or(standard); }
    // Line `nr` as it stands; `standard` when missing.
    QString Tekst(int nr, const QString& standard = {}) const;

    TIndstillinger& operator<<(int tal);
    TIndstillinger& operator<<(const QString& tekst);

    // Each file keeps the line ends it has always had; reading takes either.
    enum class TLinjeslut { CrLf, Lf };
    [[nodiscard]] bool Gem(const QString& sti, TLinjeslut slut = TLinjeslut::CrLf) const;

private:
    QStringList linjer_;
    bool fandtes_ = false;
};
