// SPDX-License-Identifier: GPL-3.0-or-later
#include "SlutVurdering.h"

#include "Random.h"

#include <span>

namespace {

using enum TKviStil;
using Points = std::array<std::int32_t, 5>;

// Threshold sets: none, min, norm, max.
constexpr std::array<Points, 4> kTaerskelSaet = {{
    {0, 0, 0, 0, 0},
    {6, 10, 9, 12, 13},
    {8, 14, 12, 16, 18},
    {10, 18, 15, 20, 23},
}};
// Rows of kTaerskelSaet; row SaetIngen is all zeros.
constexpr int SaetIngen = 0, SaetMin = 1, SaetNorm = 2, SaetMax = 3;

// The first row whose tilRunde is at least RundeNr applies, and later rounds use the last row. In
// round 9 the second row applies: MaxRundeNr is 11 and MinPoint[1..5] is 8,16,15,16,21.
struct TProgressiv {
    int tilRunde;
    std::uint8_t maxRundeNr;
    Points point;
};
constexpr std::array<TProgressiv, 3> kProgressiv = {{
    {8, 9, {10, 20, 15, 20, 24}},
    {10, 11, {8, 16, 15, 16, 21}},
    {16, 13, {8, 16, 12, 16, 18}},
}};

// Random thresholds: the draw 0..3 picks the last round and the set.
constexpr std::array<std::pair<std::uint8_t, int>, 4> kRandomTR = {
    {{0, SaetIngen}, {8, SaetMin}, {10, SaetNorm}, {12, SaetMax}}};

// A short list of flags to keep; one entry means no draw.
struct TValg {
    // Only the first antal entries count; Traek draws among them.
    std::array<TKviStil, 4> flag;
    int antal;
};

// Rows are tried in order and the first whose har flags are all set is used. The first row
// therefore catches all three flags before a two-flag row could.
struct TVagtRaekke {
    TKviEgenskaber har;
    TValg tidlig; // progressive, early
    TValg sen;    // progressive, not early
    TValg uden;   // not progressive: drawn
};
// For example, a non-progressive set holding ResOpmAbs and ResOpm2 but not ResOpm3 fails row 1,
// matches row 2, and keeps one of the two at random.
constexpr std::array<TVagtRaekke, 4> kBonusVagt = {{
    {{ResOpmAbs, ResOpm2, ResOpm3},
     {{ResOpm3}, 1},
     {{ResOpmAbs, ResOpm2}, 2},
     {{ResOpmAbs, ResOpm2, ResOpm3}, 3}},
    {{ResOpmAbs, ResOpm2}, {{ResOpm2}, 1}, {{ResOpmAbs}, 1}, {{ResOpmAbs, ResOpm2}, 2}},
    {{ResOpm2, ResOpm3}, {{ResOpm3}, 1}, {{ResOpm2}, 1}, {{ResOpm3, ResOpm2}, 2}},
    {{ResOpmAbs, ResOpm3}, {{ResOpm3}, 1}, {{ResOpmAbs}, 1}, {{ResOpmAbs, ResOpm3}, 2}},
}};
// All bonus-guard flags, for Flere and for removal in BeholdKun.
constexpr TKviEgenskaber kBonusFlag{ResOpm2, ResOpm3, ResOpmAbs};

struct TGladRaekke {
    TKviEgenskaber har;
    TValg behold;
};
// Every set of two, three or four of the four flags appears as a row, larger sets first, so after
// reduction at most one of them is left.
constexpr std::array<TGladRaekke, 11> kForkaerlighed = {{
    {{EnsGlad, ParGlad, KvintGlad, StraightGlad}, {{EnsGlad, ParGlad, KvintGlad, StraightGlad}, 4}},
    {{EnsGlad, ParGlad, StraightGlad}, {{EnsGlad, ParGlad, StraightGlad}, 3}},
    {{KvintGlad, ParGlad, StraightGlad}, {{KvintGlad, ParGlad, StraightGlad}, 3}},
    {{EnsGlad, KvintGlad, StraightGlad}, {{KvintGlad, StraightGlad, EnsGlad}, 3}},
    {{EnsGlad, ParGlad, KvintGlad}, {{KvintGlad, ParGlad, EnsGlad}, 3}},
    {{KvintGlad, EnsGlad}, {{EnsGlad, KvintGlad}, 2}},
    {{KvintGlad, ParGlad}, {{ParGlad, KvintGlad}, 2}},
    {{KvintGlad, StraightGlad}, {{StraightGlad, KvintGlad}, 2}},
    {{EnsGlad, StraightGlad}, {{EnsGlad, StraightGlad}, 2}},
    {{EnsGlad, ParGlad}, {{EnsGlad, ParGlad}, 2}},
    {{ParGlad, StraightGlad}, {{StraightGlad, ParGlad}, 2}},
}};
constexpr TKviEgenskaber kGladFlag{EnsGlad, ParGlad, KvintGlad, StraightGlad};

// Dump orders: the first free category is taken.
using TDumpOrden = std::array<std::uint8_t, 10>;
constexpr TDumpOrden kDumpStandard = {15, 13, 10, 14, 11, 12, 8, 16, 9, 7};
struct TGladDump {
    TKviStil flag;
    TDumpOrden orden;
};
// The first flag in this order that is set in S() chooses the order; without one, kDumpStandard
// applies.
constexpr std::array<TGladDump, 4> kGladDump = {{
    {StraightGlad, {15, 16, 10, 9, 14, 8, 13, 11, 12, 7}},
    {KvintGlad, {15, 13, 11, 12, 14, 8, 10, 9, 7, 16}},
    {EnsGlad, {15, 13, 11, 12, 14, 8, 16, 10, 9, 7}},
    {ParGlad, {15, 13, 10, 11, 12, 16, 14, 8, 9, 7}},
}};

// More than one flag of the group is set.
bool Flere(TKviEgenskaber stil, TKviEgenskaber gruppe) {
    // b & (b - 1) clears the lowest set bit, so a nonzero result means at least two bits: 0b0110
    // gives 0b0100.
    const std::uint32_t b = stil.Bits() & gruppe.Bits();
    return (b & (b - 1)) != 0;
}

bool HarAlle(TKviEgenskaber stil, TKviEgenskaber flag) {
    return (stil.Bits() & flag.Bits()) == flag.Bits();
}

// With one entry nothing is drawn, so g is not advanced.
TKviStil Traek(const TValg& v, TRandom& g) {
    return v.antal == 1 ? v.flag[0] : v.flag[static_cast<std::size_t>(Random(g, v.antal))];
}

// Removes the whole group, then adds back only the kept flag.
void BeholdKun(TKviEgenskaber& stil, TKviEgenskaber gruppe, TKviStil behold) {
    stil = stil - gruppe;
    stil.Med(behold);
}

} // namespace

