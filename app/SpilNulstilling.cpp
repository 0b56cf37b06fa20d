// SPDX-License-Identifier: GPL-3.0-or-later
// The view's reset operations, the throw buttons, the names and the status line.
#include "SpilVisning.h"

#include "Ansi.h"
#include "Oplaeser.h"
#include "Tegninger.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>

void TSpilVisning::Info(const QString& s) {
    if (s.isEmpty())
        status_.clearMessage();
    else
        status_.showMessage(s);
}

void TSpilVisning::Meddel(const QString& s) {
    Info(s);
    oplaeser_->Sig(s);
}

QString TSpilVisning::getFormatedS(long long tal) {
    QString cifre = QString::number(tal < 0 ? -tal : tal);
    for (qsizetype i = cifre.size() - 3; i > 0; i -= 3) cifre.insert(i, QLatin1Char('.'));
    return tal < 0 ? QLatin1Char('-') + cifre : cifre;
}

QString TSpilVisning::getAntalSpilS(const QString& antal) {
    bool ok = false;
    const long long v = antal.toLongLong(&ok);
    return ok ? getFormatedS(v) : antal;
}

QString TSpilVisning::Navn(int i) const {
    if (i < 1 || i > MaxSA) return {};
    return FromAnsi(KviDel.Navn[static_cast<std::size_t>(i)]);
}

void TSpilVisning::InitialiserNavne() {
    // Once the series has placed the participants, the statistics rows stand in that order and a
    // name goes in its own participant's row.
    const int n = KviDel.DelAntal;
    bool placeret = n > 0;
    for (int i = 1; i <= n; ++i) {
        const int r = delPos[static_cast<std::size_t>(i)];
        placeret = placeret && r >= 1 && r <= n;
    }
    const QString flest = QStringLiteral("Flest point i alt: ");
    QStringList deltagere{QString()};
    for (int i = 1; i <= 4; ++i) {
        const QString navn = i <= n ? Navn(i) : QString();
        k_.PointSkema->TekstFelt(3 * (i - 1), navn);
        k_.MeldSkema->TekstFelt(3 * (i - 1), navn);
        const int raekke = placeret && i <= n ? delPos[static_cast<std::size_t>(i)] : i;
        k_.Skema->TekstFelt(3 * raekke, navn);
        if (placeret && raekke == 1 && k_.infoLabel->text().startsWith(flest))
            k_.infoLabel->setText(flest + navn);
        deltagere << navn;
    }
    // The one in turn and the chances' rows take a new name at once, not at the next throw.
    if (!k_.spillerLabel->text().isEmpty()) k_.spillerLabel->setText(Navn(Kvi->SpillerNr()));
    for (int i = 1; i <= MaxSA; ++i)
        if (!k_.SejrSkema->TekstListe().value(2 * i).isEmpty())
            k_.SejrSkema->TekstFelt(2 * i, i <= n ? Navn(i) : QString());
    // The sheet's columns are read by the participants' names, not by their numbers.
    for (TSkema* s : {k_.Skema1, k_.Skema2, k_.Skema3, k_.Skema4}) s->Laesning.Kolonner = deltagere;
    k_.Bil->SetTilgNavne(deltagere.mid(1));
}

void TSpilVisning::SaetKastIkon(int k, int ikon) {
    const QIcon i = Ikon(k_.Toolliste, ikon);
    k_.Kastknap[static_cast<std::size_t>(k)]->setIcon(i);
}

int TSpilVisning::SkiftendeKastIkon() {
    return 16 + static_cast<int>(ikonValg_.Below(3));
}

void TSpilVisning::InaktiverKK() {
    for (int k = 1; k <= 3; ++k) {
        QPushButton* b = k_.Kastknap[static_cast<std::size_t>(k)];
        b->setEnabled(false);
        b->unsetCursor();
    }
}

void TSpilVisning::AktiverKK(int k) {
    InaktiverKK();
    QPushButton* b = k_.Kastknap[static_cast<std::size_t>(k)];
    b->setEnabled(true);
    b->setCursor(Qt::PointingHandCursor);
    // The keys go to the window, where Enter throws; the button takes no focus. A person
    // reading the sheet by keys stays where she is.
    if (!dynamic_cast<const TSkemaArk*>(QApplication::focusWidget()))
        w_.centralWidget()->setFocus();
    Info(QStringLiteral("Kast %1").arg(k));
}

void TSpilVisning::SpilOpstart() {
    InaktiverAlt();
    AktiverKK(1);
}

void TSpilVisning::InaktiverAlt() {
    InaktiverKK();
    k_.MeldSkema->setEnabled(false);
    k_.SelKnap->EnabledAll(false);
    k_.Skema1->setEnabled(false);
    k_.Skema3->setEnabled(false);
    k_.Skema1->FjernOver();
    k_.Skema3->FjernOver();
}

void TSpilVisning::ClearData() {
    // The names too: a smaller panel leaves no name of the last one in its lower rows.
    for (int c = 3; c <= 14; ++c) k_.Skema->TekstFelt(c, QString());
}

void TSpilVisning::ClearPoint() {
    for (int c : {1, 2, 4, 5, 7, 8, 10, 11}) k_.PointSkema->TekstFelt(c, QString());
}

void TSpilVisning::ClearSpilRunde() {
    k_.SkemaStatus->TekstFelt(1, QString());
    k_.SkemaStatus->TekstFelt(3, QString());
}

void TSpilVisning::ClearMeld() {
    for (int c : {1, 2, 4, 5, 7, 8, 10, 11}) k_.MeldSkema->TekstFelt(c, QString());
    for (int i = 1; i <= 4; ++i) {
        if (i > KviDel.DelAntal)
            k_.MeldSkema->InitInAktiv(3 * (i - 1));
        else
            k_.MeldSkema->InitNormal(3 * (i - 1));
    }
    k_.MeldSkema->Invalidate();
}

void TSpilVisning::ClearSkema() {
    const auto toem = [](TSkema* s, int fra, int til) {
        for (int c = fra; c <= til; ++c)
            if (c % 5 != 0) s->TekstFelt(c, QString());
    };
    toem(k_.Skema1, 6, 34);
    toem(k_.Skema2, 1, 9);
    toem(k_.Skema3, 1, 49);
    toem(k_.Skema4, 1, 4);
}

void TSpilVisning::ClearInfoLinie() {
    Info(QString());
}

void TSpilVisning::ClearVidere() {
    InaktiverKK();
    ClearMeld();
    ClearInfoLinie();
    ClearSkema();
    k_.infoLabel->clear();
    k_.meldLabel->clear();
}

void TSpilVisning::ClearSejr() {
    for (int c = 2; c < 2 * (MaxSA + 1); ++c) k_.SejrSkema->TekstFelt(c, QString());
    k_.sejrLabel->setText(
        QCoreApplication::translate("TSpilVisning", "Chancerne vises under et spil."));
}

void TSpilVisning::ClearAlt() {
    ClearData();
    InaktiverKK();
    k_.Bil->FjernAktiv();
    ClearPoint();
    ClearSpilRunde();
    ClearMeld();
    ClearInfoLinie();
    ClearSkema();
    ClearSejr();
    for (QLabel* l : {k_.meldLabel, k_.spillerLabel, k_.infoLabel, k_.sdLabel}) l->clear();
    for (int i = 1; i <= 4; ++i) k_.sdLabels[static_cast<std::size_t>(i)]->clear();
    for (int i = 1; i <= KviDel.DelAntal; ++i) delPos[static_cast<std::size_t>(i)] = 0;
}
