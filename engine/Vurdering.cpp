// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vurdering.h"

#include "Random.h"

namespace {

using enum TKviStil;
using T = TVurdering;
using S = TVurdering::TStop;
using N = TVurdering::TNaar;

} // namespace

// Each table is one playing style's order of trial: Trin runs the steps from the top, and each
// entry's stop kind says when a step's result ends the run; steps that enter call Vaelg, steps
// that hold set SelectDone through Holdt.
struct TSekvenser {

    static constexpr T::TSekvensTrin kNormal[] = {
        {&T::MeldFuldtHus, S::D},  {&T::MeldRoyal, S::D},   {&T::MeldEnTilSeks, S::D},
        {&T::MeldToPar, S::DH},    {&T::MeldStor, S::DH},   {&T::MeldLille, S::DH},
        {&T::MeldFireEns, S::DH},  {&T::MeldTreEns, S::DH}, {&T::MeldEtPar, S::DH},
        {&T::Saml1_6, S::H},       {&T::SamlKvint, S::K},   {&T::SamlEtPar, S::H},
        {&T::SamlStorLille, S::H}, {&T::SamlStor, S::H},    {&T::SamlLille, S::H},
        {&T::MeldIntet, S::H},     {&T::MeldChance, S::D},
    };

    // Saml1_6, MeldStor and MeldLille come before SamlKvint only while Tidlig() is false; while it
    // is true they come after it, so each runs once either way.
    static constexpr T::TSekvensTrin kKvint[] = {
        {&T::MeldFuldtHus, S::D},
        {&T::MeldRoyal, S::D},
        {&T::MeldEnTilSeks, S::D},
        {&T::MeldToPar, S::DH},
        {&T::MeldFireEns, S::DH},
        {&T::MeldTreEns, S::DH},
        {&T::Saml1_6, S::H, N::IkkeTidlig},
        {&T::MeldStor, S::DH, N::IkkeTidlig},
        {&T::MeldLille, S::DH, N::IkkeTidlig},
        {&T::MeldEtPar, S::DH},
        {&T::SamlKvint, S::K},
        {&T::MeldStor, S::DH, N::Tidlig},
        {&T::MeldLille, S::DH, N::Tidlig},
        {&T::Saml1_6, S::H, N::Tidlig},
        {&T::SamlEtPar, S::H},
        {&T::SamlStorLille, S::H},
        {&T::SamlStor, S::H},
        {&T::SamlLille, S::H},
        {&T::MeldIntet, S::H},
        {&T::MeldChance, S::D},
    };

    // Saml1_6 comes before MeldEtPar while Tidlig() is false, and after SamlKvint while it is
    // true.
    static constexpr T::TSekvensTrin kEns[] = {
        {&T::MeldFuldtHus, S::D}, {&T::MeldRoyal, S::D},     {&T::MeldEnTilSeks, S::D},
        {&T::MeldToPar, S::DH},   {&T::MeldStor, S::DH},     {&T::MeldLille, S::DH},
        {&T::MeldFireEns, S::DH}, {&T::MeldTreEns, S::DH},   {&T::Saml1_6, S::H, N::IkkeTidlig},
        {&T::MeldEtPar, S::DH},   {&T::SamlKvint, S::K},     {&T::Saml1_6, S::H, N::Tidlig},
        {&T::SamlEtPar, S::H},    {&T::SamlStorLille, S::H}, {&T::SamlStor, S::H},
        {&T::SamlLille, S::H},    {&T::MeldIntet, S::H},     {&T::MeldChance, S::D},
    };

    // Differs from kNormal by trying two pairs before MeldEnTilSeks and the straights after three
    // alike.
    static constexpr T::TSekvensTrin kPar[] = {
        {&T::MeldFuldtHus, S::D},  {&T::MeldRoyal, S::D},    {&T::MeldToPar, S::DH},
        {&T::MeldEnTilSeks, S::D}, {&T::MeldFireEns, S::DH}, {&T::MeldTreEns, S::DH},
        {&T::MeldStor, S::DH},     {&T::MeldLille, S::DH},   {&T::MeldEtPar, S::DH},
        {&T::Saml1_6, S::H},       {&T::SamlKvint, S::K},    {&T::SamlEtPar, S::H},
        {&T::SamlStorLille, S::H}, {&T::SamlStor, S::H},     {&T::SamlLille, S::H},
        {&T::MeldIntet, S::H},     {&T::MeldChance, S::D},
    };

    // Starts with MeldChance and has no Chance step at its end; a run that neither enters nor
    // holds returns false with SelectDone unset, which VurderKast1 takes as the sign to go on.
    static constexpr T::TSekvensTrin kIrrationel[] = {
        {&T::MeldChance, S::DH}, {&T::MeldFuldtHus, S::D},  {&T::MeldFireEns, S::DH},
        {&T::MeldTreEns, S::DH}, {&T::MeldEnTilSeks, S::D}, {&T::Saml1_6, S::H},
        {&T::SamlKvint, S::K},   {&T::MeldToPar, S::DH},    {&T::MeldEtPar, S::DH},
        {&T::SamlEtPar, S::H},   {&T::MeldRoyal, S::D},     {&T::MeldStor, S::DH},
        {&T::MeldLille, S::DH},  {&T::SamlStorLille, S::H}, {&T::SamlStor, S::H},
        {&T::SamlLille, S::H},   {&T::MeldIntet, S::H},
    };