void TSlutVurdering::SetKviStil(TKviEgenskaber stil) {
    kviStil_ = stil;
    for (int p = 1; p <= MaxSA; ++p) Kvi.SpilStil[static_cast<std::size_t>(p)] = stil;
}

// Entry i of the set goes to MinPoint[i + 1], leaving MinPoint[0] at 0.
void TSlutVurdering::SetTaerskelSaet(int saet) {
    const Points& p = kTaerskelSaet[static_cast<std::size_t>(saet)];
    for (std::size_t i = 0; i < p.size(); ++i) MinPoint[i + 1] = p[i];
}

// Precedence is: an empty set, then ProgressivTR, then RandomTR, then the separate round and
// threshold flags. In the last branch a missing R or T flag leaves MaxRundeNr or MinPoint as they
// were.
void TSlutVurdering::SetTaerskler(TKviEgenskaber s) {
    if (s.Tom()) {
        MaxRundeNr = 0;
        SetTaerskelSaet(SaetIngen);
    } else if (s.Har(ProgressivTR)) {
        const TProgressiv* r = &kProgressiv.back();
        for (const TProgressiv& p : kProgressiv)
            if (Kvi.RundeNr <= p.tilRunde) {
                r = &p;
                break;
            }
        MaxRundeNr = r->maxRundeNr;
        for (std::size_t i = 0; i < r->point.size(); ++i) MinPoint[i + 1] = r->point[i];
    } else if (s.Har(RandomTR)) {
        // Row 0 of kRandomTR sets MaxRundeNr 0 and all-zero thresholds.
        const auto& [runde, saet] = kRandomTR[static_cast<std::size_t>(Tilfaeldig(4))];
        MaxRundeNr = runde;
        SetTaerskelSaet(saet);
    } else {
        if (s.Har(MaxR))
            MaxRundeNr = 12;
        else if (s.Har(NormR))
            MaxRundeNr = 10;
        else if (s.Har(MinR))
            MaxRundeNr = 8;
        if (s.Har(MaxT))
            SetTaerskelSaet(SaetMax);
        else if (s.Har(NormT))
            SetTaerskelSaet(SaetNorm);
        else if (s.Har(MinT))
            SetTaerskelSaet(SaetMin);
    }
}

void TSlutVurdering::ReducerBonusVagt(TKviEgenskaber& stil) const {
    if (!Flere(stil, kBonusFlag)) return;
    const bool progressiv = stil.Har(ProgressivTR);
    for (const TVagtRaekke& r : kBonusVagt) {
        if (!HarAlle(stil, r.har)) continue;
        // Tidlig means RundeNr is below MaxRundeNr, as SetTaerskler left it for this turn.
        const TValg& valg = !progressiv ? r.uden : Tidlig() ? r.tidlig : r.sen;
        BeholdKun(stil, kBonusFlag, Traek(valg, TilfaeldigKilde()));
        return;
    }
}

void TSlutVurdering::ReducerForkaerlighed(TKviEgenskaber& stil) const {
    if (!Flere(stil, kGladFlag)) return;
    for (const TGladRaekke& r : kForkaerlighed) {
        if (!HarAlle(stil, r.har)) continue;
        BeholdKun(stil, kGladFlag, Traek(r.behold, TilfaeldigKilde()));
        return;
    }
}

