// SPDX-License-Identifier: GPL-3.0-or-later
#include "KvintSpil.h"

#include <QLocale>
#include <QThread>
#include <algorithm>
#include <vector>

namespace {

// Fixed point with two decimals and the user's decimal separator, no grouping.
std::string Decimal(double v) {
    // A default-constructed QLocale follows the application's default locale, so the decimal
    // separator is the one the user sees elsewhere.
    QLocale loc;
    // Without this, a large average such as 1234.5 could come out with a group separator in some
    // locales, for example "1,234.50".
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(v, 'f', 2).toStdString();
}

std::string Tal(std::int32_t v) {
    return std::to_string(v);
}

} // namespace

// One run on workers. It holds one game copy per worker, the worker team, the game settings to
// give back, and the game count at which the next progress event is due.
struct TKvintSpil::TKoersel {
    struct TKopi {
        std::unique_ptr<TKvintSpil> spil;
        // The copy only draws from this when the run gives each copy a stream of its own.
        // Otherwise it draws from the owning game's generator.
        TRandom generator;
    };
    std::vector<std::unique_ptr<TKopi>> kopier;
    // After the copies, so that it is gone, its workers joined, before they are.
    std::unique_ptr<TArbejdsHold> hold;
    // Participant types, AutoKast and PauseTid as they were before the run; AfslutAutoSpil puts
    // them back through Gendan.
    TGemt gemt;
    // The game count at which the next OnAutoSpil is due. It moves on by eventFrekvens, so with
    // frequency 10 events are due at 10, 20, 30 and so on, even when progress jumps past several
    // at once.
    std::int32_t naesteEvent = 0;
    // ForberedAutoSpil sets this to at least 1, which keeps the modulo in SpilAutoSpil and the
    // catch-up loop in FortsaetAutoSpil from dividing by zero or never moving on.
    std::int32_t eventFrekvens = 1;

    // The series totals of every copy added up; the sheets of the last copy's last game.
    TKvintRec Flet() const {
        // The last copy supplies every field that is not summed, such as the sheets and the
        // participants. The series counters are zeroed first, so the loop adds each copy, the last
        // one included, exactly once.
        TKvintRec sum = kopier.back()->spil->Kvi;
        sum.SpilNr = 0;
        sum.SamletPoint.fill(0);
        sum.KvintAntal.fill(0);
        sum.BonusAntal.fill(0);
        sum.PladsPoint.fill(0);
        for (const auto& k : kopier) {
            const TKvintRec& r = k->spil->Kvi;
            sum.SpilNr += r.SpilNr;
            for (int p = 1; p <= MaxSA; ++p) {
                sum.SamletPoint[p] += r.SamletPoint[p];
                sum.KvintAntal[p] += r.KvintAntal[p];
                sum.BonusAntal[p] += r.BonusAntal[p];
                sum.PladsPoint[p] += r.PladsPoint[p];
            }
        }
        // This is the average over all games of all copies. With two copies of 50 games scoring
        // 12000 and 13000 points, it is 25000 / 100 = 250. With no games it is 0.
        for (int p = 1; p <= MaxSA; ++p)
            sum.Gennemsnit[p] =
                sum.SpilNr != 0 ? static_cast<double>(sum.SamletPoint[p]) / sum.SpilNr : 0.0;
        return sum;
    }

    TFordeling FletFordeling() const {
        // Starts from an empty spread sized for the participant count and merges each copy's
        // spread in worker order.
        TFordeling sum(kopier.back()->spil->Kvi.SpillerAntal);
        for (const auto& k : kopier) sum.Flet(k->spil->Fordeling());
        return sum;
    }
};

TKvintSpil::~TKvintSpil() = default;
TKvintSpil::TEgenKoersel::TEgenKoersel() = default;
// Copying a game gives an empty holder, so a copy never has a run, and it never shares or stops
// another game's workers.
TKvintSpil::TEgenKoersel::TEgenKoersel(const TEgenKoersel&) noexcept {}
TKvintSpil::TEgenKoersel::~TEgenKoersel() = default;

// Starts with the most participants, all of them human and with no last throw recorded.
TKvintSpil::TKvintSpil() {
    SetAntalSpillere(MaxSA);
    for (int p = 1; p <= MaxSA; ++p) {
        Kvi.SpillerType[p] = Menneske;
        Kvi.SidsteKast[p].fill(0);
    }
}

