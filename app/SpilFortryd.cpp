// SPDX-License-Identifier: GPL-3.0-or-later
// Taking back a person's entry: the game and everything the window showed go back to the
// moment before it.
#include "SpilFortryd.h"
#include "VinduesListe.h"

#include "Ansi.h"
#include "Knabber.h"
#include "MeldForm.h"
#include "Oplaeser.h"
#include "Skema.h"
#include "SpilPic.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <array>
#include <utility>

namespace {

// Keeps one snapshot for taking back an entry. FoerMelding captures the game's picture, the view's
// running totals and the texts of a fixed set of 13 grids and 12 labels, and Fortryd restores them
// in the same order before reopening throwing for the restored player. No snapshot is made for a
// computer's turn, for autoplay, for a competition game or while a step waits. FortrydHindring
// picks the reason the menu and hint show when taking back is unavailable, and each successful
// take-back uses up the snapshot and raises the counter.
QString Tekst(const char* s) {
    return QCoreApplication::translate("TSpilVisning", s);
}

// What the game writes on the window between a person's entry and the next throw.
std::array<TSkema*, 13> Skemaer(const TMainKontroller& k) {
    // The order is what Fortryd relies on, since it restores by index; a grid added here is both
    // captured and restored.
    return {k.Skema1,         k.Skema2,   k.Skema3,   k.Skema4,    k.SkemaStatus,
            k.PointSkema,     k.Skema,    k.TopSkema, k.MeldSkema, k.infoSpilSkema1,
            k.infoSpilSkema2, k.konSkema, k.SejrSkema};
}

std::array<QLabel*, 12> Labels(const TMainKontroller& k) {
    return {k.meldLabel,     k.spillerLabel,       k.infoLabel,   k.sdLabel,
            k.sdLabels[1],   k.sdLabels[2],        k.sdLabels[3], k.sdLabels[4],
            k.spilInfoLabel, k.spilStatistikLabel, k.ResLabel,    k.sejrLabel};
}

} // namespace

std::unique_ptr<TSpilVisning::TFortrydelse> TSpilVisning::FoerMelding() const {
    // Only a person who has thrown at least once in a running game has an entry worth saving.
    const bool person = Kvi->GameOn() && Kvi->SpillerTyp() == Menneske && Kvi->KastNummer() >= 1;
    if (!person || Kvi->AutoSpil || vindue_.AutospilKoerer() || Kvi->getKonSpilAntal() > 0 ||
        Kvi->TrinVenter())
        return nullptr;
    auto f = std::make_unique<TFortrydelse>();
    // The game's own picture, which Fortryd hands back to Kvi->Fortryd.
    f->spil = Kvi->Billede();
    f->top = Topt;
    f->spilSum = spilSum;
    f->sumPos = sumPos;
    f->delPos = delPos;
    f->sidstePoint = sidstePoint;
    for (const TSkema* skema : Skemaer(k_)) f->skemaTekster.push_back(skema->TekstListe());
    for (const QLabel* label : Labels(k_)) f->labelTekster.push_back(label->text());
    return f;
}

bool TSpilVisning::KanFortryde() const {
    return fortryd_ && Kvi->Rec().SpilOn && !Kvi->AutoSpil && !vindue_.AutospilKoerer();
}

// Why an entry cannot be taken back: in short for the greyed menu item, whole for its hint and
// for Ctrl+Z.
struct TFortrydHindring {
    const char* kort;
    const char* hint;
};

namespace {

constexpr TFortrydHindring kAutospil = {
    QT_TRANSLATE_NOOP("TSpilVisning", "ikke under autospil"),
    QT_TRANSLATE_NOOP("TSpilVisning", "Kan ikke fortrydes under autospil")};
constexpr TFortrydHindring kKonkurrence = {
    QT_TRANSLATE_NOOP("TSpilVisning", "ikke i konkurrencespil"),
    QT_TRANSLATE_NOOP("TSpilVisning", "Kan ikke fortrydes i et konkurrencespil")};
constexpr TFortrydHindring kSlut = {
    QT_TRANSLATE_NOOP("TSpilVisning", "spillet er slut"),
    QT_TRANSLATE_NOOP("TSpilVisning", "Kan ikke fortrydes, når spillet er slut")};
constexpr TFortrydHindring kIntet = {
    QT_TRANSLATE_NOOP("TSpilVisning", "ingen melding at fortryde"),
    QT_TRANSLATE_NOOP("TSpilVisning", "Der er ingen melding at fortryde: kun en persons seneste "
                                      "melding, indtil en person har kastet igen")};

} // namespace

