// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DelParty.h"

#include <QString>
#include <QStringList>
#include <functional>

// A panel file at a whole path: a panel folder's file, or the last game's participants kept among
// the user's settings. A file that is there but no sound panel is damaged; `del` is then as it
// was.
enum class TPanelFil { Hentet, Mangler, Skadet };
[[nodiscard]] bool GemPanelFil(const QString& sti, const TDelParty& del);
TPanelFil HentPanelFil(const QString& sti, TDelParty& del);

// The panel being edited and its files in the panel folder; the gallery window works through it.
class TPanel {
public:
    // The panel folder, ending in a separator.
    QString partyDir;
    TDelParty Del;
    // Shows a message to the user; the gallery connects it to the message dialog.
    std::function<void(const QStringList& linjer)> VisBesked;

    static const QStringList LaeseFejl;

    // False when the file could not be written; an earlier file stays as it was.
    [[nodiscard]] bool GemParty(const QString& fnavn) const;
    // Reads a panel into Del; on failure shows the read error and leaves Del as it was.
    bool HentParty(const QString& fnavn);
    int AntalFiler() const;
    void SpillerEgenskaber(int delNr);
    void CompEgenskaber(int delNr, int index);

private:
    bool Slot(int delNr) const { return delNr >= 1 && delNr <= MaxSA; }
};
