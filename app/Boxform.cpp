// SPDX-License-Identifier: GPL-3.0-or-later
#include "Boxform.h"

#include "Billeder.h"
#include "FastePaneler.h"
#include "Filform.h"
#include "Katalog.h"
#include "ListeFokus.h"
#include "Skema.h"
#include "SpillerForm.h"
#include "Stile.h"
#include "Tegninger.h"
#include "ValgPic.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>

// Returns false at once for a file that does not exist.
bool TilPapirkurv(const QString& sti) {
    if (!QFileInfo::exists(sti)) return false;
    // Qt falls back on the current folder when the data folder is missing; make sure it exists.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QString iKurv;
    // Success needs both the move and an absolute path for where the file ended up. A relative
    // path counts as failure.
    return QFile::moveToTrash(sti, &iKurv) && QFileInfo(iKurv).isAbsolute();
}

Tboxform::Tboxform(QWidget* parent)
    : TModalForm(parent), filbox(new QListWidget(this)), EditFilnavn(new QLineEdit(this)),
      HentKnap(new QPushButton(QStringLiteral("Hent spil"), this)),
      SletKnap(new QPushButton(QStringLiteral("Slet"), this)), DelBox(new TValgPic(this)),
      DataSkemaet(new TSkema(this)) {
    SaetHjaelpSide(QStringLiteral("Gem og hent"));
    setWindowTitle(QStringLiteral("Kvint"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // The size is fixed, and the grid below is laid out to fit inside 640 by 400.
    setFixedSize(640, 400);
    SaetPointTekst(stil_);
    auto* spil = new QPushButton(QStringLiteral("Spil"), this);
    SaetHint(spil, QStringLiteral("Vis gemte spil"));
    auto* paneler = new QPushButton(QStringLiteral("Paneler"), this);
    SaetHint(paneler, QStringLiteral("Vis gemte paneler"));
    filbox->setAccessibleName(QCoreApplication::translate("Tboxform", "Filer"));
    SigValgtVedFokus(filbox);
    EditFilnavn->setReadOnly(true);
    EditFilnavn->setAccessibleName(QStringLiteral("Filnavn"));
    auto* standard = new QPushButton(QStringLiteral("Standardpanelet"), this);
    SaetHint(standard, QStringLiteral("Vis standardpanelet"));
    auto* nyt =
        new QPushButton(QStringLiteral("Begynd et helt nyt spil med standardpanelet"), this);
    SaetHint(nyt, QStringLiteral("Nyt spil med standardpanelet"));
    LavPanelListe(1, DelListeStandard);
    // DelListe starts as a copy of DelListeStandard, so the preview first shows the standard
    // panel. StandardPanelet copies it again later.
    for (int i = 0; i < DelListeStandard.Count(); ++i) DelListe.Add(DelListeStandard.Get(i));

    DelBox->setFixedSize(340, 129);
    // Four fields side by side in one row, one per participant of a panel.
    DelBox->SetAntalVandret(4);
    DelBox->SetAntalFelter(4);
    DelBox->SetAntalIalt(4);
    DelBox->FeltRamme().SetBredde(2);
    DelBox->FeltRamme().SetDybde(2);
    DelBox->FeltRamme().SetFarve(Colors::clMaroon);
    DelBox->FeltRamme().SetOverFarve(Colors::clYellow);
    DelBox->SetOverReaktion(TRammeType::rtIngen);
    DelBox->SetCursorOver(Qt::PointingHandCursor);
    SaetHint(DelBox, QStringLiteral("Spillerpanel"));
    TFeltBit& fb = DelBox->FeltBitmap();
    // The pictures are drawn from DelListe, so clearing or refilling DelListe and then repainting
    // changes the preview.
    fb.SetBitmapListe(&DelListe);
    fb.SetBitType(TBitType::btUnikSimpel);
    fb.SetFeltDim(true);
    fb.SetScale(true);
    // Field f counts from 0; VisDeltager turns it into participant f + 1.
    DelBox->OnMus = [this](QObject*, TMouseButton, int f) { VisDeltager(f); };

    DataSkemaet->setFixedSize(340, 52);
    DataSkemaet->setAccessibleName(QStringLiteral("Deltagerdata"));
    DataSkemaet->SetAntalVandret(4);
    DataSkemaet->SetAntalLodret(2);
    // Four columns by two rows, eight fields in all. Fields 0 to 3 hold the headings set below,
    // and fields 4 to 7 the values that VisDeltager fills and RensDeltager empties.
    DataSkemaet->SetAntalFelter(8);
    DataSkemaet->SkemaRamme().SetRetning(TXRamme::TRetning::reVandret);
    DataSkemaet->SkemaRamme().SetKlikType(TKlikType::ktIngen);
    DataSkemaet->SetMusOver(false);
    DataSkemaet->SetCompoTekst(&stil_);
    DataSkemaet->SetFont(PixelFont(13));
    DataSkemaet->SetSkemaFont(PixelFont(13));
    for (int i = 0; i < 4; ++i)
        DataSkemaet->TekstFelt(i, std::array{QStringLiteral("Navn"), QStringLiteral("Point"),
                                             QStringLiteral("Bonus"),
                                             QStringLiteral("Kvint")}[static_cast<std::size_t>(i)]);

    // A disabled check list in two columns, filled column by column.
    auto* symp = new QGroupBox(QStringLiteral("Specielle sympatier"), this);
    SaetHint(symp, QStringLiteral("Meldinger som spilleren kan have speciel sympati over for"));
    auto* sl = new QGridLayout(symp);
    const std::array<const char*, 5> sympTekst = {"Ens glad", "Par glad", "Straight vild",
                                                  "Kvint glad", "Kvint vild"};
    for (std::size_t i = 0; i < sympTekst.size(); ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(sympTekst[i]), symp);
        c->setEnabled(false);
        // With i % 3 as the row and i / 3 as the column, items 0 to 2 fill column 0 and items 3
        // and 4 fill rows 0 and 1 of column 1. The index order matches the flag array in
        // VisDeltager.
        sl->addWidget(c, static_cast<int>(i % 3), static_cast<int>(i / 3));
        sympBox[i] = c;
    }

    auto* annuller = new QPushButton(QStringLiteral("Annuller"), this);
    SaetHint(annuller, QStringLiteral("Annuller og luk boksen"));
    // As the default button, Enter in the dialog loads the selected entry.
    HentKnap->setDefault(true);
    SaetHint(HentKnap, QStringLiteral("Hent valgte spil eller panel"));
    SaetHint(SletKnap, QStringLiteral("Slet valgte spil eller valgte panel"));

    // The left column holds the list and the file name, the right column holds the panel, its data
    // and the sympathies, and row 6 holds the buttons across both columns.
    auto* g = new QGridLayout(this);
    auto* venstreKnapper = new QHBoxLayout;
    venstreKnapper->addWidget(spil);
    venstreKnapper->addWidget(paneler);
    g->addLayout(venstreKnapper, 0, 0);
    g->addWidget(filbox, 1, 0, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Filnavn"), this), 4, 0);
    g->addWidget(EditFilnavn, 5, 0);
    auto* hoejreKnapper = new QHBoxLayout;
    hoejreKnapper->addWidget(standard);
    hoejreKnapper->addWidget(nyt);
    g->addLayout(hoejreKnapper, 0, 1);
    g->addWidget(DelBox, 1, 1);
    g->addWidget(DataSkemaet, 2, 1);
    g->addWidget(symp, 3, 1, 3, 1);
    auto* bund = new QHBoxLayout;
    bund->addStretch();
    bund->addWidget(SletKnap);
    bund->addWidget(annuller);
    bund->addWidget(HentKnap);
    g->addLayout(bund, 6, 0, 1, 2);

    // Kind 1 lists saved games and kind 2 lists panels; makeStruktur turns this into SpilPanel 0
    // or 1.
    connect(spil, &QPushButton::clicked, this, [this] { makeStruktur(SpilDir(), 1); });
    connect(paneler, &QPushButton::clicked, this, [this] { makeStruktur(PartyDir(), 2); });
    // Click or keys alike: the preview and the details always belong to the selected entry.
    connect(filbox, &QListWidget::currentRowChanged, this, [this](int r) { Vaelg(r); });
    // A double-click takes the name at that row straight from SL and closes with accept. SL.value
    // gives an empty name for a row outside SL.
    connect(filbox, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) {
        filnavn = SL.value(filbox->row(i));
        accept();
    });
    connect(HentKnap, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
    connect(SletKnap, &QPushButton::clicked, this, [this] { Slet(); });
    connect(standard, &QPushButton::clicked, this, [this] { StandardPanelet(); });
    connect(nyt, &QPushButton::clicked, this, [this] { NytStandardSpil(); });
}

// The list and SL are emptied first. For a missing folder, mappe_, SpilPanel and the load button
// keep their earlier state, and the list stays empty.
void Tboxform::makeStruktur(const QString& folder, int kind) {
    filbox->clear();
    SL.clear();
    if (!QDir(folder).exists()) return;
    mappe_ = folder;
    const QIcon ikon = Ikon(kind == 1 ? 3 : 4);
    HentKnap->setIcon(ikon);
    // Kind 1 gives SpilPanel 0 (games) and kind 2 gives 1 (panels).
    SpilPanel = kind - 1;
    HentKnap->setText(kind == 1 ? QStringLiteral("Hent spil") : QStringLiteral("Hent panel"));
    Tfilform::addSLfil(folder, SL);
    HentKnap->setEnabled(!SL.isEmpty());
    // With no entries, Vaelg(-1) empties the name, the preview and the details and disables
    // deleting, and loading stays disabled.
    if (SL.isEmpty()) {
        Vaelg(-1);
        return;
    }
    for (const QString& n : SL) filbox->addItem(new QListWidgetItem(ikon, n));
    // Going from no current row to row 0 emits currentRowChanged, which runs Vaelg(0) and previews
    // the first entry.
    filbox->setCurrentRow(0);
}

void Tboxform::Vaelg(int raekke) {
    // A row outside SL, such as -1, gives an empty name.
    filnavn = raekke >= 0 && raekke < SL.size() ? SL.at(raekke) : QString();
    EditFilnavn->setText(filnavn);
    SletKnap->setEnabled(!filnavn.isEmpty());
    // The old preview and details are cleared first, so an entry that cannot be previewed shows
    // nothing.
    RensDeltager();
    VisPanel(0);
    if (filnavn.isEmpty()) return;
    const QString panel = filnavn + QStringLiteral(".par");
    // A saved game previews only when a panel file of the same name exists in the panel folder. In
    // the panel list, the name is always tried.
    if (SpilPanel == 0 && !QFileInfo::exists(PartyDir() + panel)) return;
    TSpillerForm& g = *galleri;
    if (g.HentParty(panel))
        for (int i = 1; i <= g.Del.DelAntal; ++i) g.SetDelBillede(i);
    DelListe.Clear();
    // At most DelAntal pictures are copied, and never more than the gallery holds.
    for (int i = 0; i < g.Del.DelAntal && i < g.DelListe.Count(); ++i)
        DelListe.Add(g.DelListe.Get(i));
    VisPanel(g.Del.DelAntal);
    // Set after VisPanel, which always clears it.
    galleriVist_ = true;
}

void Tboxform::VisPanel(int antal) {
    // A count of zero also empties DelListe. galleriVist_ is always cleared, so only Vaelg, which
    // sets it afterwards, marks the preview as the gallery's panel.
    if (antal == 0) DelListe.Clear();
    galleriVist_ = false;
    DelBox->SetAntalFelter(antal);
    DelBox->SetAntalIalt(antal);
    DelBox->Repaint();
}

void Tboxform::RensDeltager() {
    // Only the value fields 4 to 7 are emptied; the headings in 0 to 3 stay.
    for (int c = 4; c < 8; ++c) DataSkemaet->TekstFelt(c, QString());
    for (QCheckBox* c : sympBox) c->setChecked(false);
}

void Tboxform::VisDeltager(int felt) {
    TSpillerForm& g = *galleri;
    const TDelParty& d = g.Del;
    // The gallery's arrays are indexed from 1, so field 0 is participant 1.
    const int n = felt + 1;
    // The gallery knows only the panel it loaded, not the standard panel's pictures.
    if (!galleriVist_ || n < 1 || n > d.DelAntal) return;
    g.DelNr = n;
    const auto k = static_cast<std::size_t>(n);
    DataSkemaet->TekstFelt(4, FromAnsi(d.Navn[k]));
    std::string point = "???", bonus = "???", kvint = "???";
    if (d.CompSpiller[k] && !d.Modificeret[k])
        TestRes(d.Index[k], KvintBonus(), point, bonus, kvint);
    DataSkemaet->TekstFelt(5, QString::fromStdString(point));
    DataSkemaet->TekstFelt(6, QString::fromStdString(bonus));
    DataSkemaet->TekstFelt(7, QString::fromStdString(kvint));
    using enum TKviStil;
    // Same order as the sympBox labels, so box i shows flag i.
    const std::array<TKviStil, 5> flag{EnsGlad, ParGlad, StraightGlad, KvintGlad, EkstremKvi};
    for (std::size_t i = 0; i < flag.size(); ++i)
        sympBox[i]->setChecked(d.Egenskaber[k].Har(flag[i]));
}

// The name comes from the read-only edit, which Vaelg keeps equal to filnavn.
void Tboxform::Slet() {
    const QString n = EditFilnavn->text();
    if (n.isEmpty()) return;
    const QString foerst =
        SpilPanel == 1 ? QStringLiteral("Skal panelet \"") : QStringLiteral("Skal spillet \"");
    if (!Spoerg(foerst + n + QStringLiteral("\" slettes?"))) return;
    // A saved game goes to the trash together with its panel file of the same name; a panel
    // removes only its .par file. The results are not checked.
    if (SpilPanel == 0) TilPapirkurv(SpilDir() + n + QStringLiteral(".kvi"));
    TilPapirkurv(PartyDir() + n + QStringLiteral(".par"));
    // The same folder is listed again with the same kind, so the list shows what is left.
    makeStruktur(mappe_, SpilPanel + 1);
}

void Tboxform::StandardPanelet() {
    DelListe.Clear();
    for (int i = 0; i < DelListeStandard.Count(); ++i) DelListe.Add(DelListeStandard.Get(i));
    RensDeltager();
    // VisPanel leaves galleriVist_ false here, so clicks on the standard panel show no
    // participant.
    VisPanel(DelListe.Count());
}

void Tboxform::NytStandardSpil() {
    // The question is asked only when the current game is not saved. An unset SpilSlut counts as a
    // game still in progress.
    if (!SpilGemt()) {
        const bool slut = SpilSlut && SpilSlut();
        const char* tekst =
            slut ? "Spillet er slut, men ikke gemt!\rSkal der startes et nyt spil alligevel?"
                 : "Der er et spil i gang!\rSkal der startes et nyt spil alligevel?";
        if (!Spoerg(QCoreApplication::translate("Tboxform", tekst))) {
            // On no, the box closes with SpilPanel unchanged, so the caller does not start the new
            // game.
            reject();
            return;
        }
        StopSpil();
    }
    // SpilPanel 2 with a rejected dialog is how the caller tells this choice apart from a plain
    // cancel.
    SpilPanel = 2;
    reject();
}
