// SPDX-License-Identifier: GPL-3.0-or-later
#include "BilForm.h"

#include "BilledFil.h"
#include "DanskFilListe.h"
#include "ImagePic.h"
#include "Indstillinger.h"
#include "SpillerForm.h"
#include "ValgPic.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <optional>

// VaelgFarve indexes this table and gemOpt stores the index, not the colour itself, so the
// entries' order is part of the settings file.
const std::array<std::pair<const char*, TColor>, 20> TBilForm::Farver = {{
    {"Beige", 0x80C0C0},   {"Bleggrøn", 0xC0DCC0}, {"Blå", 0x9B0000},      {"Blågrøn", 0xC0C000},
    {"Grå", 0xA0A0A0},     {"Grøn", 0x008000},     {"Gul", 0x00FFFF},      {"Himmelblå", 0xF0CAA6},
    {"Hvid", 0xFFFFFF},    {"Karry", 0x00C0C0},    {"Kastanje", 0x000080}, {"Lysblå", 0xFF8000},
    {"Lysbrun", 0x0080C0}, {"Mørkblå", 0x800000},  {"Mørkgrå", 0x808080},  {"Oliven", 0x008080},
    {"Orange", 0x0080FF},  {"Rød", 0x0000FF},      {"Sølvgrå", 0xC0C0C0},  {"Turkis", 0x808000},
}};

// Rejects a name if any character is one of the nine in kForbudt. An empty name passes here;
// Opdater checks the length separately.
bool SimpeltFilnavn(const QString& navn) {
    static const QString kForbudt = QStringLiteral("\\/:*?\"<>|");
    for (const QChar c : navn)
        if (kForbudt.contains(c)) return false;
    return true;
}

