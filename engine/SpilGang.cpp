// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpilGang.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Entries 0 and 7 name the same day, so both ends of QDate's 1..7 and a 0 give a text.
constexpr std::array<const char16_t*, 8> kUgedage = {u"Søndag",  u"Mandag", u"Tirsdag", u"Onsdag",
                                                     u"Torsdag", u"Fredag", u"Lørdag",  u"Søndag"};

} // namespace

// Clears one game's sheets and dice. Series totals, wins and SpilNr stay for NulstilSerie.
void TSpilGang::ResetKvi() {
    KillTheGame = false;
    ClearTerninger();
    for (int p = 1; p <= MaxSA; ++p) {
        Kvi.YMBrugt[p].fill(false);
        Kvi.YMPoint[p].fill(0);
        Kvi.SidsteKast[p].fill(0);
        Kvi.Sum6[p] = 0;
        Kvi.Bonus[p] = 0;
        Kvi.SUM[p] = 0;
        Kvi.BonusBeregnet[p] = false;
    }
    Kvi.YM.fill(0);
}

// Tur and RundeNr start at 0, so the first NySpiller moves to participant 1 and round 1.
void TSpilGang::StartSpil() {
    AfbrydTrin();
    ResetKvi();
    Kvi.Tur = 0;
    ++Kvi.SpilNr;
    SetAntalSpil(Kvi.SpilNr);
    Kvi.SpilOn = true;
    SetGameOn(true);
    Kvi.RundeNr = 0;
    NyAnalyse(false);
}

// NySpiller runs last, so OnNytSpil sees the reset game before the first turn begins.
void TSpilGang::NytSpil() {
    StartSpil();
    if (OnNytSpil) OnNytSpil(Afsender(), Kvi.SpilNr);
    NySpiller();
}

void TSpilGang::NulstilSerie() {
    for (int p = 1; p <= MaxSA; ++p) {
        Kvi.SamletPoint[p] = 0;
        Kvi.KvintAntal[p] = 0;
        Kvi.BonusAntal[p] = 0;
        Kvi.PladsPoint[p] = 0;
        Kvi.Gennemsnit[p] = 0.0;
    }
    sejre_.fill(0);
    Kvi.SpilNr = 0;
}

void TSpilGang::HeltNytSpil() {
    NulstilSerie();
    SetGHFilnavn("");
    NytSpil();
}

void TSpilGang::IntetSpil() {
    KillTheGame = false;
    AfbrydTrin();
    Kvi.SpilOn = false;
    SetGameOn(false);
    Kvi.SpilNr = 0;
    SetAntalSpil(0);
}

// The turn moves on and wraps to 1, and each wrap starts a round. Once RundeNr passes AntalRunder
// the game ends, and OnTurSkift still reports the last entry's KviNr before it is cleared. For
// example, with three participants, Tur 3 becomes 1 and RundeNr rises by one.
void TSpilGang::NySpiller() {
    DeselectAlle();
    if (!Kvi.SpilOn) {
        KillTheGame = false;
        return;
    }
    Kvi.KastNr = 0;
    const std::uint8_t sidsteTur = Kvi.Tur;
    ++Kvi.Tur;
    if (Kvi.Tur > Kvi.SpillerAntal) Kvi.Tur = 1;
    SetSpillerTyp(Kvi.SpillerType[Kvi.Tur]);
    if (Kvi.Tur == 1) ++Kvi.RundeNr;
    if (Kvi.RundeNr == AntalRunder + 1) {
        Kvi.RundeNr = 0;
        Kvi.SpilOn = false;
        SetGameOn(false);
        EndOfSpil();
    }
    if (!AutoSpil && OnTurSkift)
        OnTurSkift(Afsender(), Kvi.RundeNr, Kvi.Tur, sidsteTur, MeldingS(Kvi.KviNr));
    Kvi.KviNr = 0;
    if (!Kvi.SpilOn) return;
    SetEgenskaber();
    if (Kvi.SpillerType[Kvi.Tur] == CompSpiller && AutoKast()) AutoComputer();
}

// A computer participant without AutoKast gets its decision scheduled after each outside throw.
bool TSpilGang::Kast(std::uint8_t nr) {
    if (TrinVenter() || !KastNu(nr)) return false;
    if (!AutoKast() && Kvi.SpillerType[Kvi.Tur] == CompSpiller) Computer(Kvi.KastNr);
    return true;
}

// nr must be KastNr + 1, so throws come in order 1, 2, 3. NoterBeslutning(0) runs before the throw
// because it reads the hold and the dice it was made on. After the third throw every die is
// released.
bool TSpilGang::KastNu(std::uint8_t nr) {
    if (!Kvi.SpilOn || Kvi.KastNr != nr - 1) return false;
    if (nr > 1 && !AutoSpil) NoterBeslutning(0);
    KastTerninger();
    SetYMPoint();
    if (nr == 3) DeselectAlle();
    ++Kvi.KastNr;
    return true;
}

