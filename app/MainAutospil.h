// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <cstdint>

class QTimer;
class Tmainform;

// The main window's auto-play: the command that starts a run on the workers, the timer that
// follows it while the window's event loop goes on, the break question and the end of a run.
// A run does not start before a perfect player's table is ready, and its end waits while a
// question or message is open.
class TMainAutospil : public QObject {
public:
    explicit TMainAutospil(Tmainform& m);

    // True from the start of the command until the run has ended.
    bool Koerer() const { return koerer_; }
    // The command: `antal` games after the question for an unsaved game.
    void Start(int antal);
    // The break command: asks, and ends the run at its next step when the answer is yes.
    void Afbryd();
    // Ends a run at once, without its result (on closing).
    void Stop();
    // Progress of the run: `antal` games played.
    void Fremdrift(std::int32_t antal);

private:
    // One look at the run; the last one ends it.
    void Trin();
    void Slut();

    Tmainform& m_;
    QTimer* ur_;
    bool koerer_ = false;
    // The run waits for the table a perfect player needs.
    bool venterPaaTabel_ = false;
    int antal_ = 0;
};
