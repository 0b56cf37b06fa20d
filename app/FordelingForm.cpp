// SPDX-License-Identifier: GPL-3.0-or-later
#include "FordelingForm.h"

#include "Diagram.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

using namespace Diagram;

namespace {

// c indexes MeldingNavne directly with no range check, so callers pass 1..AntalMeld. The size is
// passed explicitly because a string_view need not end in a null.
QString Melding(int c) {
    const std::string_view n = MeldingNavne[static_cast<std::size_t>(c)];
    return QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size()));
}

// Formats the count with the locale that Dansk() returns, group separators included.
QString Antal(std::int64_t n) {
    return Dansk().toString(static_cast<qlonglong>(n));
}

// What a chart needs for its axis labels and a legend of five entries.
constexpr int kDiagramBredde = 560;

// Puts the chart on the left and `tabeller` on the right. Stretch factors 3:2 give the chart three
// of every five pixels the window gains. The splitter has no parent until addTab takes it.
QWidget* Side(QChartView* diagram, QWidget* tabeller) {
    auto* s = new QSplitter;
    s->addWidget(diagram);
    s->addWidget(tabeller);
    s->setStretchFactor(0, 3);
    s->setStretchFactor(1, 2);
    s->setSizes({560, 400});
    return s;
}

} // namespace

// Every chart and table is built with its title before the layout places it. The form is not
// modal, so the rest of the program can be used while it is open.
TFordelingForm::TFordelingForm(QWidget* parent)
    : TModalForm(parent), Overskrift(new QLabel(this)), Sider(new QTabWidget(this)),
      Histogram(NytDiagram(QStringLiteral("Fordeling af point i alt"), this)),
      Kategorier(NytDiagram(QStringLiteral("Point pr. melding"), this)),
      Andele(NyTabel(QStringLiteral("Gennemsnit, bonus og Kvint"), this)),
      HistogramTabel(NyTabel(QStringLiteral("Fordeling af point i alt"), this)),
      KategoriTabel(NyTabel(QStringLiteral("Point pr. melding"), this)),
      perfektTekst_(new QLabel(this)) {
    SaetHjaelpSide(QStringLiteral("Pointfordeling"));
    setWindowTitle(QStringLiteral("Pointfordeling"));
    setModal(false);
    Overskrift->setWordWrap(true);

    // The averages table sits above at its own height; stretch 1 gives the histogram's table all
    // the height left over.
    auto* venstre = new QWidget;
    auto* lv = new QVBoxLayout(venstre);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->addWidget(Andele);
    lv->addWidget(HistogramTabel, 1);
    // The charts keep room for their axis labels and legends; a table without it scrolls.
    for (QChartView* d : {Histogram, Kategorier}) d->setMinimumWidth(kDiagramBredde);
    Sider->addTab(Side(Histogram, venstre), QStringLiteral("Fordeling af point"));
    Sider->addTab(Side(Kategorier, KategoriTabel), QStringLiteral("Point pr. melding"));

    auto* luk = new QPushButton(QStringLiteral("Luk"), this);
    connect(luk, &QPushButton::clicked, this, &QDialog::accept);
    auto* bund = new QHBoxLayout;
    bund->addWidget(perfektTekst_, 1);
    bund->addWidget(luk);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Overskrift);
    l->addWidget(Sider, 1);
    l->addLayout(bund);
    Stoerrelse(*this, {1000, 620});
}

// Fills the window, then brings it forward.
void TFordelingForm::Vis(const TFordeling& fordeling, const QStringList& navne) {
    Saet(fordeling, navne);
    VisForrest(*this);
}

