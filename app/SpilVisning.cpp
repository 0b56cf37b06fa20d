// SPDX-License-Identifier: GPL-3.0-or-later
// The game component's events as the main window shows them, and a person's input during a turn.
#include "SpilFortryd.h"
#include "VinduesListe.h"

#include "Ansi.h"
#include "Infform.h"
#include "KastForm.h"
#include "MeldForm.h"
#include "Oplaeser.h"
#include "PerfektForberedelse.h"
#include "Skema.h"
#include "TopFem.h"
#include "TraenerTekst.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// What a computer player collects for, by the category its held dice aim at.
constexpr std::array<const char*, 17> kSamler = {
    "",
    QT_TRANSLATE_NOOP("TSpilVisning", "ettere"),
    QT_TRANSLATE_NOOP("TSpilVisning", "toere"),
    QT_TRANSLATE_NOOP("TSpilVisning", "treere"),
    QT_TRANSLATE_NOOP("TSpilVisning", "firere"),
    QT_TRANSLATE_NOOP("TSpilVisning", "femmere"),
    QT_TRANSLATE_NOOP("TSpilVisning", "seksere"),
    QT_TRANSLATE_NOOP("TSpilVisning", "til et par"),
    QT_TRANSLATE_NOOP("TSpilVisning", "til to par"),
    QT_TRANSLATE_NOOP("TSpilVisning", "til tre ens"),
    QT_TRANSLATE_NOOP("TSpilVisning", "til fire ens"),
    QT_TRANSLATE_NOOP("TSpilVisning", "til lille"),
    QT_TRANSLATE_NOOP("TSpilVisning", "til stor"),
    QT_TRANSLATE_NOOP("TSpilVisning", "til royal"),
    QT_TRANSLATE_NOOP("TSpilVisning", "til fuldt hus"),
    QT_TRANSLATE_NOOP("TSpilVisning", "til chance"),
    QT_TRANSLATE_NOOP("TSpilVisning", "til kvint"),
};

// Looks up the text in the "TSpilVisning" context, the same context the QT_TRANSLATE_NOOP entries
// of kSamler are marked with, so those entries find their translations here.
QString Tekst(const char* s) {
    return QCoreApplication::translate("TSpilVisning", s);
}

// The status texts of the category cells of the upper and the lower section, by row.
constexpr std::array<const char*, 6> kOevreHint = {"Meld enere",  "Meld toere",   "Meld treere",
                                                   "Meld firere", "Meld femmere", "Meld seksere"};
// Indexed by the row in Skema3, where row 0 is category 7, so SkemaOver uses the row itself as the
// index. For example, cell 20 is row 4, which gives "Meld lille straight".
constexpr std::array<const char*, 10> kNedreHint = {
    "Meld et par",         "Meld to par",        "Meld tre ens",        "Meld fire ens",
    "Meld lille straight", "Meld stor straight", "Meld royal straight", "Meld fuldt hus",
    "Meld chance",         "Meld kvint"};

// Plain digits with no grouping, unlike getFormatedS, which puts a period every three digits.
QString Tal(std::int64_t v) {
    return QString::number(v);
}

// The program's figures are Danish: "1.234,56", whatever locale the desktop has.
QString Dansk(double v) {
    // Built once, on the first call. It always gives a comma for decimals and a period for
    // grouping, with two decimals, so 1234.5 becomes "1.234,50".
    static const QLocale dansk(QLocale::Danish, QLocale::Denmark);
    return dansk.toString(v, 'f', 2);
}

// A share in per cent as the game reports it, in the locale it was written in, shown the Danish
// way and marked as the other pages mark one: "81,20 %".
QString DanskAndel(const std::string& andel) {
    bool ok = false;
    // Parsed with the default QLocale. If parsing fails, the game's own string is shown unchanged
    // and gets no " %" mark.
    const double v = QLocale().toDouble(QString::fromStdString(andel), &ok);
    return ok ? Dansk(v) + QStringLiteral(" %") : QString::fromStdString(andel);
}

} // namespace

// Adds an apostrophe when the lower-cased last letter is s, x or z, and "s" otherwise: "Hans"
// gives "Hans'" and "Ida" gives "Idas". An empty name has a null last character and becomes "s".
QString TSpilVisning::Ejefald(const QString& navn) {
    const QChar sidste = navn.isEmpty() ? QChar() : navn.back().toLower();
    const bool apostrof = sidste == u's' || sidste == u'x' || sidste == u'z';
    return navn + (apostrof ? QStringLiteral("'") : QStringLiteral("s"));
}

