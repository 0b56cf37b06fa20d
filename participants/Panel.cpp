// SPDX-License-Identifier: GPL-3.0-or-later
#include "Panel.h"

#include "Filer.h"
#include "Katalog.h"

#include <QDir>
#include <QFileInfo>

const QStringList TPanel::LaeseFejl = {QStringLiteral("Filen kunne ikke læses!"),
                                       QStringLiteral("Opsætningen kan derfor ikke stilles op.")};

bool TPanel::GemParty(const QString& fnavn) const {
    return GemAtomisk(partyDir + fnavn, DelPartyTilBytes(Del));
}

bool TPanel::HentParty(const QString& fnavn) {
    const QString sti = partyDir + fnavn;
    QByteArray bytes;
    TDelParty del;
    if (!QFileInfo::exists(sti) || !LaesRecord(sti, TDelParty::Size, bytes) ||
        !DelPartyFraBytes(bytes, del)) {
        if (VisBesked) VisBesked(LaeseFejl);
        return false;
    }
    Del = std::move(del);
    return true;
}

int TPanel::AntalFiler() const {
    const QDir dir(partyDir);
    return static_cast<int>(
        dir.entryList({QStringLiteral("*.par")}, QDir::Files | QDir::Hidden | QDir::System).size());
}

void TPanel::SpillerEgenskaber(int delNr) {
    if (Slot(delNr)) Del.Egenskaber[static_cast<std::size_t>(delNr)] = PersonEgenskaber;
}

void TPanel::CompEgenskaber(int delNr, int index) {
    if (Slot(delNr) && index >= 0 && index < AntalKatalog)
        Del.Egenskaber[static_cast<std::size_t>(delNr)] = GetEgenskaber(index);
}