// The names are padded so that navne_.at(p - 1) exists for each participant p; two names for four
// players add "Spiller 3" and "Spiller 4". perfekt_ is set to null before the histogram is drawn.
// SaetPerfekt then fetches it and draws the categories, so Saet draws the category page only by
// way of SaetPerfekt.
void TFordelingForm::Saet(const TFordeling& fordeling, const QStringList& navne) {
    fordeling_ = fordeling;
    navne_ = navne;
    while (navne_.size() < fordeling_.Spillere())
        navne_ << QStringLiteral("Spiller %1").arg(navne_.size() + 1);
    perfekt_ = nullptr;
    Overskrift->setText(
        QStringLiteral("%1 spil med computeren ved alle pladser.").arg(Antal(fordeling_.Spil())));
    VisHistogram();
    SaetPerfekt();
}

// For each page, the widest table takes its full width and the chart gets the rest, but never less
// than kDiagramBredde. Example: the splitter holds 560 + 400 = 960 and the table needs 520. The
// chart gets max(440, 560) = 560, the page lacks 560 + 520 - 960 = 120, and the window grows by
// the largest shortfall of any page.
void TFordelingForm::TabellerHele() {
    const int foer = width();
    int mangler = 0;
    for (int side = 0; side < Sider->count(); ++side) {
        auto* s = qobject_cast<QSplitter*>(Sider->widget(side));
        // Skips any tab that is not a splitter holding both a chart and tables.
        if (!s || s->count() < 2) continue;
        QList<QTableWidget*> tabeller = s->widget(1)->findChildren<QTableWidget*>();
        // On the category page the second widget is the table itself, and findChildren does not
        // return the widget it is called on.
        if (auto* t = qobject_cast<QTableWidget*>(s->widget(1))) tabeller << t;
        int tabel = 0;
        for (QTableWidget* t : tabeller) tabel = std::max(tabel, FuldBredde(*t));
        const QList<int> str = s->sizes();
        const int ialt = str.value(0) + str.value(1);
        const int diagram = std::max(ialt - tabel, kDiagramBredde);
        mangler = std::max(mangler, diagram + tabel - ialt);
        s->setSizes({diagram, tabel});
    }
    // Within the screen the window may grow less: the charts keep their least width, and the
    // tables take what is left.
    if (mangler > 0) Stoerrelse(*this, {foer + mangler, height()});
}

// Three cases. With no source the text is empty. When the source gives averages, the text names
// TPerfektSnit::Spil games. When it gives null, the text says the averages are being worked out.
// The categories are drawn again in every case, so the perfect-play bars and column come and go
// with perfekt_.
void TFordelingForm::SaetPerfekt() {
    perfekt_ = PerfektSnit ? PerfektSnit() : nullptr;
    if (perfekt_ || !PerfektSnit) {
        perfektTekst_->setText(perfekt_
                                   ? QStringLiteral("Perfekt spil: gennemsnit af %1 spil alene.")
                                         .arg(Antal(TPerfektSnit::Spil))
                                   : QString());
    } else {
        perfektTekst_->setText(
            QString::fromUtf8("Perfekt spils gennemsnit regnes ud (kun første gang) ..."));
    }
    VisKategorier();
}

