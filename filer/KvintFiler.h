// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TopFem.h"

#include <QString>
#include <optional>

// What mainegenskaber.txt keeps of the main window, a number a line.
struct TMainEgenskaber {
    bool fandtes = false; // the file was there
    bool sted = false;    // the file gave the page and the place: it has 4 lines or more
    int side = 1;         // the settings page shown
    int top = 200;        // the client area's corner
    int venstre = 200;
    bool ikoner = true;
    std::optional<bool> autoGem{}; // said only by a file of exactly 5 lines

    bool operator==(const TMainEgenskaber&) const = default;
};

// The files of the program and its user: the data folders, the main window's settings files,
// saved games and panels by their names, the top 5, and where the histories and the records lie.
class TKvintFiler {
public:
    // Works the folders out below the user's data folder and makes them; the help pages lie in
    // `programMappe` (the build) or under share/ beside it (installed).
    void ByggMapper(const QString& programMappe);

    // Folders of the data tree and the settings file.
    QString Dir, programDir, userDir, spilDir, partyDir, optDir, billedDir, strukturDir, optFilnavn;

    TTopFem Topt{}; // 1..5

    QString HistorikDir() const { return userDir + QStringLiteral("/Historik"); }
    QString RekordFil() const { return userDir + QStringLiteral("/rekorder.csv"); }
    // The game in play kept aside after every entry, with the lock of the run that keeps it.
    QString GenopretDir() const { return userDir + QStringLiteral("/Genopretning/"); }
    // The ready-made drawings the picture chooser starts in.
    QString TegningDir() const { return programDir + QStringLiteral("/KvintSpillere"); }
    QString TraenerFil() const { return optDir + QStringLiteral("traener.txt"); }
    QString OplaesningFil() const { return optDir + QStringLiteral("oplaesning.txt"); }
    // Whether the program starts with the last game's participants, and those participants: a
    // panel file of the user's settings, not one of the panel folder's.
    QString SidsteDeltagereFil() const { return optDir + QStringLiteral("sidstedeltagere.txt"); }
    QString SidstePanelFil() const { return optDir + QStringLiteral("sidste.par"); }

    // A line that is no number keeps that line's default.
    TMainEgenskaber LaesEgenskaber() const;
    [[nodiscard]] bool GemEgenskaber(const TMainEgenskaber& e) const;
    // The coach's setting has a file of its own, so the settings file keeps its lines; without
    // it the coach is on.
    bool LaesTraener() const;
    [[nodiscard]] bool GemTraener(bool vis) const;
    // What a screen reader hears of the computers' turns, in a file of its own too: 0 the whole
    // turn (also without the file or with a line that is no choice), 1 the entry, 2 nothing.
    int LaesOplaesning() const;
    [[nodiscard]] bool GemOplaesning(int valg) const;
    // Only a clear 1 starts with the last participants; without the file, the standard panel.
    bool LaesSidsteDeltagere() const;
    [[nodiscard]] bool GemSidsteDeltagere(bool sidste) const;

    // A typed name is used only as a plain file name inside its folder.
    static bool GyldigtFilnavn(const QString& navn);
    // A saved game by its name, and its panel's file name in the panel folder.
    QString SpilFil(const QString& navn) const { return spilDir + navn + QStringLiteral(".kvi"); }
    static QString PanelNavn(const QString& navn) { return navn + QStringLiteral(".par"); }
    bool SpilFindes(const QString& navn) const;
    bool PanelFindes(const QString& navn) const;
};
