// SPDX-License-Identifier: GPL-3.0-or-later
// Play by keys, what a screen reader hears of the dice, and the coach's advice on them.
#include "SpilVisning.h"
#include "VinduesListe.h"

#include "MeldForm.h"
#include "Oplaeser.h"
#include "TraenerTekst.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <utility>

namespace {

// A control that needs Enter, Space and Escape itself: one that takes text or a choice.
bool TagerTekstTaster(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

// A control that needs the arrows: those above, a slider, and the score sheet read by keys.
bool TagerPile(const QWidget* w) {
    return TagerTekstTaster(w) || qobject_cast<const QAbstractSlider*>(w) ||
           dynamic_cast<const TSkemaArk*>(w);
}

QString Tekst(const char* s) {
    return QCoreApplication::translate("TSpilVisning", s);
}

} // namespace

int TSpilVisning::TernTast(const QKeyEvent& k) {
    const Qt::KeyboardModifiers mod = k.modifiers() & ~Qt::KeypadModifier;
    if (mod != Qt::ControlModifier || k.key() < Qt::Key_1 || k.key() > Qt::Key_5) return 0;
    return k.key() - Qt::Key_0;
}

bool TSpilVisning::SpilTast(const QWidget* w, const QKeyEvent& k) {
    // A key an input control passed on still belongs to it, not to the game.
    const QWidget* fokus = QApplication::focusWidget();
    const bool pil = k.key() == Qt::Key_Up || k.key() == Qt::Key_Down || k.key() == Qt::Key_Left ||
                     k.key() == Qt::Key_Right;
    const auto tager = pil ? TagerPile : TagerTekstTaster;
    if (tager(w) || tager(fokus)) return false;
    if (k.key() == Qt::Key_Z && (k.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        // The command takes its key while it can; a key that comes here found it greyed.
        Meddel(FortrydHint());
        return true;
    }
    const bool person = Kvi->GameOn() && Kvi->SpillerTyp() == Menneske && !Kvi->AutoSpil;
    if (!person) return false;
    if (const int tern = TernTast(k)) {
        // One die held or released; the digits alone hold every die of a value.
        if (Kvi->SelectRet()) Kvi->SelectTerning(static_cast<std::uint8_t>(tern));
        return true;
    }
    if (k.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    switch (k.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const int naeste = Kvi->KastNummer() + 1;
        if (naeste > 3 || !k_.Kastknap[static_cast<std::size_t>(naeste)]->isEnabled()) return false;
        KastKnap(naeste);
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (Kvi->KastNummer() < 1) {
            oplaeser_->Sig(Tekst("Kast først."));
            return true;
        }
        FlytMaerke(k.key() == Qt::Key_Down ? 1 : -1);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // A tab bar with the focus would turn its page under the mark.
        if (tastMaerke_ == 0) return false;
        oplaeser_->Sig(Tekst("Op og ned flytter mærket, mellemrum melder."));
        return true;
    case Qt::Key_Space: {
        // A focused sheet or strip has Space for its own cells, a check box for its tick.
        const auto* felt = dynamic_cast<const TPropVar*>(fokus);
        if (felt && felt->TabStop()) return false;
        if (dynamic_cast<const TSkemaArk*>(fokus)) return false;
        const auto* knap = qobject_cast<const QAbstractButton*>(fokus);
        if (knap && knap->isCheckable()) return false;
        // With no mark nothing is entered, and no button takes Space as a click.
        if (tastMaerke_ != 0)
            MeldKategori(std::exchange(tastMaerke_, 0));
        else
            oplaeser_->Sig(Kvi->KastNummer() < 1
                               ? Tekst("Kast først.")
                               : Tekst("Vælg først en kategori med op eller ned."));
        return true;
    }
    case Qt::Key_Escape:
        if (tastMaerke_ == 0) return false;
        VisMaerke(0);
        return true;
    default:
        return false;
    }
}

int TSpilVisning::ForslagTilMaerke() {
    // The entry guide's suggestion, without the holds the suggesting makes.
    std::array<bool, AntalTern + 1> holdt{};
    for (int i = 1; i <= AntalTern; ++i)
        holdt[static_cast<std::size_t>(i)] = Kvi->TernSelected(static_cast<std::uint8_t>(i));
    // Worked out as the guide does, without the guide's words on what is collected for: the
    // person asked for a mark, not for advice.
    int forslag = Kvi->StilleForslag();
    for (int i = 1; i <= AntalTern; ++i) {
        const auto nr = static_cast<std::uint8_t>(i);
        Kvi->InitSelect(nr, holdt[nr]);
        Kvi->Select(i, holdt[nr]);
    }
    if (forslag >= 1 && forslag <= AntalMeld && !Kvi->ErMeldt(static_cast<std::uint8_t>(forslag)))
        return forslag;
    // Throwing again was the suggestion: the open category that scores most now.
    forslag = 0;
    for (int c = 1; c <= AntalMeld; ++c)
        if (!Kvi->ErMeldt(static_cast<std::uint8_t>(c)) &&
            (forslag == 0 || Kvi->Rec().YM[static_cast<std::size_t>(c)] >
                                 Kvi->Rec().YM[static_cast<std::size_t>(forslag)]))
            forslag = c;
    return forslag;
}

void TSpilVisning::FlytMaerke(int retning) {
    if (tastMaerke_ == 0) {
        VisMaerke(ForslagTilMaerke());
        return;
    }
    for (int c = tastMaerke_ + retning; c >= 1 && c <= AntalMeld; c += retning)
        if (!Kvi->ErMeldt(static_cast<std::uint8_t>(c))) {
            VisMaerke(c);
            return;
        }
    oplaeser_->Sig(retning > 0 ? Tekst("Ingen flere åbne kategorier nedad.")
                               : Tekst("Ingen flere åbne kategorier opad."));
}

void TSpilVisning::HoldUdenVirkning(const QWidget* w, const QKeyEvent& k) {
    const int tern = TernTast(k);
    const bool ciffer = k.modifiers() == Qt::NoModifier && k.text().size() == 1 &&
                        k.text().at(0) >= QLatin1Char('1') && k.text().at(0) <= QLatin1Char('6');
    if (tern == 0 && !ciffer) return;
    if (TagerTekstTaster(w) || TagerTekstTaster(QApplication::focusWidget())) return;
    if (!Kvi->GameOn() || Kvi->SpillerTyp() != Menneske || Kvi->AutoSpil) return;
    if (Kvi->KastNummer() < 1)
        oplaeser_->Sig(Tekst("Kast først."));
    else if (!Kvi->SelectRet())
        oplaeser_->Sig(Tekst("Der holdes ikke efter tredje kast. Meld en kategori."));
    else if (ciffer) {
        const int vaerdi = k.text().at(0).digitValue();
        bool findes = false;
        for (int i = 1; i <= AntalTern; ++i)
            findes = findes || Kvi->Rec().Tern[static_cast<std::size_t>(i)] == vaerdi;
        oplaeser_->Sig(findes ? Tekst("De er allerede holdt.")
                              : Tekst("Ingen terning viser %1.").arg(vaerdi));
    }
}

void TSpilVisning::VisMaerke(int kategori) {
    k_.Skema1->FjernOver();
    k_.Skema3->FjernOver();
    const bool havde = tastMaerke_ != 0;
    tastMaerke_ = kategori;
    if (kategori == 0) {
        if (havde) Info(QString()); // the mark's own words go with it
        return;
    }
    // The sheet's hover look on the category's name, where the mouse would point to enter it.
    TSkema* skema = kategori <= 6 ? k_.Skema1 : k_.Skema3;
    const int celle = (kategori <= 6 ? kategori : kategori - 7) * 5;
    skema->SetOverNr(celle);
    skema->OverFelt(celle, true);
    Info(TraenerTekst::Navn(kategori) +
         QString::fromUtf8(": mellemrum melder, Esc fjerner mærket"));
    // A reader's focus does not follow the drawn mark: what the entry gives is said.
    oplaeser_->Sig(
        TraenerTekst::Navn(kategori) +
        QStringLiteral(": %1 point.").arg(Kvi->Rec().YM[static_cast<std::size_t>(kategori)]));
}

int TSpilVisning::HoldteTerninger() const {
    int holdt = 0;
    for (int i = 1; i <= AntalTern; ++i)
        if (Kvi->TernSelected(static_cast<std::uint8_t>(i))) holdt |= 1 << (i - 1);
    return holdt;
}

void TSpilVisning::SigHold() {
    QStringList oejne;
    for (int i = 1; i <= AntalTern; ++i)
        if (Kvi->TernSelected(static_cast<std::uint8_t>(i)))
            oejne << QString::number(Kvi->Rec().Tern[static_cast<std::size_t>(i)]);
    oplaeser_->Sig(oejne.isEmpty() ? QStringLiteral("Ingen terninger holdt.")
                                   : QStringLiteral("Holdt: ") + oejne.join(QLatin1Char(' ')) +
                                         QLatin1Char('.'));
}

QString TSpilVisning::KastOejne() const {
    QStringList oejne;
    for (int i = 1; i <= AntalTern; ++i)
        oejne << QString::number(Kvi->Rec().Tern[static_cast<std::size_t>(i)]);
    return oejne.join(QLatin1Char(' '));
}

QString TSpilVisning::KastTekst(std::uint8_t kastNr) const {
    return Navn(Kvi->SpillerNr()) + QStringLiteral(", kast %1: ").arg(kastNr) + KastOejne();
}

void TSpilVisning::SigKast(std::uint8_t kastNr) {
    if (SamlerTur()) {
        // Said with the plans and the entry when the turn ends, if at all.
        if (kastNr == 1) {
            computerTur_.clear();
            computerMaal_.clear();
        }
        computerTur_ << KastOejne();
        return;
    }
    oplaeser_->Sig(KastTekst(kastNr) + QLatin1Char('.'));
}

void TSpilVisning::RaadOmTerninger() {
    raadVenter_ = false;
    if (!visTraener || Kvi->KastNummer() < 1 || Kvi->KastNummer() > 3) return;
    const std::optional<TRaad> r = Kvi->TraenerRaad();
    if (!r) {
        raadVenter_ = true; // given when the table is ready, unless the dice change first
        VisRaad(QString::fromUtf8("Træneren venter på tabellen for perfekt spil."));
        return;
    }
    Kvi->MarkerRaad(r->bedstMeld ? 0 : r->bedst);
    const double point = Kvi->PointNu();
    VisRaad(TraenerTekst::HoldRaad(
        *r, HoldteTerninger(),
        QStringLiteral("Bedste valg: ") + TraenerTekst::Bedste(*r, point) + QStringLiteral(". ") +
            TraenerTekst::Udsigt(point + r->bedstVaerdi, Kvi->TraenerChancer(*r))));
}

void TSpilVisning::VisRaad(const QString& tekst) {
    Meddel(tekst);
    // The whole advice, for a window too narrow to show its line.
    status_.setToolTip(tekst);
    raadVist_ = true;
    raadHold_ = HoldteTerninger();
}

void TSpilVisning::HoldSkiftet() {
    if (!raadVist_ || holdTjek_) return;
    // Looked at once the input is handled: working a suggestion out holds dice for a moment and
    // puts them back.
    holdTjek_ = true;
    QMetaObject::invokeMethod(
        &w_,
        [this] {
            holdTjek_ = false;
            // The guide's figures are for the dice, not the hold: they stay.
            if (raadVist_ && HoldteTerninger() != raadHold_) GlemHoldRaad();
        },
        Qt::QueuedConnection);
}

void TSpilVisning::GlemRaad() {
    GlemHoldRaad();
    if (Vinduer().MeldForm) Vinduer().MeldForm->GlemKast();
}

void TSpilVisning::GlemHoldRaad() {
    raadVenter_ = false;
    Kvi->MarkerRaad(0);
    if (std::exchange(raadVist_, false)) {
        Info(QString());
        status_.setToolTip(QString());
    }
}

void TSpilVisning::PerfektKlar() {
    VisSejrChancer();
    if (Vinduer().MeldForm) Vinduer().MeldForm->TabelKlar();
    if (raadVenter_) RaadOmTerninger();
}