    // Straights come first, Royal stopping on a hold too, and SamlStraightDele holds a
    // part-straight before any other category is considered.
    static constexpr T::TSekvensTrin kStraight[] = {
        {&T::MeldRoyal, S::DH},       {&T::MeldStor, S::DH},     {&T::MeldLille, S::DH},
        {&T::SamlStraightDele, S::H}, {&T::MeldFuldtHus, S::D},  {&T::MeldEnTilSeks, S::D},
        {&T::MeldToPar, S::DH},       {&T::MeldFireEns, S::DH},  {&T::MeldTreEns, S::DH},
        {&T::MeldEtPar, S::DH},       {&T::Saml1_6, S::H},       {&T::SamlKvint, S::K},
        {&T::SamlEtPar, S::H},        {&T::SamlStorLille, S::H}, {&T::SamlStor, S::H},
        {&T::SamlLille, S::H},        {&T::MeldIntet, S::H},     {&T::MeldChance, S::D},
    };
};

namespace {

// Part-straights held while collecting for "Lille" and for "Stor", best first.
using TDel = std::array<std::uint8_t, 3>;
constexpr std::array<TDel, 4> kLilleDele = {{{1, 2, 3}, {2, 3, 4}, {1, 3, 4}, {1, 2, 4}}};
constexpr std::array<TDel, 4> kStorDele = {{{3, 4, 5}, {4, 5, 6}, {3, 5, 6}, {3, 4, 6}}};

std::uint8_t B(int v) {
    return static_cast<std::uint8_t>(v);
}

} // namespace

// Inlined, so that a step of a constant table becomes a direct call.
[[gnu::always_inline]] inline bool TVurdering::Trin(const TSekvensTrin& t, bool& svar) {
    // A step tagged Tidlig runs only while Tidlig() holds, one tagged IkkeTidlig only while it
    // does not; untagged steps always run.
    if (t.naar == TNaar::Tidlig && !Tidlig()) return false;
    if (t.naar == TNaar::IkkeTidlig && Tidlig()) return false;
    const bool a = (this->*t.funk)();
    // D stops on an entry; DH stops on an entry or once dice are held; H stops once dice are held,
    // answering with the step's result; K stops when the step holds and answers false, so the dice
    // are thrown again.
    switch (t.stop) {
    case TStop::D:
        svar = a;
        return a;
    case TStop::DH:
        svar = a;
        return a || SelectDone;
    case TStop::H:
        svar = a;
        return SelectDone;
    case TStop::K:
        svar = false;
        return a;
    }
    return false;
}

// Unrolled over the table so every step is a direct call.
template <const auto& Sekvens, std::size_t... I>
bool TVurdering::KoerTrin(std::index_sequence<I...>) {
    bool svar = false;
    bool stop = false;
    ((stop = stop || Trin(Sekvens[I], svar)), ...);
    // If no step stops, the run answers false, even when a step had set `svar`.
    return stop && svar;
}

template <const auto& Sekvens> bool TVurdering::Koer() {
    return KoerTrin<Sekvens>(std::make_index_sequence<std::size(Sekvens)>{});
}

// Returns true so that a holding step can hand it straight back, which a K stop reads as "held".
bool TVurdering::Holdt(std::int32_t funk) {
    SelectDone = true;
    FunkNr = funk;
    return true;
}

// While Tidlig() holds and a throw is left, a style with StraightIgno neither enters nor collects
// straights.
bool TVurdering::StraightVagt() const {
    return Tidlig() && Kvi.KastNr < 3 && S().Har(StraightIgno);
}

// The highest value shown exactly once, 0 if none: 2,2,5,5,6 gives 6; 3,3,3,4,4 gives 0.
int TVurdering::HoejesteSingle() const {
    for (int v = 6; v >= 1; --v)
        if (antal_[static_cast<std::size_t>(v)] == 1) return v;
    return 0;
}

// The highest value shown other than `ikke`, 0 if none: 4,4,4,6,6 with `ikke` 6 gives 4.
int TVurdering::HoejesteVist(int ikke) const {
    for (int v = 6; v >= 1; --v)
        if (v != ikke && Vist(v)) return v;
    return 0;
}

// After round KritiskR, a BonusGlad style plays for the upper section while the bonus is undecided
// and the upper sum is below 63.
bool TVurdering::BonusGladNu() const {
    return Kvi.RundeNr > KritiskR && S().Har(BonusGlad) && !BonusAfgjort() && Sum6() < 63;
}

// ---- entry

bool TVurdering::VurderKast(std::uint8_t nr) {
    // Playing to win needs all three tables to fit (SejrChanceNu asks their sources); otherwise
    // Perfekt and Sejr styles play perfectly when the optimal-play table fits, and else the rule
    // tables decide.
    if (S().Har(TKviStil::Sejr) && Kvi.RundeNr >= TSejrChance::FoersteRunde)
        if (const std::optional<TSejrChance> chance = SejrChanceNu(true))
            return VurderSejr(*chance, nr);
    if ((S().Har(TKviStil::Perfekt) || S().Har(TKviStil::Sejr)) && PerfektTabel())
        return VurderPerfekt(nr);
    // The rule steps start with no category named and no dice values found.
    FunkNr = 0;
    TT1 = 0;
    TT2 = 0;
    bool svar = true;
    // Five alike are dealt with before the throw's own tables; if MeldKvint enters, the answer
    // stays true and no other step runs.
    if (!MeldKvint()) {
        SelectDone = false;
        if (nr == 1)
            svar = VurderKast1();
        else if (nr == 2)
            svar = VurderKast2();
        else if (nr == 3)
            svar = VurderKast3();
    }
    // Only a hold (false) is reported, and never in auto-play or during a silent suggestion;
    // FunkNr is the category the hold aims at.
    if (!svar && !AutoSpil && !stille_ && OnEfterKast) OnEfterKast(Afsender(), Kvi.Tur, FunkNr);
    return svar;
}