// Fills `s` with the competition length as text and tells whether a competition length is set at
// all.
bool TKvintSpil::KonSpil(std::string& s) const {
    s = Tal(Kvi.Konspil);
    return Kvi.Konspil != 0;
}

// With no participants, or with a round under way, no game has just ended. Without a competition
// any ended game counts; with one, only the game whose number reaches Konspil does.
bool TKvintSpil::KonUpdate() const {
    if (Kvi.SpillerAntal == 0 || Kvi.RundeNr != 0) return false;
    return Kvi.Konspil == 0 || Kvi.SpilNr == Kvi.Konspil;
}

// These fields are set after StartSpil, so they override what it leaves: no throw yet, participant
// 1 to throw, round 1.
void TKvintSpil::StartAutoSpil() {
    StartSpil();
    Kvi.KastNr = 0;
    Kvi.Tur = 1;
    SetSpillerTyp(Kvi.SpillerType[1]);
    Kvi.RundeNr = 1;
    Kvi.KviNr = 0;
    SetEgenskaber();
}

// Clears a pending stop, any planned step and any held dice, and saves what the run will change.
// It then makes every participant a computer that throws automatically without a pause, and resets
// the series and the spread.
TKvintSpil::TGemt TKvintSpil::KlarTilAutoSpil() {
    KillTheGame = false;
    AfbrydTrin();
    DeselectAlle();
    const TGemt gemt{Kvi.SpillerType, AutoKast(), PauseTid()};
    for (int p = 1; p <= MaxSA; ++p) Kvi.SpillerType[p] = CompSpiller;
    SetAutoKast(true);
    SetPauseTid(0);
    AutoSpil = true;
    NulstilSerie();
    fordeling_ = TFordeling(Kvi.SpillerAntal);
    return gemt;
}

void TKvintSpil::Gendan(const TGemt& gemt) {
    Kvi.SpillerType = gemt.typer;
    SetAutoKast(gemt.autoKast);
    SetPauseTid(gemt.pauseTid);
}

// One whole game per call; this is the work a worker repeats. The game's spread is recorded only
// while collecting is on.
void TKvintSpil::SpilEtAutoSpil() {
    StartAutoSpil();
    AutoComputer();
    if (samlFordeling_) fordeling_.TilfoejSpil(Kvi);
}

std::unique_ptr<TKvintSpil> TKvintSpil::Kopi() const {
    // Listeners stay behind (TSpilLyttere); so does a run on workers (TEgenKoersel).
    return std::unique_ptr<TKvintSpil>(new TKvintSpil(*this));
}

// The copy and the generator state are taken together, so that TilbageTil gives the same dice
// again.
TKvintSpil::TBillede TKvintSpil::Billede() const {
    return {Kopi(), TilfaeldigKilde()};
}

// An empty picture leaves the game as it is. Only the TSpilGang part is assigned, so this object's
// TKvintSpil state, its run included, stays. The generator it draws from gets the saved state.
void TKvintSpil::TilbageTil(const TBillede& billede) {
    if (!billede.spil) return;
    TSpilGang::operator=(*billede.spil);
    TilfaeldigKilde() = billede.generator;
}

// Every copy shares the read-only table passed in. The coach is off, and collecting the spread
// follows this game.
std::unique_ptr<TKvintSpil> TKvintSpil::AutoSpilKopi(const TPerfektTabel* tabel) const {
    std::unique_ptr<TKvintSpil> k = Kopi();
    k->SetTraener(false);
    k->SetPerfektTabel(tabel);
    k->samlFordeling_ = samlFordeling_;
    return k;
}

// Any request of zero or less, AlleKerner included, means one worker per core the system reports,
// and never fewer than one.
int TKvintSpil::AutoSpilJobs(int jobs) {
    return jobs > 0 ? jobs : std::max(1, QThread::idealThreadCount());
}

