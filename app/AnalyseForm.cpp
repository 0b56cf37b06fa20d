// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnalyseForm.h"

#include "StillingForm.h"
#include "TraenerTekst.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The seven column headings. The constructor takes the column count from this array's size, and
// Vis builds every row from exactly seven cells in this same order.
constexpr std::array<const char*, 7> kKolonner = {"Spiller",   "Runde",        "Kast",  "Terninger",
                                                  "Du gjorde", "Perfekt spil", "Koster"};

// Writes each die value as a number, with one space between values and none at the end, so dice
// showing 2, 4 and 4 begin "2 4 4".
QString Terninger(const std::array<std::uint8_t, AntalTern>& tern) {
    QStringList t;
    for (const std::uint8_t d : tern) t << QString::number(d);
    return t.join(QLatin1Char(' '));
}

} // namespace

TAnalyseForm::TAnalyseForm(QWidget* parent)
    : TModalForm(parent), Overskrift(new QLabel(this)), Tabel(new QTableWidget(this)),
      Stilling(new TStillingForm(this)) {
    SaetHjaelpSide(QStringLiteral("Spilanalyse"));
    setWindowTitle(QStringLiteral("Spilanalyse"));
    // The form is not modal, so the main window stays usable while the analysis is open. Vis opens
    // it with show(), not exec().
    setModal(false);
    Overskrift->setWordWrap(true);
    Tabel->setColumnCount(static_cast<int>(kKolonner.size()));
    QStringList hoved;
    for (const char* k : kKolonner) hoved << QString::fromUtf8(k);
    Tabel->setHorizontalHeaderLabels(hoved);
    Tabel->verticalHeader()->hide();
    Tabel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows are selected, one at a time, so a click or Enter always picks a single decision.
    Tabel->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Every column as wide as its widest text; the window grows to show them all.
    Tabel->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The last column does not stretch, so each column stays as wide as its contents. TilpasBredde
    // widens the window instead.
    Tabel->horizontalHeader()->setStretchLastSection(false);
    Tabel->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabel->setToolTip(
        QString::fromUtf8("Klik eller tryk Enter på en beslutning for at se stillingen igen."));
    // The column is ignored: a click on any cell of a row opens that row's position.
    connect(Tabel, &QTableWidget::cellClicked, this, [this](int r, int) { AabnStilling(r); });
    Tabel->installEventFilter(this);
    auto* luk = new QPushButton(QStringLiteral("Luk"), this);
    connect(luk, &QPushButton::clicked, this, &QDialog::accept);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Overskrift);
    l->addWidget(Tabel);
    l->addWidget(luk, 0, Qt::AlignRight);
    resize(720, 420);
}