// A table fits only when it is computed and made for the current BonusKvi; one made for another
// value is passed over.
bool TVurdering::Passer(const TPerfektTabel* t) const {
    return t && t->Beregnet() && t->BonusKvi() == BonusKvi();
}

// True only when the set table does not fit and the source reports a table being worked out for
// the current value.
bool TVurdering::TabelBeregnes() const {
    return !Passer(perfekt_) && kilde_ && kilde_(BonusKvi()).beregnes;
}

// The set table is kept while it fits; otherwise the source is asked, and a fitting answer is
// stored, so later calls skip the source.
const TPerfektTabel* TVurdering::PerfektTabel() {
    if (Passer(perfekt_)) return perfekt_;
    if (!kilde_) return nullptr;
    const TPerfektTabel* ny = kilde_(BonusKvi()).tabel;
    if (!Passer(ny)) return nullptr;
    SetPerfektTabel(ny);
    return perfekt_;
}

// Same as PerfektTabel for a derived table, storing a fitting answer through the reference `sat`.
const TAfledtTabel* TVurdering::HentAfledt(const TAfledtTabel*& sat, const TChanceKilde& kilde) {
    if (Passer(sat)) return sat;
    if (!kilde) return nullptr;
    const TAfledtTabel* ny = kilde(BonusKvi());
    if (!Passer(ny)) return nullptr;
    sat = ny;
    return sat;
}

const TAfledtTabel* TVurdering::ChanceTabel() {
    return HentAfledt(chancer_, chanceKilde_);
}

const TAfledtTabel* TVurdering::SpredningTabel() {
    return HentAfledt(spredning_, spredningKilde_);
}

// Packs the sheet of the player in turn as Raad takes it: bit c-1 per used category, upper sum
// capped at 63 (70 becomes 63), and the dice moved from 1-based Kvi.Tern to a 0-based array.
TRaad TVurdering::PerfektRaad(const TPerfektTabel& tabel, std::uint8_t nr) {
    const auto tur = static_cast<std::size_t>(Kvi.Tur);
    std::uint16_t brugt = 0;
    for (int c = 1; c <= AntalMeld; ++c)
        if (Kvi.YMBrugt[tur][static_cast<std::size_t>(c)])
            brugt |= static_cast<std::uint16_t>(1u << (c - 1));
    const int oevre = std::min(63, static_cast<int>(Kvi.Sum6[tur]));
    std::array<std::uint8_t, AntalTern> tern{};
    for (int i = 0; i < AntalTern; ++i)
        tern[static_cast<std::size_t>(i)] = Kvi.Tern[static_cast<std::size_t>(i + 1)];
    return Raad(tabel, brugt, oevre, tern, nr, &perfektTur_);
}

bool TVurdering::VurderPerfekt(std::uint8_t nr) {
    FunkNr = 0;
    // VurderKast calls this only after PerfektTabel() returned a table, which the dereference
    // relies on.
    const TRaad r = PerfektRaad(*PerfektTabel(), nr);
    if (r.bedstMeld) {
        Kvi.KviNr = static_cast<std::uint8_t>(r.bedst);
        return true;
    }
    // Each die follows its bit of the hold: mask 0b00101 holds dice 1 and 3 and releases the
    // others.
    for (int i = 1; i <= AntalTern; ++i) SetHeld(i, (r.bedst >> (i - 1)) & 1);
    // No category to collect for: the window names the dice held.
    if (!AutoSpil && !stille_ && OnEfterKast) OnEfterKast(Afsender(), Kvi.Tur, 0);
    return false;
}

std::optional<TSejrChance> TVurdering::SejrChanceNu(bool spoerg) {
    // With `spoerg` the sources are asked and fitting answers stored; without it only the tables
    // already set are used, so the chance displays start no fetch.
    const TPerfektTabel* t = spoerg ? PerfektTabel() : perfekt_;
    const TAfledtTabel* c = spoerg ? ChanceTabel() : chancer_;
    const TAfledtTabel* s = spoerg ? SpredningTabel() : spredning_;
    if (!t || !t->Beregnet() || t->BonusKvi() != BonusKvi() || !Passer(c) || !Passer(s))
        return std::nullopt;
    return std::optional<TSejrChance>(std::in_place, *t, *c, *s);
}

// The sheet of `spiller` as TSejrChance reads it: points so far, used categories as bits, and the
// upper sum capped at 63.
TSejrChance::TArk TVurdering::SejrArk(int spiller) const {
    const auto p = static_cast<std::size_t>(spiller);
    TSejrChance::TArk ark;
    ark.point = Kvi.SUM[p];
    // The bonus is entered with the last upper category; once reached it is sure.
    if (Kvi.Sum6[p] >= 63 && !Kvi.BonusBeregnet[p]) ark.point += Bonus6;
    for (int c = 1; c <= AntalMeld; ++c)
        if (Kvi.YMBrugt[p][static_cast<std::size_t>(c)])
            ark.brugt = static_cast<std::uint16_t>(ark.brugt | (1u << (c - 1)));
    ark.oevre = std::min(63, static_cast<int>(Kvi.Sum6[p]));
    return ark;
}

