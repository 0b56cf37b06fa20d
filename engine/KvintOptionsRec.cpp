// SPDX-License-Identifier: GPL-3.0-or-later
#include "KvintOptionsRec.h"

#include "RecordIO.h"

namespace {
namespace Off {
// Byte offsets in the Size-byte options record: GHFilnavn at 24 plus 65 bytes for a string[64]
// ends just before AnvendFarveSelect at 89.
constexpr int PauseTid = 0;
constexpr int AutoKast = 4;
constexpr int SpilLogin = 5;
constexpr int TernIndex = 8;
constexpr int ColorTern = 12;
constexpr int ColorEye = 16;
constexpr int ColorSelect = 20;
constexpr int GHFilnavn = 24;
constexpr int AnvendFarveSelect = 89;
constexpr int BonusKvi = 92;
constexpr int designName = 96;
} // namespace Off
constexpr int Cap = TKvintOptionsRec::TekstKapacitet;
} // namespace

QByteArray OptionsTilBytes(const TKvintOptionsRec& r) {
    TRecordWriter w(TKvintOptionsRec::Size);
    w.I32(Off::PauseTid, r.PauseTid);
    w.Bool(Off::AutoKast, r.AutoKast);
    w.Bool(Off::SpilLogin, r.SpilLogin);
    w.I32(Off::TernIndex, r.TernIndex);
    w.U32(Off::ColorTern, r.ColorTern);
    w.U32(Off::ColorEye, r.ColorEye);
    w.U32(Off::ColorSelect, r.ColorSelect);
    w.Short(Off::GHFilnavn, r.GHFilnavn, Cap);
    w.Bool(Off::AnvendFarveSelect, r.AnvendFarveSelect);
    w.I32(Off::BonusKvi, r.BonusKvi);
    w.Short(Off::designName, r.designName, Cap);
    return w.Bytes();
}

bool OptionsFraBytes(const QByteArray& bytes, TKvintOptionsRec& out) {
    // Only a record of exactly Size bytes is accepted, and both strings must fit their capacity
    // before any field is read.
    if (bytes.size() != TKvintOptionsRec::Size) return false;
    const TRecordReader rd(bytes);
    if (!rd.ShortFits(Off::GHFilnavn, Cap) || !rd.ShortFits(Off::designName, Cap)) return false;
    TKvintOptionsRec r;
    r.PauseTid = rd.I32(Off::PauseTid);
    r.AutoKast = rd.Bool(Off::AutoKast);
    r.SpilLogin = rd.Bool(Off::SpilLogin);
    r.TernIndex = rd.I32(Off::TernIndex);
    r.ColorTern = rd.U32(Off::ColorTern);
    r.ColorEye = rd.U32(Off::ColorEye);
    r.ColorSelect = rd.U32(Off::ColorSelect);
    r.GHFilnavn = rd.Short(Off::GHFilnavn, Cap);
    r.AnvendFarveSelect = rd.Bool(Off::AnvendFarveSelect);
    r.BonusKvi = rd.I32(Off::BonusKvi);
    r.designName = rd.Short(Off::designName, Cap);
    // out is assigned only after every field has been read, so on any failure the caller's record
    // stays as it was.
    out = std::move(r);
    return true;
}
