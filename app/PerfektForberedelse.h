// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PerfektLager.h"

#include <QObject>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QStatusBar;

// Gets the optimal-play tables to the perfect players: read from the user's cache folder, or
// worked out there the first time while a progress bar and a text in the status bar say so.
// Nothing here waits: the game holds back a perfect player's step while its table is being
// worked out, and a table that fails says so in the status bar.
class TPerfektForberedelse : public QObject {
public:
    TPerfektForberedelse(QStatusBar* bar, const QString& mappe, QObject* parent);
    ~TPerfektForberedelse() override;

    // Starts reading or working out the table of a Kvint value, without waiting.
    void Forbered(std::int32_t bonusKvi);
    // The table of a Kvint value if it is ready now; else starts it and gives null.
    const TPerfektTabel* Klar(std::int32_t bonusKvi);
    // The table of a Kvint value if it is ready now, starting nothing.
    const TPerfektTabel* Faerdig(std::int32_t bonusKvi);
    const TAfledtTabel* Faerdig(std::int32_t bonusKvi, const TAfledtRegel& regel);
    // The optimal-play table of a Kvint value is being worked out (the derived ones may follow).
    bool Beregnes(std::int32_t bonusKvi);
    // The chance table of a Kvint value if it is ready now; else starts it and gives null.
    const TAfledtTabel* Chancer(std::int32_t bonusKvi);
    // The same for the spread of the points to come, which the chance to win needs.
    const TAfledtTabel* Spredning(std::int32_t bonusKvi);
    // Stops every computing and joins its threads (on closing).
    void Stop();
    // What a perfect player averages alone with a Kvint value; null until it is ready, which
    // each call moves on without waiting.
    const TPerfektSnit* Snit(std::int32_t bonusKvi);

    // True when a table of this Kvint value is kept in the folder (it may still need reading).
    bool Gemt(std::int32_t bonusKvi);

    static QString StandardMappe();

    // Told once a table that was being worked out has become ready.
    std::function<void()> NaarKlar;
    // Told once an average asked for (Snit gave null) has become ready.
    std::function<void()> NaarSnit;

private:
    TPerfektLager* Lager(std::int32_t bonusKvi);
    void Vis();

    std::array<std::unique_ptr<TPerfektLager>, 2> lagre_; // Kvint 100 and 50
    std::array<bool, 2> tabelMeldt_{};                    // its optimal-play table was told
    std::array<bool, 2> snitVenter_{};                    // its average was asked for
    QStatusBar* bar_;
    QLabel* tekst_;
    QProgressBar* maaler_;
};
