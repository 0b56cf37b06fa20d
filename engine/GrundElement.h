// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KvintRec.h"
#include "KvintTegning.h"
#include "Random.h"
#include "SpilLyttere.h"

#include <string>

class QObject;

// Bottom of the game: the stop flag, the game record and the window that shows it, if any.
class TGrundElement : public TSpilLyttere {
public:
    TGrundElement() = default;
    virtual ~TGrundElement() = default;
    // A copy is the same game without a window, a sender or a generator of its own: the copy
    // draws from the program's generator until it is given another.
    TGrundElement(const TGrundElement&) = default;
    TGrundElement& operator=(const TGrundElement&) = default;

    // A cooperative request to stop a computer turn or auto-play.
    bool KillTheGame = false;
    std::string designName = "Sky";
    TKvintRec Kvi;

    // While true nothing is drawn and no game event fires except progress.
    bool AutoSpil = false;

    // The window showing the game and the sender its events name; both may be null.
    void SetTegning(TKvintTegning* tegning, QObject* afsender) {
        omgivelser_.tegning = tegning;
        omgivelser_.afsender = afsender;
    }
    // Where the dice and the players' chance draws come from: the program's generator, or an
    // auto-play worker's own stream.
    void SetGenerator(TRandom& generator) { omgivelser_.generator = &generator; }

protected:
    // Where drawing goes: nowhere without a window or during auto-play.
    TKvintTegning* Tegning() const { return AutoSpil ? nullptr : omgivelser_.tegning; }
    QObject* Afsender() const { return omgivelser_.afsender; }
    // Uniform in 0..n-1.
    int Tilfaeldig(int n) const { return Random(*omgivelser_.generator, n); }
    TRandom& TilfaeldigKilde() const { return *omgivelser_.generator; }

private:
    // What ties the game to its surroundings; copied, it is the default again.
    struct TOmgivelser {
        TKvintTegning* tegning = nullptr;
        QObject* afsender = nullptr;
        TRandom* generator = &Generator();
        TOmgivelser() = default;
        TOmgivelser(const TOmgivelser&) noexcept {}
        TOmgivelser& operator=(const TOmgivelser&) noexcept { return *this; }
    };
    TOmgivelser omgivelser_;
};
