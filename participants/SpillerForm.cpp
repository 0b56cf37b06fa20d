// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpillerForm.h"

#include "Knapper.h"

#include "BilForm.h"
#include "Billeder.h"
#include "FastePaneler.h"
#include "Katalog.h"
#include "Skema.h"
#include "Stile.h"
#include "ValgPic.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using enum TKviStil;

// The style controls and their flags, in the order of the window.
constexpr std::array<TKviStil, 6> kResFlag = {ResOpmAbs,  ResOpm2,   ResOpm3,
                                              ChanceSpil, BonusGlad, BonusIgno};
// Entry i labels the check box for kResFlag[i]. VisFlag and LaesFlag pair boxes and flags by
// position, so the text and flag arrays must keep the same order and length.
constexpr std::array<const char*, 6> kResTekst = {"Ingen chancer", "Lidt chancer",
                                                  "Chancepræget",  "Ekstra chancer",
                                                  "Ekstra hensyn", "Ignorantorisk"};
// Same index pairing with kSympTekst as kResFlag has with kResTekst.
constexpr std::array<TKviStil, 5> kSympFlag = {EnsGlad, ParGlad, StraightGlad, KvintGlad,
                                               EkstremKvi};
constexpr std::array<const char*, 5> kSympTekst = {"Ens glad", "Par glad", "Straight vild",
                                                   "Kvint glad", "Kvint vild"};
// Same index pairing with kEgenTekst. The constructor's special tooltips for positions 2 and 3
// rely on Perfekt and Sejr sitting there.
constexpr std::array<TKviStil, 4> kEgenFlag = {StraightIgno, Irratio, Perfekt, Sejr};
constexpr std::array<const char*, 4> kEgenTekst = {"Straight ligeglad", "Irrationel i nogen grad",
                                                   "Perfekt spil", "Spil for sejr"};
// Radio ids 0..2 in the value and rounds groups map to these flags. Id 3, "Ingen", has no flag.
constexpr std::array<TKviStil, 3> kValueFlag = {MinT, NormT, MaxT};
constexpr std::array<TKviStil, 3> kRunderFlag = {MinR, NormR, MaxR};
// Id of the "Ingen" button, the fourth, in both the value and the rounds group.
constexpr int Ingen3 = 3;

// A label that acts on a click.
class TKlikLabel : public QLabel {
public:
    // Underline and a pointing cursor make the label look clickable. The action is stored and run
    // later by mouseReleaseEvent.
    TKlikLabel(const QString& tekst, QWidget* parent, std::function<void()> klik)
        : QLabel(tekst, parent), klik_(std::move(klik)) {
        setCursor(Qt::PointingHandCursor);
        QFont f = font();
        f.setUnderline(true);
        setFont(f);
    }

protected:
    // The stored action runs on the release of any mouse button.
    void mouseReleaseEvent(QMouseEvent*) override { klik_(); }

private:
    std::function<void()> klik_;
};

// Button ids are the 0-based positions in `punkter`, and VisFlag, LaesFlag and the coupling slots
// compare against them. The group box is added to boks's layout, so boks must already have one.
QButtonGroup* Radio(QGroupBox* boks, const QString& titel, const QStringList& punkter,
                    const QString& hint) {
    auto* g = new QGroupBox(titel, boks);
    // Qt names a group inside a group by the outer one's title.
    g->setAccessibleName(titel);
    g->setToolTip(hint);
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(2, 2, 2, 2);
    l->setSpacing(0);
    auto* gruppe = new QButtonGroup(g);
    for (int i = 0; i < punkter.size(); ++i) {
        auto* r = new QRadioButton(punkter.at(i), g);
        gruppe->addButton(r, i);
        l->addWidget(r);
    }
    boks->layout()->addWidget(g);
    return gruppe;
}

// Boxes are laid out two per row, index i at row i/2 and column i%2. For example, the five
// sympathy boxes fill rows 0, 0, 1, 1 and 2. The returned vector keeps the order of `tekster`,
// which the flag arrays depend on.
template <std::size_t N>
std::vector<QCheckBox*> Tjek(QWidget* side, const QString& titel,
                             const std::array<const char*, N>& tekster, const QString& hint) {
    auto* g = new QGroupBox(titel, side);
    g->setToolTip(hint);
    auto* l = new QGridLayout(g);
    l->setContentsMargins(4, 2, 4, 2);
    l->setVerticalSpacing(0);
    l->setHorizontalSpacing(4);
    std::vector<QCheckBox*> bokse;
    for (std::size_t i = 0; i < N; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(tekster[i]), g);
        l->addWidget(c, static_cast<int>(i) / 2, static_cast<int>(i) % 2);
        bokse.push_back(c);
    }
    side->layout()->addWidget(g);
    return bokse;
}

// How a screen reader names a picture of a participant: "Bente, computerspiller".
QString TilgNavn(const QString& navn, bool computer) {
    return (computer ? QCoreApplication::translate("TSpillerForm", "%1, computerspiller")
                     : QCoreApplication::translate("TSpillerForm", "%1, person"))
        .arg(navn);
}

// An eight-cell sheet. Cells 0..3 hold the headers, and callers write the name, points, bonus and
// five-of-a-kind values into cells 4..7 in the same order.
TSkema* DataArk(QWidget* parent, TCompoTekst& stil, const QString& hint) {
    auto* s = new TSkema(parent);
    s->setFixedSize(300, 50);
    s->SetAntalVandret(4);
    s->SetAntalLodret(2);
    s->SetAntalFelter(8);
    s->SkemaRamme().SetRetning(TXRamme::TRetning::reVandret);
    s->SkemaRamme().SetKlikType(TKlikType::ktIngen);
    s->SetMusOver(false);
    s->SetCompoTekst(&stil);
    s->SetFont(PixelFont(13));
    s->SetSkemaFont(PixelFont(13));
    s->setToolTip(hint);
    s->HeleTekstHint = {4};
    const char* hoved[] = {"Navn", "Point", "Bonus", "Kvint"};
    for (int i = 0; i < 4; ++i) s->TekstFelt(i, QString::fromLatin1(hoved[i]));
    return s;
}

