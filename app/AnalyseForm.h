// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModalForm.h"
#include "Traener.h"

#include <QStringList>
#include <functional>

class QLabel;
class QTableWidget;
class TStillingForm;

// "Spilanalyse": after a game, for each person the result split into what perfect play expected,
// the expected points lost by decisions and what the dice gave, and the costly decisions,
// costliest first; a click or Enter on one opens that moment again.
class TAnalyseForm : public TModalForm {
public:
    explicit TAnalyseForm(QWidget* parent = nullptr);

    // `navne`: the participants' names, 1..n at index 1..n; `personer` marks who the coach
    // followed.
    void Vis(const TSpilAnalyse& analyse, const QStringList& navne,
             const std::vector<std::uint8_t>& personer);

    // Where the optimal-play table of a Kvint value comes from, to price a moment again.
    std::function<const TPerfektTabel*(std::int32_t bonusKvi)> PerfektTabel;
    // Opens the moment of the decision in row `raekke`; false when there is none or no table.
    bool AabnStilling(int raekke);

    QLabel* Overskrift;
    QTableWidget* Tabel;
    TStillingForm* Stilling;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Wide enough for every column's contents, within the screen.
    void TilpasBredde();
    std::vector<TBeslutning> raekker_; // the decision of each row
    QStringList navne_;
    std::int32_t bonusKvi_ = 100;
};