// Each participant's final-score distribution from the sheet alone, except for the one throwing;
// Chancer turns them into chances of winning. Empty without fitting tables or participants.
std::vector<double> TVurdering::SejrChancer() {
    const std::optional<TSejrChance> sejr = SejrChanceNu(false);
    if (!sejr || Kvi.SpillerAntal == 0) return {};
    const TSejrChance& chance = *sejr;
    std::vector<TSlutFordeling> alle;
    for (int p = 1; p <= Kvi.SpillerAntal; ++p) {
        const TSejrChance::TArk ark = SejrArk(p);
        // Only the player in turn during a game, after throw 1, 2 or 3 and with a free category,
        // is priced by the dice shown.
        const bool kaster =
            Kvi.SpilOn && p == Kvi.Tur && Kvi.KastNr >= 1 && Kvi.KastNr <= 3 && ark.brugt != 0xFFFF;
        if (!kaster) {
            alle.push_back(chance.Fordeling(ark));
            continue;
        }
        // The one throwing: the moments of perfect play's choice with the dice shown.
        std::array<std::uint8_t, AntalTern> tern{};
        for (int i = 0; i < AntalTern; ++i)
            tern[static_cast<std::size_t>(i)] = Kvi.Tern[static_cast<std::size_t>(i + 1)];
        const TRaad r = Raad(*perfekt_, ark.brugt, ark.oevre, tern, Kvi.KastNr, &perfektTur_);
        // Perfect play enters: the distribution is that of the sheet after entering r.bedst with
        // the points the dice give there.
        if (r.bedstMeld) {
            TPointVurder::TProfil profil;
            TPointVurder::TAntal antal{};
            TPointVurder::Tael(Kvi.Tern, profil, antal);
            const int point = TPointVurder::Point(r.bedst, profil, antal, BonusKvi());
            alle.push_back(chance.Fordeling(TSejrChance::Efter(ark, r.bedst, point)));
        } else {
            const TAfledtTabel::TValg m = spredning_->Vurder(*perfekt_, ark.brugt, ark.oevre, tern,
                                                             std::min<int>(Kvi.KastNr, 2));
            // The spread table keeps Antal() floats per hold, so hold h starts at h * Antal();
            // from them come the mean and variance of the points still to come.
            const float* hold = &m.hold[static_cast<std::size_t>(r.bedst * spredning_->Antal())];
            alle.push_back(chance.Fordeling(ark, hold[SpredningMiddel], SpredningVarians(hold)));
        }
    }
    return TSejrChance::Chancer(alle);
}

// For each free category, the chance of winning if the player in turn entered it now, against the
// others' distributions; used categories stay -1. Empty without tables, a player in turn or a
// throw made.
std::vector<double> TVurdering::MeldSejrChancer() {
    const std::optional<TSejrChance> sejr = SejrChanceNu(false);
    if (!sejr || Kvi.Tur < 1 || Kvi.Tur > Kvi.SpillerAntal || Kvi.KastNr < 1) return {};
    const TSejrChance& chance = *sejr;
    std::vector<TSlutFordeling> andre;
    for (int p = 1; p <= Kvi.SpillerAntal; ++p)
        if (p != Kvi.Tur) andre.push_back(chance.Fordeling(SejrArk(p)));
    const TSejrChance::TModstand modstand(andre);
    const TSejrChance::TArk egen = SejrArk(Kvi.Tur);
    TPointVurder::TProfil profil;
    TPointVurder::TAntal antal{};
    TPointVurder::Tael(Kvi.Tern, profil, antal);
    std::vector<double> ud(AntalMeld + 1, -1.0);
    for (int c = 1; c <= AntalMeld; ++c) {
        if (egen.brugt & (1 << (c - 1))) continue;
        const int p = TPointVurder::Point(c, profil, antal, BonusKvi());
        ud[static_cast<std::size_t>(c)] =
            modstand.Chance(chance.Fordeling(TSejrChance::Efter(egen, c, p)));
    }
    return ud;
}

TSejrChance::TValg TVurdering::SejrRaad(const TSejrChance& chance, std::uint8_t nr) {
    const std::array<std::int32_t, 3> noegle{Kvi.SpilNr, Kvi.RundeNr, Kvi.Tur};
    // The others' distributions depend only on game, round and turn, so they are built once per
    // key; a new key also marks the turn's cached values invalid.
    if (noegle != sejrNoegle_ || !sejrAndre_) {
        std::vector<TSlutFordeling> andre;
        for (int p = 1; p <= Kvi.SpillerAntal; ++p)
            if (p != Kvi.Tur) andre.push_back(chance.Fordeling(SejrArk(p)));
        sejrAndre_.emplace(andre);
        sejrTur_.gyldig = false;
        sejrNoegle_ = noegle;
    }
    std::array<std::uint8_t, AntalTern> tern{};
    for (int i = 0; i < AntalTern; ++i)
        tern[static_cast<std::size_t>(i)] = Kvi.Tern[static_cast<std::size_t>(i + 1)];
    // Throws 2 and 3 are both valued as after throw 2; VurderSejr reads holds only before the
    // third.
    return chance.Vurder(SejrArk(Kvi.Tur), *sejrAndre_, tern, std::min<int>(nr, 2), &sejrTur_);
}