void TAnalyseForm::Vis(const TSpilAnalyse& analyse, const QStringList& navne,
                       const std::vector<std::uint8_t>& personer) {
    QStringList linjer;
    // raekker_ is emptied together with the table, and each row is later pushed in step with
    // insertRow. Table row r is always raekker_[r], which AabnStilling relies on.
    raekker_.clear();
    // The names and the Kvint value are kept so that a row clicked later can still show its
    // position after `analyse` is gone.
    navne_ = navne;
    bonusKvi_ = analyse.bonusKvi;
    if (analyse.fraHentet)
        linjer << QString::fromUtf8(
            "Spillet blev hentet fra en fil: kun turene spillet efter hentningen er med.");
    Tabel->setRowCount(0);
    for (const std::uint8_t p : personer) {
        // An index beyond the name list gives an empty name instead of an out-of-range access.
        const QString navn = p < navne.size() ? navne.at(p) : QString();
        // A person with nothing assessed gets a line in the heading but no rows in the table.
        if (!analyse.Har(p)) {
            linjer << navn + QString::fromUtf8(": ingen beslutninger er vurderet.");
            continue;
        }
        linjer << navn + QStringLiteral(": ") + TraenerTekst::Decimal(analyse.SamletTab(p)) +
                      QString::fromUtf8(" point tabt i alt mod perfekt spil i gennemsnit.");
        linjer << QStringLiteral("  ") +
                      TraenerTekst::Regnskab(analyse.Regnskab(p),
                                             analyse.resultat[static_cast<std::size_t>(p)]);
        // Rows follow the order of `personer`, and within each person the order that Dyreste
        // gives.
        for (const TBeslutning& b : analyse.Dyreste(p)) {
            const int r = Tabel->rowCount();
            Tabel->insertRow(r);
            const QStringList celler = {navn,
                                        QString::number(b.runde),
                                        QString::number(b.kast),
                                        Terninger(b.tern),
                                        TraenerTekst::Gjort(b),
                                        TraenerTekst::Bedst(b.tern, b.bedstMeld, b.bedst),
                                        TraenerTekst::Decimal(b.tab)};
            for (int k = 0; k < celler.size(); ++k)
                Tabel->setItem(r, k, new QTableWidgetItem(celler.at(k)));
            raekker_.push_back(b);
        }
    }
    // With no persons, the heading holds only this line, plus the loaded-file note when that
    // applies.
    if (personer.empty()) linjer << QString::fromUtf8("Ingen personer spillede med.");
    Overskrift->setText(linjer.join(QLatin1Char('\n')));
    // The width is fitted only after filling, because the column widths depend on the new texts.
    TilpasBredde();
    show();
    Centrer();
    // raise brings a form that was already open to the front when Vis is called again.
    raise();
}

// The width is the columns' total length, plus two frame widths, a scroll bar's width and the
// layout's side margins, clamped to between 480 and the screen's available width minus 40.
// Example: columns 600, frame 1, scroll bar 16, margins 9 and 9 give 638; on a 1000-pixel screen
// the cap is 960, so the width is 638. If the screen is narrower than 520, std::max keeps the
// upper bound at 480 so the clamp's bounds stay ordered. Without a screen there is no cap. The
// height is left as it is.
void TAnalyseForm::TilpasBredde() {
    Tabel->resizeColumnsToContents();
    const int kolonner = Tabel->horizontalHeader()->length();
    const int tabel =
        kolonner + 2 * Tabel->frameWidth() + Tabel->verticalScrollBar()->sizeHint().width();
    const QMargins m = layout()->contentsMargins();
    const int oensket = tabel + m.left() + m.right();
    const QScreen* s = screen();
    const int max = s ? s->availableGeometry().width() - 40 : oensket;
    resize(std::clamp(oensket, 480, std::max(480, max)), height());
}

// Returns false when the row is out of range (currentRow is -1 when nothing is current), or when
// PerfektTabel is unset or gives no table. True means the position was shown.
bool TAnalyseForm::AabnStilling(int raekke) {
    if (raekke < 0 || raekke >= static_cast<int>(raekker_.size()) || !PerfektTabel) return false;
    const TPerfektTabel* tabel = PerfektTabel(bonusKvi_);
    if (!tabel) return false;
    const TBeslutning& b = raekker_[static_cast<std::size_t>(raekke)];
    // The player's name is looked up with the same range guard as in Vis.
    Stilling->Vis(b, b.spiller < navne_.size() ? navne_.at(b.spiller) : QString(), *tabel);
    return true;
}

bool TAnalyseForm::eventFilter(QObject* o, QEvent* e) {
    // Return and Enter are consumed only when a position actually opened. Any other key, or Enter
    // on no valid row, goes on to the base class.
    if (o == Tabel && e->type() == QEvent::KeyPress) {
        const int tast = static_cast<QKeyEvent*>(e)->key();
        if ((tast == Qt::Key_Return || tast == Qt::Key_Enter) && AabnStilling(Tabel->currentRow()))
            return true;
    }
    return TModalForm::eventFilter(o, e);
}
