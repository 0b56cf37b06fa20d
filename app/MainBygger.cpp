// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainBygger.h"

#include "Knapper.h"
#include "Stile.h"
#include "Tegninger.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>

namespace {

// The dimensions of the window's parts, as the layout places them.
constexpr int KlientHojde = 560;

// Columns and rows of a table, and how its frame draws and takes clicks.
struct TSkemaOpsaet {
    int vandret, lodret;
    TXRamme::TRetning retning;
    TKlikType klik;
};

// A table gets columns × rows fields, numbered row by row. Skema1, with 5 × 7, has 35 fields, and
// cell 5 is the first column of its second row, which is why Tekster labels the first column with
// cells 0, 5, 10 and so on. Display tables write in maroon. The mouse-over effect is on only for
// tables that take clicks.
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

// Each pair is a field index and a UTF-8 text for that field.
void Tekster(TSkema* s, std::initializer_list<std::pair<int, const char*>> tekster) {
    for (const auto& [celle, tekst] : tekster) s->TekstFelt(celle, QString::fromUtf8(tekst));
}

// side must already have a layout; BygIndstillinger gives each settings page a vertical layout
// before it calls this. The group's title is also its accessible name.
QGroupBox* Gruppe(const QString& titel, QWidget* side) {
    auto* g = new QGroupBox(titel, side);
    g->setAccessibleName(titel);
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(4, 4, 4, 4);
    side->layout()->addWidget(g);
    return g;
}

// The buttons get ids 0..n-1 in list order and fill the grid row by row: row i / kolonner, column
// i % kolonner. For six items in two columns, id 5 lands in row 2, column 1. Callers check a
// default by these ids.
QButtonGroup* Valg(QGroupBox* g, const QString& overskrift, const QStringList& punkter,
                   int kolonner) {
    auto* boks = new QGroupBox(overskrift, g);
    // Qt names a group inside a group by the outer one's title.
    boks->setAccessibleName(overskrift);
    auto* grid = new QGridLayout(boks);
    auto* gruppe = new QButtonGroup(boks);
    for (int i = 0; i < punkter.size(); ++i) {
        auto* r = new QRadioButton(punkter.at(i), boks);
        gruppe->addButton(r, i);
        grid->addWidget(r, i / kolonner, i % kolonner);
    }
    g->layout()->addWidget(boks);
    return gruppe;
}

} // namespace