// removeAxis hands the axis back to the caller, so each old axis is deleted here. The range runs
// from each participant's lowest total rounded down to a step, up to the highest total rounded
// down plus one step, so hi is excluded. Example: totals 143 and 287 give lo 140 and hi 290, which
// is 15 rows from "140-149" to "280-289".
void TFordelingForm::VisHistogram() {
    QChart& d = *Histogram->chart();
    d.removeAllSeries();
    for (QAbstractAxis* a : d.axes()) {
        d.removeAxis(a);
        delete a;
    }
    const int n = fordeling_.Spillere();
    // At least one game, so that no share divides by zero.
    const double spil = static_cast<double>(std::max<std::int64_t>(1, fordeling_.Spil()));
    int lo = TFordeling::MaxTotal, hi = 0;
    for (int p = 1; p <= n; ++p) {
        lo = std::min(lo, fordeling_.Mindste(p) / Trin * Trin);
        hi = std::max(hi, fordeling_.Stoerste(p) / Trin * Trin + Trin);
    }
    // With no participants lo stays MaxTotal and hi stays 0, so the range becomes one step, 0 to
    // 10.
    if (hi <= lo) lo = 0, hi = Trin;

    // One column of shares per participant, one row per step.
    QList<QStringList> raekker;
    for (int t = lo; t < hi; t += Trin)
        raekker << QStringList{QStringLiteral("%1-%2").arg(t).arg(t + Trin - 1)};
    double top = 0;
    QList<QLineSeries*> snit;
    auto* xAkse = Akse(QStringLiteral("Point i alt"), lo, hi);
    auto* yAkse = Akse(QStringLiteral("Andel af spil (%)"), 0, 1);
    d.addAxis(xAkse, Qt::AlignBottom);
    d.addAxis(yAkse, Qt::AlignLeft);
    for (int p = 1; p <= n; ++p) {
        auto* s = new QLineSeries;
        s->setName(navne_.at(p - 1));
        s->setPen(QPen(Farve(p), 2));
        // Each step adds two points at the same height, (t, andel) and (t + Trin, andel). Together
        // with the zero points at lo and hi, these draw a stepped outline and not a slope between
        // midpoints.
        QList<QPointF> punkter{{static_cast<double>(lo), 0}};
        for (int t = lo, r = 0; t < hi; t += Trin, ++r) {
            std::int64_t antal = 0;
            for (int i = t; i < t + Trin; ++i) antal += fordeling_.Antal(p, i);
            // The share in percent of all games: 250 of 10 000 games gives 2.5.
            const double andel = 100.0 * static_cast<double>(antal) / spil;
            punkter << QPointF(t, andel) << QPointF(t + Trin, andel);
            top = std::max(top, andel);
            raekker[r] << QStringLiteral("%1 (%2 %)").arg(Antal(antal), Decimal(andel));
        }
        punkter << QPointF(hi, 0);
        s->replace(punkter);
        d.addSeries(s);
        s->attachAxis(xAkse);
        s->attachAxis(yAkse);

        // The average as a dashed line of the same colour.
        auto* g = new QLineSeries;
        const double gennemsnit = fordeling_.Gennemsnit(p);
        g->setName(navne_.at(p - 1) + QStringLiteral(": gennemsnit ") + Decimal(gennemsnit));
        g->setPen(QPen(Farve(p), 1.5, Qt::DashLine));
        snit << g;
    }
    // 10 % of room above the highest share, and at least 1 %. RundeTal may move the maximum, so
    // top is read back from the axis afterwards.
    top = std::max(1.0, top * 1.1);
    yAkse->setRange(0, top);
    RundeTal(*yAkse, 1);
    top = yAkse->max();
    // Round hundreds and fifties along the totals.
    xAkse->setTickType(QValueAxis::TicksDynamic);
    xAkse->setTickAnchor(0);
    // Ticks are anchored at 0, every 50 points when the range is wider than 200 and every 20
    // otherwise.
    xAkse->setTickInterval(hi - lo > 200 ? 50 : 20);
    xAkse->setLabelFormat(QStringLiteral("%.0f"));
    for (int p = 1; p <= snit.size(); ++p) {
        QLineSeries* g = snit.at(p - 1);
        const double gennemsnit = fordeling_.Gennemsnit(p);
        g->replace({QPointF(gennemsnit, 0), QPointF(gennemsnit, top)});
        d.addSeries(g);
        g->attachAxis(xAkse);
        g->attachAxis(yAkse);
        // Each average line's own legend entry is hidden, so the legend keeps one entry per
        // participant.
        for (QLegendMarker* m : d.legend()->markers(g)) m->setVisible(false);
    }
    // One entry names the dashed lines, drawn as line segments like the totals'.
    auto* stiplet = new QLineSeries;
    stiplet->setName(QCoreApplication::translate("TFordelingForm", "Stiplet: gennemsnit"));
    stiplet->setPen(QPen(Farve(0), 1.5, Qt::DashLine));
    d.addSeries(stiplet);
    stiplet->attachAxis(xAkse);
    stiplet->attachAxis(yAkse);
    d.legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    QStringList hoved{QStringLiteral("Point")};
    for (int p = 1; p <= n; ++p) hoved << navne_.at(p - 1);
    SaetTabel(*HistogramTabel, hoved, raekker);
}

