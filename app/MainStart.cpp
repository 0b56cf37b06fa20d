// SPDX-License-Identifier: GPL-3.0-or-later
// Start and end of the main window: the data folders, the settings file, the standard panel, a
// whole new game, the reset operations and closing.
#include "Mainform.h"
#include "VinduesListe.h"

#include "AutospilKoersel.h"
#include "PerfektForberedelse.h"

#include "Ansi.h"
#include "BilForm.h"
#include "BilledFil.h"
#include "Billeder.h"
#include "Infform.h"
#include "Katalog.h"
#include "ModalForm.h"
#include "Spform.h"
#include "SpillerForm.h"
#include "Tegninger.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>

namespace {

// Eye colour of each die design, as the settings slider sets it.
constexpr std::array<TColor, 9> kOejeFarve = {0x00FFFF, 0xF0FBFF, 0x004040, 0xFFFFFF, 0x000080,
                                              0x00FFFF, 0x004080, 0x0020C0, 0xF0FBFF};

// The standard panel's participants: a person and three computer players.
constexpr std::array<const char*, 5> kStandardNavne = {"", "Mette", "Bente", "Anders", "Dorthe"};
constexpr std::array<int, 5> kStandardIndex = {0, 0, 1, 0, 3};

} // namespace

void Tmainform::ByggMapper() {
    filer_.ByggMapper(QCoreApplication::applicationDirPath());
    genopret_.Aabn(filer_.GenopretDir());
    tilbudVenter_ = genopret_.Findes();
    if (!Kvi->HentOptions(filer_.optDir))
        Info(QString::fromUtf8("Egenskabsfilen kunne ikke læses; standardværdierne bruges."));
    // The ready-made drawings the picture chooser starts in, made on the first start.
    const QString tegninger = filer_.TegningDir();
    if (!QDir(tegninger).exists() && QDir().mkpath(tegninger)) {
        for (int i = 0; i < 16; ++i) {
            const QString nr = QStringLiteral("%1.bmp").arg(i + 1, 2, 10, QLatin1Char('0'));
            (void)GemBillede(tegninger + QStringLiteral("/person") + nr, PersonBillede(i), "BMP");
            (void)GemBillede(tegninger + QStringLiteral("/robot") + nr, CompBillede(i), "BMP");
        }
    }
}

void Tmainform::LaesEgenskaber() {
    const TMainEgenskaber e = filer_.LaesEgenskaber();
    if (e.autoGem) CheckBoxAutoGem->setChecked(*e.autoGem);
    if (!e.fandtes) {
        Kvi->SetAnvendFarveSelect(true);
        ternBar->setValue(7);
        SaetTernDesign(7);
        if (!Kvi->GemOptions(filer_.optDir))
            Info(QString::fromUtf8("Egenskaberne kunne ikke gemmes."));
    }
    dataBog->setCurrentIndex(e.sted ? std::clamp(e.side, 0, dataBog->count() - 1) : e.side);
    PlacerKlient(e.venstre, e.top, !e.sted);
    visning_->visIkoner = e.ikoner;
    ikonCheck->setChecked(visning_->visIkoner);
    SaetTraener(filer_.LaesTraener());
    SaetOplaesning(filer_.LaesOplaesning());
}

void Tmainform::PlacerKlient(int venstre, int top, bool helt) {
    // The file keeps the client area's corner, which is what is restored; the frame's corner
    // restored as the client's would move the window up by its title bar at every start.
    QPoint p = PaaSkaermen(venstre, top, width(), height()).topLeft();
    // The title bar stays on the screen, where the window can be taken hold of. Before the
    // window manager has framed the window its title bar's height is not known: the style's
    // guess stands in for it.
    const int kendt = geometry().top() - frameGeometry().top();
    const int titel =
        kendt > 0 ? kendt : style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s) {
        const QRect skaerm = s->availableGeometry();
        if (helt) p = HeltPaaSkaermen(p, size(), skaerm, titel);
        p.setY(std::max(p.y(), skaerm.top() + titel));
    }
    setGeometry(QRect(p, size()));
}

void Tmainform::GemEgenskaber() const {
    TMainEgenskaber e;
    const QPoint klient = geometry().topLeft();
    e.side = dataBog->currentIndex();
    e.top = klient.y();
    e.venstre = klient.x();
    e.ikoner = visning_->visIkoner;
    e.autoGem = CheckBoxAutoGem->isChecked();
    // Written as the window closes: there is nobody left to tell of a failure.
    (void)filer_.GemEgenskaber(e);
    (void)filer_.GemTraener(visning_->visTraener);
}

