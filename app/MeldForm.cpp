// SPDX-License-Identifier: GPL-3.0-or-later
#include "MeldForm.h"

#include "KvintCompo.h"
#include "Oplaeser.h"
#include "Skema.h"
#include "Stile.h"
#include "TraenerTekst.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kRaekkeHojde = 410 / 17;

// The look both sheets share; the coach's has one row more, for throwing again.
void SaetSkema(TSkema* s, int kolonner, int raekker, TCompoTekst* stil) {
    s->setFixedSize(110 * kolonner, 410 + (raekker - 17) * kRaekkeHojde);
    s->SetAntalVandret(kolonner);
    s->SetAntalLodret(raekker);
    s->SetAntalFelter(raekker * kolonner);
    s->SkemaRamme().SetRetning(TXRamme::TRetning::reBegge);
    s->SkemaRamme().SetKlikType(TKlikType::ktIngen);
    s->SetMusOver(false);
    s->FeltRamme().SetAfstandVandret(1);
    s->SetCompoTekst(stil);
    s->SetFont(PixelFont(13));
    s->SetSkemaFont(PixelFont(13));
    s->SetDisplay(true);
    s->SetReaktion(TRammeType::rtIngen);
    s->SetBrugAktivFarve(true);
    s->SkemaRamme().SetArt(TRammeType::rtUd);
    s->SkemaRamme().SetBredde(2);
}

} // namespace

TMeldForm::TMeldForm(QWidget* parent)
    : TModalForm(parent), Skema(new TSkema(this)),
      VejledningKnap(new QPushButton(QStringLiteral("Vejledning"), this)),
      TraenerSkema(new TSkema(this)), KastIgenLabel(new QLabel(this)),
      PerfektLabel(new QLabel(this)),
      RaadKnap(new QPushButton(QString::fromUtf8("Råd om terninger"), this)),
      ark_(new TSkemaArk(this)), traenerArk_(new TSkemaArk(this)), oplaeser_(new TOplaeser(this)) {
    SaetHjaelpSide(QString::fromUtf8("Træneren"));
    // Its own caption: two windows called "Kvint" are one too many for a screen reader's user.
    setWindowTitle(QCoreApplication::translate("TMeldForm", "Kvint: Meldingsvejledning"));
    // A tool window of the main window: above it and minimised with it, not above other programs.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    SaetPointTekst(stil_);
    SaetSkema(TraenerSkema, TraenerKolonner, KastIgenRaekke + 1, &stil_);
    TraenerSkema->SkemaRamme().SetAktivFarve(Colors::clLime);
    TraenerSkema->TekstFelt(0, QStringLiteral("I alt"));
    TraenerSkema->TekstFelt(1, QStringLiteral("Tab"));
    TraenerSkema->TekstFelt(2, QStringLiteral("Sejr"));
    TraenerSkema->setToolTip(QString::fromUtf8(
        "Forventet slutsum hvis kastet meldes her, hvad det koster mod perfekt spil, og chancen "
        "for at vinde derefter"));
    PerfektLabel->setWordWrap(true);
    PerfektLabel->setFixedWidth(440);
    // Room for the coach's lines before they come: a wrapped label in a window of fixed size
    // would not make the window grow.
    PerfektLabel->setMinimumHeight(6 * PerfektLabel->fontMetrics().lineSpacing());
    PerfektLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Names the coach's last row, beside it under the guide's sheet.
    KastIgenLabel->setFixedHeight(kRaekkeHojde);
    KastIgenLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    RaadKnap->setToolTip(QString::fromUtf8("Vis de terninger perfekt spil ville holde"));
    connect(RaadKnap, &QPushButton::clicked, this, [this] {
        if (Raad) Raad();
    });
    SaetSkema(Skema, 2, 17, &stil_);
    Skema->setAccessibleName(QStringLiteral("Meldingsvejledning"));
    TraenerSkema->setAccessibleName(QString::fromUtf8("Træner"));
    // Tab reaches each table, the arrows go over its cells; the coach's rows are named by the
    // categories beside them, not by its first figures.
    ark_->SaetDele({Skema});
    traenerArk_->SaetDele({TraenerSkema});
    ark_->setAccessibleName(Skema->accessibleName());
    traenerArk_->setAccessibleName(TraenerSkema->accessibleName());
    TraenerSkema->Laesning.RaekkeHoved = Skema;
    Skema->SkemaRamme().SetAktivFarve(Colors::clYellow);
    Skema->TekstFelt(0, QStringLiteral("Melding"));
    for (int r = 1; r <= AntalMeld; ++r)
        Skema->TekstFelt(2 * r, TraenerTekst::Navn(r, TraenerTekst::TNavne::Vejledning));
    Skema->TekstFelt(1, QStringLiteral("Point"));
    auto* l = new QGridLayout(this);
    auto* venstre = new QVBoxLayout;
    venstre->setSpacing(0);
    venstre->addWidget(ark_);
    venstre->addWidget(KastIgenLabel);
    venstre->addStretch();
    l->addLayout(venstre, 0, 0);
    l->addWidget(traenerArk_, 0, 1, Qt::AlignTop);
    l->addWidget(VejledningKnap, 1, 0);
    l->addWidget(RaadKnap, 1, 1);
    l->addWidget(PerfektLabel, 2, 0, 1, 2);
    l->setSizeConstraint(QLayout::SetFixedSize);
    connect(VejledningKnap, &QPushButton::clicked, this, [this] { Vejledning(); });
    QWidget::setTabOrder(ark_, traenerArk_);
    QWidget::setTabOrder(traenerArk_, VejledningKnap);
    QWidget::setTabOrder(VejledningKnap, RaadKnap);
    RydTraener();
}

