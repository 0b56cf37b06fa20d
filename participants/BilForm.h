// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bitmap.h"
#include "ModalForm.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class TImagePic;
class TSpillerForm;
class QAction;
class QLabel;
class QLineEdit;
class QToolButton;

// The picture chooser: loads a photograph or a drawing, crops it, fits it to 70 x 100 on a
// background colour and saves it as the selected participant's own picture.
class TBilForm : public TModalForm {
public:
    TBilForm(TSpillerForm* galleri, const QString& optDir, QWidget* parent = nullptr);

    QString optFilnavn;
    bool BilledHentet = false;
    bool FokusOprettet = false;
    bool BilledTilpasset = false;
    bool BilledGemt = false;
    TColor BgFarve = 0;
    int farveNr = 0;
    // The ready-made drawings, where "Hent tegning" starts.
    QString tegningDir;
    // The main window's right panel as billede.txt carries it: button icon, width and hint.
    int hoejreIkon = 14;
    int hoejreBredde = 838;
    QString hoejreHint = QString::fromUtf8("Skjul højre panel");

    // Picks a picture file (title, start folder); empty when cancelled. A dialog by default.
    std::function<QString(const QString& titel, const QString& mappe)> AabenFil;
    std::function<void(const QString&)> Information;

    void HentBillede();
    void HentTegning();
    void VaelgAlt();
    void TilpasStoerrelse();
    void GemBillede();
    void VaelgFarve(int nr);
    void gemOpt() const;
    void HentOpt();
    void Opdater();

    TImagePic* Image;
    QLabel* firstBil;
    QLineEdit* navnEdit;
    QToolButton* colButton;
    std::array<QLabel*, 3> infoBar{};
    QAction *aHentBil, *aHentTegning, *aSelBil, *aTilpasBil, *aGemBil, *aInfo;
    TBitmap Endelig; // the fitted 70 x 100 picture

    static const std::array<std::pair<const char*, TColor>, 20> Farver;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void VisHjaelp() override;

private:
    bool Hent(const QString& titel, const QString& mappe);
    void Besked(const QStringList& linjer) const;
    TSpillerForm* galleri_;
};

// A plain file name: none of \ / : * ? " < > |.
bool SimpeltFilnavn(const QString& navn);

// The picture chooser's name filters: every kind the editor reads, then each kind alone.
QStringList BilledFiltre();