bool TVurdering::VurderSejr(const TSejrChance& chance, std::uint8_t nr) {
    FunkNr = 0;
    const TSejrChance::TValg v = SejrRaad(chance, nr);
    int meld = 0;
    // A negative chance marks a used category; the first free one is kept unless a later one is
    // Bedre on chance of winning and mean.
    for (int c = 1; c <= AntalMeld; ++c) {
        const auto ci = static_cast<std::size_t>(c);
        if (v.kategori[ci] < 0) continue;
        if (meld == 0 || TSejrChance::Bedre(v.kategori[ci], v.kategoriMiddel[ci],
                                            v.kategori[static_cast<std::size_t>(meld)],
                                            v.kategoriMiddel[static_cast<std::size_t>(meld)]))
            meld = c;
    }
    int hold = -1;
    if (nr < 3) {
        // Ties go to entering, as the perfect player plays.
        double p = v.kategori[static_cast<std::size_t>(meld)];
        double m = v.kategoriMiddel[static_cast<std::size_t>(meld)];
        for (int h = 0; h < 32; ++h) {
            const auto hi = static_cast<std::size_t>(h);
            // Lowering the hold's mean by 1e-9 keeps an exactly equal hold from replacing the
            // entry.
            if (TSejrChance::Bedre(v.hold[hi], v.holdMiddel[hi] - 1e-9, p, m)) {
                hold = h;
                p = v.hold[hi];
                m = v.holdMiddel[hi];
            }
        }
    }
    if (hold < 0) {
        Kvi.KviNr = static_cast<std::uint8_t>(meld);
        return true;
    }
    // No hold left the turn unchanged: the chosen category goes to KviNr; else each die follows
    // its bit of the mask.
    for (int i = 1; i <= AntalTern; ++i) SetHeld(i, (hold >> (i - 1)) & 1);
    return false;
}

std::uint8_t TVurdering::VurderSelect() {
    // The answer of VurderKast is dropped; the caller only reads KviNr.
    VurderKast(Kvi.KastNr);
    return Kvi.KviNr;
}

std::uint8_t TVurdering::StilleForslag() {
    // stille_ silences OnEfterKast for the call and is put back afterwards, so a nested call
    // leaves the outer setting; the dice held by the evaluation stay held.
    const bool foer = std::exchange(stille_, true);
    const std::uint8_t forslag = VurderSelect();
    stille_ = foer;
    return forslag;
}

bool TVurdering::VurderKast1() {
    const TKviEgenskaber s = S();
    // A style with no traits plays kNormal; otherwise BonusGlad, Irratio and EkstremKvi are
    // checked before the first of EnsGlad, ParGlad, KvintGlad and StraightGlad picks the table.
    if (s.Tom()) return Koer<TSekvenser::kNormal>();
    // Playing for the bonus, Saml1_6 holds for an upper category and the answer is false: throw
    // again.
    if (BonusGladNu()) {
        MeldEnTilSeks();
        Saml1_6();
        return false;
    }
    if (s.Har(Irratio)) {
        const bool svar = Koer<TSekvenser::kIrrationel>();
        if (svar || SelectDone) return svar;
    }
    // With Kvint free, a full house is entered if allowed; otherwise a pair or more is held for a
    // Kvint.
    if (s.Har(EkstremKvi) && Fri(mKvint)) {
        if (MeldFuldtHus()) return true;
        if (SamlEkstremKvi()) return false;
    }
    if (s.Har(EnsGlad)) return Koer<TSekvenser::kEns>();
    if (s.Har(ParGlad)) return Koer<TSekvenser::kPar>();
    if (s.Har(KvintGlad)) return Koer<TSekvenser::kKvint>();
    if (s.Har(StraightGlad)) return Koer<TSekvenser::kStraight>();
    return Koer<TSekvenser::kNormal>();
}

bool TVurdering::VurderKast2() {
    // ProgressivTR lowers MinPoint[1..5] by 2 in place on every second throw: a MinPoint[4] of 16
    // becomes 14.
    if (S().Har(ProgressivTR))
        for (int i = 1; i <= 5; ++i) MinPoint[static_cast<std::size_t>(i)] -= 2;
    return VurderKast1();
}

bool TVurdering::VurderKast3() {
    // After the last throw something must be entered: the entry steps in fixed order, and
    // SetMeldNr chooses when none fits; the answer is always true.
    if (BonusGladNu() && MeldEnTilSeks()) return true;
    if (MeldFuldtHus() || MeldRoyal() || MeldEnTilSeks() || MeldToPar() || MeldStor() ||
        MeldLille() || MeldFireEns() || MeldTreEns() || MeldEtPar() || MeldChance())
        return true;
    SetMeldNr();
    return true;
}

// ---- five of a kind

bool TVurdering::MeldKvint() {
    // With ProgressivTR, Kvint used and the upper sum above 62, four alike of 4s to 6s go to four
    // alike, and three alike go to three alike once full house and two pairs are used.
    if (S().Har(ProgressivTR) && !Fri(mKvint) && Sum6() > 62) {
        if (ErDer4(TT1) && Fri(mEns4) && TT1 > 3) return Vaelg(mEns4);
        if (!Fri(mFuldtHus) && !Fri(mPar2) && ErDer3(TT1) && Fri(mEns3) && TT1 > 3)
            return Vaelg(mEns3);
    }
    // Five alike enter Kvint while it scores, else the upper category of their value.
    if (!ErDer5(TT1)) return false;
    if (Scorer(mKvint)) return Vaelg(mKvint);
    if (Scorer(TT1)) return Vaelg(TT1);
    return false;
}

// ---- scoring steps

bool TVurdering::MeldFuldtHus() {
    if (!Scorer(mFuldtHus)) return false;
    // While Tidlig() holds, a full house worth less than MinPoint[5] - 1 waits: with MinPoint[5]
    // 20 it needs at least 19 points.
    if (Tidlig() && Kvi.YM[mFuldtHus] < MinPoint[5] - 1) return false;
    return Vaelg(mFuldtHus);
}

bool TVurdering::MeldRoyal() {
    if (!Scorer(mRoyal) || StraightVagt()) return false;
    return Vaelg(mRoyal);
}