const TFortrydHindring* TSpilVisning::FortrydHindring() const {
    if (KanFortryde()) return nullptr;
    // Checked in order: autoplay first, then a competition game, then an ended game (once at least
    // one game has been played), and otherwise no entry to take back.
    if (vindue_.AutospilKoerer() || Kvi->AutoSpil) return &kAutospil;
    if (Kvi->getKonSpilAntal() > 0) return &kKonkurrence;
    if (!Kvi->Rec().SpilOn && Kvi->Rec().SpilNr > 0) return &kSlut;
    return &kIntet;
}

QString TSpilVisning::FortrydHint() const {
    if (const TFortrydHindring* h = FortrydHindring()) return Tekst(h->hint);
    // Reached only with a snapshot present, since FortrydHindring gives null only when KanFortryde
    // holds.
    return Tekst("Fortryd %1 melding %2: Ctrl+Z")
        .arg(Ejefald(Navn(fortryd_->spil.spil->Kvi.Tur)),
             FromAnsi(TFilMetoder::MeldingS(fortryd_->kategori)));
}

QString TSpilVisning::FortrydMenu() const {
    // A greyed menu item shows no hint, so it says why itself.
    if (const TFortrydHindring* h = FortrydHindring())
        return Tekst("Fortryd (%1)").arg(Tekst(h->kort));
    return Tekst("Fortryd");
}

void TSpilVisning::GlemFortryd() {
    fortryd_.reset();
}

bool TSpilVisning::Fortryd() {
    // Never from inside a computer's step, which a question opened in it could let through.
    if (!KanFortryde() || Kvi->TrinTages()) return false;
    // Moved out first, so the snapshot is gone during the restore and a second Ctrl+Z finds
    // nothing to take back.
    const std::unique_ptr<TFortrydelse> f = std::move(fortryd_);
    GlemRaad();
    VisMaerke(0);
    Kvi->Fortryd(f->spil);
    Topt = f->top;
    spilSum = f->spilSum;
    sumPos = f->sumPos;
    delPos = f->delPos;
    sidstePoint = f->sidstePoint;
    // The computer-turn bookkeeping is cleared because the restored moment is a person's turn.
    TurSkift = false;
    computerTur_.clear();
    computerMaal_.clear();
    computerSagt_ = false;
    const auto skemaer = Skemaer(k_);
    // Same order as in FoerMelding, so index i restores the grid its texts were taken from.
    for (std::size_t i = 0; i < skemaer.size(); ++i) skemaer[i]->SetTekstListe(f->skemaTekster[i]);
    const auto labels = Labels(k_);
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->setText(f->labelTekster[i]);
    // Runs after the texts, so the enabled states and the throw buttons follow the restored throw
    // number.
    VisKastIgen();
    ++fortrydelser_;
    const QString melding = FromAnsi(TFilMetoder::MeldingS(f->kategori));
    Info(Tekst("Meldingen %1 er fortrudt").arg(melding));
    const QStringList holdt = HoldteOejne();
    // The spoken line adds the throw and, when dice are held, their eyes.
    oplaeser_->Sig(Tekst("Meldingen %1 er fortrudt. %2%3.")
                       .arg(melding, KastTekst(Kvi->KastNummer()),
                            holdt.isEmpty()
                                ? QString()
                                : Tekst(", holder %1").arg(holdt.join(QLatin1Char(' ')))));
    vindue_.SpilAendret();
    vindue_.OpdaterHandlinger();
    return true;
}

void TSpilVisning::VisKastIgen() {
    const std::uint8_t tur = Kvi->SpillerNr();
    const int kast = Kvi->KastNummer();
    k_.Bil->AktivtFelt(tur - 1);
    for (TSkema* s : {k_.Skema1, k_.Skema3}) {
        s->Laesning.TurKolonne = tur;
        s->setEnabled(true);
    }
    k_.MeldSkema->setEnabled(true);
    // Selecting and throwing stay open only before the third throw: at throw 2, AktiverKK gets 3.
    k_.SelKnap->EnabledAll(kast < 3);
    if (kast < 3)
        AktiverKK(kast + 1);
    else
        InaktiverKK();
    TMeldForm& guide = *Vinduer().MeldForm;
    if (guide.isVisible()) {
        guide.VejledningKnap->setEnabled(true);
        // An open guide keeps its button but drops the coach's figures for the entry taken back.
        guide.RydTraener();
    }
    VisSejrChancer();
}
