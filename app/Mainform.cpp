// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mainform.h"
#include "VinduesListe.h"

#include "AnalyseForm.h"
#include "FordelingForm.h"
#include "MainAutospil.h"
#include "MeldForm.h"
#include "PerfektForberedelse.h"
#include "TraenerTekst.h"

#include "ModalForm.h"

#include "Ansi.h"
#include "Oplaeser.h"

#include "Stile.h"
#include "Tegninger.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <utility>

Tmainform::Tmainform() {
    ikonValg_.Seed(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    setWindowTitle(QStringLiteral("Kvint"));
    setWindowIcon(ProgramIkon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    LavToolliste(Toolliste);
    LavTernListe(TernListe);
    SaetSkemaTekst(SkemaTekst);
    SaetPointTekst(PointTekst);
    SaetNytTekst(NytTekst);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    Kvi = BygVindue(*this);
    BygIndstillinger();
    ForbindIndstillinger();
    ForbindKontroller();
    oplaeser_ = new TOplaeser(centralWidget());
    perfekt_ = new TPerfektForberedelse(statusBar(), TPerfektForberedelse::StandardMappe(), this);
    Kvi->SetPerfektKilde([this](std::int32_t bonusKvi) {
        return TTabelSvar{perfekt_->Klar(bonusKvi), perfekt_->Beregnes(bonusKvi)};
    });
    Kvi->SetChanceKilde([this](std::int32_t bonusKvi) { return perfekt_->Chancer(bonusKvi); });
    Kvi->SetSpredningKilde([this](std::int32_t bonusKvi) { return perfekt_->Spredning(bonusKvi); });
    perfekt_->NaarKlar = [this] { PerfektKlar(); };
    perfekt_->NaarSnit = [this] {
        if (fordelingForm_) fordelingForm_->SaetPerfekt();
    };
    tavle_ = std::make_unique<TPointTavle>(Skema1, Skema2, Skema3, Skema4, TopSkema);
    ByggHandlinger();
    BygMenu(*this);
    SaetHojde(*this);
    ForbindKvi();
    // Settings of the game that this window does not use.
    Kvi->InfoF = Kvi->InfoS = Kvi->TimerOn = false;
    ByggMapper();
    SetEgenskaber();
    SpilGemt = true;
    optGemt = false;
    for (QLabel* l : {meldLabel, spillerLabel, infoLabel, sdLabel}) l->clear();
    for (int i = 1; i <= 4; ++i) sdLabels[static_cast<std::size_t>(i)]->clear();
    QApplication::restoreOverrideCursor();
    qApp->installEventFilter(this);
    TModalForm::HintVisning = [this](const QString& hint) { Info(hint); };
}

void Tmainform::ForbindKontroller() {
    for (int k = 1; k <= 3; ++k)
        connect(Kastknap[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
                [this, k] { KastKnap(k); });
    connect(dataBog, &QTabWidget::currentChanged, this, [this](int i) {
        if (perfekt_ && dataBog->widget(i) == SejrSkema->parentWidget()) VisSejrChancer();
    });
    Skema1->OnMus = [this](QObject*, TMouseButton, int c) { SkemaKlik(c, 0); };
    Skema3->OnMus = [this](QObject*, TMouseButton, int c) { SkemaKlik(c, 7); };
    Skema1->OnMusOver = [this](QObject*, int c) { SkemaOver(Skema1, c, 0); };
    Skema3->OnMusOver = [this](QObject*, int c) { SkemaOver(Skema3, c, 7); };
    connect(analyseKnap, &QPushButton::clicked, this, [this] { VisAnalyse(); });
    connect(fordelingKnap, &QPushButton::clicked, this, [this] { VisFordeling(); });
    topFemKnap2->installEventFilter(this);
}

void Tmainform::SaetDialoger() {
    if (!Vinduer().MeldForm) return;
    Vinduer().MeldForm->Raad = [this] { RaadOmTerninger(); };
    Vinduer().MeldForm->VisTraener(visTraener_);
    OpdaterHandlinger(); // the guide's button follows its command from the start
}

void Tmainform::SaetTraener(bool vis) {
    visTraener_ = vis;
    Kvi->SetTraener(vis);
    if (!vis) Kvi->MarkerRaad(0);
    if (Vinduer().MeldForm) Vinduer().MeldForm->VisTraener(vis);
    analyseKnap->setVisible(vis);
    const QSignalBlocker stille(traenerCheck);
    traenerCheck->setChecked(vis);
    OpdaterHandlinger();
}

void Tmainform::RaadOmTerninger() {
    raadVenter_ = false;
    if (!visTraener_ || Kvi->KastNummer() < 1 || Kvi->KastNummer() > 3) return;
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

void Tmainform::VisRaad(const QString& tekst) {
    Meddel(tekst);
    // The whole advice, for a window too narrow to show its line.
    statusBar()->setToolTip(tekst);
    raadVist_ = true;
}

void Tmainform::GlemRaad() {
    raadVenter_ = false;
    Kvi->MarkerRaad(0);
    if (std::exchange(raadVist_, false)) {
        Info(QString());
        statusBar()->setToolTip(QString());
    }
    if (Vinduer().MeldForm) Vinduer().MeldForm->RydTraener();
}

void Tmainform::PerfektKlar() {
    Kvi->TabelKlar();
    if (autospil_) autospil_->TabelKlar();
    VisSejrChancer();
    if (Vinduer().MeldForm) Vinduer().MeldForm->TabelKlar();
    if (raadVenter_) RaadOmTerninger();
}

void Tmainform::ForberedTraener() {
    if (visTraener_ && !perfekt_->Gemt(Kvi->BonusKvi())) perfekt_->Forbered(Kvi->BonusKvi());
}

void Tmainform::VisAnalyse() {
    if (!visTraener_) return;
    if (!analyseForm_) {
        analyseForm_ = new TAnalyseForm(this);
        analyseForm_->PerfektTabel = [this](std::int32_t bonusKvi) {
            return bonusKvi == Kvi->BonusKvi() ? Kvi->TraenerTabel() : perfekt_->Klar(bonusKvi);
        };
    }
    QStringList navne{QString()};
    std::vector<std::uint8_t> personer;
    for (int i = 1; i <= Kvi->AntalSpillere(); ++i) {
        navne << Navn(i);
        if (Kvi->Kvi.SpillerType[static_cast<std::size_t>(i)] == Menneske)
            personer.push_back(static_cast<std::uint8_t>(i));
    }
    analyseForm_->Vis(Kvi->SidsteAnalyse(), navne, personer);
}

Tmainform::~Tmainform() {
    TModalForm::HintVisning = nullptr;
}

void Tmainform::SigKast(std::uint8_t kastNr) {
    QStringList oejne;
    for (int i = 1; i <= AntalTern; ++i)
        oejne << QString::number(Kvi->Kvi.Tern[static_cast<std::size_t>(i)]);
    oplaeser_->Sig(Navn(Kvi->SpillerNr()) + QStringLiteral(", kast %1: ").arg(kastNr) +
                   oejne.join(QLatin1Char(' ')) + QLatin1Char('.'));
}

int Tmainform::HoldteTerninger() const {
    int holdt = 0;
    for (int i = 1; i <= AntalTern; ++i)
        if (Kvi->TernSelected(static_cast<std::uint8_t>(i))) holdt |= 1 << (i - 1);
    return holdt;
}

void Tmainform::SigHold() {
    QStringList oejne;
    for (int i = 1; i <= AntalTern; ++i)
        if (Kvi->TernSelected(static_cast<std::uint8_t>(i)))
            oejne << QString::number(Kvi->Kvi.Tern[static_cast<std::size_t>(i)]);
    oplaeser_->Sig(oejne.isEmpty() ? QStringLiteral("Ingen terninger holdt.")
                                   : QStringLiteral("Holdt: ") + oejne.join(QLatin1Char(' ')) +
                                         QLatin1Char('.'));
}

void Tmainform::Meddel(const QString& s) {
    Info(s);
    oplaeser_->Sig(s);
}

void Tmainform::Info(const QString& s) {
    if (s.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(s);
}

QString Tmainform::getFormatedS(long long tal) {
    QString cifre = QString::number(tal < 0 ? -tal : tal);
    for (qsizetype i = cifre.size() - 3; i > 0; i -= 3) cifre.insert(i, QLatin1Char('.'));
    return tal < 0 ? QLatin1Char('-') + cifre : cifre;
}

QString Tmainform::getAntalSpilS(const QString& antal) {
    bool ok = false;
    const long long v = antal.toLongLong(&ok);
    return ok ? getFormatedS(v) : antal;
}

QIcon Tmainform::ToolIkon(int nr) const {
    return Ikon(Toolliste, nr);
}

QString Tmainform::Navn(int i) const {
    if (i < 1 || i > MaxSA) return {};
    return FromAnsi(KviDel.Navn[static_cast<std::size_t>(i)]);
}

namespace {

// A control that needs Enter, Space and Escape itself: one that takes text or a choice.
bool TagerTekstTaster(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

// A control that needs the arrows: those above, and a slider.
bool TagerPile(const QWidget* w) {
    return TagerTekstTaster(w) || qobject_cast<const QAbstractSlider*>(w);
}

} // namespace

int Tmainform::TernTast(const QKeyEvent& k) {
    const Qt::KeyboardModifiers mod = k.modifiers() & ~Qt::KeypadModifier;
    if (mod != Qt::ControlModifier || k.key() < Qt::Key_1 || k.key() > Qt::Key_5) return 0;
    return k.key() - Qt::Key_0;
}

bool Tmainform::SpilTast(const QWidget* w, const QKeyEvent& k) {
    // A key an input control passed on still belongs to it, not to the game.
    const QWidget* fokus = QApplication::focusWidget();
    const bool pil = k.key() == Qt::Key_Up || k.key() == Qt::Key_Down;
    const auto tager = pil ? TagerPile : TagerTekstTaster;
    if (tager(w) || tager(fokus)) return false;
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
        if (naeste > 3 || !Kastknap[static_cast<std::size_t>(naeste)]->isEnabled()) return false;
        KastKnap(naeste);
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (Kvi->KastNummer() < 1) return false;
        FlytMaerke(k.key() == Qt::Key_Down ? 1 : -1);
        return true;
    case Qt::Key_Space: {
        // A focused sheet or strip has Space for its own cells, a check box for its tick.
        const auto* felt = dynamic_cast<const TPropVar*>(fokus);
        if (felt && felt->TabStop()) return false;
        const auto* knap = qobject_cast<const QAbstractButton*>(fokus);
        if (knap && knap->isCheckable()) return false;
        if (tastMaerke_ != 0) MeldKategori(std::exchange(tastMaerke_, 0));
        return true; // with no mark: nothing, and no button takes it as a click
    }
    case Qt::Key_Escape:
        if (tastMaerke_ == 0) return false;
        VisMaerke(0);
        return true;
    default:
        return false;
    }
}

int Tmainform::ForslagTilMaerke() {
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
            (forslag == 0 || Kvi->Kvi.YM[static_cast<std::size_t>(c)] >
                                 Kvi->Kvi.YM[static_cast<std::size_t>(forslag)]))
            forslag = c;
    return forslag;
}

void Tmainform::FlytMaerke(int retning) {
    if (tastMaerke_ == 0) {
        VisMaerke(ForslagTilMaerke());
        return;
    }
    for (int c = tastMaerke_ + retning; c >= 1 && c <= AntalMeld; c += retning)
        if (!Kvi->ErMeldt(static_cast<std::uint8_t>(c))) {
            VisMaerke(c);
            return;
        }
}

void Tmainform::VisMaerke(int kategori) {
    Skema1->FjernOver();
    Skema3->FjernOver();
    const bool havde = tastMaerke_ != 0;
    tastMaerke_ = kategori;
    if (kategori == 0) {
        if (havde) Info(QString()); // the mark's own words go with it
        return;
    }
    // The sheet's hover look on the category's name, where the mouse would point to enter it.
    TSkema* skema = kategori <= 6 ? Skema1 : Skema3;
    const int celle = (kategori <= 6 ? kategori : kategori - 7) * 5;
    skema->SetOverNr(celle);
    skema->OverFelt(celle, true);
    Info(TraenerTekst::Navn(kategori) +
         QString::fromUtf8(": mellemrum melder, Esc fjerner mærket"));
    // A reader's focus does not follow the drawn mark: what the entry gives is said.
    oplaeser_->Sig(
        TraenerTekst::Navn(kategori) +
        QStringLiteral(": %1 point.").arg(Kvi->Kvi.YM[static_cast<std::size_t>(kategori)]));
}

QString Tmainform::NavneHint(const QObject* o, QPoint p) const {
    // The grids that show names in their first column: their columns, and the first row of
    // names (below a heading).
    struct TNavneGitter {
        const TSkema* gitter;
        int kolonner, foersteRaekke;
    };
    const TNavneGitter navneGitre[] = {
        {PointSkema, 3, 0}, {MeldSkema, 3, 0}, {Skema, 3, 1}, {TopSkema, 2, 1}, {konSkema, 2, 1}};
    for (const auto& [gitter, kolonner, foerste] : navneGitre) {
        if (o != gitter) continue;
        for (int c = foerste * kolonner; c < gitter->CelleAntal(); c += kolonner)
            if (gitter->CelleIR(c).Contains(p.x(), p.y()) && c < gitter->TekstListe().size())
                return gitter->TekstListe().at(c);
    }
    return {};
}

bool Tmainform::eventFilter(QObject* o, QEvent* e) {
    if (o == topFemKnap2 && e->type() == QEvent::MouseButtonRelease) {
        TopFem();
        return true;
    }
    if (e->type() == QEvent::ToolTip) {
        // A long name is cut in its cell; its hint has it whole.
        const auto* h = static_cast<QHelpEvent*>(e);
        const QString navn = NavneHint(o, h->pos());
        if (!navn.isEmpty()) {
            QToolTip::showText(h->globalPos(), navn, static_cast<QWidget*>(o));
            return true;
        }
    }
    // The commands' enabling rules run when the input has been handled.
    const QEvent::Type t = e->type();
    if ((t == QEvent::MouseButtonRelease || t == QEvent::KeyRelease) && !opdateringVenter_) {
        opdateringVenter_ = true;
        QMetaObject::invokeMethod(
            this, [this] { OpdaterHandlinger(); }, Qt::QueuedConnection);
    }
    auto* w = e->type() == QEvent::KeyPress ? qobject_cast<QWidget*>(o) : nullptr;
    if (w && w->window() == this && isActiveWindow() && !AutospilKoerer()) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const int holdtFoer = HoldteTerninger();
        const int kastFoer = Kvi->KastNummer(), turFoer = Kvi->SpillerNr();
        const bool taget = SpilTast(w, *k);
        if (!taget) {
            // The dice keys hold dice; the control with the focus gets the key as well.
            const QString t = k->text();
            // Ctrl or Alt with a digit or letter is another key, not the dice key.
            const bool anden = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
            if (!anden && t.size() == 1 && t.at(0).unicode() < 128)
                Kvi->KeyTrykket(static_cast<char>(t.at(0).unicode()));
            if (k->key() == Qt::Key_Delete) Kvi->KeyNede(46);
        }
        // The dice are drawn, never focused: a reader hears the holds only when they are said.
        // A throw or an entry that releases them says its own.
        const bool sammeKast = Kvi->KastNummer() == kastFoer && Kvi->SpillerNr() == turFoer;
        if (sammeKast && kastFoer >= 1 && HoldteTerninger() != holdtFoer) SigHold();
        if (taget) return true;
    }
    return QMainWindow::eventFilter(o, e);
}