void TSpilGang::Meld(std::uint8_t nr) {
    if (TrinVenter() || !Indfoer(nr)) return;
    NySpiller();
}

// YMBrugt is set before BeregnPoint, because BeregnPoint settles the bonus only when all six upper
// categories are used. A computer enters through its own KviNr, set by Vaelg.
bool TSpilGang::Indfoer(std::uint8_t nr) {
    if (nr < 1 || nr > AntalMeld) return false;
    const std::uint8_t tur = Kvi.Tur;
    if (Kvi.YMBrugt[tur][nr]) return false;
    if (Kvi.KastNr >= 1 && !AutoSpil) NoterBeslutning(nr);
    if (!AutoSpil && OnBeforeMeld) OnBeforeMeld(Afsender(), nr, Kvi.YM[nr]);
    if (Kvi.KastNr < 3) DeselectAlle();
    if (Kvi.SpillerType[tur] == Menneske) Kvi.KviNr = nr;
    if (Kvi.KviNr == mKvint && Kvi.YM[mKvint] > 0) ++Kvi.KvintAntal[tur];
    Kvi.YMBrugt[tur][nr] = true;
    BeregnPoint(nr);
    for (int i = 1; i <= AntalTern; ++i) Kvi.SidsteKast[tur][i] = Kvi.Tern[i];
    Kvi.MeldingType[tur] = nr;
    return true;
}

std::optional<TRaad> TSpilGang::TraenerRaad() {
    if (!traener_ || AutoSpil || !Kvi.SpilOn || Kvi.KastNr < 1 || Kvi.KastNr > 3 ||
        Kvi.SpillerType[Kvi.Tur] != Menneske)
        return std::nullopt;
    const TPerfektTabel* tabel = PerfektTabel();
    if (!tabel) return std::nullopt;
    return PerfektRaad(*tabel, Kvi.KastNr);
}

// A hold is stored as a bit mask, die i as bit i-1, so holding dice 1 and 3 gives 5. valgt is
// taken before tab is clamped at 0. A hold's valgt becomes the next throw's foer only for the same
// participant, round and the next throw.
void TSpilGang::NoterBeslutning(int kategori) {
    const std::optional<TRaad> r = TraenerRaad();
    if (!r) return;
    const auto tur = static_cast<std::size_t>(Kvi.Tur);
    TBeslutning b;
    b.spiller = Kvi.Tur;
    b.runde = Kvi.RundeNr;
    b.kast = Kvi.KastNr;
    b.tern = r->tern;
    b.meldt = kategori > 0;
    if (b.meldt) {
        b.valg = kategori;
        b.tab = r->KategoriTab(kategori);
    } else {
        for (int i = 1; i <= AntalTern; ++i)
            if (Kvi.TernSelect[static_cast<std::size_t>(i)]) b.valg |= 1 << (i - 1);
        b.tab = r->HoldTab(b.valg);
    }
    b.bedstMeld = r->bedstMeld;
    b.bedst = r->bedst;
    for (int c = 1; c <= AntalMeld; ++c)
        b.skema[static_cast<std::size_t>(c)] =
            Kvi.YMBrugt[tur][static_cast<std::size_t>(c)]
                ? static_cast<std::int16_t>(Kvi.YMPoint[tur][static_cast<std::size_t>(c)])
                : std::int16_t{-1};
    b.brugt = r->brugt;
    b.oevre = r->oevre;
    b.point = PointNu();
    b.efter = b.point + r->bedstVaerdi;
    b.valgt = b.efter - b.tab;
    b.tab = std::max(0.0, b.tab);
    // Before the first throw perfect play expected the state's value; before a later one, the
    // value of the hold made.
    if (b.kast == 1) {
        b.foer = b.point + PerfektTabel()->Vaerdi(b.brugt, b.oevre);
        b.foerKendt = true;
    } else if (!analyse_.beslutninger.empty()) {
        const TBeslutning& f = analyse_.beslutninger.back();
        b.foerKendt =
            f.spiller == b.spiller && f.runde == b.runde && f.kast + 1 == b.kast && !f.meldt;
        b.foer = b.foerKendt ? f.valgt : b.efter;
    }
    analyse_.beslutninger.push_back(b);
}

// Counts a bonus that is already earned but not yet added, since BeregnPoint adds it only when the
// last upper category is entered.
int TSpilGang::PointNu() const {
    const auto tur = static_cast<std::size_t>(Kvi.Tur);
    const bool bonusVenter = Kvi.Sum6[tur] >= 63 && !Kvi.BonusBeregnet[tur];
    return Kvi.SUM[tur] + (bonusVenter ? Bonus6 : 0);
}