void Tmainform::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    SaetHojde(*this); // the style's menu and status bar are known now
    if (!Opstart) return;
    // Asked once the window is up, above the new game it shows, and before anything else the
    // start has to ask or tell.
    if (tilbudVenter_)
        QMetaObject::invokeMethod(
            this, [this] { TilbydGenopretning(); }, Qt::QueuedConnection);
    const bool sund = StartPanel();
    Opstart = false;
    LaesEgenskaber();
    for (int k = 1; k <= 3; ++k) visning_->SaetKastIkon(k, visning_->visIkoner ? 2 : 19);
    // Told once the window is on the screen, over the standard panel it tells of.
    if (!sund)
        QMetaObject::invokeMethod(
            this,
            [this] {
                Besked(QCoreApplication::translate(
                    "Tmainform",
                    "Filen med de sidste deltagere kunne ikke læses, så Kvint starter med "
                    "standardpanelet.\rFilen skrives igen, når et nyt spil begynder."));
            },
            Qt::QueuedConnection);
}

bool Tmainform::StartPanel() {
    const bool sidste = filer_.LaesSidsteDeltagere();
    {
        const QSignalBlocker stille(sidsteCheck);
        sidsteCheck->setChecked(sidste);
    }
    TDelParty del;
    const TPanelFil fil = sidste ? HentPanelFil(filer_.SidstePanelFil(), del) : TPanelFil::Mangler;
    // A file of nobody can not have been kept from a game.
    if (fil != TPanelFil::Hentet || del.DelAntal == 0) {
        SetStandardPanel();
        return fil == TPanelFil::Mangler;
    }
    Vinduer().SpillerForm->Del = del;
    DelToSpil();
    KviDelToKvi();
    // Computers alone are asked whether to start: the question comes over the window, once
    // that is on the screen.
    if (KunComputere())
        QMetaObject::invokeMethod(
            this,
            [this] {
                // A game taken up after a crash is played on instead.
                if (!Kvi->GameOn()) HeltNytSpil(true);
            },
            Qt::QueuedConnection);
    else
        HeltNytSpil(true);
    return true;
}

bool Tmainform::KunComputere() const {
    bool alle = true;
    for (int i = 1; i <= KviDel.DelAntal; ++i)
        alle = alle && KviDel.CompSpiller[static_cast<std::size_t>(i)];
    return alle;
}

void Tmainform::GemSidsteDeltagere() {
    if (KviDel.DelAntal == 0) return;
    if (!GemPanelFil(filer_.SidstePanelFil(), KviDel))
        Meddel(QCoreApplication::translate(
            "Tmainform", "De sidste deltagere kunne ikke gemmes til næste start."));
}

void Tmainform::SetStandardPanel() {
    TSpillerForm& g = *Vinduer().SpillerForm;
    TDelParty& d = g.Del;
    d = TDelParty{};
    d.DelAntal = 4;
    for (int i = 1; i <= 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        d.CompSpiller[k] = i > 1;
        d.Index[k] = kStandardIndex[k];
        d.Navn[k] = kStandardNavne[k];
        if (i == 1)
            g.SpillerEgenskaber(i);
        else
            g.CompEgenskaber(i, kStandardIndex[k]);
    }
    DelToSpil();
    KviDelToKvi();
    HeltNytSpil(true);
}

void Tmainform::DelToSpil() {
    ventendePanel_.reset(); // whatever panel comes in now replaces one that waited
    TSpillerForm& g = *Vinduer().SpillerForm;
    const int n = g.Del.DelAntal;
    for (int i = 1; i <= n; ++i) g.SetDelBillede(i);
    BilListe = g.DelListe;
    KviDel = g.Del;
    const int pladser = n == 0 ? 4 : n;
    Bil->SetAntalVandret(pladser);
    Bil->SetAntalFelter(n);
    Bil->SetAntalIalt(n);
    Bil->GrundRamme().SetAfstandLodret(n == 0 ? 6 : 146 - 35 * n);
    Bil->FeltBitmap().SetBitmapListe(&BilListe);
    Bil->Repaint();
    Bil->AktivtFelt(0);
    visning_->InitialiserNavne();
}

void Tmainform::KviDelToKvi() {
    for (int i = 1; i <= MaxSA; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Kvi->SetSpilleStil(static_cast<std::uint8_t>(i), KviDel.Egenskaber[k]);
        Kvi->SetSpilleType(static_cast<std::uint8_t>(i), KviDel.CompSpiller[k]);
    }
    Kvi->SetAntalSpillere(KviDel.DelAntal);
}

