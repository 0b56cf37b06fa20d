// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutospilKoersel.h"
#include "VinduesListe.h"

#include "Infform.h"
#include "MainBygger.h"
#include "ModalForm.h"
#include "Spform.h"
#include "SpilVisning.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <utility>

TAutospilKoersel::TAutospilKoersel(QMainWindow& w, TMainKontroller& k, TKvint& kvi,
                                   TSpilVisning& visning, TSpilVindue& vindue, bool& afbryd)
    : QObject(&w), w_(w), k_(k), kvi_(kvi), visning_(visning), vindue_(vindue), afbryd_(afbryd) {
    // Queued: a run is not ended inside the question's own closing, before its answer is used.
    connect(
        &TModalVagt::Instans(), &TModalVagt::Lukket, this, [this] { Nyt(); }, Qt::QueuedConnection);
}

void TAutospilKoersel::Start(int antal) {
    if (Koerer()) return;
    fase_ = TFase::Koerer; // the command has begun: nothing else may start a game meanwhile
    antal_ = antal;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    vindue_.OpdaterHandlinger();
    k_.SpilnavnEdit->setText(QStringLiteral("Autospil"));
    k_.infoSpilSkema1->TekstFelt(1, QStringLiteral("1"));
    k_.infoSpilSkema1->TekstFelt(3, QStringLiteral("1"));
    k_.infoKlokkenSkema1->TekstFelt(0, kvi_.getUgedag());
    k_.infoKlokkenSkema1->TekstFelt(1, kvi_.getKlokken());
    w_.setWindowTitle(QStringLiteral("Kvint: Autospil"));
    // An auto-play is a series of its own, never a competition: it always ends with its result.
    kvi_.SetKonSpil(0);
    visning_.ClearAlt();
    visning_.InaktiverAlt();
    for (QLabel* l : {k_.meldLabel, k_.spillerLabel, k_.infoLabel, k_.sdLabel}) l->clear();
    for (int i = 1; i <= 4; ++i) k_.sdLabels[static_cast<std::size_t>(i)]->clear();
    k_.StepBar->setMaximum(antal);
    k_.StepBar->setValue(0);
    fordelingNavne_.clear();
    for (int i = 1; i <= kvi_.AntalSpillere(); ++i) fordelingNavne_ << visning_.Navn(i);
    fordelingBonus_ = kvi_.BonusKvi();
    // The game's own turn, if any, is over.
    kvi_.AfbrydTrin();
    bool perfekt = false;
    for (int p = 1; p <= kvi_.AntalSpillere(); ++p) {
        const TKviEgenskaber stil = kvi_.GetSpilStil(static_cast<std::uint8_t>(p));
        perfekt = perfekt || stil.Har(TKviStil::Perfekt) || stil.Har(TKviStil::Sejr);
    }
    if (perfekt && kvi_.TabelBeregnes()) {
        fase_ = TFase::VenterPaaTabel;
        visning_.Info(QString::fromUtf8("Autospillet venter på tabellen for perfekt spil"));
        return;
    }
    BegyndKoersel();
}

void TAutospilKoersel::BegyndKoersel() {
    fase_ = TFase::Koerer;
    // The workers tell from their threads; the run is followed on this one.
    kvi_.BegyndAutoSpil(antal_, antal_ / 100, TKvintSpil::AlleKerner, [this] {
        QMetaObject::invokeMethod(
            this, [this] { Nyt(); }, Qt::QueuedConnection);
    });
}

void TAutospilKoersel::TabelKlar() {
    if (fase_ != TFase::VenterPaaTabel || kvi_.TabelBeregnes()) return;
    visning_.Info(QString());
    BegyndKoersel();
}

void TAutospilKoersel::Afbryd() {
    // The workers go on while the question is open; the run is not followed meanwhile.
    const bool ja = Vinduer().spform->Spoerg(
        QStringLiteral("Der spilles autospil! Skal autospillene afbrydes?"));
    if (!ja || !Koerer()) return;
    kvi_.KillTheGame = true;
    afbryd_ = true;
    if (fase_ == TFase::VenterPaaTabel) {
        Slut(); // nothing has started: the run ends here
        return;
    }
    // The workers may have finished meanwhile and tell nothing more: the end is taken now.
    fase_ = TFase::Stopper;
    Nyt();
}

void TAutospilKoersel::Stop() {
    if (!Koerer()) return;
    kvi_.StopAutoSpil();
    afbryd_ = true;
    Slut();
}

void TAutospilKoersel::Nyt() {
    if (fase_ != TFase::Koerer && fase_ != TFase::Stopper) return;
    // A question or message is open: its answer comes first, and its closing tells again.
    if (TModalForm::AabenModal()) return;
    if (ser_) {
        igen_ = true;
        return;
    }
    ser_ = true;
    const bool igang = kvi_.FortsaetAutoSpil();
    ser_ = false;
    if (igang) {
        // News that came during the look may have been the last: looked at once more.
        if (std::exchange(igen_, false))
            QMetaObject::invokeMethod(
                this, [this] { Nyt(); }, Qt::QueuedConnection);
        return;
    }
    igen_ = false;
    const bool fejl = kvi_.AutoSpilFejlede();
    if (fejl) afbryd_ = true;
    Slut();
    vindue_.OpdaterHandlinger();
    if (fejl)
        Vinduer().infform->Vis(
            QString::fromUtf8("Autospillet stoppede på grund af en fejl.\rDer er intet "
                              "resultat af det."));
}

void TAutospilKoersel::Slut() {
    QApplication::restoreOverrideCursor();
    if (afbryd_)
        afbryd_ = false;
    else
        k_.SkemaStatus->TekstFelt(1, TSpilVisning::getFormatedS(k_.StepBar->maximum()));
    w_.setWindowTitle(QStringLiteral("Kvint"));
    k_.StepBar->setValue(0);
    kvi_.SetSpillerTyp(Menneske);
    kvi_.NulstilKast();
    kvi_.AutoSpil = false;
    kvi_.KillTheGame = false;
    fase_ = TFase::Ingen;
}

void TAutospilKoersel::Fremdrift(std::int32_t antal) {
    k_.StepBar->setValue(antal);
    const long long procent = k_.StepBar->maximum() > 0 ? 100LL * antal / k_.StepBar->maximum() : 0;
    visning_.Info(QStringLiteral("%1 %").arg(procent)); // a space before the sign, as elsewhere
}
