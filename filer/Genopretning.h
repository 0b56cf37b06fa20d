// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class QLockFile;

// The game in play, kept aside after every entry, so that a run that ends without closing its
// window (a crash, a killed process) can be continued at the next start. The folder lies outside
// the saved games. Only the run that holds the folder's lock offers, writes or removes what is
// kept there: a second run of the program leaves the first one's game alone.
class TGenopretning {
public:
    TGenopretning();
    ~TGenopretning();
    TGenopretning(const TGenopretning&) = delete;
    TGenopretning& operator=(const TGenopretning&) = delete;

    // Makes the folder (ending in a separator) and takes its lock; a lock left by a run that no
    // longer lives is taken over.
    void Aabn(const QString& mappe);
    bool Laast() const { return laast_; }

    QString Mappe() const { return mappe_; }
    QString SpilFil() const { return mappe_ + QStringLiteral("spil.kvi"); }
    // The panel's file name in the folder, as the panel's writer takes it.
    static QString PanelNavn() { return QStringLiteral("spil.par"); }
    QString PanelFil() const { return mappe_ + PanelNavn(); }

    // A game is kept: the game file is written last, so its presence says the others are there.
    bool Findes() const;
    // The name the game was last saved under (empty when never), written before the game file.
    [[nodiscard]] bool GemNavn(const QString& navn) const;
    QString Navn() const;
    // Removes what is kept; nothing without the lock.
    void Fjern() const;

private:
    QString NavnFil() const { return mappe_ + QStringLiteral("navn.txt"); }

    QString mappe_;
    std::unique_ptr<QLockFile> laas_;
    bool laast_ = false;
};
