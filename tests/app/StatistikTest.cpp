// SPDX-License-Identifier: GPL-3.0-or-later
#include "Diagram.h"
#include "FordelingForm.h"
#include "Historik.h"
#include "Program.h"
#include "UdviklingForm.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QValueAxis>

namespace {

// Each game is stamped a minute after a fixed start, so the order of the games follows `minute`.
// By default the person came first of two, and there is no expected loss unless `tab` is given.
// The last field is always empty here.
THistorikSpil Spil(int minut, int total, int plads = 1, int deltagere = 2,
                   std::optional<double> tab = std::nullopt) {
    return {QDateTime(QDate(2025, 3, 1), QTime(12, 0)).addSecs(60 * minut),
            total,
            plads,
            deltagere,
            tab,
            std::nullopt};
}

// Takes the first series whose name matches and casts it to T. It gives null when no series has
// the name, and also when that series is of another type, so callers assert the pointer before
// they use it.
template <class T> T* Serie(QChartView* v, const QString& navn) {
    for (QAbstractSeries* s : v->chart()->series())
        if (s->name() == navn) return qobject_cast<T*>(s);
    return nullptr;
}

// Where the game axis's ticks stand: their anchor and step, checked to be whole games.
std::pair<double, double> SpilAkse(QChartView* v) {
    // Reads the first horizontal axis that is a QValueAxis and checks that its ticks are dynamic
    // and its labels have no decimals, so game numbers show whole. {-1, -1} comes back when there
    // is no such axis, and it matches no real anchor and step.
    for (QAbstractAxis* a : v->chart()->axes(Qt::Horizontal))
        if (auto* x = qobject_cast<QValueAxis*>(a)) {
            EXPECT_EQ(x->tickType(), QValueAxis::TicksDynamic);
            EXPECT_EQ(x->labelFormat(), "%.0f");
            return {x->tickAnchor(), x->tickInterval()};
        }
    return {-1, -1};
}

} // namespace

// From the tenth point on, the average covers the last ten values. At x=12, the values 30..110 and
// 10 sum to 640, giving 64. Before that it covers every game so far, as at x=2: (10+20)/2 = 15. A
// window of 1 gives back the values themselves.
TEST(Udvikling, MovingAverageOfTen) {
    const std::vector<double> x = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::vector<double> y = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 10};
    const QList<QPointF> s = TUdviklingForm::GlidendeSnit(x, y, 10);
    EXPECT_EQ(s.mid(9), (QList<QPointF>{{10, 55}, {11, 65}, {12, 64}}));
    EXPECT_EQ(s.mid(0, 3), (QList<QPointF>{{1, 10}, {2, 15}, {3, 20}})) << "the games so far";
    EXPECT_EQ(TUdviklingForm::GlidendeSnit({1, 2}, {5, 6}, 10), (QList<QPointF>{{1, 5}, {2, 5.5}}));
    EXPECT_EQ(TUdviklingForm::GlidendeSnit({4}, {7}, 1), (QList<QPointF>{{4, 7}}));
}