void TKvintSpil::SpilAutoSpil(std::int32_t antal, std::int32_t eventFrekvens, int jobs) {
    // With more than one worker, this thread polls the run every 100 ms until it has ended.
    if (AutoSpilJobs(jobs) > 1) {
        BegyndAutoSpil(antal, eventFrekvens, jobs);
        while (FortsaetAutoSpil(std::chrono::milliseconds(100))) {
        }
        return;
    }
    // One worker's games played here, drawing from the program's generator.
    std::vector<TArbejdsHold::TArbejde> arbejder = ForberedAutoSpil(antal, eventFrekvens, 1, false);
    const TArbejdsHold::TArbejde& a = arbejder.front();
    TKoersel& k = *koersel_.p;
    // KillTheGame is checked before each game, so a stop set by an OnAutoSpil listener ends the
    // run before the next game, without its totals being reported.
    for (std::int32_t i = 1; i <= a.antal; ++i) {
        if (KillTheGame) {
            KillTheGame = false;
            AfslutAutoSpil(false);
            return;
        }
        a.gang();
        // This is the controlling game's own record, not the copy's. Its SpilNr shows progress to
        // listeners.
        Kvi.SpilNr = i;
        // With frequency 10 and 25 games, events fire at 10 and 20. The last 5 games are not
        // reported as progress.
        if (i % k.eventFrekvens == 0 && OnAutoSpil) OnAutoSpil(Afsender(), i);
    }
    AfslutAutoSpil(true);
}

std::vector<TArbejdsHold::TArbejde> TKvintSpil::ForberedAutoSpil(std::int32_t antal,
                                                                 std::int32_t eventFrekvens,
                                                                 int jobs, bool egneStroemme) {
    // A run still going is ended first, its participants given back.
    if (koersel_.p) AfslutAutoSpil(false);
    autoSpilFejlede_ = false;
    auto k = std::make_unique<TKoersel>();
    // A frequency of zero or less becomes 1.
    k->eventFrekvens = std::max<std::int32_t>(1, eventFrekvens);
    k->naesteEvent = k->eventFrekvens;
    bool perfekt = false, sejr = false;
    // Only the participants in play decide which tables are needed.
    for (int p = 1; p <= Kvi.SpillerAntal; ++p) {
        perfekt = perfekt || Kvi.SpilStil[p].Har(TKviStil::Perfekt);
        sejr = sejr || Kvi.SpilStil[p].Har(TKviStil::Sejr);
    }
    // The workers only read them; without a ready one perfect players play by their other flags,
    // win players without their chance and spread tables as perfect players. The copies take
    // the tables set here.
    const TPerfektTabel* tabel = perfekt || sejr ? PerfektTabel() : nullptr;
    // Win players also need the chance and spread tables, so they are fetched before any copy is
    // made.
    if (sejr) {
        ChanceTabel();
        SpredningTabel();
    }
    // The game itself is readied before the copies are made, so every copy starts with computer
    // participants, automatic throws and a reset series.
    k->gemt = KlarTilAutoSpil();

    // Everything a worker gets is settled here, in worker order, so a seed and a number of
    // workers always give the same games.
    antal = std::max<std::int32_t>(0, antal);
    // There are never more workers than games, and always at least one. 10 games asked of 16
    // workers gives 10 workers; 0 games gives one worker with nothing to play.
    const int n = std::clamp(jobs, 1, std::max<std::int32_t>(1, antal));
    std::vector<TArbejdsHold::TArbejde> arbejder;
    for (int j = 0; j < n; ++j) {
        auto kopi = std::make_unique<TKoersel::TKopi>();
        kopi->spil = AutoSpilKopi(tabel);
        if (egneStroemme) {
            // Two draws from this game's generator make the copy's seed, the first one shifted
            // into the high half.
            const std::uint64_t hoej = TilfaeldigKilde().Next();
            kopi->generator.Seed(hoej << 32 | TilfaeldigKilde().Next());
            // Like a new game object, a worker's copy starts with dice of its own; drawn here,
            // in worker order, they keep a seed's games what they were.
            kopi->spil->NyeTerninger(TilfaeldigKilde());
            kopi->spil->SetGenerator(kopi->generator);
        } else {
            // All copies share this game's generator here. SpilAutoSpil asks for this only with
            // one worker, whose games run one after another on this thread.
            kopi->spil->SetGenerator(TilfaeldigKilde());
        }
        // Each copy clears its own series and spread, so its totals cover only its own games when
        // Flet adds them up.
        kopi->spil->KlarTilAutoSpil();
        TKvintSpil* spil = kopi->spil.get();
        // Games are split as evenly as possible, with the first workers taking the remainder: 10
        // games on 4 workers gives 3, 3, 2, 2. The work holds a plain pointer to a copy that the
        // run owns.
        arbejder.push_back({[spil] { spil->SpilEtAutoSpil(); }, antal / n + (j < antal % n)});
        k->kopier.push_back(std::move(kopi));
    }
    // The run is stored only once it is complete, so AutoSpilKoerer turns true with every copy in
    // place.
    koersel_.p = std::move(k);
    return arbejder;
}