// Both the visible field count and the total are set to vandret * lodret. The participant box
// afterwards shrinks both to zero.
TValgPic* Boks(QWidget* parent, TImageList& liste, int vandret, int lodret, QSize stoerrelse,
               const QString& hint) {
    auto* b = new TValgPic(parent);
    b->setFixedSize(stoerrelse);
    b->SetAntalVandret(vandret);
    b->SetAntalLodret(lodret);
    b->SetAntalFelter(vandret * lodret);
    b->SetAntalIalt(vandret * lodret);
    b->GrundRamme().SetBredde(4);
    b->GrundRamme().SetAfstandLodret(4);
    b->GrundRamme().SetAfstandVandret(4);
    b->FeltRamme().SetAfstandLodret(4);
    b->FeltRamme().SetAfstandVandret(4);
    b->FeltRamme().SetBredde(2);
    b->FeltRamme().SetDybde(2);
    b->FeltRamme().SetFarve(Colors::clMaroon);
    b->FeltRamme().SetOverFarve(Colors::clYellow);
    b->SetOverReaktion(TRammeType::rtIngen);
    b->SetCursorOver(Qt::PointingHandCursor);
    b->setToolTip(hint);
    // Reached by Tab; the arrows move over the pictures and Enter does what a click does.
    b->SetTabStop(true);
    TFeltBit& fb = b->FeltBitmap();
    fb.SetBitmapListe(&liste);
    fb.SetBitType(TBitType::btUnikSimpel);
    fb.SetFeltDim(true);
    fb.SetScale(true);
    fb.SetCentrer(true);
    return b;
}

// The button is bound to the action, so enabling or disabling the action through Opdater also
// governs the button.
QToolButton* Knap(QWidget* parent, QAction* a) {
    auto* k = new QToolButton(parent);
    BindHandling(k, a);
    k->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return k;
}

} // namespace

