// SPDX-License-Identifier: GPL-3.0-or-later
#include "Infoform.h"

#include "HtmlVisning.h"
#include "HtmlVisningTilg.h"
#include "Indstillinger.h"
#include "StatusHint.h"
#include "Struktur.h"
#include "Urlform.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The web search used for an address that is no page.
constexpr const char* kSoegning = "https://duckduckgo.com/?q=";

enum class TIkon { Bog, Side, Billede };

// Draws a 16 by 16 icon on a transparent pixmap with a dark outline pen. The page kind's loop
// draws its text lines at y 4, 7 and 10, and stops when y reaches 13.
QIcon StrukturIkon(TIkon art) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(QColor(40, 40, 90));
    switch (art) {
    case TIkon::Bog:
        g.setBrush(QColor(60, 100, 170));
        g.drawRect(2, 1, 11, 13);
        g.setPen(Qt::white);
        g.drawLine(5, 1, 5, 14);
        break;
    case TIkon::Side:
        g.setBrush(Qt::white);
        g.drawRect(3, 1, 10, 13);
        for (int y = 4; y <= 11; y += 3) g.drawLine(5, y, 11, y);
        break;
    case TIkon::Billede:
        g.setBrush(QColor(150, 200, 240));
        g.drawRect(1, 3, 13, 10);
        g.setBrush(QColor(70, 150, 60));
        g.drawPolygon(
            QPolygon({QPoint(2, 12), QPoint(6, 7), QPoint(9, 10), QPoint(13, 6), QPoint(13, 12)}));
        break;
    }
    return QIcon(p);
}

// Five numbers: top, left, width, height, tree width. Null when missing or unreadable.
std::optional<std::array<int, 5>> LaesTal(const QString& sti) {
    const TIndstillinger fil = TIndstillinger::Laes(sti);
    std::array<int, 5> tal{};
    // The first missing or unreadable number returns null and drops any already read, so a partly
    // written file leaves every default in place.
    for (std::size_t i = 0; i < tal.size(); ++i) {
        const std::optional<int> v = fil.Tal(static_cast<int>(i));
        if (!v) return std::nullopt;
        tal[i] = *v;
    }
    return tal;
}

// The page view, its reader's interface installed first.
THtmlVisning* NyVisning() {
    InstallerHjaelpTilg();
    return new THtmlVisning;
}

} // namespace

