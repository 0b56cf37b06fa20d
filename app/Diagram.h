// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLocale>
#include <QString>
#include <QStringList>

class QChart;
class QChartView;
class QTableWidget;
class QValueAxis;
class QWidget;

// What the two chart windows share: Danish numbers on the axes, one colour per participant,
// and a table of the same figures beside each chart for those who cannot see it.
namespace Diagram {

// Danish decimal commas and "." between thousands, whatever the desktop's own locale.
QLocale Dansk();
// A chart in a view, its axes numbering the Danish way; the view is accessible by its name.
QChartView* NytDiagram(const QString& titel, QWidget* parent);
QValueAxis* Akse(const QString& titel, double fra, double til);
// Rounds an axis to round numbers and labels them with `decimaler` decimals.
void RundeTal(QValueAxis& a, int decimaler);
// Participant 1..4, and perfect play as 0.
QColor Farve(int spiller);
// A read-only table of figures; the first column names each row.
QTableWidget* NyTabel(const QString& navn, QWidget* parent);
void SaetTabel(QTableWidget& t, const QStringList& hoved, const QList<QStringList>& raekker);
// As high as its rows, so a short table needs no scroll bar.
void HeleHoejden(QTableWidget& t);
// The width that shows every column of a table without scrolling sideways.
int FuldBredde(QTableWidget& t);
QString Decimal(double v, int decimaler = 2);
// The window at its wanted size, but never beyond the screen it is on (at a large scale the
// screen may be small).
void Stoerrelse(QWidget& w, QSize oensket);
QString Procent(double andel);

} // namespace Diagram
