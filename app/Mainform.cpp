// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mainform.h"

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

namespace {

// The dimensions of the window's parts, as the layout places them.
constexpr int KlientHojde = 560;

struct TSkemaOpsaet {
    int vandret, lodret;
    TXRamme::TRetning retning;
    TKlikType klik;
};

void Opsaet(TSkema* s, const TSkemaOpsaet& o, TCompoTekst& stil, bool display) {
    s->SetAntalVandret(o.vandret);
    s->SetAntalLodret(o.lodret);
    s->SetAntalFelter(o.vandret * o.lodret);
    s->GrundRamme().SetBredde(0);
    s->GrundRamme().SetAfstandLodret(4);
    s->GrundRamme().SetAfstandVandret(2);
    s->FeltRamme().SetBredde(1);
    s->FeltRamme().SetAfstandLodret(2);
    s->FeltRamme().SetAfstandVandret(2);
    s->FeltRamme().SetFarve(Colors::clSilver);
    s->SkemaRamme().SetRetning(o.retning);
    s->SkemaRamme().SetKlikType(o.klik);
    s->SkemaRamme().SetArt(TRammeType::rtUd);
    s->SetCompoTekst(&stil);
    s->SetDisplay(display);
    s->SetFont(PixelFont(13, display ? Colors::clMaroon : Colors::clWindowText));
    s->SetSkemaFont(PixelFont(13));
    s->SetMusOver(o.klik != TKlikType::ktIngen);
}

void Tekster(TSkema* s, std::initializer_list<std::pair<int, const char*>> tekster) {
    for (const auto& [celle, tekst] : tekster) s->TekstFelt(celle, QString::fromUtf8(tekst));
}

} // namespace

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
    ByggVindue();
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
    ByggMenu();
    SaetHojde();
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

void Tmainform::SaetDialoger(const TDialoger& d) {
    dialoger_ = d;
    if (!dialoger_.MeldForm) return;
    dialoger_.MeldForm->Raad = [this] { RaadOmTerninger(); };
    dialoger_.MeldForm->VisTraener(visTraener_);
    OpdaterHandlinger(); // the guide's button follows its command from the start
}

void Tmainform::SaetTraener(bool vis) {
    visTraener_ = vis;
    Kvi->SetTraener(vis);
    if (!vis) Kvi->MarkerRaad(0);
    if (dialoger_.MeldForm) dialoger_.MeldForm->VisTraener(vis);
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
    if (dialoger_.MeldForm) dialoger_.MeldForm->RydTraener();
}