// Builds the tree pane and the page pane inside the splitter, wires the actions and the view's
// signals, then reads the saved geometry, loads the structure and sets the buttons. The geometry
// is only applied to the window on its first show.
Tinfoform::Tinfoform(Turlform* url, const QString& strukturDir, const QString& optDir,
                     QWidget* parent)
    : TModalForm(parent), Struktur(new TStruktur), Visning(NyVisning()), Adresse(new QLineEdit),
      status(new QStatusBar(this)), deler(new QSplitter(this)),
      optFilnavn(optDir + QStringLiteral("information.txt")),
      strukturnavn(QStringLiteral("Kvint.txt")), strukturdir(strukturDir), urlform(url) {
    setWindowTitle(QStringLiteral("Strukturer"));
    setMinimumSize(760, 500);
    resize(760, 500);
    // The URL window gets a pointer back to this form. Its urlListe is the visited list that this
    // form reads and changes.
    urlform->info = this;
    // The order must match the data line's icon digit, which LaesData uses as an index: 0 book, 1
    // page, 2 picture.
    Struktur->Ikoner = {StrukturIkon(TIkon::Bog), StrukturIkon(TIkon::Side),
                        StrukturIkon(TIkon::Billede)};

    // Each action uses its hint as tooltip and status tip. The status tip reaches this window's
    // status bar through event().
    const auto handling = [this](QStyle::StandardPixmap ikon, const QString& hint) {
        auto* a = new QAction(style()->standardIcon(ikon), hint, this);
        a->setToolTip(hint);
        a->setStatusTip(hint);
        return a;
    };
    Audfold =
        handling(QStyle::SP_ToolBarVerticalExtensionButton, QStringLiteral("Udfold struktur"));
    Asammenfold = handling(QStyle::SP_ToolBarHorizontalExtensionButton,
                           QStringLiteral("Sammenfold struktur"));
    Afirst = handling(QStyle::SP_MediaSkipBackward, QString::fromUtf8("Gå til første"));
    Aback = handling(QStyle::SP_ArrowBack, QStringLiteral("Tilbage"));
    Aforward = handling(QStyle::SP_ArrowForward, QStringLiteral("Frem"));
    Alast = handling(QStyle::SP_MediaSkipForward, QString::fromUtf8("Gå til sidste"));
    Ago = handling(QStyle::SP_BrowserReload, QString::fromUtf8("Opdater/Gå"));
    Aurl = handling(QStyle::SP_FileDialogDetailedView, QString::fromUtf8("Åben urllisten"));

    auto* venstre = new QWidget(deler);
    venstre->setMinimumWidth(200);
    auto* lv = new QVBoxLayout(venstre);
    lv->setContentsMargins(0, 0, 0, 0);
    auto* treBar = new QToolBar(venstre);
    treBar->addAction(Audfold);
    treBar->addAction(Asammenfold);
    lv->addWidget(treBar);
    Struktur->setParent(venstre);
    Struktur->setAccessibleName(QCoreApplication::translate("Tinfoform", "Sider"));
    lv->addWidget(Struktur);

    auto* hoejre = new QWidget(deler);
    hoejre->setMinimumWidth(400);
    auto* lh = new QVBoxLayout(hoejre);
    lh->setContentsMargins(0, 0, 0, 0);
    auto* navi = new QToolBar(hoejre);
    navi->addActions({Afirst, Aback, Aforward, Alast});
    Adresse->setParent(navi);
    Adresse->setAccessibleName(QStringLiteral("Adresse"));
    navi->addWidget(Adresse);
    navi->addAction(Ago);
    navi->addAction(Aurl);
    lh->addWidget(navi);
    Visning->setParent(hoejre);
    lh->addWidget(Visning);
    deler->addWidget(venstre);
    deler->addWidget(hoejre);
    deler->setSizes({220, 540});
    // Only the page pane stretches, so widening the window grows the page and leaves the tree's
    // width alone.
    deler->setStretchFactor(1, 1);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(deler, 1);
    status->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    l->addWidget(status);

    connect(Audfold, &QAction::triggered, Struktur, &QTreeWidget::expandAll);
    connect(Asammenfold, &QAction::triggered, Struktur, &QTreeWidget::collapseAll);
    connect(Afirst, &QAction::triggered, this, [this] { AabenIndgang(0); });
    connect(Aback, &QAction::triggered, this, [this] { AabenIndgang(std::max(0, urlIndex - 1)); });
    // Clamped to the last entry. When the list is empty, this and the last-entry action ask for
    // index -1, which AabenIndgang ignores.
    connect(Aforward, &QAction::triggered, this,
            [this] { AabenIndgang(std::min(urlform->urlListe->count() - 1, urlIndex + 1)); });
    connect(Alast, &QAction::triggered, this,
            [this] { AabenIndgang(urlform->urlListe->count() - 1); });
    connect(Ago, &QAction::triggered, this, [this] { Gaa(); });
    connect(Visning, &THtmlVisning::IkkeAabnet, this, [this](const QString& adresse) {
        if (VisBesked)
            VisBesked(QString::fromUtf8("Der blev ikke fundet nogen webbrowser, der kunne åbne "
                                        "adressen:\r") +
                      adresse);
    });
    connect(Adresse, &QLineEdit::returnPressed, this, [this] { Gaa(); });
    // Keeps the go button enabled only while the address field has text.
    connect(Adresse, &QLineEdit::textChanged, this, [this] { Opdater(); });
    connect(Aurl, &QAction::triggered, this, [this] {
        VisForrest(*urlform);
        urlform->Centrer();
    });
    connect(Struktur, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { AabenNode(node); });
    connect(Struktur, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* node) { AabenNode(node); });
    // Space opens the node as Enter does; the tree itself only selects with it.
    auto* mellemrum =
        new QShortcut(QKeySequence(Qt::Key_Space), Struktur, nullptr, nullptr, Qt::WidgetShortcut);
    connect(mellemrum, &QShortcut::activated, this, [this] {
        if (QTreeWidgetItem* node = Struktur->currentItem()) AabenNode(node);
    });
    // A new navigation forgets the link last hovered.
    connect(Visning, &THtmlVisning::Navigerer, this, [this] { globalUrl.clear(); });
    connect(Visning, &THtmlVisning::Indlaest, this,
            [this](const QString& fil) { SideIndlaest(fil); });
    connect(Visning, &THtmlVisning::LinkOver, this,
            [this](const QString& adresse) { MusOver(adresse); });

    // HentOpt only stores numbers here. LoadStruktur then empties the visited list and reloads the
    // tree.
    HentOpt();
    LoadStruktur();
    Opdater();
}

QString Tinfoform::Infomappe() const {
    return Struktur->Infomappe;
}