// Thresholds come from the unreduced SpilStil. Only the copy in Stil[tur] is reduced, so
// Kvi.SpilStil keeps every flag for later turns.
void TSlutVurdering::SetEgenskaber() {
    const std::size_t tur = Kvi.Tur;
    const TKviEgenskaber s = Kvi.SpilStil[tur];
    SetTaerskler(s);
    Stil[tur] = s;
    if (s.Tom()) return;
    ReducerBonusVagt(Stil[tur]);
    ReducerForkaerlighed(Stil[tur]);
}

// Always true, so a step can end with return Vaelg(c).
bool TSlutVurdering::Vaelg(int c) {
    Kvi.KviNr = static_cast<std::uint8_t>(c);
    return true;
}

// True when scoring mnr now lifts Sum6 above 62, or, unless absolut, when each other free upper
// category scoring antal of its face would. For example, Sum6 40, YM[4] 12, and fives and sixes
// free with antal 2 gives 40+12+10+12 = 74.
bool TSlutVurdering::Resource(int mnr, int antal, bool absolut) const {
    if (BonusAfgjort()) return false;
    const int b = Kvi.YM[static_cast<std::size_t>(mnr)];
    const int c = Sum6();
    if (c + b > 62) return true;
    if (absolut) return false;
    int rest = 0;
    for (int v = 1; v <= 6; ++v)
        if (v != mnr && Fri(v)) rest += antal * v;
    return c + b + rest > 62;
}

bool TSlutVurdering::ResourceMeld(int antal, bool absolut) {
    if (BonusAfgjort()) return false;
    for (int a = 1; a <= 6; ++a)
        if (Fri(a) && Resource(a, antal, absolut)) return Vaelg(a);
    return false;
}

// True when even the assumed best case leaves the upper sum below 63: 5 of each free face if
// absolut, else 4. For example, Sum6 20 with ones and sixes free gives 20+4+24 = 48.
bool TSlutVurdering::AntiResource(bool absolut) const {
    int mulig = Sum6();
    for (int v = 1; v <= 6; ++v)
        if (Fri(v)) mulig += (absolut ? 5 : 4) * v;
    return mulig < 63;
}

bool TSlutVurdering::AntiResourceMeld(bool absolut) {
    if (BonusAfgjort() || !AntiResource(absolut)) return false;
    for (int a = 1; a <= 6; ++a)
        if (Fri(a)) return Vaelg(a);
    return false;
}

// The checks run in this fixed order, and the first category whose points reach its threshold is
// chosen.
bool TSlutVurdering::PreVurdering() {
    if (Kvi.YM[mEns4] >= 12) return Vaelg(mEns4);
    if (Kvi.YM[mFuldtHus] >= 12) return Vaelg(mFuldtHus);
    if (Kvi.YM[mPar2] >= 14) return Vaelg(mPar2);
    if (Kvi.YM[mEns3] >= 9) return Vaelg(mEns3);
    return false;
}

// Ones are taken whenever free; the other categories need points above their limits.
bool TSlutVurdering::BonusIgnorant() {
    if (Fri(mEnere)) return Vaelg(mEnere);
    if (Kvi.YM[mToere] > 0) return Vaelg(mToere);
    if (Kvi.YM[mTreere] > 3) return Vaelg(mTreere);
    if (Kvi.YM[mFirere] > 4) return Vaelg(mFirere);
    return false;
}

void TSlutVurdering::Dump() {
    const TDumpOrden* orden = &kDumpStandard;
    for (const TGladDump& d : kGladDump) {
        if (S().Har(d.flag)) {
            orden = &d.orden;
            break;
        }
    }
    for (const std::uint8_t c : *orden)
        if (Fri(c)) {
            Vaelg(c);
            return;
        }
}

// Only the single ResOpm flag left by reduction applies, and the other steps are tried only if it
// chose nothing.
void TSlutVurdering::SetMeldNr() {
    const TKviEgenskaber s = S();
    bool valgt = false;
    if (!s.Tom()) {
        if (s.Har(ResOpmAbs))
            valgt = ResourceMeld(2, true) || AntiResourceMeld(true);
        else if (s.Har(ResOpm2))
            valgt = ResourceMeld(2, false) || AntiResourceMeld(false);
        else if (s.Har(ResOpm3))
            valgt = ResourceMeld(3, false) || AntiResourceMeld(false);
        if (!valgt && s.Har(NormSpecial)) valgt = PreVurdering();
        if (!valgt && s.Har(BonusIgno)) valgt = BonusIgnorant();
    }
    if (!valgt) Dump();
    // Vaelg alone sets KviNr, and SetYMPoint reset it after the throw, so 0 here means no step
    // found a free category; the lowest free upper one is then used.
    if (Kvi.KviNr != 0) return;
    for (int a = 1; a <= 6; ++a)
        if (Fri(a)) {
            Vaelg(a);
            return;
        }
}