std::optional<TChancer> TSpilGang::TraenerChancer(const TRaad& r) {
    const TPerfektTabel* tabel = PerfektTabel();
    const TAfledtTabel* chancer = ChanceTabel();
    if (!tabel || !chancer) return std::nullopt;
    return Chancer(*chancer, *tabel, r, KvintMeldt());
}

bool TSpilGang::KvintMeldt() const {
    const auto tur = static_cast<std::size_t>(Kvi.Tur);
    return Kvi.YMBrugt[tur][mKvint] && Kvi.YMPoint[tur][mKvint] > 0;
}

// The pause applies only before the decision on the first throw.
void TSpilGang::Computer(std::uint8_t nr) {
    if (nr < 1 || nr > 3) return;
    Planlaeg(TTrin::Vurder, nr == 1 ? PauseTid() : 0);
}

// An OnKast handler may set KillTheGame; true then stops the computer's turn and the game display.
bool TSpilGang::KastMeldt() {
    if (AutoSpil) return false;
    if (OnKast) OnKast(Afsender(), Kvi.KastNr);
    if (!KillTheGame) return false;
    KillTheGame = false;
    SetGameOn(false);
    return true;
}

void TSpilGang::AutoComputer() {
    Planlaeg(TTrin::Kast, PauseTid());
}

void TSpilGang::FortsaetHentet() {
    if (!Kvi.SpilOn || !GameOn() || TrinVenter() || Kvi.KastNr != 0) return;
    if (Kvi.SpillerType[Kvi.Tur] != CompSpiller || !AutoKast()) return;
    SetEgenskaber();
    AutoComputer();
}

// The turn stops when the throw is refused or the game was stopped. Otherwise it enters after a
// decision to enter or after the third throw, and throws again if not.
void TSpilGang::ComputerKast() {
    const auto nr = static_cast<std::uint8_t>(Kvi.KastNr + 1);
    if (!KastNu(nr) || KastMeldt()) return;
    const bool meld = VurderKast(nr);
    Planlaeg(meld || nr == 3 ? TTrin::Meld : TTrin::Kast, PauseTid());
}

// A step scheduled from inside a running step only sets trin_, and the loop below runs it next, so
// steps never nest. TSlut clears trinKoerer_ however the loop ends.
void TSpilGang::Planlaeg(TTrin t, std::int32_t pause) {
    trin_ = t;
    if (trinKoerer_) return; // the loop below takes it next
    if (trinPlan_ && !AutoSpil) {
        trinPlan_(std::max<std::int32_t>(0, pause));
        return;
    }
    trinKoerer_ = true;
    struct TSlut {
        bool& koerer;
        ~TSlut() { koerer = false; }
    } slut{trinKoerer_};
    while (TrinVenter()) UdfoerTrin();
}

// Throwing and deciding wait while the table is being computed for a Perfekt or Sejr style;
// entering and turn changes never wait.
bool TSpilGang::TrinKlar() {
    if (trin_ != TTrin::Kast && trin_ != TTrin::Vurder) return true;
    return !((S().Har(TKviStil::Perfekt) || S().Har(TKviStil::Sejr)) && TabelBeregnes());
}

// trin_ is cleared before the step runs, so a step the step itself schedules is not wiped. TTages
// marks trinTages_ for the step and restores the earlier value.
void TSpilGang::UdfoerTrin() {
    const TTrin t = trin_;
    trin_ = TTrin::Ingen;
    struct TTages {
        bool& tages;
        const bool foer = std::exchange(tages, true);
        ~TTages() { tages = foer; }
    } tages{trinTages_};
    switch (t) {
    case TTrin::Ingen:
        return;
    case TTrin::Kast:
        ComputerKast();
        return;
    case TTrin::Vurder:
        if (VurderKast(Kvi.KastNr)) Planlaeg(TTrin::Meld, PauseTid());
        return;
    case TTrin::Meld:
        if (Indfoer(Kvi.KviNr)) Planlaeg(TTrin::TurSkift, 0);
        return;
    case TTrin::TurSkift:
        NySpiller();
        return;
    }
}

// A spillerNr above MaxSA reads slot 0.
void TSpilGang::SpillerKast(std::uint8_t spillerNr, std::uint8_t& t1, std::uint8_t& t2,
                            std::uint8_t& t3, std::uint8_t& t4, std::uint8_t& t5) const {
    const auto& k = Kvi.SidsteKast[spillerNr <= MaxSA ? spillerNr : 0];
    t1 = k[1];
    t2 = k[2];
    t3 = k[3];
    t4 = k[4];
    t5 = k[5];
}

