#pragma once

#include "Historik.h"
#include "ModalForm.h"

#include <QPointF>
#include <functional>
#include <vector>

class QChartView;
class QComboBox;
class QLabel;
class QTableWidget;

// "Din udvikling": a person's finished games over time: the totals and, where the coach
// followed, the expected points lost, each with the average of the last 10 games; the best
// game and the averages; a table of every game beside the charts.
class TUdviklingForm : public TModalForm {
public:
    explicit TUdviklingForm(QWidget* parent = nullptr);

    // Tells of damaged lines; the program's message dialog.
    std::function<void(const QString&)> VisBesked;

    // Shows the history in `historik` of `navn`, or of the first person there when empty.
    void Vis(const THistorik& historik, const QString& navn);
    // Fills the window without showing it.
    void Saet(const THistorik& historik, const QString& navn);

    // The average of every run of `n` values in a row, at the position of its last: value i
    // is at x = xs[i].
    static QList<QPointF> GlidendeSnit(const std::vector<double>& xs, const std::vector<double>& ys,
                                       int n);
    static constexpr int SnitAf = 10;

    QComboBox* Person;
    QLabel* Overskrift;
    QChartView *PointDiagram, *TabDiagram;
    QTableWidget* Tabel;

private:
    void VisPerson(const QString& navn);

    THistorik historik_{QString()};
};