// Places every control at fixed positions on the central widget. The settings pages are left empty
// for BygIndstillinger, and the dice panel is returned to the caller instead of being stored in a
// member.
TKvint* TMainBygger::BygVindue(QMainWindow& w) {
    auto* midt = new QWidget(&w);
    // The keys of the game go here: a reader says where the focus is, not only the window.
    midt->setAccessibleName(QCoreApplication::translate("TMainBygger", "Spillet"));
    // Reached by Tab too, so a person who read the sheet by keys gets back to marking by Up and
    // Down.
    midt->setFocusPolicy(Qt::TabFocus);
    // SaetHojde reads this minimum height to fix the window's height.
    midt->setMinimumSize(SmalBredde, KlientHojde - 22);
    w.setCentralWidget(midt);
    w.setStatusBar(new QStatusBar(&w));
    // Only the width may change, so a grip in the corner would promise what it cannot do.
    w.statusBar()->setSizeGripEnabled(false);

    // Left panel.
    Bil = new TSpilPic(midt);
    // The participants' panel takes the top 129 pixels; the dice panel starts at 137, below it.
    Bil->setGeometry(4, 4, VenstreBredde - 8, 129);
    SaetHint(Bil, QStringLiteral("Spillerpanelet"));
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

    auto* kvi = new TKvint(midt);
    kvi->setGeometry(4, 137, VenstreBredde - 8, 66);
    kvi->Ramme().SetBredde(0);
    kvi->Ramme().SetArt(TRammeType::rtIngen);
    kvi->Ramme().SetFarve(Colors::clGray);
    kvi->SetColor(Colors::clBtnFace);
    kvi->RammeTern().SetBredde(2);
    kvi->RammeTern().SetFarve(Colors::clBtnFace);
    kvi->RammeTern().SetArt(TRammeType::rtIngen);
    kvi->SetAfstand(5);
    kvi->SetDim3Dybde(0);
    kvi->SetColorTern(Colors::clBtnFace);
    kvi->SetColorEye(Colors::clCream);
    kvi->SetColorSelect(Colors::clYellow);
    // Look 7, a 600 pause and dice thrown by the program match the starting values of ternBar,
    // pausetidBar and CheckBoxAutokast on the settings pages.
    kvi->SetTernIndex(7);
    kvi->SetTernListe(&TernListe);
    kvi->SetAutoKast(true);
    kvi->SetPauseTid(600);
    kvi->SetCursorOver(Qt::PointingHandCursor);
    kvi->SetMusOver(true);

    SelKnap = new TKnabber(midt);
    SelKnap->setGeometry(6, 205, 301, 32);
    SelKnap->GrundRamme().SetBredde(0);
    SelKnap->GrundRamme().SetAfstandVandret(2);
    SelKnap->GrundRamme().SetAfstandLodret(2);
    // Ten buttons in one row: the values 1 to 6, then "S", "L", "P" and "¤". NavngivKontroller
    // gives them their spoken names and hints in this same order.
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

    // Kastknap is filled at indices 1..3, at x = 6, 107 and 208. Only the first throw is possible
    // at the start.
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
        Kastknap[static_cast<std::size_t>(k)] = b;
    }
    // Three text-only buttons under the throw buttons, at the same x positions, stored at indices
    // 0..2.
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(midt);
        b->setGeometry(6 + i * 101, 275, 97, 26);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        kommandoKnap_[static_cast<std::size_t>(i)] = b;
    }

    dataBog = new QTabWidget(midt);
    dataBog->setTabPosition(QTabWidget::South);
    // 229 pixels high, so its bottom is at 534, inside the 538 of the central widget.
    dataBog->setGeometry(4, 305, VenstreBredde - 8, KlientHojde - 22 - 309);
    auto* spildata = new QWidget;
    SkemaStatus = new TSkema(spildata);
    SkemaStatus->setGeometry(2, 2, 292, 52);
    // A 2 × 2 table: fields 0 and 2 hold the labels, and 1 and 3 the values that the game fills
    // in.
    Opsaet(SkemaStatus, {2, 2, TXRamme::TRetning::reLodret, TKlikType::ktIngen}, PointTekst, false);
    Tekster(SkemaStatus, {{0, "Spilnummer"}, {1, "0"}, {2, "Runde"}, {3, "0"}});
    spilInfoLabel = new QLabel(QStringLiteral("Point i alt og gennemsnit"), spildata);
    spilInfoLabel->setGeometry(6, 58, 280, 18);
    PointSkema = new TSkema(spildata);
    PointSkema->setGeometry(2, 78, 292, 100);
    Opsaet(PointSkema, {3, 4, TXRamme::TRetning::reIngen, TKlikType::ktIngen}, PointTekst, false);
    // A 13-character name whole; the figures beside it need less.
    PointSkema->SkemaRamme().SetFeltBredde(112);
    dataBog->addTab(spildata, QStringLiteral("Spildata"));

    auto* spillerdata = new QWidget;
    // Each call makes a 280 × 20 label on the player page at height y.
    const auto label = [spillerdata](int y) {
        auto* l = new QLabel(spillerdata);
        l->setGeometry(8, y, 280, 20);
        return l;
    };
    meldLabel = label(6);
    spillerLabel = label(28);
    infoLabel = label(50);
    sdLabel = label(80);
    // sdLabels is filled at indices 1..4, at heights 100, 120, 140 and 160, under sdLabel.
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

    // Middle: the score sheet.
    const int x = VenstreBredde;
    // The four parts of the sheet are stacked with no gap: 4 to 178, 178 to 230, 230 to 474 and
    // 474 to 502. Each has a header row or column and five columns.
    Skema1 = new TSkema(midt);
    Skema1->setGeometry(x, 4, MidtBredde, 174);
    Skema2 = new TSkema(midt);
    Skema2->setGeometry(x, 178, MidtBredde, 52);
    Skema3 = new TSkema(midt);
    Skema3->setGeometry(x, 230, MidtBredde, 244);
    Skema4 = new TSkema(midt);
    Skema4->setGeometry(x, 474, MidtBredde, 28);
    // Only the parts with the categories, Skema1 and Skema3, take clicks; the sum and bonus rows
    // only show.
    Opsaet(Skema1, {5, 7, TXRamme::TRetning::reBegge, TKlikType::ktLodret}, SkemaTekst, true);
    Opsaet(Skema2, {5, 2, TXRamme::TRetning::reLodret, TKlikType::ktIngen}, SkemaTekst, true);
    Opsaet(Skema3, {5, 10, TXRamme::TRetning::reLodret, TKlikType::ktLodret}, SkemaTekst, true);
    Opsaet(Skema4, {5, 1, TXRamme::TRetning::reLodret, TKlikType::ktIngen}, SkemaTekst, true);
    // All four parts get 74-pixel fields, so their columns line up.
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
    // The sheet is placed at the top-left of Skema1 and given the four parts from top to bottom.
    PointArk = new TSkemaArk(midt);
    PointArk->move(x, 4);
    PointArk->SaetDele({Skema1, Skema2, Skema3, Skema4});

    StepBar = new QProgressBar(midt);
    StepBar->setGeometry(x + 4, 508, 200, 16);
    StepBar->setTextVisible(false);
    StepBar->setValue(0); // not "reset", which a reader says as "-1 percent"
    SaetHint(StepBar, QStringLiteral("Anvendes ved autospil"));
    VisSkjulButton = new QPushButton(midt);
    VisSkjulButton->setGeometry(x + 212, 504, 48, 26);
    VisSkjulButton->setIcon(Ikon(Toolliste, 14));
    SaetHint(VisSkjulButton, QStringLiteral("Skjul højre panel"));
    // The accessible name is copied from the button's tooltip.
    VisSkjulButton->setAccessibleName(VisSkjulButton->toolTip());

    // Right: data, info and the settings pages.
    spilBog = new QTabWidget(midt);
    // The right panel starts 2 pixels right of the sheet and ends 4 pixels short of KlientBredde.
    // Its height is KlientHojde - 30, which is 530.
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
    // Three text-only buttons under the last table, at heights 412, 442 and 472.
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
    // Only the program writes the game's name here; an auto-play, for example, sets "Autospil".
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
    // Both clock tables get the same hint.
    for (TSkema* k : {infoKlokkenSkema1, infoKlokkenSkema2}) {
        SaetHint(k, QString::fromUtf8("Viser om spillerens egenskaber er ændret"));
    }
    // The two buttons each on a line of their own, as wide as the data page's buttons:
    // "Konkurrence: Resultat" needs the label's width, "Pointfordeling..." its own.
    analyseKnap = new QPushButton(QStringLiteral("Spilanalyse..."), info);
    analyseKnap->setGeometry(6, 290, 222, 26);
    ResLabel = new QLabel(QStringLiteral("Resultat"), info);
    ResLabel->setGeometry(6, 358, 220, 18);
    // Analysis and distribution start disabled, before there is anything to analyse or count.
    analyseKnap->setEnabled(false);
    SaetHint(analyseKnap, QString::fromUtf8("Hvad dine valg kostede mod perfekt spil"));
    fordelingKnap = new QPushButton(QStringLiteral("Pointfordeling..."), info);
    fordelingKnap->setGeometry(6, 322, 222, 26);
    fordelingKnap->setEnabled(false);
    SaetHint(fordelingKnap, QString::fromUtf8("Hvordan pointene fordelte sig i sidste autospil"));
    konSkema = new TSkema(info);
    konSkema->setGeometry(2, 378, 230, 116);
    Opsaet(konSkema, {2, 5, TXRamme::TRetning::reVandret, TKlikType::ktIngen}, PointTekst, false);
    Tekster(konSkema, {{0, "Placering"}, {1, "Point"}});
    spilBog->addTab(info, QStringLiteral("info"));

    // The two settings pages are made here with no layout. BygIndstillinger fills them, so it must
    // run after this.
    for (QWidget*& side : IndstillingsSider) side = new QWidget;
    // The settings pages' tabs are "1" and "2"; a reader hears what they are.
    for (int i = 0; i < 2; ++i) {
        // addTab returns the new tab's index, and the spoken name is set for that index.
        const int fane = spilBog->addTab(IndstillingsSider[i], QString::number(i + 1));
        spilBog->tabBar()->setAccessibleTabName(
            fane, QCoreApplication::translate("TMainBygger", "Indstillinger %1").arg(i + 1));
    }

    // Names are given only now, when every control they name exists.
    NavngivKontroller(w, *kvi);
    w.resize(KlientBredde, KlientHojde);
    return kvi;
}

