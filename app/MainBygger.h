// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bitmap.h"
#include "CompoTekst.h"
#include "Knabber.h"
#include "KvintCompo.h"
#include "Skema.h"
#include "SpilPic.h"

#include <array>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QProgressBar;
class QPushButton;
class QSlider;
class QTabWidget;
class QToolButton;

// The main window's controls, image lists and text styles. The window reaches them as members;
// tests and tools reach them through TMainformProbe.
struct TMainKontroller {
    TSpilPic* Bil = nullptr;
    TKnabber* SelKnap = nullptr;
    std::array<QPushButton*, 4> Kastknap{}; // 1..3
    TSkema *Skema1 = nullptr, *Skema2 = nullptr, *Skema3 = nullptr, *Skema4 = nullptr;
    // The four as one table for the keys and a reader.
    TSkemaArk* PointArk = nullptr;
    TSkema *SkemaStatus = nullptr, *PointSkema = nullptr, *Skema = nullptr, *TopSkema = nullptr,
           *MeldSkema = nullptr;
    TSkema *infoSpilSkema1 = nullptr, *infoKlokkenSkema1 = nullptr, *infoSpilSkema2 = nullptr,
           *infoKlokkenSkema2 = nullptr, *konSkema = nullptr;
    // Every participant's chance to win, on a page of its own.
    TSkema* SejrSkema = nullptr;
    QLabel* sejrLabel = nullptr;
    QLabel *meldLabel = nullptr, *spillerLabel = nullptr, *infoLabel = nullptr, *sdLabel = nullptr;
    std::array<QLabel*, 5> sdLabels{}; // sdLabel1..sdLabel4
    QLabel *spilInfoLabel = nullptr, *spilStatistikLabel = nullptr, *ResLabel = nullptr;
    QLineEdit* SpilnavnEdit = nullptr;
    QTabWidget *dataBog = nullptr, *spilBog = nullptr;
    QProgressBar* StepBar = nullptr;
    QPushButton* VisSkjulButton = nullptr;
    QCheckBox* ikonCheck = nullptr;
    QCheckBox* CheckBoxAutoGem = nullptr;
    // The program starts with the last game's participants instead of the standard panel.
    QCheckBox* sidsteCheck = nullptr;

    // Settings pages "1" and "2".
    QSlider* pausetidBar = nullptr;
    QCheckBox* CheckBoxAutokast = nullptr;
    // What a screen reader hears of the computers' turns, in the order of TOplaesning.
    QComboBox* oplaesningBox = nullptr;
    QButtonGroup* RadioGroupBonus = nullptr;
    QButtonGroup* AntalKonSpil = nullptr;
    QButtonGroup* selectBox = nullptr;
    QSlider* ternBar = nullptr;
    QComboBox* designBox = nullptr;
    QLabel* topFemKnap2 = nullptr;

    // The commands, bound to menu items and buttons.
    QAction *ANytSpil = nullptr, *AKonSpil = nullptr, *ASpilVid = nullptr, *AGemSpil = nullptr,
            *AGemSpilSom = nullptr, *AHentSpil = nullptr, *ABreak = nullptr, *AGaleri = nullptr,
            *ALogin = nullptr, *ANavn = nullptr, *AHelp = nullptr, *AMeld = nullptr,
            *AVer = nullptr, *aGemOpt = nullptr, *ARaad = nullptr, *AAnalyse = nullptr;
    // The statistics to look at: an auto-play's spread and a person's history.
    QAction *AFordeling = nullptr, *AUdvikling = nullptr, *ARekorder = nullptr;
    // Takes back a person's last entry.
    QAction* AFortryd = nullptr;
    QPushButton* fordelingKnap = nullptr;
    std::array<QAction*, 8> AAuto{}; // 1..7
    // The coach: its setting and the review of the last game.
    QCheckBox* traenerCheck = nullptr;
    QPushButton* analyseKnap = nullptr;

    std::array<QToolButton*, 3> kommandoKnap_{}; // "Spil videre", "Gem", "Nyt spil"
    std::array<QToolButton*, 3> dataKnap_{};     // "Vælg deltagere...", "Box...", "Hent spil..."
    // The settings pages "1" and "2", their buttons "Gem" and "Hent" and the standard dice.
    std::array<QWidget*, 2> IndstillingsSider{};
    std::array<QPushButton*, 2> gemKnap_{}, hentKnap_{};
    QPushButton* standardTernButton = nullptr;

    TImageList BilListe{70, 100};
    TImageList Toolliste;
    TImageList TernListe;
    TCompoTekst SkemaTekst, PointTekst, NytTekst;
};

// Builds the main window's pages, controls and menu, names them for a screen reader and sets
// the window's size; the window wires them to what they do.
class TMainBygger : public TMainKontroller {
public:
    // Client widths: everything, and the left and middle panels without the right page control.
    static constexpr int VenstreBredde = 313, MidtBredde = 265;
    static constexpr int KlientBredde = 822;
    static constexpr int SmalBredde = VenstreBredde + MidtBredde;
    static constexpr int KlientHojde = 560;

protected:
    // The pages and their controls; gives the game's component, which is one of them.
    TKvint* BygVindue(QMainWindow& w);
    // The menu of the commands, once they are made.
    void BygMenu(QMainWindow& w);
    // The settings pages' controls.
    void BygIndstillinger();
    // The height is fixed, the width may narrow down to the score sheet.
    void SaetHojde(QMainWindow& w);

private:
    // Names and reading rules for a screen reader, where the drawn controls say too little.
    void NavngivKontroller(QMainWindow& w, TKvint& kvi);
};
