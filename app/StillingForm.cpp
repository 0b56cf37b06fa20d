// SPDX-License-Identifier: GPL-3.0-or-later
#include "StillingForm.h"

#include "TraenerTekst.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Builds a read-only table with one column per header text that selects whole rows. Columns fit
// their contents and the last one takes the remaining width. Rows are the font's height plus 6
// pixels tall.
QTableWidget* NyTabel(QWidget* forael, const QStringList& hoved) {
    auto* t = new QTableWidget(forael);
    t->setColumnCount(static_cast<int>(hoved.size()));
    t->setHorizontalHeaderLabels(hoved);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    return t;
}

// Puts a new item in each cell of row r, in place of any item already there; `fed` makes the whole
// row bold.
void SaetRaekke(QTableWidget* t, int r, const QStringList& celler, bool fed) {
    for (int k = 0; k < celler.size(); ++k) {
        auto* item = new QTableWidgetItem(celler.at(k));
        // Only the second and third columns are right-aligned: the points in Skema, the total and
        // the loss in Valg.
        if (k > 0 && k < 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (fed) {
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
        }
        t->setItem(r, k, item);
    }
}

} // namespace

// Valg's fourth header is empty; that column holds the remarks "perfekt spil" and "dit valg".
TStillingForm::TStillingForm(QWidget* parent)
    : TModalForm(parent), Overskrift(new QLabel(this)),
      Skema(NyTabel(this, {QStringLiteral("Melding"), QStringLiteral("Point")})),
      Valg(NyTabel(this, {QStringLiteral("Valg"), QStringLiteral("I alt"), QStringLiteral("Tab"),
                          QString()})) {
    SaetHjaelpSide(QStringLiteral("Spilanalyse"));
    setWindowTitle(QStringLiteral("Stilling"));
    // Not modal, so the main window can still be used while a position is shown.
    setModal(false);
    Overskrift->setWordWrap(true);
    // The row count is fixed; Vis fills row c - 1 for category c.
    Skema->setRowCount(AntalMeld);
    Skema->setFixedWidth(220);
    Skema->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* luk = new QPushButton(QStringLiteral("Luk"), this);
    connect(luk, &QPushButton::clicked, this, &QDialog::accept);
    auto* midt = new QHBoxLayout;
    midt->addWidget(Skema);
    midt->addWidget(Valg, 1);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Overskrift);
    l->addLayout(midt, 1);
    l->addWidget(luk, 0, Qt::AlignRight);
    resize(680, 560);
}

void TStillingForm::Vis(const TBeslutning& b, const QString& navn, const TPerfektTabel& tabel) {
    QStringList terninger;
    for (const std::uint8_t d : b.tern) terninger << QString::number(d);
    Overskrift->setText(
        navn + QStringLiteral(", runde %1, kast %2. Terninger: ").arg(b.runde).arg(b.kast) +
        terninger.join(QLatin1Char(' ')) +
        QStringLiteral(". Point: %1, øvre sum: %2.").arg(b.point).arg(b.oevre) +
        QStringLiteral("\nDu ") + TraenerTekst::Gjort(b) + QStringLiteral("; perfekt spil: ") +
        TraenerTekst::Bedst(b.tern, b.bedstMeld, b.bedst) + QStringLiteral("."));
    // Category c is read from b.skema[c] for c = 1..AntalMeld, so index 0 is never shown. A
    // negative score marks an open category and leaves its cell empty.
    for (int c = 1; c <= AntalMeld; ++c) {
        const int p = b.skema[static_cast<std::size_t>(c)];
        SaetRaekke(Skema, c - 1, {TraenerTekst::Navn(c), p < 0 ? QString() : QString::number(p)},
                   false);
    }

    // Prices every choice from the table, for this position's used categories, upper sum, dice and
    // throw number.
    const TRaad r = Raad(tabel, b.brugt, b.oevre, b.tern, b.kast);
    std::vector<TValgPris> valg = Valgene(r);
    // Two entries are the same choice when their category matches. Two holds are the same choice
    // when Beholdt gives the same result for them on these dice, even if their codes differ.
    const auto sammeValg = [&b](const TValgPris& v, bool meld, int hvad) {
        return v.meld == meld &&
               (meld ? v.valg == hvad : Beholdt(b.tern, v.valg) == Beholdt(b.tern, hvad));
    };
    // Keeping all five is listed as entering; a person who did it sees it all the same.
    if (std::none_of(valg.begin(), valg.end(),
                     [&](const TValgPris& v) { return sammeValg(v, b.meldt, b.valg); }))
        valg.push_back({b.meldt, b.valg,
                        b.meldt ? r.valg.kategori[static_cast<std::size_t>(b.valg)]
                                : r.valg.hold[static_cast<std::size_t>(b.valg)]});
    // The rows keep valg's order, so a choice the person made that was added above comes last.
    Valg->setRowCount(static_cast<int>(valg.size()));
    for (std::size_t i = 0; i < valg.size(); ++i) {
        const TValgPris& v = valg[i];
        // One row can be both the person's choice and perfect play's; it then shows both remarks,
        // perfect play first.
        const bool dit = sammeValg(v, b.meldt, b.valg);
        const bool perfekt = sammeValg(v, r.bedstMeld, r.bedst);
        QStringList maerker;
        if (perfekt) maerker << QStringLiteral("perfekt spil");
        if (dit) maerker << QStringLiteral("dit valg");
        // The total is the points so far plus the choice's value. The loss is the best value minus
        // the choice's value.
        SaetRaekke(Valg, static_cast<int>(i),
                   {TraenerTekst::Valg(b.tern, v), TraenerTekst::Decimal(b.point + v.vaerdi),
                    TraenerTekst::Tab(r.bedstVaerdi - v.vaerdi),
                    maerker.join(QStringLiteral(", "))},
                   dit || perfekt);
    }
    show();
    Centrer();
    // raise brings the form to the front when Vis is called again while the form is already open
    // behind the main window.
    raise();
}