namespace {

// "A og B er computerspillere!" and its kin.
QString AlleComputere(const QStringList& navne) {
    if (navne.size() == 1) return navne.first() + QStringLiteral(" er computerspiller!");
    QString s;
    for (qsizetype i = 0; i + 2 < navne.size(); ++i) s += navne.at(i) + QStringLiteral(", ");
    s += navne.at(navne.size() - 2) + QStringLiteral(" og ") + navne.last();
    return s + (navne.size() == 2 ? QStringLiteral(" er computerspillere!")
                                  : QStringLiteral(" er alle computerspillere!"));
}

} // namespace

void Tmainform::HeltNytSpil(bool plain) {
    if (AutospilKoerer()) return;
    FjernGenopretning(); // the game kept aside is given up
    // A panel that waited comes in; like one taken in at once, it is not saved with any game yet.
    const bool nytPanel = ventendePanel_.has_value();
    TagVentendePanel();
    NavnForandret = nytPanel;
    const int n = KviDel.DelAntal;
    if (n == 0) {
        visning_->ClearAlt();
        visning_->InaktiverAlt();
        Kvi->IntetSpil();
        Kvi->SetAntalSpillere(0);
        return;
    }
    visning_->ClearAlt();
    visning_->SpilOpstart();
    Meddel(QStringLiteral("Der kan begyndes et helt nyt spil"));
    KviDelToKvi();
    if (StartStraks) {
        StartStraks = false;
    } else {
        bool alle = true;
        QStringList navne;
        for (int i = 1; i <= n; ++i) {
            alle = alle && KviDel.CompSpiller[static_cast<std::size_t>(i)];
            navne << Navn(i);
        }
        if (alle) {
            const QString spoergsmaal =
                AlleComputere(navne) +
                QStringLiteral("\rSkal der startes på et helt nyt spil straks?");
            if (!Vinduer().spform->Spoerg(spoergsmaal)) {
                Kvi->IntetSpil();
                Kvi->SetSpillerTyp(CompSpiller);
                visning_->InaktiverKK();
                return;
            }
        }
    }
    Kvi->HeltNytSpil();
    // The game the program starts with is not the user's choice of participants.
    if (!Opstart) GemSidsteDeltagere();
    Kvi->HentStatistik();
    if (plain) {
        Kvi->SetKonSpil(0);
        setWindowTitle(QStringLiteral("Kvint"));
    }
    SpilnavnEdit->clear();
    infoSpilSkema1->TekstFelt(1, QStringLiteral("1"));
    infoSpilSkema1->TekstFelt(3, QStringLiteral("1"));
    infoKlokkenSkema1->TekstFelt(0, Kvi->getUgedag());
    infoKlokkenSkema1->TekstFelt(1, Kvi->getKlokken());
    infoSpilSkema2->TekstFelt(1, QString());
    infoKlokkenSkema2->TekstFelt(0, QString());
    infoKlokkenSkema2->TekstFelt(1, QString());
    for (int c = 2; c <= 9; ++c) konSkema->TekstFelt(c, QString());
}

void Tmainform::closeEvent(QCloseEvent* e) {
    const bool alleComputere = KunComputere();
    // What runs ends here, before the window goes: a run of auto-play (its workers joined),
    // the computers' turns, and the working out of a table (its threads joined).
    if (AutospilKoerer()) {
        autospil_->Stop();
    } else if (!(alleComputere && Kvi->GameOn()) && !SpilGemt) {
        if (Spoerg(Ugemt("Der er et spil i gang! Skal det gemmes?",
                         "Spillet er slut, men ikke gemt! Skal det gemmes?"))) {
            GemSpil();
            // Asked to keep the game, and it was not kept (no name given, an overwrite declined,
            // a failed write): the window stays open with the game.
            if (!SpilGemt) {
                Meddel(QString::fromUtf8("Spillet blev ikke gemt, så Kvint er ikke lukket."));
                e->ignore();
                return;
            }
        }
    }
    Kvi->AfbrydTrin();
    perfekt_->Stop();
    if (TBilForm* bil = Vinduer().BilForm) {
        const bool hel = width() == KlientBredde;
        bil->hoejreBredde = hel ? YdreBredde : YdreSmalBredde;
        bil->hoejreIkon = hel ? 14 : 15;
        bil->hoejreHint = VisSkjulButton->toolTip();
        bil->gemOpt();
    }
    GemEgenskaber();
    // Closed normally: nothing is left to continue at the next start.
    FjernGenopretning();
    e->accept();
}
