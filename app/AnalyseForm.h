#pragma once

#include "ModalForm.h"
#include "Traener.h"

#include <QStringList>

class QLabel;
class QTableWidget;

// "Spilanalyse": after a game, for each person the expected points lost against perfect play
// and the costly decisions, costliest first.
class TAnalyseForm : public TModalForm {
public:
    explicit TAnalyseForm(QWidget* parent = nullptr);

    // `navne`: the participants' names, 1..n at index 1..n; `personer` marks who the coach
    // followed.
    void Vis(const TSpilAnalyse& analyse, const QStringList& navne,
             const std::vector<std::uint8_t>& personer);

    QLabel* Overskrift;
    QTableWidget* Tabel;

private:
    // Wide enough for every column's contents, within the screen.
    void TilpasBredde();
};
