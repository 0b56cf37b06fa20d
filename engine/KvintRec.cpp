// SPDX-License-Identifier: GPL-3.0-or-later
#include "KvintRec.h"

#include "RecordIO.h"

namespace {

// Offsets of the record's fields in the file.
namespace Off {
// Per-seat fields of seat p sit at their base plus (p-1) times their width; designName at 0 takes
// 65 bytes as a string[64], so Konspil sits at 65.
constexpr int designName = 0;
constexpr int Konspil = 65;
constexpr int OpsFilnavn = 66;
constexpr int PauseTid = 324;
constexpr int AutoKast = 328;
constexpr int TernIndex = 332;
constexpr int ColorTern = 336;
constexpr int ColorEye = 340;
constexpr int ColorSelect = 344;
constexpr int SpillerAntal = 348;
constexpr int SpilOn = 349;
constexpr int Tur = 350;
constexpr int KastNr = 351;
constexpr int RundeNr = 352;
constexpr int SpilNr = 356;
constexpr int KviNr = 360;
constexpr int BonusKvi = 364;
constexpr int MeldingType = 368;
constexpr int SpillerType = 372;
constexpr int SpilStil = 376;
constexpr int TernSelect = 392;
constexpr int Tern = 397;
constexpr int YMBrugt = 402;
constexpr int YM = 468;
constexpr int Sum6 = 532;
constexpr int Bonus = 536;
constexpr int SUM = 540;
constexpr int SamletPoint = 556;
constexpr int BonusBeregnet = 572;
constexpr int SidsteKast = 576;
constexpr int KvintAntal = 596;
constexpr int BonusAntal = 612;
constexpr int PladsPoint = 628;
constexpr int Gennemsnit = 648;
constexpr int YMPoint = 680;
} // namespace Off

// designName keeps up to 64 characters and OpsFilnavn up to 255, the same limit SetFilnavn and
// SetGHFilnavn cut to.
constexpr int DesignCap = 64;
constexpr int OpsCap = 255;

} // namespace

QByteArray KvintRecTilBytes(const TKvintRec& r) {
    // Every field goes to a fixed offset, so the order of the writes does not matter; index 0 of
    // each 1-based array is never written.
    TRecordWriter w(TKvintRec::Size);
    w.Short(Off::designName, r.designName, DesignCap);
    w.U8(Off::Konspil, r.Konspil);
    w.Short(Off::OpsFilnavn, r.OpsFilnavn, OpsCap);
    w.I32(Off::PauseTid, r.PauseTid);
    w.Bool(Off::AutoKast, r.AutoKast);
    w.I32(Off::TernIndex, r.TernIndex);
    w.U32(Off::ColorTern, r.ColorTern);
    w.U32(Off::ColorEye, r.ColorEye);
    w.U32(Off::ColorSelect, r.ColorSelect);
    w.U8(Off::SpillerAntal, r.SpillerAntal);
    w.Bool(Off::SpilOn, r.SpilOn);
    w.U8(Off::Tur, r.Tur);
    w.U8(Off::KastNr, r.KastNr);
    w.U8(Off::RundeNr, r.RundeNr);
    w.I32(Off::SpilNr, r.SpilNr);
    w.U8(Off::KviNr, r.KviNr);
    w.I32(Off::BonusKvi, r.BonusKvi);
    for (int p = 1; p <= MaxSA; ++p) {
        const int i = p - 1;
        w.U8(Off::MeldingType + i, r.MeldingType[p]);
        w.U8(Off::SpillerType + i, r.SpillerType[p]);
        // The style is stored as its bit set through Bits and read back through FromBits.
        w.U32(Off::SpilStil + 4 * i, r.SpilStil[p].Bits());
        w.U8(Off::Sum6 + i, r.Sum6[p]);
        w.U8(Off::Bonus + i, r.Bonus[p]);
        w.I32(Off::SUM + 4 * i, r.SUM[p]);
        w.I32(Off::SamletPoint + 4 * i, r.SamletPoint[p]);
        w.Bool(Off::BonusBeregnet + i, r.BonusBeregnet[p]);
        w.I32(Off::KvintAntal + 4 * i, r.KvintAntal[p]);
        w.I32(Off::BonusAntal + 4 * i, r.BonusAntal[p]);
        w.I32(Off::PladsPoint + 4 * i, r.PladsPoint[p]);
        w.F64(Off::Gennemsnit + 8 * i, r.Gennemsnit[p]);
        for (int c = 1; c <= AntalMeld; ++c) {
            // Categories are laid out seat by seat, AntalMeld bytes per seat: seat 2, category 1
            // lands at YMBrugt + AntalMeld.
            w.Bool(Off::YMBrugt + i * AntalMeld + c - 1, r.YMBrugt[p][c]);
            w.U8(Off::YMPoint + i * AntalMeld + c - 1, r.YMPoint[p][c]);
        }
        for (int t = 1; t <= AntalTern; ++t)
            w.U8(Off::SidsteKast + i * AntalTern + t - 1, r.SidsteKast[p][t]);
    }
    for (int t = 1; t <= AntalTern; ++t) {
        w.Bool(Off::TernSelect + t - 1, r.TernSelect[t]);
        w.U8(Off::Tern + t - 1, r.Tern[t]);
    }
    // YM holds one 4-byte value per category and is not kept per seat.
    for (int c = 1; c <= AntalMeld; ++c) w.I32(Off::YM + 4 * (c - 1), r.YM[c]);
    return w.Bytes();
}

