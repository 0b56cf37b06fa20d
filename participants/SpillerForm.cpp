#include "SpillerForm.h"

#include "Billeder.h"

#include <QImageReader>

TSpillerForm::TSpillerForm(QWidget* parent) : TModalForm(parent) {
    setWindowTitle(QStringLiteral("Spillere"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(700, 520);
}

void TSpillerForm::SetDelBillede(int delNr) {
    if (delNr < 1 || delNr > MaxSA) return;
    const auto i = static_cast<std::size_t>(delNr);
    QImage billede;
    if (!Del.Filnavn[i].empty()) {
        QImageReader laeser(billedDir + FromAnsi(Del.Filnavn[i]));
        billede = laeser.read();
    }
    // A missing or unreadable own picture falls back on the stock one.
    if (billede.isNull())
        billede = Del.CompSpiller[i] ? CompBillede(Del.Index[i]) : PersonBillede(Del.Index[i]);
    BilListe.Set(delNr - 1, billede);
}
