// SPDX-License-Identifier: GPL-3.0-or-later
#include "UdviklingForm.h"

#include "Diagram.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

using namespace Diagram;

namespace {

// removeAllSeries deletes the series, but removeAxis only detaches an axis, so each axis is
// deleted here. VisPerson clears both charts this way before every redraw.
void Ryd(QChart& d) {
    d.removeAllSeries();
    for (QAbstractAxis* a : d.axes()) {
        d.removeAxis(a);
        delete a;
    }
}

QLineSeries* Linje(const QString& navn, const QList<QPointF>& punkter, const QPen& pen) {
    // The series has no owner until Tegn adds it to a chart.
    auto* s = new QLineSeries;
    s->setName(navn);
    s->setPen(pen);
    s->replace(punkter);
    // A single game is a point with no line to draw.
    s->setPointsVisible(punkter.size() == 1);
    return s;
}

// Games are whole: a tick at every game, or at every 2nd, 5th, 10th, ... so that about ten are
// shown, never between two games.
void HeleSpil(QValueAxis& x, int antal) {
    static constexpr int kTrin[] = {1, 2, 5};
    int skridt = 1, tier = 1;
    // Steps run 1, 2, 5, 10, 20, 50, and so on, until at most ten steps span the games. For 250
    // games, 249 divided by 1, 2, 5, 10 and 20 all exceed 10, and 249/50 = 4 stops the loop at a
    // step of 50. With 0 or 1 game the loop does not run.
    for (int i = 1; (antal - 1) / skridt > 10; ++i) {
        if (i % 3 == 0) tier *= 10;
        skridt = kTrin[i % 3] * tier;
    }
    x.setTickType(QValueAxis::TicksDynamic);
    // Anchoring the ticks at 0 puts them on multiples of the step, which are whole game numbers.
    x.setTickAnchor(0);
    x.setTickInterval(skridt);
    x.setLabelFormat(QStringLiteral("%.0f"));
}

// The series on a chart of games 1..antal and values up to `top`.
void Tegn(QChart& d, int antal, const QString& yTitel, double top,
          const QList<QAbstractSeries*>& serier) {
    // Half a game's room at each end, so the first and last game's marks are drawn whole.
    auto* x = Akse(QStringLiteral("Spil nr."), 0.5, std::max(1, antal) + 0.5);
    HeleSpil(*x, antal);
    // The y axis gets 10% headroom above the top value, and at least 1 so that an empty chart
    // still has a range: a top of 300 gives 330.
    auto* y = Akse(yTitel, 0, std::max(1.0, top * 1.1));
    RundeTal(*y, 0);
    d.addAxis(x, Qt::AlignBottom);
    d.addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : serier) {
        d.addSeries(s);
        // attachAxis needs the series to be in the chart already, which is why addSeries comes
        // first.
        s->attachAxis(x);
        s->attachAxis(y);
    }
}

QString SnitNavn() {
    return QCoreApplication::translate("TUdviklingForm", "Gennemsnit af op til %1 spil")
        .arg(TUdviklingForm::SnitAf);
}

QString Tidspunkt(const QDateTime& t) {
    return Dansk().toString(t, QStringLiteral("dd-MM-yyyy HH:mm"));
}

} // namespace

