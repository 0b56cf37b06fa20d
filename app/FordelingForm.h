// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Fordeling.h"
#include "ModalForm.h"

#include <QStringList>
#include <functional>

class QChartView;
class QLabel;
class QTabWidget;
class QTableWidget;

// "Pointfordeling": what an auto-play gave per participant: how the totals spread, the shares
// of bonus and Kvint, and per category the average points beside a perfect player's, so the
// categories where a style loses points stand out. Each chart has a table of its figures.
class TFordelingForm : public TModalForm {
public:
    explicit TFordelingForm(QWidget* parent = nullptr);

    // Where the perfect player's averages come from: null while they are being worked out.
    std::function<const TPerfektSnit*()> PerfektSnit;

    // `navne`: participant 1..n at index 0..n-1.
    void Vis(const TFordeling& fordeling, const QStringList& navne);
    // Fills the window without showing it.
    void Saet(const TFordeling& fordeling, const QStringList& navne);

    // The perfect player's averages are shown.
    bool HarPerfekt() const { return perfekt_ != nullptr; }
    // Told that the averages may have come: shown when PerfektSnit gives them.
    void SaetPerfekt();

    // Totals are counted in steps of this many points.
    static constexpr int Trin = 10;

    QLabel* Overskrift;
    QTabWidget* Sider;
    QChartView *Histogram, *Kategorier;
    QTableWidget *Andele, *HistogramTabel, *KategoriTabel;

private:
    void VisHistogram();
    void VisKategorier();
    // Each page's tables as wide as their columns, the window widened for them within the screen.
    void TabellerHele();

    TFordeling fordeling_;
    QStringList navne_;
    const TPerfektSnit* perfekt_ = nullptr;
    QLabel* perfektTekst_;
};
