// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// One finished game of a person, as the history keeps it.
struct THistorikSpil {
    QDateTime tid;
    int total = 0;
    int placering = 1;
    int deltagere = 1;
    std::optional<double> tab;  // expected points lost against perfect play, with the coach on
    std::optional<double> held; // what luck gave beyond the expected, when the coach reckons it
    int fortrudt = 0;           // entries taken back, kept up to MestFortrudt

    bool operator==(const THistorikSpil&) const = default;
};

// The persons' histories: one CSV file per person in a folder, a line per finished game. A game
// is added by writing the whole file anew beside the old one and renaming it over, so a crash
// leaves the old file or the new one.
class THistorik {
public:
    explicit THistorik(QString mappe);

    // A file name made from a person's name: what a file system would misread becomes "_".
    static QString SikkertNavn(const QString& navn);
    QString Fil(const QString& navn) const;

    // False when the file could not be written; it is then as it was.
    bool Tilfoej(const QString& navn, const THistorikSpil& spil) const;

    struct TLaest {
        std::vector<THistorikSpil> spil; // in the order played
        int skadede = 0;                 // lines that were skipped
    };
    TLaest Laes(const QString& navn) const;
    static TLaest Fortolk(const QByteArray& data);
    static QByteArray Linje(const THistorikSpil& spil);

    // The names of the persons with a history, as their files are named.
    QStringList Personer() const;

    static const char* const Hoved;
    // The header of files written before the undo column came; their lines read as no undo.
    static const char* const GammeltHoved;
    // A file says at most this many undos; a larger count is a damaged line. An entry can be
    // taken back again and again, so the bound is only far beyond a real game.
    static constexpr int MestFortrudt = 9999;

private:
    QString mappe_;
};
