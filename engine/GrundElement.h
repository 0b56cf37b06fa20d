// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KvintRec.h"
#include "KvintTegning.h"
#include "Random.h"

#include <string>

class QObject;

// Bottom of the game: the stop flag, the game record and the window that shows it, if any.
class TGrundElement {
public:
    TGrundElement() = default;
    virtual ~TGrundElement() = default;
    TGrundElement(const TGrundElement&) = delete;
    TGrundElement& operator=(const TGrundElement&) = delete;

    // A cooperative request to stop a computer turn or auto-play.
    bool KillTheGame = false;
    std::string designName = "Sky";
    TKvintRec Kvi;

    // While true nothing is drawn and no game event fires except progress.
    bool AutoSpil = false;

    // The window showing the game and the sender its events name; both may be null.
    void SetTegning(TKvintTegning* tegning, QObject* afsender) {
        tegning_ = tegning;
        afsender_ = afsender;
    }
    // Where the dice and the players' chance draws come from: the program's generator, or an
    // auto-play worker's own stream.
    void SetGenerator(TRandom& generator) { generator_ = &generator; }

protected:
    // Where drawing goes: nowhere without a window or during auto-play.
    TKvintTegning* Tegning() const { return AutoSpil ? nullptr : tegning_; }
    QObject* Afsender() const { return afsender_; }
    // Uniform in 0..n-1.
    int Tilfaeldig(int n) const { return Random(*generator_, n); }
    TRandom& TilfaeldigKilde() const { return *generator_; }

private:
    TKvintTegning* tegning_ = nullptr;
    QObject* afsender_ = nullptr;
    TRandom* generator_ = &Generator();
};