namespace {

// The extensions of one kind, or of all kinds without one, each after `foran`.
QStringList Endelser(const QString& foran, std::optional<TBilledArt> art = std::nullopt) {
    QStringList m;
    // Patterns follow the order of BilledEndelser. Without a kind, every extension is taken.
    for (const TBilledEndelse& e : BilledEndelser)
        if (!art || e.art == *art) m << foran + QLatin1String(e.endelse);
    return m;
}

// The dialog matches these in any case.
QString Moenstre(std::optional<TBilledArt> art = std::nullopt) {
    // An extension "x" becomes "*.x", and the patterns are joined with spaces, the form a name
    // filter expects inside its parentheses.
    return Endelser(QStringLiteral("*."), art).join(QLatin1Char(' '));
}

QIcon Farveproeve(TColor c) {
    // A 16 x 16 swatch with a one-pixel black border: drawRect(0, 0, 15, 15) with a one-wide pen
    // covers the outermost pixels.
    QPixmap p(16, 16);
    p.fill(ToQColor(c));
    QPainter m(&p);
    m.setPen(Qt::black);
    m.drawRect(0, 0, 15, 15);
    return QIcon(p);
}

// The toolkit's file dialog with a picture preview beside it.
QString BilledDialog(QWidget* parent, const QString& titel, const QString& mappe) {
    QFileDialog d(parent, titel, mappe);
    // The toolkit's own dialog is needed because a preview label is added to its layout, its list
    // is looked up by object name and a proxy model is set on it. A native dialog offers none of
    // these.
    d.setOption(QFileDialog::DontUseNativeDialog);
    TDanskFilListe::Brug(d);
    d.setFileMode(QFileDialog::ExistingFiles);
    d.setNameFilters(BilledFiltre());
    auto* forhaand = new QLabel(&d);
    forhaand->setFixedSize(160, 160);
    forhaand->setAlignment(Qt::AlignCenter);
    // The preview takes a new column right of the existing grid, spanning all its rows. If the
    // layout is not a grid, the dialog simply has no preview.
    if (auto* g = qobject_cast<QGridLayout*>(d.layout()))
        g->addWidget(forhaand, 0, g->columnCount(), g->rowCount(), 1);
    QObject::connect(&d, &QFileDialog::currentChanged, forhaand, [forhaand](const QString& sti) {
        // Each highlighted path is rendered at the label's 160 x 160 size.
        forhaand->setPixmap(QPixmap::fromImage(Forhaandsvisning(sti, forhaand->size())));
    });
    // Room for the list's size, type and date columns beside the preview: each as wide as its
    // contents, the names taking the rest.
    d.resize(d.sizeHint().expandedTo(QSize(900, 500)));
    // "treeView" is the object name of the detail list inside the toolkit's dialog; if it is not
    // found, the columns keep their default sizing.
    if (auto* liste = d.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        liste->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        liste->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    // Several files may be selected, but only the first is returned. Cancelling or selecting
    // nothing gives an empty string, which Hent treats as a cancel.
    if (KoerModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().first();
}

} // namespace

// The first filter combines every pattern, followed by one filter per kind; only the PNG label
// goes through translation.
QStringList BilledFiltre() {
    return {
        QStringLiteral("Alle (%1)").arg(Moenstre()),
        QStringLiteral("JPEG Image File (%1)").arg(Moenstre(TBilledArt::Jpeg)),
        QCoreApplication::translate("TBilForm", "PNG-billede (%1)").arg(Moenstre(TBilledArt::Png)),
        QStringLiteral("Bitmaps (%1)").arg(Moenstre(TBilledArt::Bmp)),
        QStringLiteral("Icon (%1)").arg(Moenstre(TBilledArt::Ikon))};
}

// Image is made without a parent; setWidget on the scroll area below takes it over.
TBilForm::TBilForm(TSpillerForm* galleri, const QString& optDir, QWidget* parent)
    : TModalForm(parent), optFilnavn(optDir + QStringLiteral("billede.txt")), Image(new TImagePic),
      firstBil(new QLabel(this)), navnEdit(new QLineEdit(this)), colButton(new QToolButton(this)),
      galleri_(galleri) {
    setWindowTitle(QString::fromUtf8("Vælg billede"));
    resize(701, 421);
    // The dialog is only the default: replacing AabenFil supplies a path without showing a dialog,
    // and Hent checks any such path for existence.
    AabenFil = [this](const QString& titel, const QString& mappe) {
        return BilledDialog(this, titel, mappe);
    };
    Image->setAccessibleName(QStringLiteral("Billedet der tilpasses"));
    Image->SetAutoDim(true);
    Image->SetFocusType(TFocusType::ftNormal);
    Image->SetToolNr(0);
    auto* rul = new QScrollArea(this);
    rul->setWidget(Image);
    firstBil->setFixedSize(70, 100);
    firstBil->setToolTip(QString::fromUtf8("Endelig billedstørrelse"));
    firstBil->setAlignment(Qt::AlignCenter);
    navnEdit->setPlaceholderText(QString::fromUtf8("Indfør navn"));
    navnEdit->setAccessibleName(QStringLiteral("Navn"));
    colButton->setAccessibleName(QStringLiteral("Baggrundsfarve"));

    // An empty genvej gives no shortcut. Adding the action to the form makes its shortcut work
    // anywhere in the window.
    const auto handling = [this](const char* tekst, const char* genvej, const char* hint) {
        auto* a = new QAction(QString::fromUtf8(tekst), this);
        if (*genvej) a->setShortcut(QKeySequence(QString::fromLatin1(genvej)));
        a->setToolTip(QString::fromUtf8(hint));
        a->setStatusTip(a->toolTip());
        addAction(a);
        return a;
    };
    aHentBil = handling("Hent billede", "Ctrl+H", "Vælg billede fra disk: Ctrl+H");
    aHentTegning = handling("Hent tegning", "", "Vælg tegning fra disk");
    aSelBil = handling("Vælg alt", "Ctrl+A", "Vælg hele billedet: Ctrl+A");
    aTilpasBil =
        handling("Tilpas størrelse", "Ctrl+T", "Tilpas billedet til anvendelig størrelse: Ctrl+T");
    aGemBil = handling("Gem billede", "Ctrl+G", "Gem og indfør billede: Ctrl+G");
    aInfo = handling("?", "Ctrl+I", "Information: Ctrl+I");
    connect(aHentBil, &QAction::triggered, this, [this] { HentBillede(); });
    connect(aHentTegning, &QAction::triggered, this, [this] { HentTegning(); });
    connect(aSelBil, &QAction::triggered, this, [this] { VaelgAlt(); });
    connect(aTilpasBil, &QAction::triggered, this, [this] { TilpasStoerrelse(); });
    connect(aGemBil, &QAction::triggered, this, [this] { GemBillede(); });
    connect(aInfo, &QAction::triggered, this, [this] { VisHjaelp(); });
    // The name is checked again on every keystroke, so the save action follows the field at once.
    connect(navnEdit, &QLineEdit::textChanged, this, [this] { Opdater(); });
    // Ctrl+A is the window's "Vælg alt", also while the name field has the focus.
    navnEdit->installEventFilter(this);

    auto* menu = new QMenu(colButton);
    // i is captured by value, so each menu entry selects its own table index.
    for (int i = 0; i < static_cast<int>(Farver.size()); ++i) {
        QAction* a = menu->addAction(Farveproeve(Farver[static_cast<std::size_t>(i)].second),
                                     QString::fromUtf8(Farver[static_cast<std::size_t>(i)].first));
        connect(a, &QAction::triggered, this, [this, i] { VaelgFarve(i); });
    }
    colButton->setMenu(menu);
    colButton->setPopupMode(QToolButton::MenuButtonPopup);
    colButton->setToolTip(QString::fromUtf8("Vælg baggrundsfarve"));
    // The colour button only becomes usable once a picture or drawing is loaded; fitting or saving
    // disables it again.
    colButton->setEnabled(false);

    // infoBar is only filled further down in this constructor; this works because the callback
    // only runs on later mouse moves.
    Image->OnMusPos = [this](QObject*, int x, int y) {
        infoBar[0]->setText(QStringLiteral("X: %1").arg(x));
        infoBar[1]->setText(QStringLiteral("Y: %1").arg(y));
    };
    // Finishing a focus rectangle crops the picture to it and enables fitting.
    Image->OnFocusEnd = [this](QObject*, const TRect&) {
        Image->CutToFocus();
        FokusOprettet = true;
        Opdater();
    };

    auto* hoved = new QVBoxLayout(this);
    auto* midt = new QHBoxLayout;
    auto* venstre = new QVBoxLayout;
    venstre->addWidget(firstBil);
    venstre->addStretch();
    auto* venstreRamme = new QWidget(this);
    venstreRamme->setFixedWidth(105);
    venstreRamme->setLayout(venstre);
    midt->addWidget(venstreRamme);
    midt->addWidget(rul, 1);
    hoved->addLayout(midt, 1);
    auto* knapper = new QHBoxLayout;
    const auto knap = [this, knapper](QAction* a) {
        auto* k = new QToolButton(this);
        k->setDefaultAction(a);
        k->setAutoRaise(true);
        knapper->addWidget(k);
        return k;
    };
    // "?" is read as a word.
    knap(aInfo)->setAccessibleName(QCoreApplication::translate("TBilForm", "Information"));
    knapper->addWidget(colButton);
    knap(aHentTegning);
    knap(aHentBil);
    knap(aSelBil);
    knap(aTilpasBil);
    knapper->addWidget(navnEdit);
    knap(aGemBil);
    hoved->addLayout(knapper);
    auto* bar = new QHBoxLayout;
    for (auto& l : infoBar) {
        l = new QLabel(this);
        bar->addWidget(l);
    }
    hoved->addLayout(bar);
    // HentOpt ends in VaelgFarve, which also calls gemOpt, so constructing the form rewrites
    // billede.txt with the values it accepted.
    HentOpt();
    Opdater();
}

void TBilForm::VisHjaelp() {
    if (Information) Information(QString::fromUtf8("Vælg billede"));
}

bool TBilForm::eventFilter(QObject* o, QEvent* e) {
    // Only Select All in the name field is intercepted; other keys, events and objects fall
    // through to the base filter.
    if (o == navnEdit && e->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(e)->matches(QKeySequence::SelectAll)) {
        e->ignore(); // not the field's: the shortcut goes to the action
        return true;
    }
    return TModalForm::eventFilter(o, e);
}

void TBilForm::Opdater() {
    // Select all is offered only between loading and fitting.
    aSelBil->setEnabled(BilledHentet && !BilledTilpasset);
    // Only a picture held can be fitted or saved: never blank paper.
    const bool holdt = !Image->Picture().Empty();
    aTilpasBil->setEnabled(FokusOprettet && holdt);
    const QString navn = navnEdit->text();
    // Saving needs a fitted, unsaved picture and a name of at least two characters with no
    // forbidden character: "Ib" passes, "A" and "a/b" do not.
    aGemBil->setEnabled(holdt && BilledTilpasset && !BilledGemt && navn.size() >= 2 &&
                        SimpeltFilnavn(navn));
}

bool TBilForm::Hent(const QString& titel, const QString& mappe) {
    // Reset first, so a cancelled or failed load leaves it false.
    BilledHentet = false;
    const QString fil = AabenFil ? AabenFil(titel, mappe) : QString();
    if (fil.isEmpty()) return false;
    if (!QFileInfo::exists(fil)) {
        Besked({QStringLiteral("Fejl: Filen kunne ikke findes!")});
        return false;
    }
    // On success the other flags are left alone; HentBillede and HentTegning reset them as each
    // needs.
    if (Image->LoadBitmap(fil)) {
        BilledHentet = true;
        return true;
    }
    // The editor holds no picture now: no focus to fit, and no earlier fitted picture to save.
    FokusOprettet = false;
    BilledTilpasset = false;
    // The limit is shown with Danish digit grouping, once for each side. Any other failure lists
    // the extensions with a leading dot, separated by commas.
    if (Image->Fejl() == TBilledFejl::ForStort)
        Besked({QStringLiteral("Fejl: Billedet er for stort!"),
                QString::fromUtf8("Et billede må højst være %1 x %1 punkter.")
                    .arg(QLocale(QLocale::Danish).toString(MaksBilledSide))});
    else
        Besked(
            {QCoreApplication::translate("TBilForm", "Fejl: Filen kunne ikke læses som billede!"),
             QCoreApplication::translate("TBilForm",
                                         "Der læses JPEG-, PNG-, BMP- og ikonfiler (%1).")
                 .arg(Endelser(QStringLiteral(".")).join(QStringLiteral(", ")))});
    return false;
}

void TBilForm::Besked(const QStringList& linjer) const {
    // Without a gallery or a message handler the lines are dropped silently.
    if (galleri_ && galleri_->VisBesked) galleri_->VisBesked(linjer);
}

void TBilForm::HentBillede() {
    if (Hent(QStringLiteral("Hent billede"), QString())) {
        // A new photograph restarts every stage: focus, fitting and saving.
        FokusOprettet = BilledTilpasset = BilledGemt = false;
        if (galleri_ && galleri_->VisBesked)
            galleri_->VisBesked({QString::fromUtf8("Vælg fokusområde i billedet!"),
                                 QString::fromUtf8("Vælg eventuelt en baggrundsfarve, der bliver "
                                                   "anvendt, hvis billedet ikke passer præcist.")});
        colButton->setEnabled(true);
    }
    Opdater();
}

void TBilForm::HentTegning() {
    // Drawings start in tegningDir; HentBillede passes an empty folder and leaves the start to the
    // dialog.
    if (Hent(QStringLiteral("Hent tegning"), tegningDir)) {
        FokusOprettet = false;
        // A drawing counts as fitted at once, so it can be saved as soon as it has a valid name,
        // skipping focus and fitting.
        BilledTilpasset = true;
        BilledGemt = false;
        colButton->setEnabled(true);
        // A drawing is already the right size: it is the final picture as it is.
        QImage endelig(70, 100, QImage::Format_RGB32);
        endelig.fill(ToQColor(BgFarve));
        QPainter p(&endelig);
        p.drawImage(0, 0, Image->Picture().Image());
        p.end();
        Endelig = TBitmap(endelig);
        firstBil->setPixmap(QPixmap::fromImage(endelig));
    }
    // Runs whether or not the load succeeded.
    Image->SelectAlt();
    Opdater();
}

void TBilForm::VaelgAlt() {
    Image->SelectAlt();
    // Selecting everything counts as a focus area, which enables fitting.
    FokusOprettet = true;
    Opdater();
}

void TBilForm::TilpasStoerrelse() {
    // A black one-pixel frame filled with the background colour: drawRect(0, 0, 69, 99) with the
    // pen covers all 70 x 100 pixels.
    QImage endelig(70, 100, QImage::Format_RGB32);
    {
        QPainter p(&endelig);
        p.setPen(Qt::black);
        p.setBrush(ToQColor(BgFarve));
        p.drawRect(0, 0, 69, 99);
    }
    // The branch is chosen by orientation: pictures wider than tall take ScaleWidth, the rest
    // ScaleHeight.
    if (Image->width() > Image->height())
        Image->ScaleWidth(100);
    else
        Image->ScaleHeight(70);
    {
        QPainter p(&endelig);
        // The scaled picture is drawn from the top-left over the frame; any part it does not cover
        // keeps the background colour.
        p.drawImage(0, 0, Image->Picture().Image());
    }
    Endelig = TBitmap(endelig);
    firstBil->setPixmap(QPixmap::fromImage(endelig));
    // The focus is used up and the colour is now baked into Endelig, so the colour button is
    // disabled.
    FokusOprettet = false;
    BilledTilpasset = true;
    colButton->setEnabled(false);
    Opdater();
}

void TBilForm::GemBillede() {
    colButton->setEnabled(false);
    // The file name is the typed name plus ".bmp"; Opdater has already kept path characters out of
    // it.
    const QString fil = navnEdit->text() + QStringLiteral(".bmp");
    if (!galleri_ || Endelig.Empty()) return;
    // The picture is written as BMP into the gallery's picture folder. On failure the flags are
    // left unchanged, so saving can be tried again.
    if (!::GemBillede(galleri_->billedDir + fil, Endelig.Image(), "BMP")) {
        if (galleri_->VisBesked)
            galleri_->VisBesked({QStringLiteral("Billedet kunne ikke gemmes.")});
        return;
    }
    BilledGemt = true;
    const int nr = galleri_->DelNr;
    // Del.Filnavn is indexed by nr itself (1-based), DelListe by nr - 1. The name is converted and
    // cut to FilnavnKapacitet. An nr outside 1..DelAntal still saves the file but assigns it to no
    // participant.
    if (nr >= 1 && nr <= galleri_->Del.DelAntal) {
        galleri_->Del.Filnavn[static_cast<std::size_t>(nr)] =
            ToAnsi(fil).substr(0, TDelParty::FilnavnKapacitet);
        galleri_->DelListe.Set(nr - 1, Endelig.Image());
        galleri_->DelBox->Repaint();
    }
    Opdater();
    accept();
}

void TBilForm::VaelgFarve(int nr) {
    // An index outside the table falls back to the first colour, so a damaged settings file cannot
    // index past Farver.
    if (nr < 0 || nr >= static_cast<int>(Farver.size())) nr = 0;
    farveNr = nr;
    BgFarve = Farver[static_cast<std::size_t>(nr)].second;
    colButton->setIcon(Farveproeve(BgFarve));
    // Each choice is written to disk immediately.
    gemOpt();
}

void TBilForm::gemOpt() const {
    TIndstillinger fil;
    // Line order 0..3: colour index, icon, width, hint; HentOpt reads the same positions.
    fil << farveNr << hoejreIkon << hoejreBredde << hoejreHint;
    (void)fil.Gem(optFilnavn);
}

void TBilForm::HentOpt() {
    // Missing lines and lines that are no numbers keep their defaults.
    const TIndstillinger fil = TIndstillinger::Laes(optFilnavn);
    // Icon and width each accept only the two values tested here; any other number keeps the
    // default.
    const int ikon = fil.Tal(1, 0);
    if (ikon == 14 || ikon == 15) hoejreIkon = ikon;
    const int bredde = fil.Tal(2, 0);
    if (bredde == 838 || bredde == 593) hoejreBredde = bredde;
    const QString hint = fil.Tekst(3);
    if (!hint.isEmpty()) hoejreHint = hint;
    // The colour is applied last, through VaelgFarve, which also writes all four values back.
    VaelgFarve(fil.Tal(0, 0));
}