// The folder comes from the structure name's base: "Kvint.txt" with strukturdir "/d" gives
// "/d/Kvint/", holding struktur.txt, data.txt, Billeder/ and tekstfiler/. The history is reset
// because its entries are relative to that folder.
void Tinfoform::LoadStruktur() {
    urlIndex = -1;
    urlform->urlListe->clear();
    const QString b = QFileInfo(strukturnavn).completeBaseName();
    const QString mappe = strukturdir + QLatin1Char('/') + b + QLatin1Char('/');
    Struktur->Billedmappe = mappe + QStringLiteral("Billeder/");
    Struktur->Strukturfile = mappe + QStringLiteral("struktur.txt");
    Struktur->Datafile = mappe + QStringLiteral("data.txt");
    Struktur->Infomappe = mappe + QStringLiteral("tekstfiler/");
    Struktur->Htmlmappe = Struktur->Infomappe + QStringLiteral("Design og funktioner/");
    Struktur->HentStruktur();
    setWindowTitle(QCoreApplication::translate("Tinfoform", "Kvint hjælp"));
}

// An empty title picks the first node. The search runs depth first, so the first matching node in
// tree order wins. Returns false when the tree is empty or nothing matches.
bool Tinfoform::goToInfo(const QString& openNodetekst) {
    if (isHidden()) show();
    const QList<QTreeWidgetItem*> noder = Struktur->DybdeFoerst();
    if (noder.isEmpty()) return false;
    const QString titel = openNodetekst.isEmpty() ? noder.first()->text(0) : openNodetekst;
    for (QTreeWidgetItem* node : noder) {
        if (node->text(0).compare(titel, Qt::CaseInsensitive) != 0) continue;
        Struktur->setCurrentItem(node);
        node->setExpanded(true);
        AabenNode(node);
        return true;
    }
    return false;
}

// The page path is Infomappe plus the node's page plus ".html". The visited list is only updated
// once the view reports the page as loaded, in SideIndlaest.
void Tinfoform::AabenNode(QTreeWidgetItem* node) {
    const QString side = TStruktur::Side(node);
    if (side.isEmpty()) return; // a node without a data line has no page
    hjemmeside = Infomappe() + side + QStringLiteral(".html");
    Visning->Naviger(QUrl::fromLocalFile(hjemmeside));
}

// An index outside the list does nothing. naviKlikket marks the load as a move within the list, so
// SideIndlaest keeps the list as it is instead of adding an entry.
void Tinfoform::AabenIndgang(int k) {
    QListWidget* liste = urlform->urlListe;
    if (k < 0 || k >= liste->count()) return;
    urlIndex = k;
    naviKlikket = true;
    Visning->Naviger(QUrl::fromLocalFile(Infomappe() + liste->item(k)->text()));
    naviKlikket = false; // a page that could not be opened leaves nothing pending
    Opdater();
}

// The text is first tried as a file relative to Infomappe. Otherwise it is percent-encoded for the
// search, so "farver side" becomes "farver%20side".
void Tinfoform::Gaa() {
    const QString t = Adresse->text().trimmed();
    if (t.isEmpty()) return;
    if (QFileInfo(Infomappe() + t).isFile()) {
        Visning->Naviger(QUrl::fromLocalFile(Infomappe() + t));
        return;
    }
    Visning->Naviger(
        QUrl(QString::fromLatin1(kSoegning) + QString::fromUtf8(QUrl::toPercentEncoding(t))));
}

// Only pages inside the help folder are recorded. With Infomappe "/h/tekstfiler/" and fil
// "/h/tekstfiler/a/b.html", n is "a/b.html", while a file elsewhere gives a path starting with
// ".." and is ignored.
void Tinfoform::SideIndlaest(const QString& fil) {
    const QString mappe = QDir(Infomappe()).absolutePath();
    const QString n = QDir(mappe).relativeFilePath(fil);
    if (n.startsWith(QStringLiteral("..")) || !QFileInfo(Infomappe() + n).isFile()) return;
    QListWidget* liste = urlform->urlListe;
    // Reloading the entry already current neither adds nor moves anything.
    const bool igen =
        urlIndex >= 0 && urlIndex < liste->count() && liste->item(urlIndex)->text() == n;
    if (naviKlikket || igen) {
        naviKlikket = false; // the page already shown again is no new visit
    } else if (liste->count() > 0 && urlIndex + 1 != liste->count()) {
        ++urlIndex;
        liste->insertItem(urlIndex, n);
    } else {
        liste->addItem(n);
        urlIndex = liste->count() - 1;
    }
    liste->setCurrentRow(urlIndex);
    Adresse->setText(n);
    MarkerNode(n);
    // The caption names the page: a reader says it when the window comes forward.
    // The page is named as its node; a page outside the tree by its own title.
    if (const QTreeWidgetItem* node = Struktur->currentItem();
        node && TStruktur::Side(node) + QStringLiteral(".html") == n) {
        setWindowTitle(
            QCoreApplication::translate("Tinfoform", "Kvint hjælp: %1").arg(node->text(0)));
        Visning->setAccessibleName(node->text(0));
    } else {
        setWindowTitle(QCoreApplication::translate("Tinfoform", "Kvint hjælp"));
        Visning->setAccessibleName(QString());
    }
    Opdater();
}