// The dialog is built in three columns: pictures to choose from, the panel being composed, and the
// selected participant's style flags. Callbacks are wired at the end, after every widget they
// touch exists.
TSpillerForm::TSpillerForm(QWidget* parent) : TModalForm(parent) {
    setWindowTitle(QStringLiteral("Spillere"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(951, 562);
    SaetPointTekst(stil_);
    // The picture number i is stored as the slot's Index, so both lists must keep the order of
    // PersonBillede and CompBillede.
    for (int i = 0; i < 16; ++i) {
        SpilListe.Add(PersonBillede(i, SkaermSkala()));
        CompListe.Add(CompBillede(i, SkaermSkala()));
    }
    // panelListe is used from 1 to 3, matching the panel numbers; element 0 stays unused.
    for (int n = 1; n <= 3; ++n) LavPanelListe(n, panelListe[static_cast<std::size_t>(n)]);

    auto* hoved = new QHBoxLayout(this);
    hoved->setContentsMargins(6, 6, 6, 6);
    hoved->setSpacing(6);
    // Left: the pictures to choose from.
    sider = new QTabWidget(this);
    sider->setFixedWidth(313);
    auto* s1 = new QWidget;
    auto* l1 = new QVBoxLayout(s1);
    SpilBox = Boks(s1, SpilListe, 4, 4, QSize(300, 420),
                   QString::fromUtf8("Vælg en spiller du vil være!"));
    SpilBox->SetAlleOppe(false);
    {
        QStringList navne;
        // Accessible names count from 1 ("Person, billede 1") while the picture indices start at
        // 0.
        for (int i = 1; i <= AntalPersonBilleder; ++i)
            navne << QCoreApplication::translate("TSpillerForm", "Person, billede %1").arg(i);
        SpilBox->SetTilgNavne(navne);
    }
    l1->addWidget(SpilBox);
    auto* info1 = new QPushButton(QString::fromUtf8("Information: Vælg deltagere"), s1);
    info1->setToolTip(QString::fromUtf8("Gennemfør eventuelle ændringer"));
    info1->setAutoDefault(false);
    connect(info1, &QPushButton::clicked, this, [this] { VisHjaelp(); });
    l1->addWidget(info1);
    sider->addTab(s1, QStringLiteral("Spillere"));
    auto* s2 = new QWidget;
    auto* l2 = new QVBoxLayout(s2);
    CompBox = Boks(s2, CompListe, 4, 4, QSize(300, 420),
                   QString::fromUtf8(
                       "Vælg computerspillere fra dette panel: Der vises 100.000 spils testdata"));
    l2->addWidget(CompBox);
    {
        QStringList navne;
        // The computer pictures take their names from the first AntalCompBilleder catalogue
        // entries, index for index.
        for (int i = 0; i < AntalCompBilleder; ++i) navne << TilgNavn(GetCompNavn(i), true);
        CompBox->SetTilgNavne(navne);
    }
    SkemaData = DataArk(s2, stil_, QString::fromUtf8("100.000 spils testdata"));
    l2->addWidget(SkemaData);
    sider->addTab(s2, QStringLiteral("Computerspillere"));
    auto* s3 = new QWidget;
    auto* l3 = new QGridLayout(s3);
    // The empty first entry lets panelHint[n] be indexed by the panel number directly.
    const char* panelHint[] = {"", "Panel 1 med stærke spillere", "Panel 2 med stærke spillere",
                               "Panel 3 med middelstærke spillere"};
    for (int n = 1; n <= 3; ++n) {
        TValgPic* v = Boks(s3, panelListe[static_cast<std::size_t>(n)], 4, 1, QSize(290, 110),
                           QString::fromUtf8(panelHint[n]));
        ValgPic[static_cast<std::size_t>(n)] = v;
        const TFastPanel& fast = kFastePaneler[static_cast<std::size_t>(n - 1)];
        QStringList navne{QCoreApplication::translate("TSpillerForm", "Person")};
        for (const int idx : fast.comp) navne << TilgNavn(GetCompNavn(idx), true);
        v->SetTilgNavne(navne);
        l3->addWidget(v, 2 * (n - 1), 0);
        auto* k = new QPushButton(QStringLiteral("Panel %1").arg(n), s3);
        k->setToolTip(QStringLiteral("Anvend panel nummer %1").arg(n));
        l3->addWidget(k, 2 * (n - 1) + 1, 0);
        // `n` is captured by value, so each button applies its own panel.
        connect(k, &QPushButton::clicked, this, [this, n] { FastPanel(n); });
        v->OnMus = [this, n](QObject*, TMouseButton, int f) {
            const TFastPanel& p = kFastePaneler[static_cast<std::size_t>(n - 1)];
            std::string g = "???", b = "???", kv = "???";
            if (f == 0) {
                SkemaPaneler->TekstFelt(4, QStringLiteral("Spiller"));
            } else if (f >= 1 && f <= 3) {
                const int idx = p.comp[static_cast<std::size_t>(f - 1)];
                SkemaPaneler->TekstFelt(4, GetCompNavn(idx));
                TestRes(idx, Bonus(), g, b, kv);
            }
            SkemaPaneler->TekstFelt(5, QString::fromStdString(g));
            SkemaPaneler->TekstFelt(6, QString::fromStdString(b));
            SkemaPaneler->TekstFelt(7, QString::fromStdString(kv));
        };
    }
    SkemaPaneler = DataArk(s3, stil_, QString::fromUtf8("100.000 spils test resultater"));
    l3->addWidget(SkemaPaneler, 6, 0);
    sider->addTab(s3, QStringLiteral("Faste paneler"));
    hoved->addWidget(sider);

    // Middle: the panel being composed.
    auto* midt = new QWidget(this);
    midt->setFixedWidth(313);
    auto* lm = new QVBoxLayout(midt);
    lm->addWidget(new TKlikLabel(QStringLiteral("Aktivt deltagerpanel"), midt, [this] {
        if (VisBesked)
            VisBesked(
                {QString::fromUtf8("Vælg \"Nyt panel\" for at oprette et nyt spillerpanel.")});
    }));
    lm->addWidget(new QLabel(QString::fromUtf8("Information angående valgte spiller:"), midt));
    // The sheet's two cells lie in its right part; the participant's type in its left.
    ModiSkema = new TSkema(midt);
    ModiSkema->setFixedSize(300, 32);
    ModiSkema->setAccessibleName(QString::fromUtf8("Spillertype og ændringer"));
    ModiSkema->GrundRamme().SetAfstandVandret(2);
    ModiSkema->GrundRamme().SetEkstraVenstre(130);
    ModiSkema->SkemaRamme().SetFeltBredde(98); // "Modificeret" whole
    sTypeEdit = new QLineEdit(ModiSkema);
    sTypeEdit->setReadOnly(true);
    sTypeEdit->setGeometry(5, 4, 124, 24);
    SaetHint(sTypeEdit, QStringLiteral("Viser spillertype"));
    sTypeEdit->setAccessibleName(QStringLiteral("Spillertype"));
    ModiSkema->SetAntalVandret(2);
    ModiSkema->SetAntalLodret(1);
    ModiSkema->SetAntalFelter(2);
    ModiSkema->SkemaRamme().SetKlikType(TKlikType::ktIngen);
    ModiSkema->SetMusOver(false);
    ModiSkema->SetCompoTekst(&stil_);
    ModiSkema->SetFont(PixelFont(13));
    ModiSkema->SetSkemaFont(PixelFont(13));
    ModiSkema->setToolTip(QString::fromUtf8("Viser om spillerens egenskaber er ændret"));
    ModiSkema->TekstFelt(0, QStringLiteral("Modificeret"));
    lm->addWidget(ModiSkema);
    DataSkema = DataArk(midt, stil_, QString::fromUtf8("100.000 spils testdata"));
    lm->addWidget(DataSkema);
    // The box starts with no fields. SaetFelter grows it as participants are added or a panel is
    // loaded.
    DelBox = Boks(midt, DelListe, 4, 1, QSize(300, 120),
                  QStringLiteral("De aktive spillere: Klik på spiller for at se egenskaber"));
    DelBox->SetAntalFelter(0);
    DelBox->SetAntalIalt(0);
    lm->addWidget(DelBox);
    aNytNavn = new QAction(QString::fromUtf8("Indfør"), this);
    aNytNavn->setToolTip(
        QString::fromUtf8("Vælg deltager og skriv det nye navn og tryk \"Indfør nyt navn\""));
    aNytBillede = new QAction(QString::fromUtf8("Skift billede..."), this);
    aNytBillede->setToolTip(QStringLiteral("Skift til ny tegning eller helt nyt billede"));
    auto* navnRaekke = new QHBoxLayout;
    NavnEdit = new QLineEdit(midt);
    // At most 13 characters can be typed. NytNavn still cuts the stored text to NavnKapacitet.
    NavnEdit->setMaxLength(13);
    NavnEdit->setPlaceholderText(QStringLiteral("Nyt navn"));
    NavnEdit->setAccessibleName(QStringLiteral("Nyt navn"));
    navnRaekke->addWidget(NavnEdit);
    navnRaekke->addWidget(Knap(midt, aNytNavn));
    navnRaekke->addWidget(Knap(midt, aNytBillede));
    lm->addLayout(navnRaekke);
    // Each call appends to the middle column, so the order of calls is the order of the buttons.
    const auto knap = [midt, lm](const char* tekst, const char* hint) {
        auto* k = new QPushButton(QString::fromUtf8(tekst), midt);
        k->setToolTip(QString::fromUtf8(hint));
        lm->addWidget(k);
        return k;
    };
    connect(knap("Nyt panel", "Fjern nuværende spillere fra panelet for at begynde et nyt"),
            &QPushButton::clicked, this, [this] { NytPanel(); });
    // Connected further down, to GenkaldPanel.
    auto* gendanForrige =
        knap("Gendan foregående", "Gendan foregående efter uønskede forandringer");
    connect(knap("Gem panel", "Gem panelet til senere brug"), &QPushButton::clicked, this,
            [this] { SaveParty(); });
    connect(knap("Hent et gemt panel", "Hent et gemt panel"), &QPushButton::clicked, this,
            [this] { LoadParty(); });
    lm->addWidget(new TKlikLabel(QStringLiteral("Luk deltagerboksen"), midt, [this] {
        if (VisBesked)
            VisBesked({QString::fromUtf8("Annuller: Annullerer ændringer og lukker boksen."),
                       QString::fromUtf8("Bevar og luk: Bevarer ændringer og lukker boksen til nyt "
                                         "eller fortsat spil.")});
    }));
    auto* bund = new QHBoxLayout;
    auto* annuller = new QPushButton(QStringLiteral("Annuller"), midt);
    annuller->setToolTip(QStringLiteral(
        "Annuller eventuelle forandringer og spil videre med det forud eksisterende panel"));
    auto* ok = new QPushButton(QStringLiteral("Bevar og luk"), midt);
    ok->setToolTip(QString::fromUtf8(
        "Bevar forandringer; under et spil spørges, om et nyt spil skal startes med dem"));
    ok->setDefault(true); // never the help button, which comes first in the focus chain
    bund->addWidget(annuller);
    bund->addWidget(ok);
    lm->addLayout(bund);
    hoved->addWidget(midt);

    // Right: the selected participant's style flags.
    auto* hoejre = new QWidget(this);
    auto* lh = new QVBoxLayout(hoejre);
    lh->setContentsMargins(0, 0, 0, 0);
    lh->addWidget(new TKlikLabel(QStringLiteral("Egenskaber"), hoejre, [this] {
        if (VisBesked)
            VisBesked(
                {QString::fromUtf8("Viser valgte spillers egenskaber."),
                 QString::fromUtf8("Tryk \"Modificer egenskaber\" for at bevare ændringer.")});
    }));
    auto* krav = new QGroupBox(QString::fromUtf8("Krav til værdier og runder"), hoejre);
    auto* kravL = new QHBoxLayout(krav);
    kravL->setContentsMargins(2, 2, 2, 2);
    kravL->setSpacing(2);
    // Ids: 0 "Dynamiske" means ProgressivTR, 1 "Skiftende" means RandomTR, 2 "Ingen" means
    // neither.
    SpecialGruppe = Radio(krav, QStringLiteral("Specielle"), {"Dynamiske", "Skiftende", "Ingen"},
                          QString::fromUtf8("Specielle krav til værdier og runder"));
    ValueGruppe = Radio(krav, QString::fromUtf8("Værdier"), {"Små", "Mellem", "Store", "Ingen"},
                        QString::fromUtf8("Krav til værdier"));
    RunderGruppe =
        Radio(krav, QStringLiteral("Runder"), {"7 runder", "9 runder", "11 runder", "Ingen"},
              QString::fromUtf8("Krav til runder hvor værdierne skal gøre sig gældende"));
    lh->addWidget(krav);
    FleksibelBox = new QCheckBox(QStringLiteral("Lidt fleksibel"), hoejre);
    FleksibelBox->setToolTip(
        QString::fromUtf8("Hvis valgt udviser spilleren lidt variation i sin vurdering"));
    lh->addWidget(FleksibelBox);
    resBox = Tjek(
        hoejre, QString::fromUtf8("Bonus og ressourcebevidsthed"), kResTekst,
        QString::fromUtf8(
            "Hvis første 6 meldinger giver sum over 63 point medfører det en bonus på 50 point"));
    sympBox = Tjek(hoejre, QStringLiteral("Specielle sympatier"), kSympTekst,
                   QString::fromUtf8("Meldinger som spilleren kan have speciel sympati over for"));
    egenBox = Tjek(hoejre, QStringLiteral("Andre egenskaber"), kEgenTekst,
                   QString::fromUtf8("2 ekstra egenskaber af muligvist tvivlsom værdi"));
    // Positions 2 and 3 hold Perfekt and Sejr in kEgenFlag's order.
    egenBox[2]->setToolTip(QString::fromUtf8(
        "Spilleren holder og melder altid det, der giver den højeste forventede slutsum; de "
        "andre egenskaber gælder da ikke"));
    egenBox[3]->setToolTip(QString::fromUtf8(
        "Spilleren holder og melder det, der giver den største chance for at vinde over de andre "
        "deltagere: bagud tager den chancer, foran spiller den sikkert; de andre egenskaber "
        "gælder da ikke"));
    auto* modi = new QPushButton(QStringLiteral("Modificer egenskaber"), hoejre);
    modi->setToolTip(QString::fromUtf8("Gennemfør eventuelle ændringer"));
    auto* gendan = new QPushButton(QStringLiteral("Gendan egenskaber"), hoejre);
    gendan->setToolTip(QString::fromUtf8("Gendan spillerens oprindelige egenskaber"));
    auto* info2 = new QPushButton(QStringLiteral("Information: Spilleregenskaber"), hoejre);
    info2->setToolTip(QString::fromUtf8("Gennemfør eventuelle ændringer"));
    info2->setAutoDefault(false);
    UdviklingKnap = new QPushButton(QStringLiteral("Din udvikling..."), hoejre);
    UdviklingKnap->setToolTip(
        QString::fromUtf8("Personens point og tab spil for spil, med gennemsnit over 10 spil"));
    // SetEgenskaber enables the button only while a person slot is shown.
    UdviklingKnap->setEnabled(false);
    lh->addWidget(modi);
    lh->addWidget(gendan);
    lh->addWidget(info2);
    lh->addWidget(UdviklingKnap);
    lh->addStretch();
    hoved->addWidget(hoejre);
    // Starting state: "Ingen" in all three groups, the same as an empty flag set shows in VisFlag.
    SpecialGruppe->button(2)->setChecked(true);
    ValueGruppe->button(Ingen3)->setChecked(true);
    RunderGruppe->button(Ingen3)->setChecked(true);

    // The coupling of the radio groups, when the user chooses.
    connect(SpecialGruppe, &QButtonGroup::idClicked, this, [this](int id) {
        // idClicked is emitted on a click, not on setChecked, so VisFlag's updates do not trigger
        // this coupling. A dynamic or shifting requirement excludes the value and rounds
        // requirements, which LaesFlag ignores in that case.
        if (id == 0 || id == 1) {
            ValueGruppe->button(Ingen3)->setChecked(true);
            RunderGruppe->button(Ingen3)->setChecked(true);
        }
    });
    connect(ValueGruppe, &QButtonGroup::idClicked, this, [this](int id) {
        // A concrete value turns Special to "Ingen" and supplies rounds if none are chosen. For
        // example, picking "Store" while rounds show "Ingen" sets "7 runder". Choosing value
        // "Ingen" clears rounds as well.
        if (id < Ingen3) {
            SpecialGruppe->button(2)->setChecked(true);
            if (RunderGruppe->checkedId() == Ingen3) RunderGruppe->button(0)->setChecked(true);
        } else {
            RunderGruppe->button(Ingen3)->setChecked(true);
        }
    });
    connect(RunderGruppe, &QButtonGroup::idClicked, this, [this](int id) {
        // Mirror of the value group: concrete rounds need a value, defaulting to "Små", and rounds
        // "Ingen" clears the value.
        if (id < Ingen3) {
            SpecialGruppe->button(2)->setChecked(true);
            if (ValueGruppe->checkedId() == Ingen3) ValueGruppe->button(0)->setChecked(true);
        } else {
            ValueGruppe->button(Ingen3)->setChecked(true);
        }
    });

    // Field numbers from the picture boxes are 0-based. Clicking a choice box adds a participant,
    // and clicking the participant box selects a slot.
    SpilBox->OnMus = [this](QObject*, TMouseButton, int f) { TilfoejPerson(f); };
    CompBox->OnMus = [this](QObject*, TMouseButton, int f) { TilfoejComputer(f); };
    CompBox->OnMusOver = [this](QObject*, int f) { UdskrivRes(f); };
    DelBox->OnMus = [this](QObject*, TMouseButton, int f) { VaelgDeltager(f); };
    // A second click on the same picture selects nothing new, but the user is answered all
    // the same: the panel's rules tell again, the slot is shown again.
    SpilBox->OnGentagetKlik = [this](QObject*, int f) { TilfoejPerson(f); };
    CompBox->OnGentagetKlik = [this](QObject*, int f) { TilfoejComputer(f); };
    DelBox->OnGentagetKlik = [this](QObject*, int f) { VaelgDeltager(f); };
    connect(aNytNavn, &QAction::triggered, this, [this] { NytNavn(); });
    // Every edit re-evaluates whether the name action may be used.
    connect(NavnEdit, &QLineEdit::textChanged, this, [this] { Opdater(); });
    // Enter in the name field enters the name and nothing else: it is not the dialog's Enter.
    NavnEdit->installEventFilter(this);
    connect(aNytBillede, &QAction::triggered, this, [this] {
        // A picture can be changed only for a selected slot, and only if the picture form exists.
        if (!Har(DelNr)) return;
        if (bilForm) bilForm->Vis();
    });
    connect(gendanForrige, &QPushButton::clicked, this, [this] {
        if (GenkaldPanel) GenkaldPanel();
    });
    connect(modi, &QPushButton::clicked, this, [this] { ModificerEgenskaber(); });
    connect(gendan, &QPushButton::clicked, this, [this] { GendanEgenskaber(); });
    connect(info2, &QPushButton::clicked, this, [this] {
        if (Information) Information(QStringLiteral("Spilleregenskaber"));
    });
    connect(UdviklingKnap, &QPushButton::clicked, this, [this] {
        // Development is shown for person slots only, by their stored name.
        if (Har(DelNr) && !Del.CompSpiller[static_cast<std::size_t>(DelNr)] && VisUdvikling)
            VisUdvikling(FromAnsi(Del.Navn[static_cast<std::size_t>(DelNr)]));
    });
    connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, [this] { BevarOgLuk(); });
    // Sets the actions to match the starting selection and the empty name field.
    Opdater();
}

void TSpillerForm::VisHjaelp() {
    if (Information) Information(QString::fromUtf8("Vælg deltagere"));
}

bool TSpillerForm::eventFilter(QObject* o, QEvent* e) {
    // Return and Enter are consumed even when the name action is disabled. They therefore never
    // reach the default button "Bevar og luk".
    if (o == NavnEdit && e->type() == QEvent::KeyPress) {
        const int tast = static_cast<QKeyEvent*>(e)->key();
        if (tast == Qt::Key_Return || tast == Qt::Key_Enter) {
            if (aNytNavn->isEnabled()) NytNavn();
            return true;
        }
    }
    return TModalForm::eventFilter(o, e);
}

void TSpillerForm::Opdater() {
    // The name needs at least two characters, the same limit NytNavn checks.
    aNytNavn->setEnabled(Har(DelNr) && NavnEdit->text().size() >= 2);
    aNytBillede->setEnabled(Har(DelNr));
}

void TSpillerForm::showEvent(QShowEvent* e) {
    TModalForm::showEvent(e);
    // Del may have been replaced before the dialog was shown, so the box is sized to its count
    // again.
    SaetFelter(DelBox, Del.DelAntal);
    DelBox->Repaint();
    Opdater();
}

void TSpillerForm::SaetFelter(TValgPic* boks, int n) {
    boks->SetAntalFelter(n);
    boks->SetAntalIalt(n);
    // Accessible names of the participant box are rebuilt each time its field count changes.
    if (boks == DelBox) NavngivPanel();
}

void TSpillerForm::NavngivPanel() {
    QStringList navne;
    for (int i = 1; i <= Del.DelAntal; ++i) {
        const auto k = static_cast<std::size_t>(i);
        navne << TilgNavn(FromAnsi(Del.Navn[k]), Del.CompSpiller[k]);
    }
    DelBox->SetTilgNavne(navne);
}

void TSpillerForm::SetDelBillede(int delNr) {
    // Slot numbers outside 1..DelAntal are ignored. Slot delNr lives at position delNr-1 in
    // DelListe.
    if (delNr < 1 || delNr > Del.DelAntal) return;
    const auto i = static_cast<std::size_t>(delNr);
    QImage billede;
    if (!Del.Filnavn[i].empty())
        billede = QImageReader(billedDir + FromAnsi(Del.Filnavn[i])).read();
    // A missing or unreadable own picture shows the stock one, so the list stays with its slots.
    if (billede.isNull())
        billede = Del.CompSpiller[i] ? CompBillede(Del.Index[i], SkaermSkala())
                                     : PersonBillede(Del.Index[i], SkaermSkala());
    DelListe.Set(delNr - 1, billede);
}

// Full refresh after Del is replaced as a whole: the count, every slot's picture, then the
// selection.
void TSpillerForm::SetBoxVal() {
    SaetFelter(DelBox, Del.DelAntal);
    for (int i = 1; i <= Del.DelAntal; ++i) SetDelBillede(i);
    DelBox->Repaint();
    VisValgtePlads();
}

void TSpillerForm::VisValgtePlads() {
    // The slot picked in the participant box is the one shown, as long as the panel has it.
    const int valgt = DelBox->GetAktivNr();
    if (valgt >= 0 && valgt < Del.DelAntal) {
        DelNr = valgt + 1;
        SetEgenskaber();
    } else {
        DelBox->FjernAktiv();
        DelNr = 0;
        // Nothing of a participant who is no longer there stays on show.
        sTypeEdit->clear();
        // Cells 4..7 are the name and the three test values.
        for (int c = 4; c <= 7; ++c) DataSkema->TekstFelt(c, QString());
        ModiSkema->TekstFelt(1, QString());
    }
    Opdater();
}

// SetBoxVal then reloads each slot's picture from Del.
void TSpillerForm::Genkald(const TDelParty& del, const TImageList& liste) {
    Del = del;
    DelListe = liste;
    DelBox->Repaint();
    SetBoxVal();
}

// Name, file and index are emptied in every slot. The remaining slot fields are left, but
// TilfoejPerson and TilfoejComputer set all six fields when a slot is used again.
void TSpillerForm::NytPanel() {
    SaetFelter(DelBox, 0);
    DelListe.Clear();
    for (int i = 1; i <= MaxSA; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Del.Navn[k].clear();
        Del.Filnavn[k].clear();
        Del.Index[k] = -1;
    }
    Del.DelAntal = 0;
    DelBox->Repaint();
    VisValgtePlads();
}

// Room in the panel, and not the same participant twice: a person with an own picture is another
// person, a computer player is always the same one.
bool TSpillerForm::KanTilfoeje(bool computer, int f) const {
    // The room check comes first, so a full panel never reaches the duplicate test.
    if (Del.DelAntal >= MaxSA) {
        if (VisBesked)
            VisBesked({QString::fromUtf8("Der er ikke plads til flere spillere i deltagerpanelet!"),
                       QString::fromUtf8("Tryk Nyt panel for at vælge nye spillere.")});
        return false;
    }
    for (int i = 1; i <= Del.DelAntal; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // For example, a person with stock picture 3 and an own file differs from a new stock
        // picture 3. Adding stock picture 3 twice, or the same computer entry twice, is refused.
        const bool samme = Del.CompSpiller[k] == computer && Del.Index[k] == f &&
                           (computer || Del.Filnavn[k].empty());
        if (samme) {
            if (VisBesked)
                VisBesked({QStringLiteral("Spilleren ") + FromAnsi(Del.Navn[k]) +
                           QStringLiteral("\rer allerede med i deltager opsætningen!")});
            return false;
        }
    }
    return true;
}

void TSpillerForm::TilfoejPerson(int f) {
    if (!KanTilfoeje(false, f)) return;
    // The count is raised first; n is then the number of the new slot.
    const int n = ++Del.DelAntal;
    const auto k = static_cast<std::size_t>(n);
    Del.CompSpiller[k] = false;
    Del.Filnavn[k].clear();
    Del.Index[k] = f;
    Del.Modificeret[k] = false;
    SpillerEgenskaber(n);
    // Persons start under the placeholder name, which NytNavn replaces.
    Del.Navn[k] = "Spiller";
    SaetFelter(DelBox, n);
    SetDelBillede(n);
    DelBox->Repaint();
    Opdater();
}

void TSpillerForm::TilfoejComputer(int f) {
    if (!KanTilfoeje(true, f)) return;
    const int n = ++Del.DelAntal;
    const auto k = static_cast<std::size_t>(n);
    Del.CompSpiller[k] = true;
    Del.Filnavn[k].clear();
    Del.Index[k] = f;
    Del.Modificeret[k] = false;
    CompEgenskaber(n, f);
    // The catalogue name is converted and cut to NavnKapacitet.
    Del.Navn[k] = CutShort(ToAnsi(GetCompNavn(f)), TDelParty::NavnKapacitet);
    // The new computer slot becomes the current one, so the name and picture actions apply to it.
    DelNr = n;
    SaetFelter(DelBox, n);
    SetDelBillede(n);
    DelBox->Repaint();
    Opdater();
}

void TSpillerForm::FastPanel(int nr) {
    if (nr < 1 || nr > 3) return;
    const TFastPanel& p = kFastePaneler[static_cast<std::size_t>(nr - 1)];
    // Del is reset as a whole: slot 1 is a person with no own file, and no slot is marked as
    // modified.
    Del = TDelParty{};
    Del.DelAntal = 4;
    Del.Index[1] = p.person;
    Del.Navn[1] = "Spiller";
    SpillerEgenskaber(1);
    for (int i = 2; i <= 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Slots 2..4 take comp[0..2] in order.
        const int idx = p.comp[k - 2];
        Del.CompSpiller[k] = true;
        Del.Index[k] = idx;
        Del.Navn[k] = CutShort(ToAnsi(GetCompNavn(idx)), TDelParty::NavnKapacitet);
        CompEgenskaber(i, idx);
    }
    // The pictures are copied from the list built in the constructor, so no picture is read again.
    DelListe = panelListe[static_cast<std::size_t>(nr)];
    SaetFelter(DelBox, 4);
    DelBox->Repaint();
    Opdater();
}

void TSpillerForm::VaelgDeltager(int f) {
    // Box fields are 0-based and slots 1-based.
    DelNr = f + 1;
    SetEgenskaber();
    Opdater();
}

void TSpillerForm::VisFlag(TKviEgenskaber s) {
    // Each group shows the first flag found in its chain. If both MinT and MaxT are set, for
    // example, "Små" is checked. With no flag, "Ingen" is checked.
    SpecialGruppe->button(s.Har(ProgressivTR) ? 0 : s.Har(RandomTR) ? 1 : 2)->setChecked(true);
    ValueGruppe->button(s.Har(MinT) ? 0 : s.Har(NormT) ? 1 : s.Har(MaxT) ? 2 : 3)->setChecked(true);
    RunderGruppe->button(s.Har(MinR)    ? 0
                         : s.Har(NormR) ? 1
                         : s.Har(MaxR)  ? 2
                                        : 3)
        ->setChecked(true);
    // NormSpecial drives the "Lidt fleksibel" box.
    FleksibelBox->setChecked(s.Har(NormSpecial));
    for (std::size_t i = 0; i < resBox.size(); ++i) resBox[i]->setChecked(s.Har(kResFlag[i]));
    for (std::size_t i = 0; i < sympBox.size(); ++i) sympBox[i]->setChecked(s.Har(kSympFlag[i]));
    for (std::size_t i = 0; i < egenBox.size(); ++i) egenBox[i]->setChecked(s.Har(kEgenFlag[i]));
}

TKviEgenskaber TSpillerForm::LaesFlag() const {
    TKviEgenskaber s;
    // Special takes precedence; value and rounds are read only when it is "Ingen". A value with
    // rounds "Ingen" gets MinR, so "Ingen, Mellem, Ingen" yields NormT plus MinR. A value of
    // "Ingen" adds no rounds flag at all.
    const int special = SpecialGruppe->checkedId();
    if (special == 0) {
        s.Med(ProgressivTR);
    } else if (special == 1) {
        s.Med(RandomTR);
    } else {
        const int vaerdi = ValueGruppe->checkedId();
        if (vaerdi >= 0 && vaerdi < Ingen3) {
            s.Med(kValueFlag[static_cast<std::size_t>(vaerdi)]);
            const int runder = RunderGruppe->checkedId();
            s.Med(runder >= 0 && runder < Ingen3 ? kRunderFlag[static_cast<std::size_t>(runder)]
                                                 : MinR);
        }
    }
    if (FleksibelBox->isChecked()) s.Med(NormSpecial);
    for (std::size_t i = 0; i < resBox.size(); ++i)
        if (resBox[i]->isChecked()) s.Med(kResFlag[i]);
    for (std::size_t i = 0; i < sympBox.size(); ++i)
        if (sympBox[i]->isChecked()) s.Med(kSympFlag[i]);
    for (std::size_t i = 0; i < egenBox.size(); ++i)
        if (egenBox[i]->isChecked()) s.Med(kEgenFlag[i]);
    return s;
}

void TSpillerForm::SetEgenskaber() {
    if (DelNr < 1 || DelNr > MaxSA) return;
    const auto k = static_cast<std::size_t>(DelNr);
    // Development exists for persons only.
    UdviklingKnap->setEnabled(!Del.CompSpiller[k]);
    sTypeEdit->setText(QStringLiteral("%1. %2").arg(DelNr).arg(
        Del.CompSpiller[k] ? QStringLiteral("Computerspiller") : QStringLiteral("Spiller")));
    DataSkema->TekstFelt(4, FromAnsi(Del.Navn[k]));
    VisFlag(Del.Egenskaber[k]);
    // For a person, -1 gives the person default; for a computer, its catalogue set.
    const TKviEgenskaber standard = GetEgenskaber(Del.CompSpiller[k] ? Del.Index[k] : -1);
    // Recomputed whenever a slot is shown, so flags edited back to the standard clear the mark
    // again.
    Del.Modificeret[k] = Del.Egenskaber[k] != standard;
    ModiSkema->TekstFelt(1, Del.Modificeret[k] ? QStringLiteral("Ja") : QStringLiteral("Nej"));
    std::string g = "???", b = "???", kv = "???";
    if (Del.CompSpiller[k] && !Del.Modificeret[k]) TestRes(Del.Index[k], Bonus(), g, b, kv);
    DataSkema->TekstFelt(5, QString::fromStdString(g));
    DataSkema->TekstFelt(6, QString::fromStdString(b));
    DataSkema->TekstFelt(7, QString::fromStdString(kv));
}

int TSpillerForm::Bonus() const {
    // Without a callback the bonus is 100, which selects the non-50 average column.
    return KvintBonus ? KvintBonus() : 100;
}

void TSpillerForm::UdskrivRes(int index) {
    std::string g, b, kv;
    // Fields beyond the catalogue leave the strings and the name empty.
    TestRes(index, Bonus(), g, b, kv);
    SkemaData->TekstFelt(4, GetCompNavn(index));
    SkemaData->TekstFelt(5, QString::fromStdString(g));
    SkemaData->TekstFelt(6, QString::fromStdString(b));
    SkemaData->TekstFelt(7, QString::fromStdString(kv));
}

void TSpillerForm::ModificerEgenskaber() {
    if (!Har(DelNr)) return;
    // SetEgenskaber then recomputes the modified mark and the test data from the new set.
    Del.Egenskaber[static_cast<std::size_t>(DelNr)] = LaesFlag();
    SetEgenskaber();
}

void TSpillerForm::GendanEgenskaber() {
    if (!Har(DelNr)) return;
    const auto k = static_cast<std::size_t>(DelNr);
    // A computer player gets its catalogue set back by its index, a person the person default.
    if (Del.CompSpiller[k])
        CompEgenskaber(DelNr, Del.Index[k]);
    else
        SpillerEgenskaber(DelNr);
    SetEgenskaber();
}

void TSpillerForm::NytNavn() {
    if (!Har(DelNr) || NavnEdit->text().size() < 2) return;
    Del.Navn[static_cast<std::size_t>(DelNr)] =
        CutShort(ToAnsi(NavnEdit->text()), TDelParty::NavnKapacitet);
    // The shown name is read back from the stored text, so the sheet shows the stored, cut form.
    DataSkema->TekstFelt(4, FromAnsi(Del.Navn[static_cast<std::size_t>(DelNr)]));
    NavnEdit->clear();
    // Accessible names are rebuilt so a screen reader uses the new name.
    NavngivPanel();
}

void TSpillerForm::BevarOgLuk() {
    // A game needs at least two participants, and at least one of them must be a person.
    if (Del.DelAntal < 2) {
        if (VisBesked)
            VisBesked({QString::fromUtf8(
                "Der skal være mindst to spillere for at kunne spille spillet.")});
        return;
    }
    bool person = false;
    // `person` stays true once any slot is not a computer.
    for (int i = 1; i <= Del.DelAntal; ++i)
        person = person || !Del.CompSpiller[static_cast<std::size_t>(i)];
    if (!person) {
        if (VisBesked)
            VisBesked({QString::fromUtf8(
                "Der skal være mindst 1 spiller, der ikke er computerspiller.")});
        return;
    }
    accept();
}

void TSpillerForm::SaveParty() {
    if (Del.DelAntal == 0) {
        if (VisBesked)
            VisBesked(
                {QString::fromUtf8("Der er ikke valgt nogen deltagere til spillet!"), QString(),
                 QString::fromUtf8(
                     "Vælg deltagere fra billed boxene, i den rækkefølge de skal spille i."),
                 QString::fromUtf8("Indfør navn for de spillere, der ikke er computerspillere."),
                 QString::fromUtf8("Tryk \"Bevar og luk\" for at indføre det nye panel.")});
        return;
    }
    if (!VaelgFil) return;
    const QString navn = VaelgFil(QStringLiteral("Gem party"), 0);
    // A null result returns silently. An empty or blank name gets a message.
    if (navn.isNull()) return;
    if (navn.trimmed().isEmpty()) {
        if (VisBesked)
            VisBesked({QString::fromUtf8("Der er ikke indført et filnavn!"),
                       QString::fromUtf8("Prøv igen og indfør et filnavn.")});
        return;
    }
    // Surrounding spaces are removed and the extension added: " Fredag " becomes "Fredag.par".
    const QString fil = navn.trimmed() + QStringLiteral(".par");
    // An existing file is overwritten only when Spoerg exists and answers yes.
    if (QFileInfo::exists(partyDir + fil) &&
        !(Spoerg && Spoerg(QStringLiteral("Der findes allerede et panel med filnavnet:\r") + fil +
                           QStringLiteral("!\rSkal filen overskrives?"))))
        return;
    // GemParty writes to partyDir joined with this file name.
    if (!GemParty(fil) && VisBesked) VisBesked({QStringLiteral("Panelet kunne ikke gemmes.")});
}

void TSpillerForm::LoadParty() {
    // With no .par file in the folder, the chooser is not opened at all.
    if (AntalFiler() == 0) {
        if (VisBesked)
            VisBesked({QString::fromUtf8("Der er ikke gemt nogen spilleropsætninger,"),
                       QString::fromUtf8("så der er ikke nogen at hente!")});
        return;
    }
    if (!VaelgFil) return;
    const QString navn = VaelgFil(QStringLiteral("Hent party"), 1);
    if (navn.isNull() || navn.trimmed().isEmpty()) return;
    // On failure HentParty may already have shown its read error; this message then follows it.
    if (HentParty(navn.trimmed() + QStringLiteral(".par"))) {
        // Del has been replaced, so the whole panel is redrawn from it.
        SetBoxVal();
    } else if (VisBesked) {
        VisBesked({QStringLiteral("Filen blev ikke fundet!")});
    }
}