void Tmainform::PerfektKlar() {
    Kvi->TabelKlar();
    if (autospil_) autospil_->TabelKlar();
    VisSejrChancer();
    if (dialoger_.MeldForm) dialoger_.MeldForm->TabelKlar();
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

void Tmainform::ByggVindue() {
    auto* midt = new QWidget(this);
    midt->setMinimumSize(SmalBredde, KlientHojde - 22);
    setCentralWidget(midt);
    setStatusBar(new QStatusBar(this));
    // Only the width may change, so a grip in the corner would promise what it cannot do.
    statusBar()->setSizeGripEnabled(false);

    // Left panel.
    Bil = new TSpilPic(midt);
    Bil->setGeometry(4, 4, VenstreBredde - 8, 129);
    SaetHint(Bil, QStringLiteral("Spiller panelet"));
    Bil->FeltRamme().SetBredde(2);
    Bil->FeltRamme().SetDybde(2);
    Bil->FeltRamme().SetArt(TRammeType::rtInd);
    Bil->FeltRamme().SetFarve(Colors::clMaroon);
    Bil->FeltRamme().SetAktivFarve(Colors::clYellow);
    Bil->FeltRamme().SetFarveFelt(false);
    Bil->SetReaktion(TRammeType::rtIngen);
    Bil->SetBrugAktivFarve(true);
    TFeltBit& fb = Bil->FeltBitmap();
    fb.SetBitmapListe(&BilListe);
    fb.SetBitType(TBitType::btUnikSimpel);
    fb.SetFeltDim(true);
    fb.SetScale(true);

    Kvi = new TKvint(midt);
    Kvi->setGeometry(4, 137, VenstreBredde - 8, 66);
    Kvi->Ramme().SetBredde(0);
    Kvi->Ramme().SetArt(TRammeType::rtIngen);
    Kvi->Ramme().SetFarve(Colors::clGray);
    Kvi->SetColor(Colors::clBtnFace);
    Kvi->RammeTern().SetBredde(2);
    Kvi->RammeTern().SetFarve(Colors::clBtnFace);
    Kvi->RammeTern().SetArt(TRammeType::rtIngen);
    Kvi->SetAfstand(5);
    Kvi->SetDim3Dybde(0);
    Kvi->SetColorTern(Colors::clBtnFace);
    Kvi->SetColorEye(Colors::clCream);
    Kvi->SetColorSelect(Colors::clYellow);
    Kvi->SetTernIndex(7);
    Kvi->SetTernListe(&TernListe);
    Kvi->SetAutoKast(true);
    Kvi->SetPauseTid(600);
    Kvi->SetCursorOver(Qt::PointingHandCursor);
    Kvi->SetMusOver(true);

    SelKnap = new TKnabber(midt);
    SelKnap->setGeometry(6, 205, 301, 32);
    SelKnap->GrundRamme().SetBredde(0);
    SelKnap->GrundRamme().SetAfstandVandret(2);
    SelKnap->GrundRamme().SetAfstandLodret(2);
    SelKnap->SetAntalVandret(10);
    SelKnap->SetAntalLodret(1);
    SelKnap->SetAntalFelter(10);
    SelKnap->FeltRamme().SetAfstandLodret(2);
    SelKnap->FeltRamme().SetAfstandVandret(0);
    SelKnap->FeltRamme().SetBredde(1);
    SelKnap->FeltRamme().SetFarveFelt(false);
    SelKnap->SetReaktion(TRammeType::rtInd);
    SelKnap->SetOverReaktion(TRammeType::rtIngen);
    SelKnap->SetNoFoNoOver(true);
    SelKnap->SetFont(PixelFont(21, Colors::clSkyBlue, true));
    SelKnap->SetCompoTekst(&NytTekst);
    SelKnap->SetCursorOver(Qt::PointingHandCursor);
    SelKnap->SetTekstListe({"1", "2", "3", "4", "5", "6", "S", "L", "P", QString::fromUtf8(" ¤")});

    for (int k = 1; k <= 3; ++k) {
        auto* b = new QPushButton(QStringLiteral("Kast %1").arg(k), midt);
        b->setGeometry(6 + (k - 1) * 101, 241, 97, 30);
        b->setIconSize(QSize(20, 20));
        b->setEnabled(k == 1);
        // Enter throws; a focused button would take Space as a throw too, where Space enters.
        b->setFocusPolicy(Qt::NoFocus);
        SaetHint(b, QString::fromUtf8("Kast %1: klik eller tryk Enter. Ctrl+1 til Ctrl+5 holder "
                                      "eller slipper terning 1 til 5")
                        .arg(k));
        connect(b, &QPushButton::clicked, this, [this, k] { KastKnap(k); });
        Kastknap[static_cast<std::size_t>(k)] = b;
    }
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(midt);
        b->setGeometry(6 + i * 101, 275, 97, 26);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        kommandoKnap_[static_cast<std::size_t>(i)] = b;
    }

    dataBog = new QTabWidget(midt);
    dataBog->setTabPosition(QTabWidget::South);
    dataBog->setGeometry(4, 305, VenstreBredde - 8, KlientHojde - 22 - 309);
    auto* spildata = new QWidget;
    SkemaStatus = new TSkema(spildata);
    SkemaStatus->setGeometry(2, 2, 292, 52);
    Opsaet(SkemaStatus, {2, 2, TXRamme::TRetning::reLodret, TKlikType::ktIngen}, PointTekst, false);
    Tekster(SkemaStatus, {{0, "Spilnummer"}, {1, "0"}, {2, "Runde"}, {3, "0"}});
    spilInfoLabel = new QLabel(QStringLiteral("Point ialt og gennemsnit"), spildata);
    spilInfoLabel->setGeometry(6, 58, 280, 18);
    PointSkema = new TSkema(spildata);
    PointSkema->setGeometry(2, 78, 292, 100);
    Opsaet(PointSkema, {3, 4, TXRamme::TRetning::reIngen, TKlikType::ktIngen}, PointTekst, false);
    // A 13-character name whole; the figures beside it need less.
    PointSkema->SkemaRamme().SetFeltBredde(112);
    dataBog->addTab(spildata, QStringLiteral("Spildata"));

    auto* spillerdata = new QWidget;
    const auto label = [spillerdata](int y) {
        auto* l = new QLabel(spillerdata);
        l->setGeometry(8, y, 280, 20);
        return l;
    };
    meldLabel = label(6);
    spillerLabel = label(28);
    infoLabel = label(50);
    sdLabel = label(80);
    for (int i = 1; i <= 4; ++i) sdLabels[static_cast<std::size_t>(i)] = label(80 + 20 * i);
    QFont fed = spillerLabel->font();
    fed.setBold(true);
    spillerLabel->setFont(fed);
    dataBog->addTab(spillerdata, QStringLiteral("Spillerdata"));
    dataBog->addTab(new QWidget, QStringLiteral("Ingen data"));

    auto* sejr = new QWidget;
    sejrLabel = new QLabel(sejr);
    sejrLabel->setGeometry(6, 4, 284, 36);
    sejrLabel->setWordWrap(true);
    SejrSkema = new TSkema(sejr);
    SejrSkema->setGeometry(2, 44, 292, 125);
    Opsaet(SejrSkema, {2, 5, TXRamme::TRetning::reVandret, TKlikType::ktIngen}, PointTekst, false);
    Tekster(SejrSkema, {{0, "Deltager"}, {1, "Chance for sejr"}});
    SaetHint(SejrSkema, QString::fromUtf8("Hver deltagers chance for at vinde spillet, hvis alle "
                                          "spiller perfekt herfra"));
    dataBog->addTab(sejr, QStringLiteral("Sejr"));
    connect(dataBog, &QTabWidget::currentChanged, this, [this, sejr](int i) {
        if (perfekt_ && dataBog->widget(i) == sejr) VisSejrChancer();
    });

    // Middle: the score sheet.
    const int x = VenstreBredde;
    Skema1 = new TSkema(midt);
    Skema1->setGeometry(x, 4, MidtBredde, 174);
    Skema2 = new TSkema(midt);
    Skema2->setGeometry(x, 178, MidtBredde, 52);
    Skema3 = new TSkema(midt);
    Skema3->setGeometry(x, 230, MidtBredde, 244);
    Skema4 = new TSkema(midt);
    Skema4->setGeometry(x, 474, MidtBredde, 28);
    Opsaet(Skema1, {5, 7, TXRamme::TRetning::reBegge, TKlikType::ktLodret}, SkemaTekst, true);
    Opsaet(Skema2, {5, 2, TXRamme::TRetning::reLodret, TKlikType::ktIngen}, SkemaTekst, true);
    Opsaet(Skema3, {5, 10, TXRamme::TRetning::reLodret, TKlikType::ktLodret}, SkemaTekst, true);
    Opsaet(Skema4, {5, 1, TXRamme::TRetning::reLodret, TKlikType::ktIngen}, SkemaTekst, true);
    for (TSkema* s : {Skema1, Skema2, Skema3, Skema4}) s->SkemaRamme().SetFeltBredde(74);
    Skema1->SkemaRamme().SetNoNulMus(true);
    Tekster(Skema1, {{0, "Melding"},
                     {1, "Nr 1"},
                     {2, "Nr 2"},
                     {3, "Nr 3"},
                     {4, "Nr 4"},
                     {5, "Enere"},
                     {10, "Toere"},
                     {15, "Treere"},
                     {20, "Firere"},
                     {25, "Femmere"},
                     {30, "Seksere"}});
    Tekster(Skema2, {{0, "Sum"}, {5, "Bonus"}});
    Tekster(Skema3, {{0, "1 Par"},
                     {5, "2 Par"},
                     {10, "3 Ens"},
                     {15, "4 Ens"},
                     {20, "Lille"},
                     {25, "Stor"},
                     {30, "Royal"},
                     {35, "Fuldt Hus"},
                     {40, "Chance"},
                     {45, "Kvint"}});
    Tekster(Skema4, {{0, "Sum"}});
    Skema1->OnMus = [this](QObject*, TMouseButton, int c) { SkemaKlik(c, 0); };
    Skema3->OnMus = [this](QObject*, TMouseButton, int c) { SkemaKlik(c, 7); };
    Skema1->OnMusOver = [this](QObject*, int c) { SkemaOver(Skema1, c, 0); };
    Skema3->OnMusOver = [this](QObject*, int c) { SkemaOver(Skema3, c, 7); };

    StepBar = new QProgressBar(midt);
    StepBar->setGeometry(x + 4, 508, 200, 16);
    StepBar->setTextVisible(false);
    SaetHint(StepBar, QStringLiteral("Anvendes ved autospil"));
    VisSkjulButton = new QPushButton(midt);
    VisSkjulButton->setGeometry(x + 212, 504, 48, 26);
    VisSkjulButton->setIcon(Ikon(Toolliste, 14));
    SaetHint(VisSkjulButton, QStringLiteral("Skjul højre panel"));
    VisSkjulButton->setAccessibleName(VisSkjulButton->toolTip());

    // Right: data, info and the settings pages.
    spilBog = new QTabWidget(midt);
    spilBog->setGeometry(x + MidtBredde + 2, 4, KlientBredde - x - MidtBredde - 6,
                         KlientHojde - 30);
    auto* data = new QWidget;
    spilStatistikLabel = new QLabel(QStringLiteral("Statistik"), data);
    spilStatistikLabel->setGeometry(6, 4, 220, 18);
    Skema = new TSkema(data);
    Skema->setGeometry(2, 22, 230, 110);
    Opsaet(Skema, {3, 5, TXRamme::TRetning::reVandret, TKlikType::ktIngen}, PointTekst, false);
    Tekster(Skema, {{0, "Placering"}, {1, "Bonus"}, {2, "Kvint"}});
    // Room for the 13 characters the name dialog allows; the figures need less.
    Skema->SkemaRamme().SetFeltBredde(100);
    topFemKnap2 = new QLabel(QStringLiteral("Top 5"), data);
    topFemKnap2->setGeometry(6, 136, 220, 18);
    topFemKnap2->setCursor(Qt::PointingHandCursor);
    topFemKnap2->installEventFilter(this);
    TopSkema = new TSkema(data);
    TopSkema->setGeometry(2, 154, 230, 128);
    Opsaet(TopSkema, {2, 6, TXRamme::TRetning::reVandret, TKlikType::ktIngen}, PointTekst, false);
    Tekster(TopSkema, {{0, "Navn"}, {1, " Point"}});
    auto* sidste = new QLabel(QStringLiteral("Spillernes sidste kast"), data);
    sidste->setGeometry(6, 286, 220, 18);
    MeldSkema = new TSkema(data);
    MeldSkema->setGeometry(2, 304, 230, 100);
    Opsaet(MeldSkema, {3, 4, TXRamme::TRetning::reIngen, TKlikType::ktLodret}, PointTekst, false);
    MeldSkema->SetCursorOver(Qt::PointingHandCursor);
    // A 13-character name beside "Fuldt Hus" and "150 point": the page is just wide enough with
    // a narrow margin.
    MeldSkema->GrundRamme().SetAfstandLodret(1);
    MeldSkema->SkemaRamme().SetFeltBredde(88);
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(data);
        b->setGeometry(6, 412 + i * 30, 220, 26);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        dataKnap_[static_cast<std::size_t>(i)] = b;
    }
    spilBog->addTab(data, QStringLiteral("Data"));

    auto* info = new QWidget;
    auto* overskrift = new QLabel(QStringLiteral("Aktuelle spil"), info);
    overskrift->setGeometry(6, 4, 220, 20);
    QFont stor = overskrift->font();
    stor.setBold(true);
    stor.setPointSize(stor.pointSize() + 2);
    overskrift->setFont(stor);
    (new QLabel(QStringLiteral("Spilnavn"), info))->setGeometry(6, 30, 220, 18);
    SpilnavnEdit = new QLineEdit(info);
    SpilnavnEdit->setReadOnly(true);
    SpilnavnEdit->setGeometry(6, 48, 220, 22);
    (new QLabel(QString::fromUtf8("Påbegyndt"), info))->setGeometry(6, 76, 220, 18);
    infoSpilSkema1 = new TSkema(info);
    infoSpilSkema1->setGeometry(2, 94, 228, 52);
    Opsaet(infoSpilSkema1, {2, 2, TXRamme::TRetning::reLodret, TKlikType::ktIngen}, PointTekst,
           false);
    Tekster(infoSpilSkema1, {{0, "Spilnummer"}, {2, "Runde"}});
    infoKlokkenSkema1 = new TSkema(info);
    infoKlokkenSkema1->setGeometry(2, 146, 228, 28);
    Opsaet(infoKlokkenSkema1, {2, 1, TXRamme::TRetning::reIngen, TKlikType::ktIngen}, PointTekst,
           false);
    (new QLabel(QStringLiteral("Det videre spil"), info))->setGeometry(6, 180, 220, 18);
    infoSpilSkema2 = new TSkema(info);
    infoSpilSkema2->setGeometry(2, 198, 228, 28);
    Opsaet(infoSpilSkema2, {2, 1, TXRamme::TRetning::reLodret, TKlikType::ktIngen}, PointTekst,
           false);
    Tekster(infoSpilSkema2, {{0, "Spilnummer"}});
    infoKlokkenSkema2 = new TSkema(info);
    infoKlokkenSkema2->setGeometry(2, 226, 228, 28);
    Opsaet(infoKlokkenSkema2, {2, 1, TXRamme::TRetning::reIngen, TKlikType::ktIngen}, PointTekst,
           false);
    for (TSkema* k : {infoKlokkenSkema1, infoKlokkenSkema2}) {
        SaetHint(k, QString::fromUtf8("Viser om spillerens egenskaber er ændret"));
    }
    // The two buttons each on a line of their own, as wide as the data page's buttons:
    // "Konkurrence: Resultat" needs the label's width, "Pointfordeling..." its own.
    analyseKnap = new QPushButton(QStringLiteral("Spilanalyse..."), info);
    analyseKnap->setGeometry(6, 290, 222, 26);
    ResLabel = new QLabel(QStringLiteral("Resultat"), info);
    ResLabel->setGeometry(6, 358, 220, 18);
    analyseKnap->setEnabled(false);
    SaetHint(analyseKnap, QString::fromUtf8("Hvad dine valg kostede mod perfekt spil"));
    connect(analyseKnap, &QPushButton::clicked, this, [this] { VisAnalyse(); });
    fordelingKnap = new QPushButton(QStringLiteral("Pointfordeling..."), info);
    fordelingKnap->setGeometry(6, 322, 222, 26);
    fordelingKnap->setEnabled(false);
    SaetHint(fordelingKnap, QString::fromUtf8("Hvordan pointene fordelte sig i sidste autospil"));
    connect(fordelingKnap, &QPushButton::clicked, this, [this] { VisFordeling(); });
    konSkema = new TSkema(info);
    konSkema->setGeometry(2, 378, 230, 116);
    Opsaet(konSkema, {2, 5, TXRamme::TRetning::reVandret, TKlikType::ktIngen}, PointTekst, false);
    Tekster(konSkema, {{0, "Placering"}, {1, "Point"}});
    spilBog->addTab(info, QStringLiteral("info"));

    auto* side1 = new QWidget;
    auto* side2 = new QWidget;
    ByggIndstillinger(side1, side2);
    spilBog->addTab(side1, QStringLiteral("1"));
    spilBog->addTab(side2, QStringLiteral("2"));

    NavngivKontroller();
    resize(KlientBredde, KlientHojde);
}