// A horizontal bar axis draws its first category at the bottom. Listing c from AntalMeld down to 1
// is what puts category 1 on top.
void TFordelingForm::VisKategorier() {
    QChart& d = *Kategorier->chart();
    d.removeAllSeries();
    for (QAbstractAxis* a : d.axes()) {
        d.removeAxis(a);
        delete a;
    }
    const int n = fordeling_.Spillere();
    // From the top: "Enere" first, as on the score sheet.
    QStringList navne;
    for (int c = AntalMeld; c >= 1; --c) navne << Melding(c);
    auto* serie = new QHorizontalBarSeries;
    double top = 0;
    // Values are added in the same descending order as `navne`, so each bar lines up with its
    // label. top collects the largest value for the axis.
    const auto saet = [&](const QString& navn, int farve, auto vaerdi) {
        auto* s = new QBarSet(navn);
        s->setColor(Farve(farve));
        s->setBorderColor(Farve(farve));
        for (int c = AntalMeld; c >= 1; --c) {
            const double v = vaerdi(c);
            s->append(v);
            top = std::max(top, v);
        }
        serie->append(s);
    };
    for (int p = 1; p <= n; ++p)
        saet(navne_.at(p - 1), p, [&](int c) { return fordeling_.KategoriGennemsnit(p, c); });
    // The perfect player's set is added only when perfekt_ is set, with colour 0 like the dashed
    // entry of the histogram.
    if (perfekt_)
        saet(QStringLiteral("Perfekt spil"), 0,
             [&](int c) { return perfekt_->kategori[static_cast<std::size_t>(c)]; });
    d.addSeries(serie);
    auto* kategorier = new QBarCategoryAxis;
    kategorier->append(navne);
    // Sixteen rows are tight at a large scale: a name a little higher than its row is still
    // better than "…".
    kategorier->setTruncateLabels(false);
    // 5 % of room past the longest bar, and at least 1.
    auto* point = Akse(QStringLiteral("Gennemsnitlige point"), 0, std::max(1.0, top * 1.05));
    RundeTal(*point, 0);
    d.addAxis(kategorier, Qt::AlignLeft);
    d.addAxis(point, Qt::AlignBottom);
    serie->attachAxis(kategorier);
    serie->attachAxis(point);

    QStringList hoved{QStringLiteral("Melding")};
    for (int p = 1; p <= n; ++p) hoved << navne_.at(p - 1);
    if (perfekt_) hoved << QStringLiteral("Perfekt spil");
    QList<QStringList> raekker;
    // The table lists the categories in ascending order, unlike the chart.
    for (int c = 1; c <= AntalMeld; ++c) {
        QStringList r{Melding(c)};
        for (int p = 1; p <= n; ++p) r << Decimal(fordeling_.KategoriGennemsnit(p, c));
        if (perfekt_) r << Decimal(perfekt_->kategori[static_cast<std::size_t>(c)]);
        raekker << r;
    }
    SaetTabel(*KategoriTabel, hoved, raekker);

    QList<QStringList> andele;
    for (int p = 1; p <= n; ++p)
        andele << QStringList{navne_.at(p - 1), Decimal(fordeling_.Gennemsnit(p)),
                              Procent(fordeling_.BonusAndel(p)), Procent(fordeling_.KvintAndel(p))};
    if (perfekt_)
        andele << QStringList{QStringLiteral("Perfekt spil"), Decimal(perfekt_->gennemsnit),
                              Procent(perfekt_->bonus), Procent(perfekt_->kvint)};
    SaetTabel(*Andele,
              {QStringLiteral("Deltager"), QStringLiteral("Gennemsnit"), QStringLiteral("Bonus"),
               QStringLiteral("Kvint")},
              andele);
    // The averages table gets its full height first, and then every page's tables their full
    // width.
    HeleHoejden(*Andele);
    TabellerHele();
}