// Both numbers are padded to two digits: 9 and 5 give "09:05".
QString TSpilGang::KlokkeTekst(int time, int minut) {
    return QStringLiteral("%1:%2")
        .arg(time, 2, 10, QLatin1Char('0'))
        .arg(minut, 2, 10, QLatin1Char('0'));
}

QString TSpilGang::UgedagTekst(int dag) {
    if (dag < 0 || dag > 7) return {};
    return QString::fromUtf16(kUgedage[static_cast<std::size_t>(dag)]);
}

QString TSpilGang::getKlokken() {
    SystemTid = QDateTime::currentDateTime();
    return KlokkeTekst(SystemTid.time().hour(), SystemTid.time().minute());
}

QString TSpilGang::getUgedag() {
    SystemTid = QDateTime::currentDateTime();
    return UgedagTekst(SystemTid.date().dayOfWeek()); // 1 Monday .. 7 Sunday
}

// The bonus is settled once, when the last upper category is entered. A sum of 63 or more adds
// Bonus6 to SUM and counts it. bonusTid tells OnMelding the bonus was settled even when none was
// earned.
void TSpilGang::BeregnPoint(std::uint8_t nr) {
    const int tur = Kvi.Tur;
    std::int32_t point = Kvi.YM[nr];
    Kvi.YMPoint[tur][nr] = static_cast<std::uint8_t>(point);
    bool bonusTid = false;
    if (nr <= mSeksere) {
        Kvi.Sum6[tur] = static_cast<std::uint8_t>(Kvi.Sum6[tur] + point);
        bool alleOevre = true;
        for (int c = mEnere; c <= mSeksere; ++c) alleOevre = alleOevre && Kvi.YMBrugt[tur][c];
        if (!Kvi.BonusBeregnet[tur] && alleOevre) {
            Kvi.BonusBeregnet[tur] = true;
            if (Kvi.Sum6[tur] > 62) {
                Kvi.Bonus[tur] = Bonus6;
                point += Bonus6;
                ++Kvi.BonusAntal[tur];
            }
            bonusTid = true;
        }
    }
    Kvi.SUM[tur] += point;
    if (!AutoSpil && OnMelding)
        OnMelding(Afsender(), static_cast<std::uint8_t>(tur), nr, Kvi.YM[nr], Kvi.Sum6[tur],
                  Kvi.Bonus[tur], Kvi.SUM[tur], bonusTid);
}

// Tied best totals share one win. For totals 200, 250 and 250, participants 2 and 3 each get 0.5,
// and PladsPoint, the number of totals beaten, grows by 0, 1 and 1.
void TSpilGang::EndOfSpil() {
    if (!AutoSpil) {
        for (int p = 1; p <= Kvi.SpillerAntal; ++p)
            analyse_.resultat[static_cast<std::size_t>(p)] = Kvi.SUM[p];
        analyse_.bonusKvi = BonusKvi();
        sidsteAnalyse_ = analyse_;
    }
    const int n = Kvi.SpillerAntal;
    for (int p = 1; p <= n; ++p) Kvi.SamletPoint[p] += Kvi.SUM[p];
    const std::int32_t bedst = *std::max_element(Kvi.SUM.begin() + 1, Kvi.SUM.begin() + 1 + n);
    const auto delt = std::count(Kvi.SUM.begin() + 1, Kvi.SUM.begin() + 1 + n, bedst);
    for (int p = 1; p <= n; ++p)
        if (Kvi.SUM[p] == bedst)
            sejre_[static_cast<std::size_t>(p)] += 1.0 / static_cast<double>(delt);
    for (int p = 1; p <= n; ++p) {
        int under = 0;
        for (int q = 1; q <= n; ++q)
            if (Kvi.SUM[q] < Kvi.SUM[p]) ++under;
        Kvi.PladsPoint[p] += under;
        Kvi.Gennemsnit[p] =
            Kvi.SpilNr != 0 ? static_cast<double>(Kvi.SamletPoint[p]) / Kvi.SpilNr : 0.0;
        if (!AutoSpil && OnSpilSlut)
            OnSpilSlut(Afsender(), static_cast<std::uint8_t>(p), Kvi.SamletPoint[p],
                       Kvi.Gennemsnit[p]);
    }
    SetAntalSpil(Kvi.SpilNr);
}

// Reports the series totals and averages again without changing them.
void TSpilGang::GetPoint() {
    if (!OnSpilSlut) return;
    for (int p = 1; p <= Kvi.SpillerAntal; ++p)
        OnSpilSlut(Afsender(), static_cast<std::uint8_t>(p), Kvi.SamletPoint[p], Kvi.Gennemsnit[p]);
}