bool TVurdering::MeldStor() {
    // SamlRoyal is asked as a condition but holds dice when Royal is free before the third throw,
    // so this step then ends in a hold for Royal instead of an entry.
    if (!Scorer(mStor) || StraightVagt() || SamlRoyal()) return false;
    return Vaelg(mStor);
}

bool TVurdering::MeldLille() {
    if (!Scorer(mLille) || StraightVagt() || SamlRoyal()) return false;
    return Vaelg(mLille);
}

bool TVurdering::MeldToPar() {
    // SamlFH2par holds both pairs for a full house when it can, which turns this step into a hold.
    if (!ErDer2Par(TT1, TT2) || SamlFH2par() || !Scorer(mPar2)) return false;
    if (Tidlig() && Kvi.YM[mPar2] < MinPoint[2]) return false;
    return Vaelg(mPar2);
}

bool TVurdering::MeldFireEns() {
    // Holding for Kvint, then for the upper category, is tried before four alike are entered; the
    // first that holds wins.
    if (!ErDer4(TT1) || SamlKvint() || SamlEnTilSeks() || !Scorer(mEns4)) return false;
    if (Tidlig() && Kvi.YM[mEns4] < MinPoint[4]) return false;
    return Vaelg(mEns4);
}

bool TVurdering::MeldTreEns() {
    if (!ErDer3(TT1) || SamlEnTilSeks()) return false;
    // ParGlad prefers holding for a full house over holding for four alike or a Kvint.
    if (S().Har(ParGlad) && SamlFH3ens()) return false;
    if (SamlFireEns() || SamlKvint() || SamlFH3ens() || !Scorer(mEns3)) return false;
    if (Tidlig() && Kvi.YM[mEns3] < MinPoint[3]) return false;
    return Vaelg(mEns3);
}

bool TVurdering::MeldEtPar() {
    if (!ErDer2(TT1)) return false;
    if (SamlEnTilSeks()) return false;
    const bool parGlad = S().Har(ParGlad);
    // ParGlad tries two pairs and a full house before three and four alike; other styles try them
    // after.
    if (parGlad && (SamlToPar() || SamlFH2ens())) return false;
    if (SamlTreEns() || SamlFireEns()) return false;
    if (!parGlad && (SamlToPar() || SamlFH2ens())) return false;
    if (!Scorer(mPar1) || (Tidlig() && Kvi.YM[mPar1] < MinPoint[1])) return false;
    // A pair is entered only after the third throw; before it the pair is held with the highest
    // higher value shown, as 3,3,5,6,1 holds 3,3,6, and a pair of 6s with nothing higher holds
    // nothing here.
    if (Kvi.KastNr < 3) {
        for (int v = 6; v > TT1; --v) {
            if (!Vist(v)) continue;
            AutoSelect(B(TT1), B(TT1), B(v), 0, 0);
            Holdt(mPar1);
            return false;
        }
        if (TT1 < 6) {
            AutoSelect(B(TT1), B(TT1), 0, 0, 0);
            Holdt(mPar1);
        }
        return false;
    }
    return Vaelg(mPar1);
}

bool TVurdering::MeldChance() {
    // Chance is entered only at 18 points or more and when SamlChance does not hold dice for it
    // first.
    if (SamlChance() || Kvi.YM[mChance] < 18) return false;
    return Vaelg(mChance);
}

// 0 when the style has no ResOpm trait; otherwise a draw from Tilfaeldig with 4, 3 or 2, checked
// for ResOpmAbs, ResOpm2, ResOpm3 in that order.
int TVurdering::ChanceTraek() const {
    const TKviEgenskaber s = S();
    if (s.Har(ResOpmAbs)) return Tilfaeldig(4);
    if (s.Har(ResOpm2)) return Tilfaeldig(3);
    if (s.Har(ResOpm3)) return Tilfaeldig(2);
    return 0;
}

bool TVurdering::Accepteret(int chance) const {
    const TKviEgenskaber s = S();
    // A draw of 0 accepts; any other draw accepts only when a ResOpm trait of the style finds the
    // bonus safe through ResMeld4.
    return chance == 0 || (s.Har(ResOpm2) && ResMeld4(2, false)) ||
           (s.Har(ResOpm3) && ResMeld4(3, false)) || (s.Har(ResOpmAbs) && ResMeld4(0, true));
}

bool TVurdering::MeldEnTilSeks() {
    // Only after the third throw. Without ChanceSpil the draw stays -1, so three or four alike are
    // entered there only through a ResOpm trait whose ResMeld4 check passes.
    if (Kvi.KastNr != 3) return false;
    const bool chanceSpil = S().Har(ChanceSpil);
    int chance = -1;
    const bool fire = ErDer4(TT1);
    // Four alike must beat MinPoint[4]: four 5s give 20, entered against a threshold of 18 but not
    // of 20.
    if (fire && Scorer(mEns4) && 4 * TT1 > MinPoint[4]) {
        if (chanceSpil) chance = ChanceTraek();
        if (Accepteret(chance)) return Vaelg(mEns4);
    }
    if ((!fire || !Scorer(TT1)) && ErDer3(TT1) && Scorer(mEns3) && 3 * TT1 > MinPoint[3]) {
        if (chanceSpil) chance = ChanceTraek();
        if (Accepteret(chance)) return Vaelg(mEns3);
    }
    // Then any value shown three or more times enters its upper category, highest first.
    for (int v = 6; v >= 1; --v)
        if (antal_[static_cast<std::size_t>(v)] >= 3 && Scorer(v)) return Vaelg(v);
    return false;
}