void Tmainform::NavngivKontroller() {
    const auto navn = [](QWidget* w, const char* n) { w->setAccessibleName(QString::fromUtf8(n)); };
    navn(Bil, "Deltagere");
    navn(Kvi, "Terninger");
    navn(SelKnap, "Vælg terninger");
    SelKnap->SetTilgNavne({"1", "2", "3", "4", "5", "6", "Saml til stor", "Saml til lille",
                           "Saml til par", "Fjern markeringen"});
    QStringList hints;
    for (int i = 1; i <= 6; ++i) hints << QString::fromUtf8("Vælg terninger med værdi %1").arg(i);
    hints << QStringLiteral("Hold terningerne til en stor straight")
          << QStringLiteral("Hold terningerne til en lille straight")
          << QStringLiteral("Hold et par") << QStringLiteral("Slip alle terninger");
    SelKnap->SetTilgHints(hints);
    navn(Skema1, "Pointskema, Enere til Seksere");
    navn(Skema2, "Pointskema, Sum og Bonus");
    navn(Skema3, "Pointskema, 1 Par til Kvint");
    navn(Skema4, "Pointskema, Sum");
    for (TSkema* s : {Skema1, Skema2, Skema3, Skema4}) {
        s->Laesning.KolonneFoerst = true;
        s->Laesning.Enhed = QStringLiteral(" point");
    }
    for (TSkema* s : {Skema1, Skema3}) s->Laesning.Tom = QStringLiteral("ledig");
    navn(SkemaStatus, "Spilnummer og runde");
    navn(PointSkema, "Point ialt og gennemsnit");
    PointSkema->Laesning.Kolonner = {QString(), QStringLiteral("Point ialt"),
                                     QStringLiteral("Gennemsnit")};
    navn(MeldSkema, "Spillernes sidste kast");
    MeldSkema->Laesning.Kolonner = {QString(), QStringLiteral("Melding"), QStringLiteral("Point")};
    navn(Skema, "Statistik");
    navn(TopSkema, "Top 5");
    navn(konSkema, "Resultat");
    navn(SejrSkema, "Chance for sejr");
    for (TSkema* s : {PointSkema, MeldSkema, Skema, TopSkema, konSkema, SejrSkema})
        s->Laesning.SoejleNavngiver = true;
    navn(infoSpilSkema1, "Påbegyndt");
    navn(infoKlokkenSkema1, "Påbegyndt tidspunkt");
    navn(infoSpilSkema2, "Det videre spil");
    navn(infoKlokkenSkema2, "Det videre spils tidspunkt");
    navn(StepBar, "Autospil");
    navn(SpilnavnEdit, "Spilnavn");
    navn(dataBog, "Spildata");
    navn(spilBog, "Data, info og egenskaber");
    // The status line is read through its name, which follows every message.
    connect(statusBar(), &QStatusBar::messageChanged, statusBar(),
            [this](const QString& s) { statusBar()->setAccessibleName(s); });
}