// The window of 30 games of a person: the charts' series and the table hold the history.
TEST(Udvikling, TheWindowShowsTheHistory) {
    Program p;
    QTemporaryDir dir;
    const THistorik h(dir.filePath(QStringLiteral("Historik")));
    // Totals run as 200 + (i*37) % 90, so they are mixed within 200..289. Every third game (i = 0,
    // 3, 6, ...) gets no expected loss, which leaves 20 of the 30 with one, and game i carries
    // loss i.
    for (int i = 0; i < 30; ++i)
        h.Tilfoej(QStringLiteral("Ida"), Spil(i, 200 + (i * 37) % 90, 1, 2,
                                              i % 3 ? std::optional<double>(i) : std::nullopt));
    // A second person, so the person box lists two names.
    h.Tilfoej(QStringLiteral("Bo"), Spil(0, 100));
    QFile f(h.Fil(QStringLiteral("Ida")));
    ASSERT_TRUE(f.open(QIODevice::Append));
    // Two unreadable lines are added to Ida's file. The form reports them in one message and still
    // shows her 30 games.
    f.write("skadet linje\n,,,\n");
    f.close();

    TUdviklingForm w;
    QStringList beskeder;
    w.VisBesked = [&](const QString& t) { beskeder << t; };
    w.Saet(h, QStringLiteral("Ida"));
    ASSERT_EQ(beskeder.size(), 1) << "one message for the damaged lines";
    EXPECT_TRUE(beskeder[0].contains(QStringLiteral("2 beskadigede linjer")))
        << beskeder[0].toStdString();
    EXPECT_EQ(w.Person->currentText(), "Ida");
    EXPECT_EQ(w.Person->count(), 2);
    EXPECT_EQ(w.Tabel->rowCount(), 30);

    const auto* point = Serie<QLineSeries>(w.PointDiagram, QStringLiteral("Point"));
    const auto* snit =
        Serie<QLineSeries>(w.PointDiagram, QStringLiteral("Gennemsnit af op til 10 spil"));
    const auto* bedst = Serie<QScatterSeries>(w.PointDiagram, QStringLiteral("Bedste spil"));
    ASSERT_TRUE(point && snit && bedst);
    ASSERT_EQ(point->count(), 30);
    ASSERT_EQ(snit->count(), 30);
    int hoejest = 0, bedstNr = 0;
    double sidste10 = 0;
    for (int i = 0; i < 30; ++i) {
        const int total = 200 + (i * 37) % 90;
        // A point's x is the game's number counted from 1, not its time.
        EXPECT_EQ(point->at(i), QPointF(i + 1, total));
        // Strictly greater keeps the earliest of equal highest totals, so the single "best" point
        // at the end is fixed.
        if (total > hoejest) hoejest = total, bedstNr = i + 1;
        // Games 21 to 30 are the last ten, whose mean is the average line's final point.
        if (i >= 20) sidste10 += total;
    }
    EXPECT_EQ(snit->at(29).x(), 30);
    EXPECT_NEAR(snit->at(29).y(), sidste10 / 10, 1e-9);
    EXPECT_EQ(SpilAkse(w.PointDiagram), (std::pair<double, double>{0, 5}));
    ASSERT_EQ(bedst->count(), 1);
    EXPECT_EQ(bedst->at(0), QPointF(bedstNr, hoejest));

    const auto* tab = Serie<QLineSeries>(w.TabDiagram, QStringLiteral("Forventet tab"));
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->count(), 20) << "only the games the coach followed";
    // Game i=0 has no loss, so the first loss point is game 2 (i=1) with loss 1. In the table this
    // is row 1, column 4, while row 0 stays empty.
    EXPECT_EQ(tab->at(0), QPointF(2, 1));
    EXPECT_EQ(w.Tabel->item(1, 4)->text(), "1,00") << "Danish decimals";
    EXPECT_TRUE(w.Tabel->item(0, 4)->text().isEmpty());

    // Switching the box shows Bo's one game. His file has no damaged lines, so no new message
    // comes.
    w.Person->setCurrentText(QStringLiteral("Bo"));
    EXPECT_EQ(w.Tabel->rowCount(), 1);
    EXPECT_EQ(beskeder.size(), 1);
}

// With two games the axis counts them whole, and the average is drawn from the first game.
TEST(Udvikling, AFewGamesAreCountedWhole) {
    Program p;
    QTemporaryDir dir;
    const THistorik h(dir.filePath(QStringLiteral("Historik")));
    h.Tilfoej(QStringLiteral("Ida"), Spil(0, 200));
    h.Tilfoej(QStringLiteral("Ida"), Spil(1, 250));
    TUdviklingForm w;
    w.Saet(h, QStringLiteral("Ida"));
    EXPECT_EQ(SpilAkse(w.PointDiagram), (std::pair<double, double>{0, 1}));
    EXPECT_EQ(SpilAkse(w.TabDiagram), (std::pair<double, double>{0, 1}));
    const auto* snit =
        Serie<QLineSeries>(w.PointDiagram, QStringLiteral("Gennemsnit af op til 10 spil"));
    ASSERT_TRUE(snit);
    // Game 1 averages itself (200); game 2 averages 200 and 250, giving 225.
    EXPECT_EQ(snit->points(), (QList<QPointF>{{1, 200}, {2, 225}}));
    // One game is a point, drawn whole inside the axis.
    h.Tilfoej(QStringLiteral("Bo"), Spil(0, 180));
    w.Saet(h, QStringLiteral("Bo"));
    const auto* point = Serie<QLineSeries>(w.PointDiagram, QStringLiteral("Point"));
    ASSERT_TRUE(point);
    // A single point draws no line, so its marker must be shown. The axis range must also reach
    // past game 1 on both sides.
    EXPECT_EQ(point->count(), 1);
    EXPECT_TRUE(point->pointsVisible());
    for (QAbstractAxis* a : w.PointDiagram->chart()->axes(Qt::Horizontal)) {
        const auto* x = qobject_cast<QValueAxis*>(a);
        ASSERT_TRUE(x);
        EXPECT_LT(x->min(), 1);
        EXPECT_GT(x->max(), 1);
    }
}