// True once the bonus is decided or reached; an absolute check demands that. Else adds `antal` of
// each free upper value: Sum6 40 with 5 and 6 free and antal 2 gives 62, not enough.
bool TVurdering::ResMeld4(int antal, bool absolut) const {
    if (BonusAfgjort() || Sum6() >= 63) return true;
    if (absolut) return false;
    int mulig = Sum6();
    for (int v = 1; v <= 6; ++v)
        if (Fri(v)) mulig += antal * v;
    return mulig > 62;
}

// ---- holding steps

bool TVurdering::SamlRoyal() {
    // Holds 6,5,4,3 if Stor would score, else 1,2,3,4 if Lille would; in both cases and when
    // neither scores it reports a hold for Royal.
    if (Kvi.KastNr > 2 || !Fri(mRoyal)) return false;
    if (Scorer(mStor))
        AutoSelect(6, 5, 4, 3, 0);
    else if (Scorer(mLille))
        AutoSelect(1, 2, 3, 4, 0);
    return Holdt(mRoyal);
}

bool TVurdering::SamlToPar() {
    if (Kvi.KastNr > 2 || !Fri(mPar2)) return false;
    // While Tidlig() holds, the two pairs must reach MinPoint[2]: 5,5,3,3 gives 16.
    if (Tidlig() && 2 * TT1 + 2 * TT2 < MinPoint[2]) return false;
    AutoSelect(B(TT1), B(TT1), B(HoejesteSingle()), 0, 0);
    return Holdt(mPar2);
}

bool TVurdering::SamlTreEns() {
    if (Kvi.KastNr > 2 || !Fri(mEns3)) return false;
    if (Tidlig() && 3 * TT1 < MinPoint[3]) return false;
    AutoSelectEns(B(TT1));
    return Holdt(mEns3);
}

// ErDerFuldtHus may overwrite TT1, so the value it had on entry is put back unless a full house
// shows.
bool TVurdering::SamlFireEns() {
    if (Kvi.KastNr > 2 || !Fri(mEns4)) return false;
    if (Tidlig() && 4 * TT1 < MinPoint[4]) return false;
    const std::int32_t indgang = TT1;
    const bool fuldtHus = ErDerFuldtHus(TT1, TT2);
    TT1 = fuldtHus ? TT1 : indgang;
    AutoSelectEns(B(TT1));
    return Holdt(mEns4);
}

bool TVurdering::SamlFH2par() {
    if (Kvi.KastNr > 2 || !Fri(mFuldtHus)) return false;
    // The full house is priced as three of TT1 and two of TT2: 6,6,2,2 gives 22 against
    // MinPoint[5].
    if (Tidlig() && 3 * TT1 + 2 * TT2 < MinPoint[5]) return false;
    AutoSelect(B(TT1), B(TT1), B(TT2), B(TT2), 0);
    return Holdt(mFuldtHus);
}

bool TVurdering::SamlFH3ens() {
    if (Kvi.KastNr > 2 || !Fri(mFuldtHus)) return false;
    const int s = HoejesteSingle();
    // Priced as three of TT1 and two of the highest single; no single gives 0 for that part.
    if (Tidlig() && 3 * TT1 + 2 * s < MinPoint[5]) return false;
    AutoSelect(B(TT1), B(TT1), B(TT1), B(s), 0);
    return Holdt(mFuldtHus);
}

bool TVurdering::SamlFH2ens() {
    if (Kvi.KastNr > 2 || !Fri(mFuldtHus)) return false;
    const int s = HoejesteVist(TT1);
    if (Tidlig() && 3 * TT1 + 2 * s < MinPoint[5]) return false;
    AutoSelect(B(TT1), B(TT1), B(s), 0, 0);
    return Holdt(mFuldtHus);
}

// Holds TT1 for its upper category when it scores; otherwise, once Tidlig() is false, with two
// pairs and TT1 shown at most twice, holds TT2 for its upper category.
bool TVurdering::SamlEnTilSeks() {
    if (Kvi.KastNr > 2) return false;
    if (Scorer(TT1) && TT1 <= 6) {
        AutoSelectEns(B(TT1));
        return Holdt(TT1);
    }
    const bool toPar = ErDer2Par(TT1, TT2);
    if (toPar && TT2 <= 6 && Scorer(TT2) && antal_[static_cast<std::size_t>(TT1)] <= 2 &&
        !Tidlig()) {
        AutoSelectEns(B(TT2));
        return Holdt(TT2);
    }
    return false;
}

// The moment a KvintGlad or EkstremKvi style stops collecting for Kvint: four alike shown, one
// pair, three alike and four alike used, and early play or the bonus settled.
bool TVurdering::NotSamlKvint() const {
    const TKviEgenskaber s = S();
    return TT1 >= 1 && TT1 <= 6 && antal_[static_cast<std::size_t>(TT1)] >= 4 &&
           (s.Har(KvintGlad) || s.Har(EkstremKvi)) && !Fri(mPar1) && !Fri(mEns3) && !Fri(mEns4) &&
           (Tidlig() || BonusAfgjort() || Sum6() > 62);
}

bool TVurdering::SamlKvint() {
    // Without two or more alike TT1 becomes the highest value shown, so a single die is held for
    // the Kvint.
    if (!ErDer4(TT1) && !ErDer3(TT1) && !ErDer2(TT1)) TT1 = HoejesteVist();
    if (Kvi.KastNr > 2 || !Fri(mKvint) || NotSamlKvint()) return false;
    AutoSelectEns(B(TT1));
    return Holdt(mKvint);
}

