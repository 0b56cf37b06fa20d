// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bitmap.h"
#include "CompoTekst.h"
#include "ModalForm.h"

#include <QStringList>
#include <array>
#include <functional>

class TSkema;
class TSpillerForm;
class TValgPic;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The startup box: saved games and panels, a preview of a panel, deleting, and a new game with
// the standard panel.
class Tboxform : public TModalForm {
public:
    explicit Tboxform(QWidget* parent = nullptr);

    // What the box asks of the rest of the program, wired by the window registry.
    std::function<QString()> SpilDir, PartyDir;
    std::function<QIcon(int nr)> Ikon;
    std::function<std::int32_t()> KvintBonus;
    std::function<bool(const QString& tekst)> Spoerg;
    // The game in the main window is saved, or has nothing to lose.
    std::function<bool()> SpilGemt;
    // The game in the main window has ended.
    std::function<bool()> SpilSlut;
    // Asks a computer turn in progress to stop.
    std::function<void()> StopSpil;
    TSpillerForm* galleri = nullptr;

    QStringList SL;
    QString filnavn;
    int SpilPanel = 0; // 0 games listed, 1 panels, 2 after the standard-panel new game

    // Lists a folder: kind 1 games, 2 panels.
    void makeStruktur(const QString& folder, int kind);
    // The selected entry (-1 none): its name, and a preview of its panel.
    void Vaelg(int raekke);
    void VisDeltager(int felt);
    void Slet();
    void StandardPanelet();
    void NytStandardSpil();

    QListWidget* filbox;
    QLineEdit* EditFilnavn;
    QPushButton* HentKnap;
    QPushButton* SletKnap;
    TValgPic* DelBox;
    TSkema* DataSkemaet;
    std::array<QCheckBox*, 5> sympBox{}; // "Ens glad" .. "Kvint vild"
    TImageList DelListe{70, 100};
    TImageList DelListeStandard{70, 100};

private:
    // Shows the first antal pictures of DelListe; none empties the preview.
    void VisPanel(int antal);
    // Empties the details of a participant.
    void RensDeltager();

    QString mappe_;
    bool galleriVist_ = false; // the preview is the gallery's panel
    TCompoTekst stil_;
};

// Moves a file to the desktop's trash; false when it could not.
bool TilPapirkurv(const QString& sti);