// A seeded auto-play of the window: the spread's charts and tables read back.
TEST(Pointfordeling, TheChartsShowTheFiguresOfARun) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    p.Panel({false, true, true});
    // A fixed seed makes the auto-play and so every figure below the same on each run.
    RandSeed(12);
    ASSERT_TRUE(Autospil(m, 1));
    const TFordeling f = m.Kvi->Fordeling();
    ASSERT_EQ(f.Spil(), 100);
    ASSERT_EQ(f.Spillere(), 3);
    EXPECT_TRUE(p.k()->AFordeling->isEnabled());
    EXPECT_TRUE(p.k()->fordelingKnap->isEnabled());

    TFordelingForm w;
    TPerfektSnit perfekt;
    for (int c = 1; c <= AntalMeld; ++c) perfekt.kategori[static_cast<std::size_t>(c)] = 30 - c;
    const TPerfektSnit* klar = nullptr;
    // The perfect player's averages come through this callback, which gives null until `klar` is
    // set. The form therefore first builds its bars without them.
    w.PerfektSnit = [&] { return klar; };
    w.Saet(f, {"Ida", "Bente", "Anders"});

    const QStringList navne{"Ida", "Bente", "Anders"};
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        const auto* h = Serie<QLineSeries>(w.Histogram, navne[s - 1]);
        ASSERT_TRUE(h);
        // After the first point each step has its left and right corner.
        double vaegt = 0, andele = 0;
        // The step line starts with one point; after it, points come in pairs at the same height:
        // the left corner at a bin's start and the right corner Trin further on. So only odd
        // indices begin a bin.
        for (int i = 1; i + 1 < h->count(); i += 2) {
            const int fra = static_cast<int>(h->at(i).x());
            std::int64_t antal = 0;
            for (int t = fra; t < fra + TFordelingForm::Trin; ++t) antal += f.Antal(s, t);
            // The height is the percent of the run's 100 games whose total falls in the bin. With
            // 100 games that equals the count, so the heights add to 100 and the counts to 100.
            EXPECT_NEAR(h->at(i).y(), 100.0 * antal / 100, 1e-9) << fra;
            EXPECT_EQ(h->at(i + 1).x(), fra + TFordelingForm::Trin);
            andele += h->at(i).y();
            vaegt += antal;
        }
        EXPECT_NEAR(andele, 100, 1e-9);
        EXPECT_EQ(vaegt, 100);
        // Each player's average is a line named with its value. Its x is that average.
        const auto* g =
            Serie<QLineSeries>(w.Histogram, navne[s - 1] + QStringLiteral(": gennemsnit ") +
                                                Diagram::Decimal(f.Gennemsnit(s)));
        ASSERT_TRUE(g);
        EXPECT_DOUBLE_EQ(g->at(0).x(), f.Gennemsnit(s));
    }

    // Gives the bar sets of the chart's first series, or none while the chart has no series.
    const auto barer = [&] {
        const QList<QAbstractSeries*> serier = w.Kategorier->chart()->series();
        return serier.isEmpty() ? QList<QBarSet*>{}
                                : qobject_cast<QHorizontalBarSeries*>(serier[0])->barSets();
    };
    ASSERT_EQ(barer().size(), 3) << "no perfect player before its figures are ready";
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    klar = &perfekt;
    // The bar set for the perfect player appears only after this call, once the callback returns
    // figures.
    w.SaetPerfekt(); // as the table store tells once the averages are there
    ASSERT_EQ(barer().size(), 4);
    const QList<QBarSet*> saet = barer();
    EXPECT_EQ(saet[3]->label(), "Perfekt spil");
    for (int c = 1; c <= AntalMeld; ++c) {
        // The horizontal bars list categories from the bottom, so category c sits at index
        // AntalMeld - c. For example, category 1 is at the top index.
        const int i = AntalMeld - c; // "Enere" at the top
        EXPECT_NEAR(saet[0]->at(i), f.KategoriGennemsnit(1, c), 1e-12) << c;
        EXPECT_NEAR(saet[2]->at(i), f.KategoriGennemsnit(3, c), 1e-12) << c;
        EXPECT_EQ(saet[3]->at(i), 30 - c);
    }
    EXPECT_EQ(w.KategoriTabel->rowCount(), AntalMeld);
    EXPECT_EQ(w.KategoriTabel->columnCount(), 5);
    EXPECT_EQ(w.KategoriTabel->item(0, 0)->text(), "Enere");
    EXPECT_EQ(w.KategoriTabel->item(0, 1)->text(), Diagram::Decimal(f.KategoriGennemsnit(1, 1)));
    EXPECT_EQ(w.Andele->rowCount(), 4);
    EXPECT_EQ(w.Andele->item(1, 2)->text(), Diagram::Procent(f.BonusAndel(2)));
    EXPECT_TRUE(w.Histogram->chart()->localizeNumbers());

    // At its first size every table shows all its columns, the perfect player's that came last
    // too, unless the window is as wide as the screen lets it be; the charts keep room for their
    // labels. The legend names the dashed lines.
    const int skaerm = w.screen()->availableGeometry().width();
    for (const auto& [side, t] :
         {std::pair{0, w.Andele}, std::pair{0, w.HistogramTabel}, std::pair{1, w.KategoriTabel}}) {
        w.Sider->setCurrentIndex(side);
        QCoreApplication::processEvents();
        // The no-scroll rule holds only when the window is narrower than about 95% of the screen.
        // A window capped at the screen's width may still need to scroll.
        if (w.width() < skaerm * 0.95 - 1) {
            EXPECT_EQ(t->horizontalScrollBar()->maximum(), 0) << t->accessibleName().toStdString();
        }
        QChartView* d = side == 0 ? w.Histogram : w.Kategorier;
        EXPECT_GE(d->width(), 560);
        for (const QAbstractAxis* a : d->chart()->axes())
            EXPECT_FALSE(a->labelsTruncated()) << a->titleText().toStdString();
    }
    EXPECT_LE(w.frameGeometry().width(), skaerm);
    // The dashed series exists to name the dashed average lines in the legend. Hence its single
    // marker must be visible.
    auto* stiplet = Serie<QLineSeries>(w.Histogram, QStringLiteral("Stiplet: gennemsnit"));
    ASSERT_TRUE(stiplet);
    EXPECT_EQ(stiplet->pen().style(), Qt::DashLine);
    const QList<QLegendMarker*> mk = w.Histogram->chart()->legend()->markers(stiplet);
    ASSERT_EQ(mk.size(), 1);
    EXPECT_TRUE(mk[0]->isVisible());
    w.hide();
}

