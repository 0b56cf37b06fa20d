#include "MeldForm.h"

#include "KvintCompo.h"
#include "Skema.h"
#include "Stile.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr std::array<const char*, 17> kNavne = {
    "Melding", "Enere",    "Toere", "Treere", "Firere", "Femmere",   "Seksere", "Et Par", "To Par",
    "Tre Ens", "Fire Ens", "Lille", "Stor",   "Royal",  "Fuldt Hus", "Chance",  "Kvint"};

} // namespace

TMeldForm::TMeldForm(QWidget* parent)
    : TModalForm(parent), Skema(new TSkema(this)),
      VejledningKnap(new QPushButton(QStringLiteral("Vejledning"), this)) {
    setWindowTitle(QStringLiteral("Kvint"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(false);
    setFixedSize(240, 470);
    SaetPointTekst(stil_);
    Skema->setFixedSize(220, 410);
    Skema->SetAntalVandret(2);
    Skema->SetAntalLodret(17);
    Skema->SetAntalFelter(34);
    Skema->SkemaRamme().SetRetning(TXRamme::TRetning::reBegge);
    Skema->SkemaRamme().SetKlikType(TKlikType::ktIngen);
    Skema->SetMusOver(false);
    Skema->FeltRamme().SetAfstandVandret(1);
    Skema->SetCompoTekst(&stil_);
    Skema->SetFont(PixelFont(13));
    Skema->SetSkemaFont(PixelFont(13));
    Skema->SetDisplay(true);
    Skema->SetReaktion(TRammeType::rtIngen);
    Skema->SetBrugAktivFarve(true);
    Skema->SkemaRamme().SetAktivFarve(Colors::clYellow);
    Skema->SkemaRamme().SetArt(TRammeType::rtUd);
    Skema->SkemaRamme().SetBredde(2);
    for (int r = 0; r <= 16; ++r)
        Skema->TekstFelt(2 * r, QString::fromUtf8(kNavne[static_cast<std::size_t>(r)]));
    Skema->TekstFelt(1, QStringLiteral("Point"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(Skema);
    l->addWidget(VejledningKnap);
    connect(VejledningKnap, &QPushButton::clicked, this, [this] { Vejledning(); });
}

void TMeldForm::showEvent(QShowEvent* e) {
    if (e) TModalForm::showEvent(e);
    VejledningKnap->setEnabled(kvi && kvi->KastNummer() > 0 && kvi->SpillerTyp() == Menneske);
    if (OpdaterHandlinger) OpdaterHandlinger();
}

void TMeldForm::hideEvent(QHideEvent* e) {
    TModalForm::hideEvent(e);
    if (OpdaterHandlinger) OpdaterHandlinger();
}

void TMeldForm::Vejledning() {
    if (!kvi || kvi->SpillerTyp() == CompSpiller) return;
    kvi->HentMeldInfo();
    const int r = kvi->VurderSelect();
    if (r != 0) {
        if (kvi->KastNummer() == 2) kvi->DeselectAlle();
        Skema->AktivFelt(2 * r, true);
    }
    VejledningKnap->setEnabled(false);
}