TUdviklingForm::TUdviklingForm(QWidget* parent)
    : TModalForm(parent), Person(new QComboBox(this)), Overskrift(new QLabel(this)),
      PointDiagram(NytDiagram(QStringLiteral("Point pr. spil"), this)),
      TabDiagram(NytDiagram(QStringLiteral("Forventet tab mod perfekt spil pr. spil"), this)),
      Tabel(NyTabel(QStringLiteral("Alle spil"), this)) {
    SaetHjaelpSide(QStringLiteral("Din udvikling"));
    setWindowTitle(QStringLiteral("Din udvikling"));
    // The window is made non-modal, so the main window stays usable while it is open.
    setModal(false);
    Overskrift->setWordWrap(true);
    Person->setAccessibleName(QStringLiteral("Person"));
    auto* top = new QHBoxLayout;
    auto* personLabel = new QLabel(QStringLiteral("&Person:"), this);
    personLabel->setBuddy(Person);
    top->addWidget(personLabel);
    top->addWidget(Person, 1);

    auto* diagrammer = new QSplitter(Qt::Vertical);
    diagrammer->addWidget(PointDiagram);
    diagrammer->addWidget(TabDiagram);
    auto* midt = new QSplitter;
    midt->addWidget(diagrammer);
    midt->addWidget(Tabel);
    midt->setStretchFactor(0, 3);
    midt->setStretchFactor(1, 2);
    // The starting split of 560:420 roughly matches the 3:2 stretch factors.
    midt->setSizes({560, 420});

    auto* luk = new QPushButton(QStringLiteral("Luk"), this);
    connect(luk, &QPushButton::clicked, this, &QDialog::accept);
    auto* l = new QVBoxLayout(this);
    l->addLayout(top);
    l->addWidget(Overskrift);
    l->addWidget(midt, 1);
    l->addWidget(luk, 0, Qt::AlignRight);
    Stoerrelse(*this, {1000, 680});
    // Choosing a person in the list redraws the window. Saet blocks this signal while it refills
    // the list.
    connect(Person, &QComboBox::currentTextChanged, this,
            [this](const QString& navn) { VisPerson(navn); });
}

QList<QPointF> TUdviklingForm::GlidendeSnit(const std::vector<double>& xs,
                                            const std::vector<double>& ys, int n) {
    QList<QPointF> ud;
    if (n < 1 || ys.size() != xs.size()) return ud;
    // Until there are n games, the average is over the games so far.
    double sum = 0;
    for (std::size_t i = 0; i < ys.size(); ++i) {
        sum += ys[i];
        if (i >= static_cast<std::size_t>(n)) sum -= ys[i - static_cast<std::size_t>(n)];
        ud << QPointF(xs[i], sum / static_cast<double>(std::min<std::size_t>(i + 1, n)));
    }
    return ud;
}

void TUdviklingForm::Vis(const THistorik& historik, const QString& navn) {
    Saet(historik, navn);
    VisForrest(*this);
}

void TUdviklingForm::Saet(const THistorik& historik, const QString& navn) {
    historik_ = historik;
    QStringList personer = historik_.Personer();
    // With no name given, the first person is shown, or no one if the history is empty. A given
    // name not in the history is put first, so the list can still show it.
    const QString valgt = navn.isEmpty() ? personer.value(0) : THistorik::SikkertNavn(navn);
    if (!valgt.isEmpty() && !personer.contains(valgt)) personer.prepend(valgt);
    {
        // clear, addItems and setCurrentText would each emit currentTextChanged, redrawing for
        // partial lists. With the signal blocked, VisPerson runs once, below.
        const QSignalBlocker stille(Person);
        Person->clear();
        Person->addItems(personer);
        Person->setCurrentText(valgt);
    }
    VisPerson(valgt);
}