TSpilVisning::TSpilVisning(QMainWindow& w, TMainKontroller& k, TKvint& kvi, const TDelParty& del,
                           TTopFem& top, TPerfektForberedelse& perfekt, TSpilVindue& vindue)
    : w_(w), k_(k), Kvi(&kvi), KviDel(del), Topt(top), perfekt_(perfekt), vindue_(vindue),
      status_(*w.statusBar()),
      tavle_(std::make_unique<TPointTavle>(k.Skema1, k.Skema2, k.Skema3, k.Skema4, k.TopSkema)),
      oplaeser_(new TOplaeser(w.centralWidget())) {
    // Seeded from the clock, so the sequence of throw icons differs from one run to the next.
    ikonValg_.Seed(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
}

TSpilVisning::~TSpilVisning() {
    // LaeserTid is a lambda that captures this, so it is cleared here to stop the game calling
    // into the destroyed view.
    Kvi->LaeserTid = nullptr; // the game may outlive the view
}

// Connects each game event to its member handler. Every lambda captures this and ignores the
// QObject sender, so this must run on a fully built view before the game raises any event.
void TSpilVisning::ForbindKvi() {
    Kvi->OnKast = [this](QObject*, std::uint8_t n) { KviKast(n); };
    Kvi->OnEfterKast = [this](QObject*, std::int32_t tur, std::int32_t f) { KviEfterKast(tur, f); };
    Kvi->OnBeforeMeld = [this](QObject*, std::uint8_t nr, std::int32_t p) { KviBeforeMeld(nr, p); };
    Kvi->OnMelding = [this](QObject*, std::uint8_t tur, std::uint8_t m, std::int32_t p,
                            std::int32_t s6, std::int32_t b, std::int32_t sum,
                            bool tid) { KviMelding(tur, m, p, s6, b, sum, tid); };
    Kvi->OnTurSkift = [this](QObject*, std::uint8_t r, std::uint8_t t, std::uint8_t s,
                             const std::string& m) { KviTurSkift(r, t, s, m); };
    Kvi->OnNytSpil = [this](QObject*, std::int32_t nr) { KviNytSpil(nr); };
    Kvi->OnHentStart = [this](QObject*) { KviHentStart(); };
    Kvi->OnHentSlut = [this](QObject*, std::int32_t a, std::int32_t r, std::uint8_t t) {
        KviHentSlut(a, r, t);
    };
    Kvi->OnMusOver = [this](QObject*, std::int32_t nr) { KviMusOver(nr); };
    Kvi->OnHoldSkift = [this](QObject*) { HoldSkiftet(); };
    Kvi->OnSpilSlut = [this](QObject*, std::uint8_t nr, std::int32_t p, double g) {
        KviSpilSlut(nr, p, g);
    };
    // Of the seven statistics strings, only the game count and the bonus and kvint shares are
    // passed on; the four in between are dropped.
    Kvi->OnStatistik = [this](QObject*, std::uint8_t nr, const std::string& spil,
                              const std::string&, const std::string&, const std::string&,
                              const std::string&, const std::string& bonus,
                              const std::string& kvint) { KviStatistik(nr, spil, bonus, kvint); };
    Kvi->OnHentInfo = [this](QObject*, std::uint8_t nr, std::int32_t p) { KviHentInfo(nr, p); };
    Kvi->LaeserTid = [this] { return LaeserVent(); };
    // Button numbers 0 to 5 hold dice by value, so nr 2 says "værdi 3". Numbers 6 to 9 are the
    // patterns, in kMoenstre's order. Any other number leaves the status line as it is.
    k_.SelKnap->OnMusOver = [this](QObject*, int nr) {
        static constexpr std::array<const char*, 4> kMoenstre = {
            "Saml til stor", "Saml til lille", "Saml til par", "Fjern markeringen af terninger"};
        if (nr >= 0 && nr <= 5)
            Info(QString::fromUtf8("Vælg terninger med værdi %1").arg(nr + 1));
        else if (nr >= 6 && nr <= 9)
            Info(QString::fromUtf8(kMoenstre[static_cast<std::size_t>(nr - 6)]));
    };
    // SkemaKlik turns a cell into a category as celle / 5 plus an offset, since each row spans
    // five cells. Skema1 starts at 0 (cell 15 is category 3) and Skema3 starts at 7 (cell 10 is
    // category 9).
    k_.Skema1->OnMus = [this](QObject*, TMouseButton, int c) { SkemaKlik(c, 0); };
    k_.Skema3->OnMus = [this](QObject*, TMouseButton, int c) { SkemaKlik(c, 7); };
    k_.Skema1->OnMusOver = [this](QObject*, int c) { SkemaOver(k_.Skema1, c, 0); };
    k_.Skema3->OnMusOver = [this](QObject*, int c) { SkemaOver(k_.Skema3, c, 7); };
    // Runs for a click on the point sheet that does nothing. It says why: it is not a person's own
    // turn, nothing has been thrown yet, or the cell takes no entry.
    k_.PointArk->OnForgaeves = [this](TSkema*, int) {
        const bool person = Kvi->GameOn() && Kvi->SpillerTyp() == Menneske && !Kvi->AutoSpil;
        const char* hvorfor = !person                 ? "Der meldes kun i din egen tur."
                              : Kvi->KastNummer() < 1 ? "Kast først."
                                                      : "Her kan der ikke meldes.";
        oplaeser_->Sig(QCoreApplication::translate("TSpilVisning", hvorfor));
    };
    k_.MeldSkema->OnMus = [this](QObject*, TMouseButton, int c) { MeldSkemaMus(c); };
    // MeldSkema has three cells per participant, so c / 3 + 1 gives the participant: cell 7
    // belongs to participant 3.
    k_.MeldSkema->OnMusOver = [this](QObject*, int c) {
        Info(QStringLiteral("Se ") + Ejefald(Navn(c / 3 + 1)) + QStringLiteral(" sidste kast"));
    };
    // Each button is passed to the game as the key it stands for. The digits hold dice of a value,
    // and the four letters follow the same order as the hover texts above.
    k_.SelKnap->OnMus = [this](QObject*, TMouseButton, int nr) {
        static constexpr std::array<char, 10> kTaster = {'1', '2', '3', '4', '5',
                                                         '6', 's', 'l', 'p', 'd'};
        if (nr >= 0 && nr < 10) Kvi->KeyTrykket(kTaster[static_cast<std::size_t>(nr)]);
    };
}

// Throws throw number k, from 1 to 3. TurSkift is cleared first because KviBeforeMeld sets it if
// the game enters a category during the throw; the next throw button is then left off.
void TSpilVisning::KastKnap(int k) {
    if (vindue_.AutospilKoerer()) return;
    if (tastMaerke_ != 0) VisMaerke(0); // the mark was for the old dice
    GlemRaad();
    TurSkift = false;
    // The throw number before the call. A change afterwards shows that the throw really took
    // place.
    const int foer = Kvi->KastNummer();
    if (k == 1) {
        if (Kvi->Kast1()) {
            SigKast(1);
            // Participant 1's first throw opens a round. The last round's dice and point cells are
            // cleared for all four columns, and the names at 3*(i-1) are left alone.
            if (Kvi->SpillerNr() == 1)
                for (int c : {1, 2, 4, 5, 7, 8, 10, 11}) k_.MeldSkema->TekstFelt(c, QString());
            if (Kvi->SpillerTyp() == Menneske) {
                k_.Skema1->setEnabled(true);
                k_.Skema3->setEnabled(true);
                k_.SelKnap->EnabledAll(true);
                vindue_.SpilAendret();
            }
            if (!TurSkift) AktiverKK(2);
        }
    } else if (k == 2) {
        if (Kvi->Kast2()) {
            SigKast(2);
            if (!TurSkift) AktiverKK(3);
        }
    } else if (k == 3) {
        if (Kvi->Kast3()) {
            SigKast(3);
            // After the third throw no die can be held, so only an entry is left.
            k_.SelKnap->EnabledAll(false);
            if (!TurSkift) InaktiverKK();
        }
    }
    // Cleared again so that a later throw does not see a turn change left over from this one.
    TurSkift = false;
    // A person has acted: the entry before can no longer be taken back.
    if (Kvi->KastNummer() != foer) GlemFortryd();
    if (visIkoner) SaetKastIkon(k, SkiftendeKastIkon());
    Vinduer().MeldForm->VejledningKnap->setEnabled(true);
    VisSejrChancer(); // a person's throw: the computers' come through KviKast
    vindue_.OpdaterHandlinger();
}

// celle / 3 + 1 picks the participant whose last throw is shown. A first die of 0 means that
// participant has not thrown, so blank dice are shown.
void TSpilVisning::MeldSkemaMus(int celle) {
    const int p = celle / 3 + 1;
    if (p < 1 || p > MaxSA) return;
    std::uint8_t t[5];
    Kvi->SpillerKast(static_cast<std::uint8_t>(p), t[0], t[1], t[2], t[3], t[4]);
    if (t[0] == 0) std::fill(std::begin(t), std::end(t), BlankTern);
    TKastForm& k = *Vinduer().KastForm;
    k.setWindowTitle(Ejefald(Navn(p)) + QStringLiteral(" sidste kast"));
    k.VisKast(*Kvi, Navn(p), t[0], t[1], t[2], t[3], t[4]);
    k.Vis();
}

// Fills the guide's cell 2*meldNr+1 for one category, but only while the guide is open. A point
// value of -1 marks a category that is already entered.
void TSpilVisning::KviHentInfo(std::uint8_t meldNr, std::int32_t point) {
    TMeldForm& g = *Vinduer().MeldForm;
    if (!g.isVisible()) return;
    g.Skema->TekstFelt(2 * meldNr + 1, point == -1 ? QStringLiteral("Meldt") : Tal(point));
}

void TSpilVisning::SkemaKlik(int celle, int forskydning) {
    MeldKategori(celle / 5 + forskydning);
}

// Takes the undo snapshot before the entry. tur and the open state are read before Meld because
// Meld may pass the turn on. The entry counts only if the category was open and is now used for
// that same participant.
void TSpilVisning::MeldKategori(int kategori) {
    if (vindue_.AutospilKoerer()) return;
    TMeldForm& guide = *Vinduer().MeldForm;
    if (guide.isVisible() && Kvi->SpillerTyp() == Menneske) guide.Skema->FjernAktiv();
    if (kategori < 1 || kategori > AntalMeld) return;
    std::unique_ptr<TFortrydelse> foer = FoerMelding();
    const std::uint8_t tur = Kvi->SpillerNr();
    const bool aaben = !Kvi->ErMeldt(static_cast<std::uint8_t>(kategori));
    Kvi->Meld(static_cast<std::uint8_t>(kategori));
    // A refused entry leaves what could be taken back before.
    if (!aaben || !Kvi->Rec().YMBrugt[tur][static_cast<std::size_t>(kategori)]) return;
    // The snapshot records which category was entered, so that taking it back knows which cell to
    // empty.
    if (foer) foer->kategori = static_cast<std::uint8_t>(kategori);
    // The game's last entry is never taken back: the game has ended and been counted.
    fortryd_ = Kvi->Rec().SpilOn ? std::move(foer) : nullptr;
    vindue_.OpdaterHandlinger();
}

// Every cell in the row of an entered category says "Er meldt". The hint for entering shows only
// on a row's first cell, where celle % 5 is 0.
void TSpilVisning::SkemaOver(const TSkema* skema, int celle, int forskydning) {
    const int raekke = celle / 5;
    const int kategori = raekke + forskydning;
    if (kategori >= 1 && kategori <= AntalMeld &&
        Kvi->ErMeldt(static_cast<std::uint8_t>(kategori))) {
        Info(QStringLiteral("Er meldt"));
        return;
    }
    if (celle % 5 != 0) return;
    if (skema == k_.Skema1 && raekke >= 1 && raekke <= 6)
        Info(QString::fromUtf8(kOevreHint[static_cast<std::size_t>(raekke - 1)]));
    else if (skema == k_.Skema3 && raekke >= 0 && raekke <= 9)
        Info(QString::fromUtf8(kNedreHint[static_cast<std::size_t>(raekke)]));
}

// Die number 0 means the mouse has left the dice, which empties the status line.
void TSpilVisning::KviMusOver(std::int32_t ternNr) {
    if (ternNr == 0) {
        Info(QString());
        return;
    }
    if (Kvi->TernSelected(static_cast<std::uint8_t>(ternNr)))
        Info(QStringLiteral("Fravælg terning %1 (eller vælg)").arg(ternNr));
    else
        Info(QStringLiteral("Vælg terning %1 (eller fravælg)").arg(ternNr));
}

// The game's throw event, for computers as well as people. It clears MeldSkema at the start of a
// round in the same way KastKnap does.
void TSpilVisning::KviKast(std::uint8_t kastNr) {
    if (Kvi->SpillerNr() == 1 && kastNr == 1)
        for (int c : {1, 2, 4, 5, 7, 8, 10, 11}) k_.MeldSkema->TekstFelt(c, QString());
    Info(QStringLiteral("Kast: %1").arg(kastNr));
    SigKast(kastNr);
    if (visIkoner && kastNr >= 1 && kastNr <= 3) SaetKastIkon(kastNr, SkiftendeKastIkon());
    VisSejrChancer();
}

void TSpilVisning::KviEfterKast(std::int32_t tur, std::int32_t funktionsNr) {
    // funktionsNr indexes kSamler, from 0 to 16. An event outside the tables' ranges is ignored.
    if (tur < 1 || tur > MaxSA || funktionsNr < 0 || funktionsNr > 16) return;
    const QString holdt = HoldteOejne().join(QLatin1Char(' '));
    // Gathered for the turn's message as briefly as it can be said.
    const QString holder = Tekst(", holder %1").arg(holdt.isEmpty() ? Tekst("ingen") : holdt);
    if (funktionsNr == 0) {
        // A perfect player aims at no category: it names the dice it keeps.
        k_.infoLabel->setText(Navn(tur) + (holdt.isEmpty() ? Tekst(" kaster alle terninger igen")
                                                           : Tekst(" holder %1").arg(holdt)));
        if (SamlerTur())
            Saml(holder);
        else
            oplaeser_->Sig(k_.infoLabel->text() + QLatin1Char('.'));
        return;
    }
    QString maal = Tekst(kSamler[static_cast<std::size_t>(funktionsNr)]);
    // Category 15 is named "store" for a participant with the Irratio trait.
    if (funktionsNr == 15 &&
        KviDel.Egenskaber[static_cast<std::size_t>(tur)].Har(TKviStil::Irratio))
        maal = Tekst("store");
    k_.infoLabel->setText(Tekst("Der samles %1").arg(maal));
    if (!SamlerTur()) {
        oplaeser_->Sig(k_.infoLabel->text());
        return;
    }
    // The aim is said when it is new in the turn, the hold at every throw.
    Saml((maal == computerMaal_ ? QString() : Tekst(", samler %1").arg(maal)) + holder);
    computerMaal_ = maal;
}

QStringList TSpilVisning::HoldteOejne() const {
    QStringList holdt;
    for (int i = 1; i <= AntalTern; ++i)
        if (Kvi->TernSelected(static_cast<std::uint8_t>(i)))
            holdt << QString::number(Kvi->Rec().Tern[static_cast<std::size_t>(i)]);
    return holdt;
}

bool TSpilVisning::SamlerTur() const {
    // A computer that throws for itself; one a person throws for is said as it goes, since the
    // person waits to hear each throw.
    return Kvi->SpillerTyp() != Menneske && Kvi->AutoKast();
}

// Appended to the text of the last collected throw. With no throw collected, the text is dropped.
void TSpilVisning::Saml(const QString& tekst) {
    if (!computerTur_.isEmpty()) computerTur_.back() += tekst;
}

void TSpilVisning::SigMelding(std::uint8_t tur, const QString& melding) {
    // Taken and emptied at once, so a turn's throws are said only once.
    const QStringList forloeb = std::exchange(computerTur_, {});
    const bool computer = Kvi->GetSpillerType(tur) != Menneske;
    if (computer && oplaesning == TOplaesning::Ingen) return;
    const QString point = Tekst("%1 %2 point.").arg(melding, QString::number(sidstePoint));
    // A person's entry, the KunMeldingen setting, or a turn with nothing collected gives just the
    // name and the entry. Otherwise the throws are joined by "; " and "meldte" comes before the
    // entry. When oplaesning is Ingen, computers are silent.
    if (!computer || oplaesning == TOplaesning::KunMeldingen || forloeb.isEmpty()) {
        oplaeser_->Sig(Navn(tur) + QStringLiteral(": ") + point);
        return;
    }
    oplaeser_->Sig(Navn(tur) + QStringLiteral(": ") + forloeb.join(QStringLiteral("; ")) +
                   Tekst("; meldte %1").arg(point));
}

int TSpilVisning::LaeserVent() const {
    // Only while a reader listens and the computers keep a pace: at Kasttempo 0 they never wait.
    const bool lytter = laeserLytter ? laeserLytter() : QAccessible::isActive();
    if (!lytter || Kvi->PauseTid() == 0 || Kvi->AutoSpil || !SamlerTur()) return 0;
    // What the reader reports as still to be said, so the computer's next step waits for it.
    return oplaeser_->Rest();
}

void TSpilVisning::KviBeforeMeld(std::uint8_t nr, std::int32_t point) {
    GlemRaad();
    VisMaerke(0);
    // Kept for SigMelding and for the meldLabel line at the change of turn, which comes later.
    sidstePoint = point;
    // A computer's turn is said as it ends, so the next turn can wait until it has been heard.
    computerSagt_ = SamlerTur();
    if (computerSagt_) SigMelding(Kvi->SpillerNr(), FromAnsi(TFilMetoder::MeldingS(nr)));
    k_.infoLabel->clear();
    TurSkift = true;
    // The points cell of the participant in turn, 3*nr-1: participant 2 writes to cell 5.
    k_.MeldSkema->TekstFelt(3 * Kvi->SpillerNr() - 1, Tal(point) + QStringLiteral(" point"));
}

void TSpilVisning::KviMelding(std::uint8_t tur, std::uint8_t melding, std::int32_t point,
                              std::int32_t sum6, std::int32_t bonus, std::int32_t sum,
                              bool bonusTid) {
    tavle_->Meldt(tur, melding, point, sum6, bonus, sum, bonusTid);
    // The final sums are taken only in the last round and not while a saved game is loading.
    if (Kvi->GetRundeNr() == AntalRunder && !Kvi->SpilHentes()) Slutsummer(tur, sum);
}

// Records a participant's final sum in the top list and in spilSum. When the participant numbered
// DelAntal enters, all sums are ranked and places 1 to 4 are shown. This relies on that
// participant entering last.
void TSpilVisning::Slutsummer(std::uint8_t tur, std::int32_t sum) {
    NyTop(Topt, Navn(tur), sum);
    tavle_->VisTop(Topt);
    spilSum[tur] = sum;
    if (tur != KviDel.DelAntal) return;
    TPointTavle::Placer(spilSum, KviDel.DelAntal, sumPos);
    for (int i = 1; i <= KviDel.DelAntal; ++i) {
        const int r = sumPos[static_cast<std::size_t>(i)];
        if (r >= 1 && r <= 4)
            k_.sdLabels[static_cast<std::size_t>(r)]->setText(
                Navn(i) + QStringLiteral(": ") + Tal(spilSum[static_cast<std::size_t>(i)]));
    }
}

void TSpilVisning::KviTurSkift(std::uint8_t rundeNr, std::uint8_t tur, std::uint8_t sidsteTur,
                               const std::string& melding) {
    if (visIkoner)
        for (int k = 1; k <= 3; ++k) SaetKastIkon(k, 2);
    k_.Skema1->setEnabled(false);
    k_.Skema3->setEnabled(false);
    k_.Skema1->FjernOver();
    k_.Skema3->FjernOver();
    // A screen reader enters through the cells of the column of the person whose turn it is.
    for (TSkema* s : {k_.Skema1, k_.Skema3})
        s->Laesning.TurKolonne = Kvi->GetSpillerType(tur) == Menneske ? tur : 0;
    k_.SelKnap->EnabledAll(false);
    if (Vinduer().MeldForm->isVisible()) {
        Vinduer().MeldForm->VejledningKnap->setEnabled(false);
        Vinduer().MeldForm->RydTraener(); // its figures were for the last player's dice
    }
    // sidsteTur 0 means no entry came before this turn. The entry is written to cell
    // 3*sidsteTur-2, so participant 2 writes to cell 4.
    if (sidsteTur != 0) {
        const QString m = FromAnsi(melding);
        k_.MeldSkema->TekstFelt(3 * sidsteTur - 2, m);
        k_.meldLabel->setText(Navn(sidsteTur) + QStringLiteral(": ") + m + QLatin1Char(' ') +
                              Tal(sidstePoint) + QStringLiteral(" point"));
        // KviBeforeMeld has already said a collected computer turn, so only other entries are said
        // here.
        if (!std::exchange(computerSagt_, false)) SigMelding(sidsteTur, m);
    }
    computerTur_.clear();
    const bool person = Kvi->GetSpillerType(tur) == Menneske;
    if (rundeNr != 0 && (person || oplaesning != TOplaesning::Ingen))
        oplaeser_->Sig(Navn(tur) + QStringLiteral(" har tur."));
    // The round number changes only when participant 1 has the turn.
    if (tur == 1) k_.SkemaStatus->TekstFelt(3, Tal(rundeNr));
    // The fields of Bil count from 0, and participants count from 1.
    k_.Bil->AktivtFelt(tur - 1);
    k_.spillerLabel->setText(Navn(tur));
    VisSejrChancer();
    if (Kvi->GetSpillerType(tur) == Menneske) {
        k_.MeldSkema->setEnabled(true);
        // Round 0 means the game is over, so a person gets no throw button.
        if (rundeNr != 0) {
            AktiverKK(1);
        } else {
            InaktiverKK();
            Info(QString()); // the game is over: no throw count is left to show
        }
    } else {
        Info(QString());
        k_.MeldSkema->setEnabled(false);
        // A computer whose throws a person makes, because AutoKast is off, gets the first throw
        // button like a person does.
        if (!Kvi->AutoKast() && rundeNr != 0)
            AktiverKK(1);
        else
            InaktiverKK();
    }
    if (sidsteTur != 0) vindue_.TurSkiftet(rundeNr == 0);
    vindue_.OpdaterHandlinger();
}

void TSpilVisning::KviNytSpil(std::int32_t spilNr) {
    GlemFortryd();
    // A new game starts with a fresh count of entries taken back.
    fortrydelser_ = 0;
    computerTur_.clear(); // a turn broken off by the new game is not said
    computerSagt_ = false;
    const QString nr = getFormatedS(spilNr);
    k_.SkemaStatus->TekstFelt(1, nr);
    k_.infoSpilSkema2->TekstFelt(1, nr);
    k_.sdLabel->setText(QStringLiteral("Spil nummer: ") + nr);
    for (int i = 1; i <= 4; ++i) k_.sdLabels[static_cast<std::size_t>(i)]->clear();
    // A perfect or win player's table is started now, so the first turn rarely has to wait
    // for it.
    for (int i = 1; i <= Kvi->Rec().SpillerAntal; ++i) {
        const TKviEgenskaber stil = Kvi->GetSpilStil(static_cast<std::uint8_t>(i));
        if (stil.Har(TKviStil::Perfekt) || stil.Har(TKviStil::Sejr))
            perfekt_.Forbered(Kvi->BonusKvi());
    }
    VisSejrChancer();
}

void TSpilVisning::VisSejrChancer() {
    // The page shows what is ready. Looked at, it reads the kept tables; working them out is left
    // to the coach and the perfect players.
    const std::int32_t bonusKvi = Kvi->BonusKvi();
    // A table that has been stored is prepared only while the chances page is visible.
    if (k_.SejrSkema->isVisible() && perfekt_.Gemt(bonusKvi)) perfekt_.Forbered(bonusKvi);
    // Each table that Faerdig reports as ready is handed to the game; the ones that are not ready
    // are left until a later call.
    if (const TPerfektTabel* t = perfekt_.Faerdig(bonusKvi)) Kvi->SetPerfektTabel(t);
    if (const TAfledtTabel* t = perfekt_.Faerdig(bonusKvi, ChanceRegel())) Kvi->SetChanceTabel(t);
    if (const TAfledtTabel* t = perfekt_.Faerdig(bonusKvi, SpredningRegel()))
        Kvi->SetSpredningTabel(t);
    const int n = Kvi->AntalSpillere();
    const std::vector<double> chancer = Kvi->SejrChancer();
    // Cell 2i gets participant i's name and cell 2i+1 gets the chance. Places beyond the player
    // count, or beyond the chances the game returned, are left empty.
    for (int i = 1; i <= MaxSA; ++i) {
        const bool med = i <= n;
        k_.SejrSkema->TekstFelt(2 * i, med ? Navn(i) : QString());
        k_.SejrSkema->TekstFelt(
            2 * i + 1, med && static_cast<int>(chancer.size()) >= i
                           ? TraenerTekst::Procent(chancer[static_cast<std::size_t>(i - 1)])
                           : QString());
    }
    k_.sejrLabel->setText(chancer.empty()
                              ? QString::fromUtf8("Chancerne vises, når perfekt spil er forberedt.")
                              : QString::fromUtf8("Chancen for at vinde, hvis alle spiller perfekt "
                                                  "herfra:"));
}

void TSpilVisning::KviHentStart() {
    GlemFortryd();
    fortrydelser_ = 0;
    // Clears the window before a saved game is loaded, so nothing from the game on screen remains.
    ClearAlt();
    computerTur_.clear();
    computerSagt_ = false;
}

void TSpilVisning::KviHentSlut(std::int32_t spilAntal, std::int32_t rundeNr, std::uint8_t tur) {
    Kvi->NyAnalyse(true);
    const int n = Kvi->AntalSpillere();
    k_.Bil->SetAntalFelter(n);
    k_.Bil->Repaint();
    k_.Bil->AktivtFelt(tur - 1);
    const QString nr = getFormatedS(spilAntal);
    k_.sdLabel->setText(QStringLiteral("Spil nummer: ") + nr);
    k_.spillerLabel->setText(Navn(tur));
    k_.SkemaStatus->TekstFelt(1, nr);
    k_.infoSpilSkema1->TekstFelt(1, nr);
    k_.SkemaStatus->TekstFelt(3, Tal(rundeNr));
    k_.infoSpilSkema1->TekstFelt(3, Tal(rundeNr));
    // The participants who have already entered in the loaded round. If participant 3 has the
    // turn, that is 1 and 2; if participant 1 has it, it is all n, from the finished round.
    const int til = tur > 1 ? tur - 1 : n;
    // The saved sheet holds each participant's last category and its points.
    for (int i = 1; i <= til; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::uint8_t melding = Kvi->Rec().MeldingType[k];
        k_.MeldSkema->TekstFelt(3 * i - 2, FromAnsi(Kvi->GetMelding(static_cast<std::uint8_t>(i))));
        // Points are shown only for a valid category that is marked as used.
        if (melding >= 1 && melding <= AntalMeld && Kvi->Rec().YMBrugt[k][melding])
            k_.MeldSkema->TekstFelt(3 * i - 1,
                                    Tal(Kvi->Rec().YMPoint[k][melding]) + QStringLiteral(" point"));
    }
    VisSejrChancer();
}

// Runs for each participant in turn and writes that participant's total and average. The ranking,
// saving and result come only with the last participant, when every total is known.
void TSpilVisning::KviSpilSlut(std::uint8_t spillerNr, std::int32_t pointIalt, double gennemsnit) {
    GlemFortryd();
    InaktiverKK();
    k_.PointSkema->TekstFelt(3 * spillerNr - 2, getFormatedS(pointIalt));
    k_.PointSkema->TekstFelt(3 * spillerNr - 1, Dansk(gennemsnit).rightJustified(3));
    if (spillerNr != Kvi->AntalSpillere()) return;
    const int n = KviDel.DelAntal;
    std::array<std::int32_t, MaxSA + 1> t{};
    for (int i = 1; i <= n; ++i)
        t[static_cast<std::size_t>(i)] = Kvi->SamletPoint(static_cast<std::uint8_t>(i));
    TPointTavle::Placer(t, n, delPos);
    // History and records are saved only for a game played by hand, not during auto-play or while
    // loading.
    if (!vindue_.AutospilKoerer() && !Kvi->SpilHentes()) {
        vindue_.GemHistorik();
        vindue_.GemRekorder();
    }
    Kvi->HentStatistik();
    if (Kvi->SpilHentes() || !Kvi->KonUpdate()) return;
    // A place the last game had no participant for shows nobody from an earlier one.
    for (int c = 2; c <= 9; ++c) k_.konSkema->TekstFelt(c, QString());
    for (int i = 1; i <= n; ++i) {
        const int r = delPos[static_cast<std::size_t>(i)];
        k_.konSkema->TekstFelt(2 * r, Navn(i));
        k_.konSkema->TekstFelt(2 * r + 1, getFormatedS(t[static_cast<std::size_t>(i)]));
    }
    QString tekst;
    // A count of 0 or less means a single game rather than a competition, which gives the other
    // texts.
    if (Kvi->getKonSpilAntal() <= 0) {
        tekst = QStringLiteral("Spillet er forbi!\rSe infosiden.");
        k_.ResLabel->setText(QStringLiteral("Spil: Resultat"));
    } else {
        tekst = QStringLiteral("Konkurrencen er forbi!\rSe infosiden for placering.");
        k_.ResLabel->setText(QStringLiteral("Konkurrence: Resultat"));
    }
    vindue_.OpdaterHandlinger();
    // tekst and t are copied into the lambda, so they are still valid when a queued call runs
    // after this function has returned.
    const auto vis = [this, tekst, t] {
        Vinduer().infform->Vis(tekst);
        k_.spilBog->setCurrentIndex(1);
        SigResultat(t);
    };
    // The totals of an auto-play come from its controller, not from a step of the game.
    if (vindue_.AutospilKoerer()) {
        vis();
        return;
    }
    // The last entry is written and said at the change of turn, which follows this event in the
    // same step: the message waits until the step has returned, so it never runs inside one.
    QMetaObject::invokeMethod(
        &w_,
        [this, vis] {
            if (Kvi->Rec().SpilOn) return; // a new game began before the message came
            oplaeser_->Udsig();
            vis();
        },
        Qt::QueuedConnection);
}

void TSpilVisning::SigResultat(const std::array<std::int32_t, MaxSA + 1>& point) {
    // The placings are on the info page, which a reader does not reach by the keyboard.
    QStringList linjer;
    // Goes through the places in order and through the participants at each place. A place that no
    // one holds adds nothing, and a place held by several lists each of them in participant order.
    for (int plads = 1; plads <= MaxSA; ++plads)
        for (int i = 1; i <= KviDel.DelAntal; ++i)
            if (delPos[static_cast<std::size_t>(i)] == plads)
                linjer << QStringLiteral("%1. %2, %3 point.")
                              .arg(plads)
                              .arg(Navn(i))
                              .arg(point[static_cast<std::size_t>(i)]);
    oplaeser_->Sig(QStringLiteral("Resultat: ") + linjer.join(QLatin1Char(' ')));
}

void TSpilVisning::KviStatistik(std::uint8_t spillerNr, const std::string& spilAntal,
                                const std::string& gBonus, const std::string& gKvint) {
    // Participant 1's event writes the shared headings and clears the statistics rows, before the
    // events for the others fill their own rows.
    if (spillerNr == 1) {
        const QString antal = getAntalSpilS(FromAnsi(spilAntal));
        k_.infoSpilSkema2->TekstFelt(1, antal);
        k_.infoKlokkenSkema2->TekstFelt(0, Kvi->getUgedag());
        k_.infoKlokkenSkema2->TekstFelt(1, Kvi->getKlokken());
        ClearData();
        k_.spilInfoLabel->setText(antal + QStringLiteral(" spil: Point i alt og gennemsnit"));
        // The figures are of the finished games, not of the one in play ("Spil nummer: 2").
        k_.spilStatistikLabel->setText(
            QCoreApplication::translate("TSpilVisning", "Statistik efter %1 spil").arg(antal));
    }
    // delPos gives the participant's row, from 1 to 4. Cell 3r holds the name, and cells 3r+1 and
    // 3r+2 hold the bonus and kvint shares. A participant with no placing writes nothing.
    const int r = delPos[spillerNr];
    if (r < 1 || r > 4) return;
    k_.Skema->TekstFelt(3 * r, Navn(spillerNr));
    k_.Skema->TekstFelt(3 * r + 1, DanskAndel(gBonus));
    k_.Skema->TekstFelt(3 * r + 2, DanskAndel(gKvint));
    if (r == 1) k_.infoLabel->setText(QStringLiteral("Flest point i alt: ") + Navn(spillerNr));
}
