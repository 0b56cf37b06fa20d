// SPDX-License-Identifier: GPL-3.0-or-later
#include "Urlform.h"

#include "Indstillinger.h"
#include "Infoform.h"
#include "ListeFokus.h"
#include "StatusHint.h"

#include <QAction>
#include <QHideEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

// The settings file name is optDir joined directly with "urlboks.txt", so optDir has to end with
// its own path separator.
Turlform::Turlform(const QString& optDir, QWidget* parent)
    : TModalForm(parent), urlListe(new QListWidget(this)), status(new QStatusBar(this)),
      optFilnavn(optDir + QStringLiteral("urlboks.txt")) {
    setWindowTitle(QStringLiteral("Urlboks"));
    setMinimumSize(300, 200);
    resize(360, 300);
    auto* l = new QVBoxLayout(this);
    auto* overskrift = new QLabel(QString::fromUtf8("Besøgte sider"), this);
    // The buddy lets the label's mnemonic move focus to the list, and screen readers get the same
    // text as the list's name.
    overskrift->setBuddy(urlListe);
    urlListe->setAccessibleName(overskrift->text());
    SigValgtVedFokus(urlListe);
    l->addWidget(overskrift);
    l->addWidget(urlListe, 1);
    // Each call makes an action and a button with the same text and hint. Clicking the button
    // triggers the action, and the action's enabled state is copied to the button, so Opdater only
    // has to switch the actions.
    const auto knap = [this](const QString& tekst, const QString& hint) {
        auto* a = new QAction(tekst, this);
        a->setToolTip(hint);
        a->setStatusTip(hint);
        auto* b = new QPushButton(tekst, this);
        b->setToolTip(hint);
        b->setStatusTip(hint);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::enabledChanged, b, &QPushButton::setEnabled);
        return std::pair{a, b};
    };
    auto [rens, rensKnap] =
        knap(QStringLiteral("Rens liste"), QString::fromUtf8("Rens listen for dobbeltgængere"));
    auto [slet, sletKnap] =
        knap(QStringLiteral("Slet liste"), QStringLiteral("Slet alle urls fra listen"));
    ArensDobbelt = rens;
    AsletAlle = slet;
    auto* luk = new QPushButton(QStringLiteral("Luk"), this);
    luk->setToolTip(QStringLiteral("Luk urlboksen"));
    luk->setStatusTip(luk->toolTip());
    auto* knapper = new QHBoxLayout;
    knapper->addWidget(rensKnap);
    knapper->addWidget(sletKnap);
    knapper->addWidget(luk);
    l->addLayout(knapper);
    status->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    l->addWidget(status);
    connect(ArensDobbelt, &QAction::triggered, this, [this] { RensDobbelt(); });
    connect(AsletAlle, &QAction::triggered, this, [this] { SletAlle(); });
    connect(luk, &QPushButton::clicked, this, &QWidget::close);
    // The clicked row number is handed on as an entry index, so the list's order has to be the
    // visited order of the information window.
    connect(urlListe, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) {
        if (info) info->AabenIndgang(urlListe->row(i));
    });
    // Any insertion, removal or reset of the list's model recomputes the button states, so code
    // that fills or empties the list elsewhere need not call Opdater.
    QAbstractItemModel* model = urlListe->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] { Opdater(); });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { Opdater(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { Opdater(); });
    // This first call sets the buttons for the empty list before any model signal has fired;
    // hentOpt then restores the saved size.
    Opdater();
    hentOpt();
}

Turlform::~Turlform() {
    // The list empties itself while the window is being torn down: no update may reach a box
    // that is already half gone.
    urlListe->model()->disconnect(this);
}

void Turlform::Opdater() {
    // Removing duplicates needs at least two entries, while deleting needs only one.
    ArensDobbelt->setEnabled(urlListe->count() > 1);
    AsletAlle->setEnabled(urlListe->count() > 0);
}

int Turlform::RensDobbelt() {
    // The current entry's text is taken before the list is rebuilt, so the position can be found
    // again afterwards. With no information window or an index outside the list it stays null, and
    // the position ends as -1.
    const int index = info ? info->urlIndex : -1;
    const QString nuvaerende =
        index >= 0 && index < urlListe->count() ? urlListe->item(index)->text() : QString();
    QStringList bevaret;
    int dobbelte = 0;
    // The first occurrence wins and later ones are counted, ignoring case: "a", "B", "A", "b"
    // keeps "a" and "B" and counts 2.
    for (int i = 0; i < urlListe->count(); ++i) {
        const QString u = urlListe->item(i)->text();
        if (bevaret.contains(u, Qt::CaseInsensitive))
            ++dobbelte;
        else
            bevaret << u;
    }
    // Clearing and refilling emit the model signals, so Opdater runs through the connections made
    // in the constructor.
    urlListe->clear();
    urlListe->addItems(bevaret);
    int ny = -1;
    // Matching ignores case, so a current entry that was itself a duplicate maps to its surviving
    // first copy: current "A" at row 2 of the example becomes row 0 "a".
    for (int i = 0; i < bevaret.size() && ny < 0 && !nuvaerende.isNull(); ++i)
        if (bevaret.at(i).compare(nuvaerende, Qt::CaseInsensitive) == 0) ny = i;
    if (info) info->urlIndex = ny;
    if (info && info->urlIndex >= 0) urlListe->setCurrentRow(info->urlIndex);
    if (dobbelte == 0)
        status->showMessage(QStringLiteral("Der var ingen dobbeltgængere"));
    else if (dobbelte == 1)
        status->showMessage(QString::fromUtf8("Der blev slettet 1 dobbeltgænger"));
    else
        status->showMessage(QString::fromUtf8("Der blev slettet %1 dobbeltgængere").arg(dobbelte));
    if (info) info->Opdater(); // the help window's navigation follows the new position
    return dobbelte;
}

void Turlform::SletAlle() {
    // Clearing fires the model signals that disable both actions; urlIndex -1 then means there is
    // no current position.
    urlListe->clear();
    if (info) {
        info->urlIndex = -1;
        info->Opdater();
    }
}

void Turlform::hentOpt() {
    const TIndstillinger fil = TIndstillinger::Laes(optFilnavn);
    const std::optional<int> b = fil.Tal(0), h = fil.Tal(1);
    if (b && h) resize(PaaSkaermen(0, 0, *b, *h).size());
}

void Turlform::gemOpt() const {
    // Width then height, the order hentOpt reads them; a failed save is ignored.
    TIndstillinger fil;
    fil << width() << height();
    (void)fil.Gem(optFilnavn);
}

void Turlform::hideEvent(QHideEvent* e) {
    // Every way of closing (the button, the frame's button, Escape) keeps the settings.
    if (!e->spontaneous()) gemOpt();
    TModalForm::hideEvent(e);
}

bool Turlform::event(QEvent* e) {
    // VisHint sees each event first, together with the status bar; only when it returns false does
    // the normal handling run.
    return VisHint(e, status) || TModalForm::event(e);
}