void TKvintSpil::BegyndAutoSpil(std::int32_t antal, std::int32_t eventFrekvens, int jobs,
                                std::function<void()> nyt) {
    // Here workers always get streams of their own, even with one job.
    std::vector<TArbejdsHold::TArbejde> arbejder =
        ForberedAutoSpil(antal, eventFrekvens, AutoSpilJobs(jobs), true);
    // The team gets the run's corrected frequency, not the caller's.
    koersel_.p->hold = std::make_unique<TArbejdsHold>(std::move(arbejder),
                                                      koersel_.p->eventFrekvens, std::move(nyt));
}

bool TKvintSpil::AutoSpilSpillet() const {
    return koersel_.p && koersel_.p->hold && koersel_.p->hold->Faerdig();
}

bool TKvintSpil::FortsaetAutoSpil(std::chrono::milliseconds vent) {
    if (!koersel_.p || !koersel_.p->hold) return false;
    TKoersel& k = *koersel_.p;
    // Faerdig is read before Udfoert, so a run that is seen as finished has its full count
    // reported.
    k.hold->Vent(k.naesteEvent, vent);
    const bool faerdig = k.hold->Faerdig();
    const std::int32_t spillet = k.hold->Udfoert();
    Kvi.SpilNr = spillet;
    // A failed worker ends the run without totals, before any further progress event.
    if (k.hold->Fejlet()) {
        autoSpilFejlede_ = true;
        AfslutAutoSpil(false);
        return false;
    }
    // Events catch up in order. With frequency 10, the next event due at 10 and 35 games played,
    // events fire for 10, 20 and 30, and 40 is left due. A listener that sets KillTheGame stops
    // the catch-up at once.
    while (k.naesteEvent <= spillet && !KillTheGame) {
        if (OnAutoSpil) OnAutoSpil(Afsender(), k.naesteEvent);
        k.naesteEvent += k.eventFrekvens;
    }
    if (KillTheGame) {
        KillTheGame = false;
        AfslutAutoSpil(false);
        return false;
    }
    if (!faerdig) return true;
    AfslutAutoSpil(true);
    return false;
}

void TKvintSpil::AfslutAutoSpil(bool medResultat) {
    // The run is taken out of the game first, so AutoSpilKoerer is already false when anything
    // called from here asks.
    const std::unique_ptr<TKoersel> k = std::move(koersel_.p);
    // The team is stopped before the copies are read. The counts and wins are merged even after a
    // stop, but the spread and GetPoint only with a result.
    if (k->hold) k->hold->Stop();
    Kvi = k->Flet();
    // Wins start from zero and hold the sum over this run's copies.
    sejre_.fill(0);
    for (const auto& kopi : k->kopier)
        for (int p = 1; p <= MaxSA; ++p)
            sejre_[static_cast<std::size_t>(p)] += kopi->spil->Sejre(p);
    // A run stopped in the middle of a game leaves no turn half played.
    Kvi.KastNr = 0;
    fordeling_ = medResultat ? k->FletFordeling() : TFordeling();
    SetGameOn(false);
    // Participant types and settings are put back before GetPoint.
    Gendan(k->gemt);
    if (medResultat) GetPoint();
    ResetKvint();
}

void TKvintSpil::ResetKvint() {
    AutoSpil = false;
    SetAntalSpil(0);
}

// A bonus and a Kvint count as they are entered, but a game only when it ends: the counts of a
// game still running are left out, so a share never passes the games it is a share of.
std::int32_t TKvintSpil::FaerdigeBonus(std::size_t p, bool igang) const {
    // A bonus earned in the running game is already counted once BonusBeregnet is set with a
    // positive bonus, so one is taken off. For example, BonusAntal 4 after 3 finished games, with
    // a bonus just earned in game 4, gives 3, so the share reads 100 % rather than 133 %.
    const bool nu = igang && Kvi.BonusBeregnet[p] && Kvi.Bonus[p] > 0;
    return Kvi.BonusAntal[p] - (nu ? 1 : 0);
}

std::int32_t TKvintSpil::FaerdigeKvint(std::size_t p, bool igang) const {
    // A Kvint in the running game is one that is marked used and scored above zero.
    const bool nu = igang && Kvi.YMBrugt[p][mKvint] && Kvi.YMPoint[p][mKvint] > 0;
    return Kvi.KvintAntal[p] - (nu ? 1 : 0);
}