void TMainBygger::NavngivKontroller(QMainWindow& w, TKvint& kvi) {
    // Sets a control's accessible name from a UTF-8 literal.
    const auto navn = [](QWidget* w, const char* n) { w->setAccessibleName(QString::fromUtf8(n)); };
    navn(Bil, "Deltagere");
    navn(&kvi, "Terninger");
    navn(SelKnap, "Vælg terninger");
    // The spoken names follow the order of the ten texts in SetTekstListe, "1" to "6" then "S",
    // "L", "P", "¤".
    SelKnap->SetTilgNavne({"1", "2", "3", "4", "5", "6", "Saml til stor", "Saml til lille",
                           "Saml til par", "Fjern markeringen"});
    QStringList hints;
    // Ten hints in the same order: six value hints, then large straight, small straight, pair and
    // release all.
    for (int i = 1; i <= 6; ++i) hints << QString::fromUtf8("Vælg terninger med værdi %1").arg(i);
    hints << QStringLiteral("Hold terningerne til en stor straight")
          << QStringLiteral("Hold terningerne til en lille straight")
          << QStringLiteral("Hold et par") << QStringLiteral("Slip alle terninger");
    SelKnap->SetTilgHints(hints);
    navn(Skema1, "Pointskema, Enere til Seksere");
    navn(Skema2, "Pointskema, Sum og Bonus");
    navn(Skema3, "Pointskema, 1 Par til Kvint");
    navn(Skema4, "Pointskema, Sum");
    PointArk->setAccessibleName(QCoreApplication::translate("TMainBygger", "Pointskema"));
    PointArk->setAccessibleDescription(QCoreApplication::translate(
        "TMainBygger", "Piletasterne flytter mellem felterne, mellemrum melder"));
    for (TSkema* s : {Skema1, Skema2, Skema3, Skema4}) {
        s->Laesning.KolonneFoerst = true;
        s->Laesning.Enhed = QStringLiteral(" point");
    }
    // Only the two parts that take clicks mark their empty fields as "ledig".
    for (TSkema* s : {Skema1, Skema3}) s->Laesning.Tom = QStringLiteral("ledig");
    navn(SkemaStatus, "Spilnummer og runde");
    navn(PointSkema, "Point i alt og gennemsnit");
    PointSkema->Laesning.Kolonner = {QString(), QStringLiteral("Point i alt"),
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
    QStatusBar* bar = w.statusBar();
    // When the message is cleared, messageChanged brings an empty string, so the status bar's name
    // becomes empty too.
    QObject::connect(bar, &QStatusBar::messageChanged, bar,
                     [bar](const QString& s) { bar->setAccessibleName(s); });
}

// Needs the menu bar from BygMenu and the central widget's minimum height from BygVindue, so it
// runs after both. Example: a 22-pixel menu, 538 for the panels and a 20-pixel status bar give a
// fixed height of 580.
void TMainBygger::SaetHojde(QMainWindow& w) {
    // The user may narrow the window down to the score sheet; the height is fixed: the panels,
    // and the menu and the status bar as high as the style makes them.
    const int hojde = w.menuBar()->sizeHint().height() + w.centralWidget()->minimumHeight() +
                      w.statusBar()->sizeHint().height();
    w.setMinimumSize(SmalBredde, hojde);
    w.setMaximumSize(KlientBredde, hojde);
    // Keeps the current width and changes only the height.
    w.resize(w.width(), hojde);
}

void TMainBygger::BygMenu(QMainWindow& w) {
    QMenuBar* mb = w.menuBar();
    QMenu* spil = mb->addMenu(QStringLiteral("&Spil"));
    spil->addAction(ANytSpil);
    // F6 belongs to the action itself, which the window carries; the menu item has Ctrl+K.
    w.addAction(AKonSpil);
    QAction* kon = spil->addAction(AKonSpil->text());
    kon->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    kon->setStatusTip(AKonSpil->statusTip());
    kon->setToolTip(AKonSpil->toolTip());
    QObject::connect(kon, &QAction::triggered, AKonSpil, &QAction::trigger);
    QObject::connect(AKonSpil, &QAction::changed, kon,
                     [kon, this] { kon->setEnabled(AKonSpil->isEnabled()); });
    spil->addAction(ASpilVid);
    spil->addSeparator();
    spil->addAction(AFortryd);
    spil->addSeparator();
    spil->addAction(AGemSpil);
    spil->addAction(AGemSpilSom);
    spil->addAction(AHentSpil);
    spil->addSeparator();
    QMenu* auto_ = spil->addMenu(QStringLiteral("&Autospil"));
    // AAuto is used at indices 1..7.
    for (int i = 1; i <= 7; ++i) auto_->addAction(AAuto[static_cast<std::size_t>(i)]);
    auto_->addSeparator();
    auto_->addAction(ABreak);
    spil->addSeparator();
    QAction* luk = spil->addAction(QStringLiteral("&Luk Kvint"));
    luk->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    // Closes through QWidget::close, so the window's close handling runs just as it does for the
    // title bar's close button.
    QObject::connect(luk, &QAction::triggered, &w, &QWidget::close);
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
    info->addAction(ARekorder);
    info->addSeparator();
    info->addAction(AVer);
}

// Fills the two pages that BygVindue created; it must not run before BygVindue.
void TMainBygger::BygIndstillinger() {
    QWidget* side1 = IndstillingsSider[0];
    QWidget* side2 = IndstillingsSider[1];
    // Each page gets its vertical layout first, because Gruppe adds to side->layout().
    for (QWidget* side : {side1, side2}) (new QVBoxLayout(side))->setContentsMargins(3, 3, 3, 3);

    QGroupBox* comp = Gruppe(QStringLiteral("Computerspillere"), side1);
    auto* tempo = new QLabel(QStringLiteral("Kasttempo"), comp);
    comp->layout()->addWidget(tempo);
    pausetidBar = new QSlider(Qt::Horizontal, comp);
    tempo->setBuddy(pausetidBar);
    pausetidBar->setAccessibleName(QStringLiteral("Pausetid for computerspillere"));
    // 0 to 2000 in steps of 100 with a tick at every step, which is 21 positions. It starts at
    // 600, the dice panel's pause.
    pausetidBar->setRange(0, 2000);
    pausetidBar->setSingleStep(100);
    pausetidBar->setPageStep(100);
    pausetidBar->setTickInterval(100);
    pausetidBar->setTickPosition(QSlider::TicksBelow);
    pausetidBar->setValue(600);
    SaetHint(pausetidBar, QString::fromUtf8("Sæt pausetid for computerspillere: 0..2000"));
    comp->layout()->addWidget(pausetidBar);
    CheckBoxAutokast = new QCheckBox(QStringLiteral("Kaster selv terninger"), comp);
    CheckBoxAutokast->setChecked(true);
    comp->layout()->addWidget(CheckBoxAutokast);
    auto* oplaesning = new QLabel(
        QCoreApplication::translate("TMainBygger", "Oplæsning af computernes ture"), comp);
    comp->layout()->addWidget(oplaesning);
    oplaesningBox = new QComboBox(comp);
    oplaesning->setBuddy(oplaesningBox);
    oplaesningBox->setAccessibleName(oplaesning->text());
    for (const char* valg : {"hele turen", "kun meldingen", "ingen"})
        oplaesningBox->addItem(QCoreApplication::translate("TMainBygger", valg));
    SaetHint(oplaesningBox,
             QCoreApplication::translate("TMainBygger",
                                         "Hvad en skærmlæser siger, når en computerspiller har "
                                         "haft tur"));
    comp->layout()->addWidget(oplaesningBox);

    QGroupBox* andet = Gruppe(QStringLiteral("Andet"), side1);
    RadioGroupBonus =
        Valg(andet, QStringLiteral("Vælg ekstra point for kvint"), {"50 point", "100 point"}, 2);
    // Id 1 is "100 point".
    RadioGroupBonus->button(1)->setChecked(true);
    AntalKonSpil = Valg(andet, QStringLiteral("Antal spil i konkurrencespil"),
                        {"10 spil", "20 spil", "30 spil", "40 spil", "50 spil", "100 spil"}, 2);
    // Id 5 is "100 spil".
    AntalKonSpil->button(5)->setChecked(true);
    for (QAbstractButton* b : AntalKonSpil->buttons())
        SaetHint(b, QStringLiteral("Bestem antal før spillet"));
    CheckBoxAutoGem = new QCheckBox(QStringLiteral("Auto-Gem efter \"Spil videre\""), andet);
    andet->layout()->addWidget(CheckBoxAutoGem);
    sidsteCheck = new QCheckBox(
        QCoreApplication::translate("TMainBygger", "Start med de sidste deltagere"), andet);
    SaetHint(sidsteCheck, QCoreApplication::translate(
                              "TMainBygger", "Kvint starter med deltagerne fra det sidste spil i "
                                             "stedet for standardpanelet"));
    andet->layout()->addWidget(sidsteCheck);

    QGroupBox* spilfunk = Gruppe(QStringLiteral("Spilfunktioner"), side2);
    selectBox = Valg(spilfunk, QStringLiteral("Fravalg af terninger"),
                     {"Ved fremhævelse", "Ved farveomrids"}, 1);
    // Id 0 is "Ved fremhævelse".
    selectBox->button(0)->setChecked(true);
    traenerCheck = new QCheckBox(QString::fromUtf8("Vis træner"), spilfunk);
    traenerCheck->setChecked(true);
    SaetHint(
        traenerCheck,
        QString::fromUtf8("Priser dine valg mod perfekt spil: vejledning, råd og spilanalyse"));
    spilfunk->layout()->addWidget(traenerCheck);

    QGroupBox* design = Gruppe(QStringLiteral("Design"), side2);
    // Two lines: the page is narrower than the text in one.
    ikonCheck = new QCheckBox(QStringLiteral("Skiftende ikoner på\nkastknapperne"), design);
    ikonCheck->setChecked(true);
    design->layout()->addWidget(ikonCheck);
    auto* terninger = new QLabel(QStringLiteral("Terninger"), design);
    design->layout()->addWidget(terninger);
    ternBar = new QSlider(Qt::Horizontal, design);
    terninger->setBuddy(ternBar);
    ternBar->setAccessibleName(QStringLiteral("Terningernes udseende"));
    // Looks 0 to 8; it starts at 7, the dice panel's index.
    ternBar->setRange(0, 8);
    ternBar->setValue(7);
    ternBar->setTickPosition(QSlider::TicksBelow);
    SaetHint(ternBar, QStringLiteral("Bestem terninger"));
    design->layout()->addWidget(ternBar);
    design->layout()->addWidget(new QLabel(QStringLiteral("Program"), design));
    auto* designRaekke = new QHBoxLayout;
    designBox = new QComboBox(design);
    designBox->setAccessibleName(QStringLiteral("Programmets udseende"));
    designBox->setMaxVisibleItems(13);
    standardTernButton = new QPushButton(design);
    standardTernButton->setIcon(Ikon(Toolliste, 10));
    SaetHint(standardTernButton, QStringLiteral("Vælg standardterninger"));
    standardTernButton->setAccessibleName(QStringLiteral("Standardterninger"));
    designRaekke->addWidget(designBox, 1);
    designRaekke->addWidget(standardTernButton);
    // Gruppe always gives the group a QVBoxLayout, which makes this cast valid.
    static_cast<QVBoxLayout*>(design->layout())->addLayout(designRaekke);

    // Each page gets its own "Aktioner" group with a Gem and a Hent button, stored at index 0 for
    // page 1 and index 1 for page 2.
    for (int i = 0; i < 2; ++i) {
        QGroupBox* aktioner = Gruppe(QStringLiteral("Aktioner"), i == 0 ? side1 : side2);
        auto* raekke = new QHBoxLayout;
        auto* gem = new QPushButton(Ikon(Toolliste, 1), QStringLiteral("Gem"), aktioner);
        SaetHint(gem, QStringLiteral("Gem alle egenskaberne som standardegenskaber"));
        auto* hent = new QPushButton(Ikon(Toolliste, 11), QStringLiteral("Hent"), aktioner);
        SaetHint(hent, QStringLiteral("Hent alle oprindelige egenskaber"));
        raekke->addWidget(gem);
        raekke->addWidget(hent);
        static_cast<QVBoxLayout*>(aktioner->layout())->addLayout(raekke);
        gemKnap_[static_cast<std::size_t>(i)] = gem;
        hentKnap_[static_cast<std::size_t>(i)] = hent;
    }
    // The stretch at the end keeps the groups at the top of each page.
    static_cast<QVBoxLayout*>(side1->layout())->addStretch();
    static_cast<QVBoxLayout*>(side2->layout())->addStretch();
}