// Finished games reach the persons' histories, never the computer players' and never
// auto-play's.
TEST(Historik, AFinishedGameIsKeptForEveryPerson) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    // Seats 1 and 3 hold the persons whose histories are read below. Seat 2's history must stay
    // absent.
    p.Panel({false, true, false});
    m.HeltNytSpil(true);
    const TMainformProbe probe(m);
    ASSERT_TRUE(m.Kvi->Rec().SpilOn);
    // Each of the person's turns throws once, then throws again until VurderSelect picks a
    // category. It enters that category and waits for the computers, and it repeats until the game
    // is over.
    while (m.Kvi->Rec().SpilOn) {
        probe.KastKnap(1);
        for (int k = 2; m.Kvi->VurderSelect() == 0; ++k) probe.KastKnap(k);
        m.Kvi->Meld(m.Kvi->Rec().KviNr);
        ASSERT_TRUE(VentPaaComputere(m));
    }
    const THistorik h(m.Filer().HistorikDir());
    // Only the two persons have histories; the computer in seat 2 has none.
    EXPECT_EQ(h.Personer(), (QStringList{"Anders", "Ida"}));
    for (const auto& [s, navn] : {std::pair{1, "Ida"}, std::pair{3, "Anders"}}) {
        const THistorik::TLaest l = h.Laes(QString::fromLatin1(navn));
        ASSERT_EQ(l.spil.size(), 1u);
        EXPECT_EQ(l.spil[0].total, m.Kvi->Rec().SUM[static_cast<std::size_t>(s)]);
        EXPECT_EQ(l.spil[0].deltagere, 3);
        int plads = 1;
        // A placing is 1 plus the number of participants with a strictly higher total, so ties
        // share the better place. Totals 250, 300, 250 give both 250s place 2.
        for (int q = 1; q <= 3; ++q)
            plads += m.Kvi->Rec().SUM[static_cast<std::size_t>(q)] > l.spil[0].total;
        EXPECT_EQ(l.spil[0].placering, plads);
        // The game's time must lie within ten minutes of now.
        EXPECT_LE(std::abs(l.spil[0].tid.secsTo(QDateTime::currentDateTime())), 600);
    }
    ASSERT_TRUE(Autospil(m, 1));
    // The auto-play game after this one adds nothing, so Ida keeps exactly one game.
    EXPECT_EQ(h.Laes(QStringLiteral("Ida")).spil.size(), 1u) << "auto-play is not kept";
}
