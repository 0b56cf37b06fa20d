// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DelParty.h"

#include <QString>
#include <QStringList>
#include <functional>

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