// Pages compare as the node's page plus ".html" against the path relative to Infomappe. Nodes
// without a page never match. Among nodes with the same page, the first in depth-first order is
// chosen and scrolled into view.
void Tinfoform::MarkerNode(const QString& side) {
    const QTreeWidgetItem* nu = Struktur->currentItem();
    const auto har = [&side](const QTreeWidgetItem* node) {
        return node && !TStruktur::Side(node).isEmpty() &&
               TStruktur::Side(node) + QStringLiteral(".html") == side;
    };
    if (har(nu)) return; // a page in the tree twice keeps the node it was opened from
    for (QTreeWidgetItem* node : Struktur->DybdeFoerst()) {
        if (!har(node)) continue;
        Struktur->setCurrentItem(node);
        Struktur->scrollToItem(node);
        return;
    }
}

// Both are cleared first, so moving off a link, which gives an empty address, empties the status
// bar. Only a valid URL is shown and kept.
void Tinfoform::MusOver(const QString& adresse) {
    status->clearMessage();
    globalUrl.clear();
    const QUrl u(adresse);
    if (adresse.isEmpty() || !u.isValid()) return;
    status->showMessage(adresse);
    globalUrl = adresse;
}

// With one entry at index 0, all four moves are disabled. With three entries at index 1, all are
// enabled. First and last also need at least two entries.
void Tinfoform::Opdater() {
    const int antal = urlform->urlListe->count();
    Afirst->setEnabled(antal >= 2 && urlIndex > 0);
    Aback->setEnabled(urlIndex > 0);
    Aforward->setEnabled(urlIndex < antal - 1);
    Alast->setEnabled(antal >= 2 && urlIndex < antal - 1);
    Ago->setEnabled(!Adresse->text().isEmpty());
}

// The file holds top, left, width, height and tree width, but PaaSkaermen takes left first. Width
// is raised to at least 760 and height to at least 500. For a form 900 wide, a stored tree width
// of 600 is clamped to 500 and the page gets 400.
void Tinfoform::HentOpt() {
    const auto tal = LaesTal(optFilnavn);
    if (!tal) return;
    const QRect r =
        PaaSkaermen((*tal)[1], (*tal)[0], std::max((*tal)[2], 760), std::max((*tal)[3], 500));
    formTop = r.y();
    formLeft = r.x();
    formWidth = r.width();
    formHeight = r.height();
    const int trae = std::clamp((*tal)[4], 200, std::max(200, formWidth - 400));
    deler->setSizes({trae, std::max(400, formWidth - trae)});
}

void Tinfoform::GemOpt() const {
    TIndstillinger fil;
    // Writes in the order LaesTal reads: top, left, width, height, tree pane width. A splitter
    // without sizes writes 0.
    fil << y() << x() << width() << height() << deler->sizes().value(0);
    (void)fil.Gem(optFilnavn);
}

// Only the first show moves and sizes the window to the saved values and opens the node titled
// "Velkommen". Later shows keep the window where it is.
void Tinfoform::showEvent(QShowEvent* e) {
    TModalForm::showEvent(e);
    if (!opstart) return;
    opstart = false;
    move(formLeft, formTop);
    resize(std::max(formWidth, 760), std::max(formHeight, 500));
    goToInfo(QStringLiteral("Velkommen"));
}

void Tinfoform::hideEvent(QHideEvent* e) {
    // Every way of closing (the frame's button, Escape, the program ending) keeps the settings.
    if (!e->spontaneous()) GemOpt();
    TModalForm::hideEvent(e);
}

bool Tinfoform::event(QEvent* e) {
    // Status tips are shown in this window's own bar and consumed. Every other event goes to the
    // base form.
    return VisHint(e, status) || TModalForm::event(e);
}