void TMeldForm::VisTraener(bool vis) {
    traener_ = vis;
    for (QWidget* w : {static_cast<QWidget*>(traenerArk_), static_cast<QWidget*>(PerfektLabel),
                       static_cast<QWidget*>(RaadKnap), static_cast<QWidget*>(KastIgenLabel)})
        w->setVisible(vis);
}

void TMeldForm::RydTraener() {
    for (int r = 1; r <= KastIgenRaekke; ++r)
        for (int k = 0; k < TraenerKolonner; ++k)
            TraenerSkema->TekstFelt(TraenerKolonner * r + k, QString());
    TraenerSkema->FjernAktiv();
    KastIgenLabel->clear();
    PerfektLabel->clear();
    venter_ = false;
}

void TMeldForm::SaetRaad(const QString& tekst) {
    if (tekst == PerfektLabel->text()) return;
    PerfektLabel->setText(tekst);
    if (!tekst.isEmpty() && isVisible()) oplaeser_->Sig(QString(tekst).replace('\n', ' '));
}

void TMeldForm::GlemKast() {
    for (int r = 1; r <= AntalMeld; ++r) Skema->TekstFelt(2 * r + 1, QString());
    Skema->FjernAktiv();
    RydTraener();
}

void TMeldForm::TabelKlar() {
    if (venter_ && isVisible()) TraenerVejledning();
}

void TMeldForm::TraenerVejledning() {
    RydTraener();
    if (!traener_ || !kvi) return;
    const std::optional<TRaad> r = kvi->TraenerRaad();
    if (!r) {
        // Filled in when the table is ready, unless the dice have changed by then.
        venter_ = kvi->KastNummer() > 0 && kvi->SpillerTyp() == Menneske;
        if (venter_) SaetRaad(QString::fromUtf8("Træneren venter på tabellen for perfekt spil."));
        return;
    }
    // A bonus reached counts from then on, though the sheet adds it only when the upper section
    // is full: the table's values leave it out once reached.
    const double sum = kvi->PointNu();
    const std::vector<double> sejr = kvi->MeldSejrChancer();
    for (int c = 1; c <= AntalMeld; ++c) {
        const double v = r->valg.kategori[static_cast<std::size_t>(c)];
        if (v < 0) continue;
        const int felt = TraenerKolonner * c;
        TraenerSkema->TekstFelt(felt, TraenerTekst::Decimal(sum + v));
        const bool bedst = r->bedstMeld && r->bedst == c;
        TraenerSkema->TekstFelt(felt + 1, bedst ? QStringLiteral("bedst")
                                                : TraenerTekst::Tab(r->KategoriTab(c)));
        if (bedst) TraenerSkema->AktivFelt(felt + 1, true);
        if (static_cast<std::size_t>(c) < sejr.size() && sejr[static_cast<std::size_t>(c)] >= 0)
            TraenerSkema->TekstFelt(felt + 2,
                                    TraenerTekst::Procent(sejr[static_cast<std::size_t>(c)]));
    }
    if (!r->bedstMeld) {
        const int felt = TraenerKolonner * KastIgenRaekke;
        TraenerSkema->TekstFelt(felt, TraenerTekst::Decimal(sum + r->bedstVaerdi));
        TraenerSkema->TekstFelt(felt + 1, QStringLiteral("bedst"));
        TraenerSkema->AktivFelt(felt + 1, true);
        KastIgenLabel->setText(QStringLiteral("Kast igen (") +
                               TraenerTekst::Valg(r->tern, {false, r->bedst, 0}).toLower() +
                               QStringLiteral(")"));
    }
    const auto navne = TraenerTekst::TNavne::Vejledning;
    SaetRaad(TraenerTekst::PerfektSaetning(*r, navne) + QStringLiteral("\nBedste valg: ") +
             TraenerTekst::Bedste(*r, sum, 3, navne) + QStringLiteral(".\n") +
             TraenerTekst::Udsigt(sum + r->bedstVaerdi, kvi->TraenerChancer(*r)));
}

void TMeldForm::showEvent(QShowEvent* e) {
    if (e) TModalForm::showEvent(e);
    // Restored by the window manager, it shows what it showed.
    if (e && e->spontaneous()) return;
    VejledningKnap->setEnabled(kvi && kvi->KastNummer() > 0 && kvi->SpillerTyp() == Menneske);
    RydTraener();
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
    TraenerVejledning();
}
