// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A person's finished game among the best of all time.
struct TRekord {
    QString navn;
    int total = 0;
    QDateTime tid;
    QStringList medspillere; // the others at the table, in their seats' order
    bool fortrudt = false;   // entries were taken back in the game

    bool operator==(const TRekord&) const = default;
};

// The ten best games of persons, kept in one CSV file, best first. The file is written whole
// through a temporary file. A file with lines that cannot be read is never written over: it is
// kept beside under a name of its own first, so a damaged list loses nothing.
class TRekorder {
public:
    static constexpr int Antal = 10;
    // As long as a name in a panel can be.
    static constexpr int NavnLaengde = 16;
    static const char* const Hoved;

    explicit TRekorder(QString fil);
    const QString& Fil() const { return fil_; }

    struct TLaest {
        std::vector<TRekord> rekorder; // best first, at most Antal
        int skadede = 0;               // lines skipped, records beyond the ten included
        bool ulaeselig = false;        // the file is there but could not be read
        // Nothing in the file could be read as a record: another kind of file.
        bool Fremmed() const { return rekorder.empty() && skadede > 0; }
    };
    TLaest Laes() const;
    static TLaest Fortolk(const QByteArray& data);
    static QByteArray Data(const std::vector<TRekord>& liste);

    // Puts `ny` in at its place in a list of the best first; an equal total goes below the
    // older ones. False when it is not among the ten best.
    static bool Indsaet(std::vector<TRekord>& liste, const TRekord& ny);

    struct TSkrevet {
        bool ok = true;
        bool aendret = false; // the list changed and was written
        TLaest foer;          // the file as it was read before
        QString gemtSom;      // where the damaged old file was kept; empty when it was not
    };
    // The records of a finished game; the file is written only when one of them gets in.
    TSkrevet Tilfoej(const std::vector<TRekord>& nye) const;
    // Empties the list.
    TSkrevet Nulstil() const;

private:
    // Writes `liste` in place of the file read as `foer`.
    TSkrevet Skriv(const std::vector<TRekord>& liste, TLaest foer) const;
    // A free name beside the file for keeping a damaged one.
    QString SkadetNavn() const;

    QString fil_;
};
