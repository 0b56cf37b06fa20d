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
#include <QTimer>

TMainAutospil::TMainAutospil(Tmainform& m) : QObject(&m), m_(m), ur_(new QTimer(this)) {
    ur_->setInterval(30);
    connect(ur_, &QTimer::timeout, this, [this] { Trin(); });
}

void TMainAutospil::Start(int antal) {
    if (koerer_) return;
    if (!m_.SpilGemt &&
        !m_.Spoerg(QStringLiteral("Det er midt i et spil! Hvis spillet ikke er gemt, vil det gå "
                                  "tabt!\rSkal der spilles autospil alligevel?")))
        return;
    m_.SpilGemt = true;
    m_.TagVentendePanel();
    koerer_ = true;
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
    m_.ClearAlt();
    m_.InaktiverAlt();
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
    venterPaaTabel_ = perfekt && m_.Kvi->TabelBeregnes();
    if (venterPaaTabel_)
        m_.Info(QString::fromUtf8("Autospillet venter på tabellen for perfekt spil"));
    else
        m_.Kvi->BegyndAutoSpil(antal, antal / 100);
    ur_->start();
}

void TMainAutospil::Afbryd() {
    // The workers go on while the question is open; the run is not followed meanwhile.
    const bool ja = m_.Spoerg(QStringLiteral("Der spilles autospil! Skal autospillene afbrydes?"));
    if (!ja || !koerer_) return;
    m_.Kvi->KillTheGame = true;
    m_.AfbrydAutoSpil = true;
    if (venterPaaTabel_) {
        // Nothing has started: the run ends here.
        ur_->stop();
        Slut();
    }
}

void TMainAutospil::Stop() {
    if (!koerer_) return;
    ur_->stop();
    m_.Kvi->StopAutoSpil();
    m_.AfbrydAutoSpil = true;
    Slut();
}

void TMainAutospil::Trin() {
    // A question or message is open: its answer comes first.
    if (TModalForm::AabenModal()) return;
    if (venterPaaTabel_) {
        if (m_.Kvi->TabelBeregnes()) return;
        venterPaaTabel_ = false;
        m_.Info(QString());
        m_.Kvi->BegyndAutoSpil(antal_, antal_ / 100);
    }
    if (m_.Kvi->FortsaetAutoSpil()) return;
    ur_->stop();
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
        m_.SkemaStatus->TekstFelt(1, Tmainform::getFormatedS(m_.StepBar->maximum()));
    m_.setWindowTitle(QStringLiteral("Kvint"));
    m_.StepBar->setValue(0);
    m_.Kvi->SetSpillerTyp(Menneske);
    m_.Kvi->Kvi.KastNr = 0;
    m_.Kvi->AutoSpil = false;
    m_.Kvi->KillTheGame = false;
    koerer_ = false;
}

void TMainAutospil::Fremdrift(std::int32_t antal) {
    m_.StepBar->setValue(antal);
    const long long procent = m_.StepBar->maximum() > 0 ? 100LL * antal / m_.StepBar->maximum() : 0;
    m_.Info(QStringLiteral("%1%").arg(procent));
}
