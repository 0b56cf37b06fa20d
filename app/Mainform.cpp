// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mainform.h"
#include "VinduesListe.h"

#include "AnalyseForm.h"
#include "AutospilKoersel.h"
#include "FordelingForm.h"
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
    setWindowTitle(QStringLiteral("Kvint"));
    setWindowIcon(ProgramIkon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    LavToolliste(Toolliste);
    LavTernListe(TernListe);
    SaetSkemaTekst(SkemaTekst);
    SaetPointTekst(PointTekst);
    SaetNytTekst(NytTekst);

    // The wait cursor covers the whole build; it is restored only after the labels are cleared.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Kvi must exist before visning_ and the perfect-play sources, which all use it.
    Kvi = BygVindue(*this);
    perfekt_ = new TPerfektForberedelse(statusBar(), TPerfektForberedelse::StandardMappe(), this);
    TMainKontroller& kontroller = *this;
    TSpilVindue& vindue = *this;
    visning_ = std::make_unique<TSpilVisning>(*this, kontroller, *Kvi, KviDel, filer_.Topt,
                                              *perfekt_, vindue);
    BygIndstillinger();
    ForbindIndstillinger();
    ForbindKontroller();
    // The game asks for perfect-play tables, chances and spread through these callbacks, one bonus
    // value at a time.
    Kvi->SetPerfektKilde([this](std::int32_t bonusKvi) {
        return TTabelSvar{perfekt_->Klar(bonusKvi), perfekt_->Beregnes(bonusKvi)};
    });
    Kvi->SetChanceKilde([this](std::int32_t bonusKvi) { return perfekt_->Chancer(bonusKvi); });
    Kvi->SetSpredningKilde([this](std::int32_t bonusKvi) { return perfekt_->Spredning(bonusKvi); });
    perfekt_->NaarKlar = [this] { PerfektKlar(); };
    // The spread window is updated only if it has been opened.
    perfekt_->NaarSnit = [this] {
        if (fordelingForm_) fordelingForm_->SaetPerfekt();
    };
    ByggHandlinger();
    BygMenu(*this);
    SaetHojde(*this);
    visning_->ForbindKvi();
    Kvi->OnAutoSpil = [this](QObject*, std::int32_t n) { KviAutoSpil(n); };
    // Settings of the game that this window does not use.
    Kvi->InfoF = Kvi->InfoS = Kvi->TimerOn = false;
    ByggMapper();
    SetEgenskaber();
    SpilGemt = true;
    optGemt = false;
    for (QLabel* l : {meldLabel, spillerLabel, infoLabel, sdLabel}) l->clear();
    for (int i = 1; i <= 4; ++i) sdLabels[static_cast<std::size_t>(i)]->clear();
    QApplication::restoreOverrideCursor();
    // An application-wide filter lets keys and hints pass through the window before they reach its
    // controls.
    qApp->installEventFilter(this);
    // Dialogs show their hints in the main window's info line; the destructor clears this so that
    // no dialog can call into a destroyed window.
    TModalForm::HintVisning = [this](const QString& hint) { Info(hint); };
}

