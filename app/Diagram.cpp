// SPDX-License-Identifier: GPL-3.0-or-later
#include "Diagram.h"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QValueAxis>
#include <array>

namespace Diagram {

QLocale Dansk() {
    return QLocale(QLocale::Danish, QLocale::Denmark);
}

QChartView* NytDiagram(const QString& titel, QWidget* parent) {
    auto* d = new QChart;
    d->setTitle(titel);
    // Axis numbers on this chart follow the Danish locale instead of the desktop's.
    d->setLocale(Dansk());
    d->setLocalizeNumbers(true);
    d->legend()->setAlignment(Qt::AlignBottom);
    // The view takes ownership of the chart, so the chart is freed with the view.
    auto* v = new QChartView(d, parent);
    v->setRenderHint(QPainter::Antialiasing);
    v->setAccessibleName(titel);
    v->setMinimumSize(260, 200);
    return v;
}

// The axis is returned unattached; the caller adds it to a chart and a series.
QValueAxis* Akse(const QString& titel, double fra, double til) {
    auto* a = new QValueAxis;
    a->setTitleText(titel);
    a->setRange(fra, til);
    return a;
}

void RundeTal(QValueAxis& a, int decimaler) {
    // applyNiceNumbers may widen the range to round ends. The label format is built from the
    // decimals, so 1 gives "%.1f".
    a.applyNiceNumbers();
    a.setLabelFormat(QStringLiteral("%.") + QString::number(decimaler) + QLatin1Char('f'));
}

QColor Farve(int spiller) {
    static constexpr std::array<QRgb, 5> kFarver = {0x707070, 0x1f4e8c, 0xc0392b, 0x2e8b57,
                                                    0xd68910};
    // Any value outside 0 to 4 falls back to entry 0, the colour for perfect play.
    return QColor(kFarver[static_cast<std::size_t>(spiller >= 0 && spiller <= 4 ? spiller : 0)]);
}

QTableWidget* NyTabel(const QString& navn, QWidget* parent) {
    auto* t = new QTableWidget(parent);
    t->setAccessibleName(navn);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Each row is the font's height plus 6 pixels, which HeleHoejden then adds up.
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    return t;
}

void SaetTabel(QTableWidget& t, const QStringList& hoved, const QList<QStringList>& raekker) {
    // clear removes the old cells and headings before the new shape is set.
    t.clear();
    t.setColumnCount(static_cast<int>(hoved.size()));
    t.setHorizontalHeaderLabels(hoved);
    t.setRowCount(static_cast<int>(raekker.size()));
    for (int r = 0; r < raekker.size(); ++r)
        for (int k = 0; k < raekker.at(r).size() && k < hoved.size(); ++k) {
            auto* celle = new QTableWidgetItem(raekker.at(r).at(k));
            // Figures line up on the right; the first column names the row.
            if (k > 0) celle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t.setItem(r, k, celle);
        }
}

void HeleHoejden(QTableWidget& t) {
    // Header plus two frame widths plus every row. Example: a 24-pixel header, frame 1 and three
    // rows of 20 give 24 + 2 + 60 = 86.
    int h = t.horizontalHeader()->sizeHint().height() + 2 * t.frameWidth();
    for (int r = 0; r < t.rowCount(); ++r) h += t.rowHeight(r);
    t.setFixedHeight(h);
}

int FuldBredde(QTableWidget& t) {
    // The columns are fitted first, so the header length reflects the current texts.
    t.resizeColumnsToContents();
    int b = 2 * t.frameWidth() + t.horizontalHeader()->length();
    if (!t.verticalHeader()->isHidden()) b += t.verticalHeader()->sizeHint().width();
    // Room for a vertical scroll bar, which takes its width from the columns when it comes.
    return b + t.verticalScrollBar()->sizeHint().width();
}

void Stoerrelse(QWidget& w, QSize oensket) {
    if (const QScreen* s = w.screen())
        oensket = oensket.boundedTo(s->availableGeometry().size() * 0.95);
    w.resize(oensket);
}

QString Decimal(double v, int decimaler) {
    // Fixed decimals, a decimal comma and "." between thousands: 1234.5 gives "1.234,50".
    return Dansk().toString(v, 'f', decimaler);
}

QString Procent(double andel) {
    // The share is scaled by 100 with two decimals: 0.125 gives "12,50 %".
    return Decimal(100 * andel) + QStringLiteral(" %");
}

} // namespace Diagram
