#pragma once

#include "KvintRec.h"
#include "KvintTegning.h"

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

protected:
    // Where drawing goes: nowhere without a window or during auto-play.
    TKvintTegning* Tegning() const { return AutoSpil ? nullptr : tegning_; }
    // The window even during auto-play, to let it handle input between games.
    TKvintTegning* Vindue() const { return tegning_; }
    QObject* Afsender() const { return afsender_; }

private:
    TKvintTegning* tegning_ = nullptr;
    QObject* afsender_ = nullptr;
};