void Tmainform::ForbindKontroller() {
    for (int k = 1; k <= 3; ++k)
        connect(Kastknap[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
                [this, k] { visning_->KastKnap(k); });
    connect(dataBog, &QTabWidget::currentChanged, this, [this](int i) {
        // Win chances are computed only when the page holding SejrSkema becomes current.
        if (dataBog->widget(i) == SejrSkema->parentWidget()) visning_->VisSejrChancer();
    });
    connect(analyseKnap, &QPushButton::clicked, this, [this] { VisAnalyse(); });
    connect(fordelingKnap, &QPushButton::clicked, this, [this] { VisFordeling(); });
    topFemKnap2->installEventFilter(this);
}

void Tmainform::SaetDialoger() {
    // Does nothing until the guide window exists.
    if (!Vinduer().MeldForm) return;
    Vinduer().MeldForm->Raad = [this] { visning_->RaadOmTerninger(); };
    Vinduer().MeldForm->VisTraener(visning_->visTraener);
    OpdaterHandlinger(); // the guide's button follows its command from the start
}

void Tmainform::SaetTraener(bool vis) {
    visning_->visTraener = vis;
    Kvi->SetTraener(vis);
    // Turning the coach off also clears any marked advice.
    if (!vis) Kvi->MarkerRaad(0);
    if (Vinduer().MeldForm) Vinduer().MeldForm->VisTraener(vis);
    analyseKnap->setVisible(vis);
    // Blocks the checkbox's signals so that setting it here does not trigger its own change
    // handlers again.
    const QSignalBlocker stille(traenerCheck);
    traenerCheck->setChecked(vis);
    OpdaterHandlinger();
}

void Tmainform::PerfektKlar() {
    // The game first, then a running auto-play, then the view.
    Kvi->TabelKlar();
    if (autospil_) autospil_->TabelKlar();
    visning_->PerfektKlar();
}

void Tmainform::ForberedTraener() {
    // Works a table out only with the coach on and none kept for the current bonus.
    if (visning_->visTraener && !perfekt_->Gemt(Kvi->BonusKvi()))
        perfekt_->Forbered(Kvi->BonusKvi());
}

void Tmainform::VisAnalyse() {
    if (!visning_->visTraener) return;
    if (!analyseForm_) {
        analyseForm_ = new TAnalyseForm(this);
        analyseForm_->PerfektTabel = [this](std::int32_t bonusKvi) {
            // For the game's current bonus the game's own coach table is used; for any other
            // bonus, the prepared table.
            return bonusKvi == Kvi->BonusKvi() ? Kvi->TraenerTabel() : perfekt_->Klar(bonusKvi);
        };
    }
    // The empty first name makes navne[i] the name of player i, who is numbered from 1.
    QStringList navne{QString()};
    std::vector<std::uint8_t> personer;
    for (int i = 1; i <= Kvi->AntalSpillere(); ++i) {
        navne << Navn(i);
        if (Kvi->Rec().SpillerType[static_cast<std::size_t>(i)] == Menneske)
            personer.push_back(static_cast<std::uint8_t>(i));
    }
    analyseForm_->Vis(Kvi->SidsteAnalyse(), navne, personer);
}

Tmainform::~Tmainform() {
    TModalForm::HintVisning = nullptr;
}

QIcon Tmainform::ToolIkon(int nr) const {
    return Ikon(Toolliste, nr);
}

QString Tmainform::NavneHint(const QObject* o, QPoint p) const {
    // The grids that show names in their first column: their columns, and the first row of
    // names (below a heading).
    struct TNavneGitter {
        const TSkema* gitter;
        int kolonner, foersteRaekke;
    };
    // Each entry gives a grid, its columns per row and its first row of names.
    const TNavneGitter navneGitre[] = {
        {PointSkema, 3, 0}, {MeldSkema, 3, 0}, {Skema, 3, 1}, {TopSkema, 2, 1}, {konSkema, 2, 1}};
    for (const auto& [gitter, kolonner, foerste] : navneGitre) {
        if (o != gitter) continue;
        // Starts at the first name row and steps a whole row at a time, so only first-column cells
        // are tested: for Skema (3 columns, first row 1) cells 3, 6, 9 and on; a cell beyond the
        // text list is skipped.
        for (int c = foerste * kolonner; c < gitter->CelleAntal(); c += kolonner)
            if (gitter->CelleIR(c).Contains(p.x(), p.y()) && c < gitter->TekstListe().size())
                return gitter->TekstListe().at(c);
    }
    // Empty when o is none of the grids or p lies in no name cell.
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
    // The flag keeps a second update from being queued while one is already waiting.
    if ((t == QEvent::MouseButtonRelease || t == QEvent::KeyRelease) && !opdateringVenter_) {
        opdateringVenter_ = true;
        QMetaObject::invokeMethod(
            this, [this] { OpdaterHandlinger(); }, Qt::QueuedConnection);
    }
    auto* w = e->type() == QEvent::KeyPress ? qobject_cast<QWidget*>(o) : nullptr;
    // Only key presses to widgets of this window, while it is active and no auto-play runs.
    if (w && w->window() == this && isActiveWindow() && !AutospilKoerer()) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // The holds, throw and turn before the key, to see what the key changed.
        const int holdtFoer = visning_->HoldteTerninger();
        const int kastFoer = Kvi->KastNummer(), turFoer = Kvi->SpillerNr();
        const bool taget = visning_->SpilTast(w, *k);
        // A key the focus widget leaves passes here again on its way to the parents.
        const QWidget* fokus = QApplication::focusWidget();
        // True when w is not the focus widget (or the window, when nothing has focus), which is
        // the case when the key is passing up to a parent.
        const bool videre = w != (fokus ? fokus : this);
        if (!taget) {
            // The dice keys hold dice; the control with the focus gets the key as well.
            const QString t = k->text();
            // Ctrl or Alt with a digit or letter is another key, not the dice key.
            const bool anden = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
            // Only a single ASCII character goes to the game; Delete is passed on as key code 46.
            if (!anden && t.size() == 1 && t.at(0).unicode() < 128)
                Kvi->KeyTrykket(static_cast<char>(t.at(0).unicode()));
            if (k->key() == Qt::Key_Delete) Kvi->KeyNede(46);
        }
        // The dice are drawn, never focused: a reader hears the holds only when they are said.
        // A throw or an entry that releases them says its own.
        const bool sammeKast = Kvi->KastNummer() == kastFoer && Kvi->SpillerNr() == turFoer;
        // A new hold within the same throw and turn is announced; a key that changed nothing is
        // reported only on its first pass, so it is not said twice.
        if (sammeKast && kastFoer >= 1 && visning_->HoldteTerninger() != holdtFoer)
            visning_->SigHold();
        else if (sammeKast && visning_->HoldteTerninger() == holdtFoer && !videre)
            visning_->HoldUdenVirkning(w, *k);
        // Keys the game took stop here; all others go on to their widget.
        if (taget) return true;
    }
    return QMainWindow::eventFilter(o, e);
}
