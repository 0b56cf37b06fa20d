// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's auto-play: a part of the main window, kept in a class of its own.
#include "Mainform.h"

#include "Infform.h"
#include "MainAutospil.h"
#include "ModalForm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <utility>

TMainAutospil::TMainAutospil(Tmainform& m) : QObject(&m), m_(m) {
    // Queued: a run is not ended inside the question's own closing, before its answer is used.
    connect(
        &TModalVagt::Instans(), &TModalVagt::Lukket, this, [this] { Nyt(); }, Qt::QueuedConnection);
}

void TMainAutospil::Start(int antal) {
    if (Koerer()) return;
    if (!m_.SpilGemt &&
        !m_.Spoerg(QStringLiteral("Det er midt i et spil! Hvis spillet ikke er gemt, vil det gå "
                                  "tabt!\rSkal der spilles autospil alligevel?")))
        return;
    m_.SpilGemt = true;
    m_.TagVentendePanel();
    fase_ = TFase::Koerer; // the command has begun: nothing else may start a game meanwhile
    antal_ = antal;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_.OpdaterHandlinger();
    m_.SpilnavnEdit->setText(QStringLiteral("Autospil"));
    m_.infoSpilSkema1->TekstFelt(1, QStringLiteral("1"));
    m_.infoSpilSkema1->TekstFelt(3, QStringLiteral("1"));
    m_.infoKlokkenSkema1->TekstFelt(0, m_.Kvi->getUgedag());
    m_.infoKlokkenSkema1->TekstFelt(1, m_.Kvi->getKlokken());
    m_.setWindowTitle(QStringLiteral("Kvint: Autospil"));
    // An auto-play is a series of its own, never a competition: it always ends with its result.
    m_.Kvi->SetKonSpil(0);
    m_.Visning().ClearAlt();
    m_.Visning().InaktiverAlt();
    for (QLabel* l : {m_.meldLabel, m_.spillerLabel, m_.infoLabel, m_.sdLabel}) l->clear();
    for (int i = 1; i <= 4; ++i) m_.sdLabels[static_cast<std::size_t>(i)]->clear();
    m_.StepBar->setMaximum(antal);
    m_.StepBar->setValue(0);
    m_.KviDelToKvi();
    m_.fordelingNavne_.clear();
    for (int i = 1; i <= m_.Kvi->AntalSpillere(); ++i) m_.fordelingNavne_ << m_.Navn(i);
    m_.fordelingBonus_ = m_.Kvi->BonusKvi();
    // The game's own turn, if any, is over.
    m_.Kvi->AfbrydTrin();
    bool perfekt = false;
    for (int p = 1; p <= m_.Kvi->AntalSpillere(); ++p) {
        const TKviEgenskaber stil = m_.Kvi->GetSpilStil(static_cast<std::uint8_t>(p));
        perfekt = perfekt || stil.Har(TKviStil::Perfekt) || stil.Har(TKviStil::Sejr);
    }
    if (perfekt && m_.Kvi->TabelBeregnes()) {
        fase_ = TFase::VenterPaaTabel;
        m_.Info(QString::fromUtf8("Autospillet venter på tabellen for perfekt spil"));
        return;
    }
    BegyndKoersel();
}

void TMainAutospil::BegyndKoersel() {
    fase_ = TFase::Koerer;
    // The workers tell from their threads; the run is followed on this one.
    m_.Kvi->BegyndAutoSpil(antal_, antal_ / 100, TKvintSpil::AlleKerner, [this] {
        QMetaObject::invokeMethod(
            this, [this] { Nyt(); }, Qt::QueuedConnection);
    });
}

void TMainAutospil::TabelKlar() {
    if (fase_ != TFase::VenterPaaTabel || m_.Kvi->TabelBeregnes()) return;
    m_.Info(QString());
    BegyndKoersel();
}

void TMainAutospil::Afbryd() {
    // The workers go on while the question is open; the run is not followed meanwhile.
    const bool ja = m_.Spoerg(QStringLiteral("Der spilles autospil! Skal autospillene afbrydes?"));
    if (!ja || !Koerer()) return;
    m_.Kvi->KillTheGame = true;
    m_.AfbrydAutoSpil = true;
    if (fase_ == TFase::VenterPaaTabel) {
        Slut(); // nothing has started: the run ends here
        return;
    }
    // The workers may have finished meanwhile and tell nothing more: the end is taken now.
    fase_ = TFase::Stopper;
    Nyt();
}

void TMainAutospil::Stop() {
    if (!Koerer()) return;
    m_.Kvi->StopAutoSpil();
    m_.AfbrydAutoSpil = true;
    Slut();
}

void TMainAutospil::Nyt() {
    if (fase_ != TFase::Koerer && fase_ != TFase::Stopper) return;
    // A question or message is open: its answer comes first, and its closing tells again.
    if (TModalForm::AabenModal()) return;
    if (ser_) {
        igen_ = true;
        return;
    }
    ser_ = true;
    const bool igang = m_.Kvi->FortsaetAutoSpil();
    ser_ = false;
    if (igang) {
        // News that came during the look may have been the last: looked at once more.
        if (std::exchange(igen_, false))
            QMetaObject::invokeMethod(
                this, [this] { Nyt(); }, Qt::QueuedConnection);
        return;
    }
    igen_ = false;
    const bool fejl = m_.Kvi->AutoSpilFejlede();
    if (fejl) m_.AfbrydAutoSpil = true;
    Slut();
    m_.OpdaterHandlinger();
    if (fejl)
        m_.Besked(QString::fromUtf8("Autospillet stoppede på grund af en fejl.\rDer er intet "
                                    "resultat af det."));
}

void TMainAutospil::Slut() {
    QApplication::restoreOverrideCursor();
    if (m_.AfbrydAutoSpil)
        m_.AfbrydAutoSpil = false;
    else
        m_.SkemaStatus->TekstFelt(1, TSpilVisning::getFormatedS(m_.StepBar->maximum()));
    m_.setWindowTitle(QStringLiteral("Kvint"));
    m_.StepBar->setValue(0);
    m_.Kvi->SetSpillerTyp(Menneske);
    m_.Kvi->NulstilKast();
    m_.Kvi->AutoSpil = false;
    m_.Kvi->KillTheGame = false;
    fase_ = TFase::Ingen;
}

void TMainAutospil::Fremdrift(std::int32_t antal) {
    m_.StepBar->setValue(antal);
    const long long procent = m_.StepBar->maximum() > 0 ? 100LL * antal / m_.StepBar->maximum() : 0;
    m_.Info(QStringLiteral("%1%").arg(procent));
}