bool TVurdering::SamlChance() {
    if (Kvi.KastNr > 2 || !Fri(mChance)) return false;
    // Nothing is held for Chance unless a 1, 2 or 3 is shown to throw again.
    if (antal_[1] + antal_[2] + antal_[3] == 0) return false;
    AutoSelectAlle(6, 5, 4, 0, 0);
    return Holdt(mChance);
}

bool TVurdering::SamlEkstremKvi() {
    if (!ErDer2(TT1)) return false;
    if (ErDer3(TT1)) {
        AutoSelectEns(B(TT1));
    } else if (ErDer2Par(TT1, TT2)) {
        // With two pairs, the second pair's value is held when the first's upper category is used
        // and the second's is free.
        AutoSelectEns(!Fri(TT1) && Fri(TT2) ? B(TT2) : B(TT1));
    } else {
        // ErDer2Par may have changed TT1, so ErDer2 finds the pair value again before holding it.
        ErDer2(TT1);
        AutoSelectEns(B(TT1));
    }
    return Holdt(mKvint);
}

bool TVurdering::Saml1_6() {
    if (BonusAfgjort()) return false;
    int v = 0;
    // A pair or more whose upper category scores is held; else the highest value whose category
    // scores. Always false, so an H stop ends the run on the hold.
    if (ErDer2(TT1) && Scorer(TT1)) {
        v = TT1;
    } else {
        for (int c = 6; c >= 1 && v == 0; --c)
            if (Scorer(c)) v = c;
    }
    if (v == 0) return false;
    AutoSelectEns(B(v));
    Holdt(v);
    return false;
}

bool TVurdering::SamlEtPar() {
    if (Fri(mPar1)) {
        const int v = HoejesteVist();
        if (Tidlig() && 2 * v < MinPoint[1]) return false;
        AutoSelectEns(B(v));
        Holdt(mPar1);
    } else if (Fri(mEns3)) {
        // Both 6s and 5s may be held in turn, and each AutoSelectEns call follows the one before
        // it.
        for (const int v : {6, 5})
            if (Scorer(v)) {
                AutoSelectEns(B(v));
                Holdt(mEns3);
            }
    }
    return false;
}

bool TVurdering::SamlStorLille() {
    if (!Fri(mLille) || !Fri(mStor) || StraightVagt()) return false;
    // Counts the values shown for each straight; a tie goes to Stor: 1,2,3,5,6 gives 3 and 3 and
    // holds 6,5,4,3.
    const int c1 = Vist(1) + Vist(2) + Vist(3) + Vist(4);
    const int c2 = Vist(3) + Vist(4) + Vist(5) + Vist(6);
    if (c2 >= c1) {
        AutoSelect(6, 5, 4, 3, 0);
        Holdt(mStor);
    } else {
        AutoSelect(1, 2, 3, 4, 0);
        Holdt(mLille);
    }
    return false;
}

bool TVurdering::SamlLille() {
    if (!Fri(mLille) || StraightVagt()) return false;
    AutoSelect(1, 2, 3, 4, 0);
    Holdt(mLille);
    return false;
}

bool TVurdering::SamlStor() {
    if (!Fri(mStor) || StraightVagt()) return false;
    AutoSelect(6, 5, 4, 3, 0);
    Holdt(mStor);
    return false;
}

bool TVurdering::SamlStraightDele() {
    // Three alike whose upper category scores leave this step to the later ones.
    if (ErDer3(TT1) && Scorer(TT1)) return false;
    const auto holdFoerste = [this](const std::array<TDel, 4>& dele) {
        for (const TDel& d : dele) {
            if (!Vist(d[0]) || !Vist(d[1]) || !Vist(d[2])) continue;
            AutoSelect(d[0], d[1], d[2], 0, 0);
            SelectDone = true;
            return true;
        }
        return false;
    };
    // Lille's parts are tried before Stor's; FunkNr names the category tried even when none of its
    // parts is shown, and SelectDone is set directly.
    if (Fri(mLille)) {
        FunkNr = mLille;
        if (holdFoerste(kLilleDele)) return false;
    }
    if (Fri(mStor)) {
        FunkNr = mStor;
        holdFoerste(kStorDele);
    }
    return false;
}

bool TVurdering::MeldIntet() {
    // Fallback holds: the first free of one pair, three alike, four alike and Kvint keeps 6s, else
    // 5s, if shown.
    for (const int c : {mPar1, mEns3, mEns4, mKvint}) {
        if (!Fri(c)) continue;
        for (const int v : {6, 5}) {
            if (!Vist(v)) continue;
            AutoSelectEns(B(v));
            Holdt(c);
            return false;
        }
    }
    if (Fri(mRoyal)) {
        // The straight with more values shown is held, a tie going high: 1,2,3,4,6 gives 4 and 4
        // and holds 6,5,4,3,2.
        const int c1 = Vist(1) + Vist(2) + Vist(3) + Vist(4) + Vist(5);
        const int c2 = Vist(2) + Vist(3) + Vist(4) + Vist(5) + Vist(6);
        if (c2 >= c1)
            AutoSelect(6, 5, 4, 3, 2);
        else
            AutoSelect(1, 2, 3, 4, 5);
        Holdt(mRoyal);
    } else if (Fri(mChance)) {
        const TKviEgenskaber s = S();
        // On the first throw MaxT and ProgressivTR keep only 6 and 5 for Chance; otherwise 6, 5
        // and 4.
        if ((s.Har(MaxT) || s.Har(ProgressivTR)) && Kvi.KastNr == 1)
            AutoSelect(6, 5, 0, 0, 0);
        else
            AutoSelect(6, 5, 4, 0, 0);
        Holdt(mChance);
    }
    return false;
}
