// SPDX-License-Identifier: GPL-3.0-or-later
#include "DelParty.h"

#include "Katalog.h"
#include "RecordIO.h"

namespace {
namespace Off {
// Offsets into the fixed record of TDelParty::Size bytes. Each per-slot field is an array of MaxSA
// entries, and slot i sits at base + (i-1) * width. Traced: the text fields take capacity + 1
// bytes, so slot 3's name starts at 1068 + 2 * 17 = 1102. Four slots of 17 bytes end at 1136,
// which is Size.
constexpr int DelAntal = 0;
constexpr int CompSpiller = 1;
constexpr int Filnavn = 5;
constexpr int Index = 1032;
constexpr int Modificeret = 1048;
constexpr int Egenskaber = 1052;
constexpr int Navn = 1068;
} // namespace Off
constexpr int FilnavnFelt = TDelParty::FilnavnKapacitet + 1;
constexpr int NavnFelt = TDelParty::NavnKapacitet + 1;

// -1 is accepted as the emptied marker. A computer slot is checked against the catalogue's 24
// entries and a person slot against the 16 stock pictures, so index 20 passes only for a computer.
bool IndexGyldigt(bool comp, std::int32_t index) {
    if (index == -1) return true;
    return index >= 0 && index < (comp ? AntalKatalog : AntalPersonBilleder);
}

} // namespace

// Every slot from 1 to MaxSA is written, including those past DelAntal, so leftover slot contents
// reach the file too.
QByteArray DelPartyTilBytes(const TDelParty& d) {
    TRecordWriter w(TDelParty::Size);
    w.U8(Off::DelAntal, d.DelAntal);
    for (int i = 1; i <= MaxSA; ++i) {
        const int k = i - 1;
        w.Bool(Off::CompSpiller + k, d.CompSpiller[i]);
        w.Short(Off::Filnavn + k * FilnavnFelt, d.Filnavn[i], TDelParty::FilnavnKapacitet);
        w.I32(Off::Index + 4 * k, d.Index[i]);
        w.Bool(Off::Modificeret + k, d.Modificeret[i]);
        w.U32(Off::Egenskaber + 4 * k, d.Egenskaber[i].Bits());
        w.Short(Off::Navn + k * NavnFelt, d.Navn[i], TDelParty::NavnKapacitet);
    }
    return w.Bytes();
}

bool DelPartyFraBytes(const QByteArray& bytes, TDelParty& out) {
    // Short input is rejected before anything is read. Bytes beyond Size are ignored.
    if (bytes.size() < TDelParty::Size) return false;
    const TRecordReader rd(bytes);
    TDelParty d;
    d.DelAntal = rd.U8(Off::DelAntal);
    // A count above MaxSA is rejected at once, before any slot is decoded.
    if (d.DelAntal > MaxSA) return false;
    for (int i = 1; i <= MaxSA; ++i) {
        const int k = i - 1;
        // Both text lengths are checked against their capacities before any field of the slot is
        // read, for unused slots too.
        if (!rd.ShortFits(Off::Filnavn + k * FilnavnFelt, TDelParty::FilnavnKapacitet) ||
            !rd.ShortFits(Off::Navn + k * NavnFelt, TDelParty::NavnKapacitet))
            return false;
        d.CompSpiller[i] = rd.Bool(Off::CompSpiller + k);
        d.Filnavn[i] = rd.Short(Off::Filnavn + k * FilnavnFelt, TDelParty::FilnavnKapacitet);
        d.Index[i] = rd.I32(Off::Index + 4 * k);
        d.Modificeret[i] = rd.Bool(Off::Modificeret + k);
        d.Egenskaber[i] = TKviEgenskaber::FromBits(rd.U32(Off::Egenskaber + 4 * k));
        d.Navn[i] = rd.Short(Off::Navn + k * NavnFelt, TDelParty::NavnKapacitet);
        // Picture indices are validated only for slots in use (i <= DelAntal); unused slots may
        // hold any index.
        if (i <= d.DelAntal && !IndexGyldigt(d.CompSpiller[i], d.Index[i])) return false;
    }
    out = std::move(d);
    return true;
}
