// SPDX-License-Identifier: GPL-3.0-or-later
#include "Panel.h"

#include "Filer.h"
#include "Katalog.h"

#include <QDir>
#include <QFileInfo>

// Shown by HentParty for every failure alike, whether the file is missing or damaged.
const QStringList TPanel::LaeseFejl = {QStringLiteral("Filen kunne ikke læses!"),
                                       QStringLiteral("Opsætningen kan derfor ikke stilles op.")};

bool GemPanelFil(const QString& sti, const TDelParty& del) {
    return GemAtomisk(sti, DelPartyTilBytes(del));
}

TPanelFil HentPanelFil(const QString& sti, TDelParty& del) {
    // A missing file is told apart from a damaged one before any read, so callers can treat a
    // first run differently.
    if (!QFileInfo::exists(sti)) return TPanelFil::Mangler;
    QByteArray bytes;
    // A failed read and a failed validation both count as damaged. `del` changes only when
    // DelPartyFraBytes succeeds.
    if (!LaesRecord(sti, TDelParty::Size, bytes) || !DelPartyFraBytes(bytes, del))
        return TPanelFil::Skadet;
    return TPanelFil::Hentet;
}

bool TPanel::GemParty(const QString& fnavn) const {
    return GemPanelFil(partyDir + fnavn, Del);
}

bool TPanel::HentParty(const QString& fnavn) {
    // The path is joined by plain concatenation, so partyDir must end in a separator.
    if (HentPanelFil(partyDir + fnavn, Del) != TPanelFil::Hentet) {
        if (VisBesked) VisBesked(LaeseFejl);
        return false;
    }
    return true;
}

int TPanel::AntalFiler() const {
    const QDir dir(partyDir);
    // Hidden and system .par files are counted too. LoadParty takes zero to mean nothing has been
    // saved.
    return static_cast<int>(
        dir.entryList({QStringLiteral("*.par")}, QDir::Files | QDir::Hidden | QDir::System).size());
}

void TPanel::SpillerEgenskaber(int delNr) {
    // A slot number outside 1..MaxSA is ignored without notice.
    if (Slot(delNr)) Del.Egenskaber[static_cast<std::size_t>(delNr)] = PersonEgenskaber;
}

void TPanel::CompEgenskaber(int delNr, int index) {
    // Both the slot and the catalogue index are range-checked. An index of -1 leaves the slot's
    // current set unchanged.
    if (Slot(delNr) && index >= 0 && index < AntalKatalog)
        Del.Egenskaber[static_cast<std::size_t>(delNr)] = GetEgenskaber(index);
}