bool KvintRecFraBytes(const QByteArray& bytes, TKvintRec& out) {
    // Only a record of exactly Size bytes is accepted, and both strings must fit their capacity
    // before any field is decoded.
    if (bytes.size() != TKvintRec::Size) return false;
    const TRecordReader rd(bytes);
    if (!rd.ShortFits(Off::designName, DesignCap) || !rd.ShortFits(Off::OpsFilnavn, OpsCap))
        return false;
    TKvintRec r;
    r.designName = rd.Short(Off::designName, DesignCap);
    r.Konspil = rd.U8(Off::Konspil);
    r.OpsFilnavn = rd.Short(Off::OpsFilnavn, OpsCap);
    r.PauseTid = rd.I32(Off::PauseTid);
    r.AutoKast = rd.Bool(Off::AutoKast);
    r.TernIndex = rd.I32(Off::TernIndex);
    r.ColorTern = rd.U32(Off::ColorTern);
    r.ColorEye = rd.U32(Off::ColorEye);
    r.ColorSelect = rd.U32(Off::ColorSelect);
    r.SpillerAntal = rd.U8(Off::SpillerAntal);
    r.SpilOn = rd.Bool(Off::SpilOn);
    r.Tur = rd.U8(Off::Tur);
    r.KastNr = rd.U8(Off::KastNr);
    r.RundeNr = rd.U8(Off::RundeNr);
    r.SpilNr = rd.I32(Off::SpilNr);
    r.KviNr = rd.U8(Off::KviNr);
    r.BonusKvi = rd.I32(Off::BonusKvi);
    for (int p = 1; p <= MaxSA; ++p) {
        const int i = p - 1;
        r.MeldingType[p] = rd.U8(Off::MeldingType + i);
        r.SpillerType[p] = rd.U8(Off::SpillerType + i);
        // The stored bits are turned back into a style through FromBits.
        r.SpilStil[p] = TKviEgenskaber::FromBits(rd.U32(Off::SpilStil + 4 * i));
        r.Sum6[p] = rd.U8(Off::Sum6 + i);
        r.Bonus[p] = rd.U8(Off::Bonus + i);
        r.SUM[p] = rd.I32(Off::SUM + 4 * i);
        r.SamletPoint[p] = rd.I32(Off::SamletPoint + 4 * i);
        r.BonusBeregnet[p] = rd.Bool(Off::BonusBeregnet + i);
        r.KvintAntal[p] = rd.I32(Off::KvintAntal + 4 * i);
        r.BonusAntal[p] = rd.I32(Off::BonusAntal + 4 * i);
        r.PladsPoint[p] = rd.I32(Off::PladsPoint + 4 * i);
        r.Gennemsnit[p] = rd.F64(Off::Gennemsnit + 8 * i);
        for (int c = 1; c <= AntalMeld; ++c) {
            r.YMBrugt[p][c] = rd.Bool(Off::YMBrugt + i * AntalMeld + c - 1);
            r.YMPoint[p][c] = rd.U8(Off::YMPoint + i * AntalMeld + c - 1);
        }
        for (int t = 1; t <= AntalTern; ++t)
            r.SidsteKast[p][t] = rd.U8(Off::SidsteKast + i * AntalTern + t - 1);
    }
    for (int t = 1; t <= AntalTern; ++t) {
        r.TernSelect[t] = rd.Bool(Off::TernSelect + t - 1);
        r.Tern[t] = rd.U8(Off::Tern + t - 1);
    }
    for (int c = 1; c <= AntalMeld; ++c) r.YM[c] = rd.I32(Off::YM + 4 * (c - 1));
    // out is assigned only once every field has been read, so on failure the caller's record is
    // unchanged.
    out = std::move(r);
    return true;
}

// Checks ranges only: 1..MaxSA players, Tur no higher than the player count, at most 3 throws,
// round and category numbers within AntalRunder and AntalMeld, and each current die from 1 to
// BlankTern.
bool KvintRecGyldig(const TKvintRec& r) {
    if (r.SpillerAntal < 1 || r.SpillerAntal > MaxSA) return false;
    if (r.Tur > r.SpillerAntal || r.KastNr > 3 || r.RundeNr > AntalRunder || r.KviNr > AntalMeld)
        return false;
    for (int t = 1; t <= AntalTern; ++t)
        if (r.Tern[t] < 1 || r.Tern[t] > BlankTern) return false;
    // All MaxSA seats are checked, including those beyond SpillerAntal; a last-throw face may be 0
    // but never above BlankTern.
    for (int p = 1; p <= MaxSA; ++p) {
        if (r.MeldingType[p] > AntalMeld) return false;
        for (int t = 1; t <= AntalTern; ++t)
            if (r.SidsteKast[p][t] > BlankTern) return false;
    }
    return true;
}