void Tmainform::SaetHojde() {
    // The user may narrow the window down to the score sheet; the height is fixed: the panels,
    // and the menu and the status bar as high as the style makes them.
    const int hojde = menuBar()->sizeHint().height() + centralWidget()->minimumHeight() +
                      statusBar()->sizeHint().height();
    setMinimumSize(SmalBredde, hojde);
    setMaximumSize(KlientBredde, hojde);
    resize(width(), hojde);
}

void Tmainform::ByggMenu() {
    QMenuBar* mb = menuBar();
    QMenu* spil = mb->addMenu(QStringLiteral("&Spil"));
    spil->addAction(ANytSpil);
    // F6 belongs to the action itself, which the window carries; the menu item has Ctrl+K.
    addAction(AKonSpil);
    QAction* kon = spil->addAction(AKonSpil->text());
    kon->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    kon->setStatusTip(AKonSpil->statusTip());
    kon->setToolTip(AKonSpil->toolTip());
    connect(kon, &QAction::triggered, AKonSpil, &QAction::trigger);
    connect(AKonSpil, &QAction::changed, kon,
            [kon, this] { kon->setEnabled(AKonSpil->isEnabled()); });
    spil->addAction(ASpilVid);
    spil->addSeparator();
    spil->addAction(AGemSpil);
    spil->addAction(AGemSpilSom);
    spil->addAction(AHentSpil);
    spil->addSeparator();
    QMenu* auto_ = spil->addMenu(QStringLiteral("&Autospil"));
    for (int i = 1; i <= 7; ++i) auto_->addAction(AAuto[static_cast<std::size_t>(i)]);
    auto_->addSeparator();
    auto_->addAction(ABreak);
    spil->addSeparator();
    QAction* luk = spil->addAction(QStringLiteral("&Luk Kvint"));
    luk->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    connect(luk, &QAction::triggered, this, &QWidget::close);
    QMenu* del = mb->addMenu(QStringLiteral("&Deltagere"));
    del->addAction(AGaleri);
    del->addAction(ALogin);
    del->addSeparator();
    del->addAction(ANavn);
    QMenu* info = mb->addMenu(QStringLiteral("&Information"));
    info->addAction(AHelp);
    info->addSeparator();
    info->addAction(AMeld);
    info->addAction(ARaad);
    info->addAction(AAnalyse);
    info->addSeparator();
    info->addAction(AFordeling);
    info->addAction(AUdvikling);
    info->addSeparator();
    info->addAction(AVer);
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