void TUdviklingForm::VisPerson(const QString& navn) {
    // An empty name reads nothing and shows an empty history.
    const THistorik::TLaest laest = navn.isEmpty() ? THistorik::TLaest{} : historik_.Laes(navn);
    const std::vector<THistorikSpil>& spil = laest.spil;
    const int antal = static_cast<int>(spil.size());

    std::vector<double> nr, point, tabNr, tab;
    QList<QPointF> pointPunkter, tabPunkter;
    QList<QStringList> raekker;
    int bedst = -1;
    double pointSum = 0, tabSum = 0;
    for (int i = 0; i < antal; ++i) {
        const THistorikSpil& s = spil[static_cast<std::size_t>(i)];
        nr.push_back(i + 1);
        point.push_back(s.total);
        pointSum += s.total;
        pointPunkter << QPointF(i + 1, s.total);
        // The strict comparison keeps the first of several equal best totals.
        if (bedst < 0 || s.total > spil[static_cast<std::size_t>(bedst)].total) bedst = i;
        if (s.tab) {
            // Only games with a loss go into the loss series. tabNr keeps their game numbers, so
            // the average line sits at those games.
            tabNr.push_back(i + 1);
            tab.push_back(*s.tab);
            tabSum += *s.tab;
            tabPunkter << QPointF(i + 1, *s.tab);
        }
        // The loss and luck cells stay empty for games without those values.
        raekker << QStringList{QString::number(i + 1),
                               Tidspunkt(s.tid),
                               QString::number(s.total),
                               QStringLiteral("%1 af %2").arg(s.placering).arg(s.deltagere),
                               s.tab ? Decimal(*s.tab) : QString(),
                               s.held ? Decimal(*s.held) : QString()};
    }
    SaetTabel(*Tabel,
              {QStringLiteral("Nr."), QStringLiteral("Tidspunkt"), QStringLiteral("Point"),
               QStringLiteral("Placering"), QStringLiteral("Forventet tab"),
               QStringLiteral("Held")},
              raekker);

    QChart& pd = *PointDiagram->chart();
    Ryd(pd);
    QList<QAbstractSeries*> pointSerier{
        Linje(QStringLiteral("Point"), pointPunkter, QPen(Farve(1).lighter(150), 1)),
        Linje(SnitNavn(), GlidendeSnit(nr, point, SnitAf), QPen(Farve(1), 2.5))};
    double pointTop = 0;
    if (bedst >= 0) {
        auto* b = new QScatterSeries;
        b->setName(QStringLiteral("Bedste spil"));
        b->setColor(Farve(3));
        b->setMarkerSize(10);
        b->append(bedst + 1, spil[static_cast<std::size_t>(bedst)].total);
        pointSerier << b;
        // The best total is the highest, so it also sets the top of the point axis.
        pointTop = spil[static_cast<std::size_t>(bedst)].total;
    }
    Tegn(pd, antal, QStringLiteral("Point"), pointTop, pointSerier);

    QChart& td = *TabDiagram->chart();
    Ryd(td);
    Tegn(td, antal, QStringLiteral("Point tabt"),
         tab.empty() ? 0 : *std::max_element(tab.begin(), tab.end()),
         {Linje(QStringLiteral("Forventet tab"), tabPunkter, QPen(Farve(2).lighter(150), 1)),
          Linje(SnitNavn(), GlidendeSnit(tabNr, tab, SnitAf), QPen(Farve(2), 2.5))});

    QStringList tekst;
    if (antal == 0) {
        tekst << (navn.isEmpty()
                      ? QString::fromUtf8("Der er endnu ingen personer med færdige spil.")
                      : navn + QString::fromUtf8(" har endnu ingen færdige spil."));
    } else {
        // antal > 0 guarantees the loop set bedst.
        const THistorikSpil& b = spil[static_cast<std::size_t>(bedst)];
        tekst << QStringLiteral("%1 spil fra %2 til %3. Gennemsnit: %4 point.")
                     .arg(Dansk().toString(antal), Tidspunkt(spil.front().tid),
                          Tidspunkt(spil.back().tid), Decimal(pointSum / antal));
        tekst << QStringLiteral("Bedste spil: %1 point (spil nr. %2, %3).")
                     .arg(b.total)
                     .arg(bedst + 1)
                     .arg(Tidspunkt(b.tid));
        // When no game was followed by the coach, a hint is shown instead of an average loss.
        tekst << (tab.empty()
                      ? QString::fromUtf8("Med træneren slået til måles også, hvor mange point "
                                          "dine valg koster mod perfekt spil.")
                      : QString::fromUtf8("Forventet tab mod perfekt spil: %1 point i gennemsnit "
                                          "over %2 spil med træneren.")
                            .arg(Decimal(tabSum / static_cast<double>(tab.size())))
                            .arg(tab.size()));
    }
    Overskrift->setText(tekst.join(QLatin1Char('\n')));
    // Damaged lines are reported only when a message function has been wired.
    if (laest.skadede > 0 && VisBesked)
        VisBesked(QString::fromUtf8("%1 beskadigede linjer i historikken for %2 er sprunget "
                                    "over; resten vises.")
                      .arg(laest.skadede)
                      .arg(navn));
}