void TKvintSpil::HentStatistik() {
    if (Kvi.SpillerAntal == 0) return;
    // A game counts as running only while it is on and a round is under way. SpilNr then includes
    // that game, so one is taken off.
    const bool igang = Kvi.SpilOn && Kvi.RundeNr != 0;
    std::int32_t spilA = Kvi.SpilNr;
    if (igang) --spilA;
    const std::string s1 = Tal(spilA);
    for (int p = 1; p <= Kvi.SpillerAntal; ++p) {
        std::string s2, s3, s4, s5, s6, s7;
        // With no finished games only the game count is sent; the other texts stay empty, so
        // nothing is divided by zero.
        if (spilA > 0) {
            const double a = spilA;
            const std::int32_t bonus = FaerdigeBonus(static_cast<std::size_t>(p), igang);
            const std::int32_t kvint = FaerdigeKvint(static_cast<std::size_t>(p), igang);
            s2 = Tal(bonus);
            s3 = Tal(kvint);
            s4 = Decimal(Kvi.SamletPoint[p] / a);
            s5 = Decimal(Kvi.PladsPoint[p] / a);
            // The shares are in percent: 3 bonuses over 12 games gives 25.00.
            s6 = Decimal(bonus / a * 100);
            s7 = Decimal(kvint / a * 100);
        }
        if (OnStatistik)
            OnStatistik(Afsender(), static_cast<std::uint8_t>(p), s1, s2, s3, s4, s5, s6, s7);
    }
}

void TKvintSpil::GetStatus(std::uint8_t spillerNr, std::string& spilAntal, std::string& point,
                           std::string& gSnit, std::string& bonusP, std::string& kvintP) const {
    // Unlike HentStatistik, a game counts as running whenever RundeNr is non-zero, without looking
    // at SpilOn.
    const bool igang = Kvi.RundeNr != 0;
    std::int32_t spilA = Kvi.SpilNr;
    if (igang) --spilA;
    // A participant number above MaxSA reads slot 0, the unused index.
    const std::size_t p = spillerNr <= MaxSA ? spillerNr : 0;
    // With no finished games the count reads 0 and every other text is emptied.
    if (spilA == 0) {
        spilAntal = Tal(0);
        point.clear();
        gSnit.clear();
        bonusP.clear();
        kvintP.clear();
        return;
    }
    const double a = spilA;
    spilAntal = Tal(spilA);
    point = Tal(Kvi.SamletPoint[p]);
    gSnit = Decimal(Kvi.SamletPoint[p] / a);
    bonusP = Decimal(FaerdigeBonus(p, igang) / a * 100);
    kvintP = Decimal(FaerdigeKvint(p, igang) / a * 100);
}

std::optional<TPerfektSnit> SpilPerfektSnit(const TPerfektTabel& tabel,
                                            const std::atomic<bool>& stop) {
    // A fixed seed and four workers give every machine the same streams and the same split of
    // games.
    constexpr int kArbejdere = 4;
    TRandom generator;
    generator.Seed(TPerfektSnit::Froe);
    TKvintSpil spil;
    spil.SetGenerator(generator);
    spil.SetBonusKvi(tabel.BonusKvi());
    spil.SetAntalSpillere(1);
    spil.SetSpilleType(1, true);
    spil.SetSpilleStil(1, TKviEgenskaber{TKviStil::Perfekt});
    spil.SetPerfektTabel(&tabel);
    bool faerdig = false;
    // Progress events, every hundredth part of the games, are where a stop request is seen; this
    // listener turns it into KillTheGame.
    spil.OnAutoSpil = [&spil, &stop](QObject*, std::int32_t) {
        if (stop.load()) spil.KillTheGame = true;
    };
    // Only an OnSpilSlut event marks the run as ended with totals; without one, the result is
    // empty.
    spil.OnSpilSlut = [&faerdig](QObject*, std::uint8_t, std::int32_t, double) { faerdig = true; };
    spil.SpilAutoSpil(TPerfektSnit::Spil, TPerfektSnit::Spil / 100, kArbejdere);
    if (!faerdig) return std::nullopt;
    const TFordeling& f = spil.Fordeling();
    TPerfektSnit s;
    s.bonusKvi = tabel.BonusKvi();
    for (int c = 1; c <= AntalMeld; ++c)
        s.kategori[static_cast<std::size_t>(c)] = f.KategoriGennemsnit(1, c);
    s.gennemsnit = f.Gennemsnit(1);
    s.bonus = f.BonusAndel(1);
    s.kvint = f.KvintAndel(1);
    return s;
}
