// SPDX-License-Identifier: GPL-3.0-or-later
// The settings pages "1" and "2": the game component's options and the window's own.
#include "Mainform.h"

#include "ModalForm.h"

#include "Stil.h"
#include "Tegninger.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Eye colour of each die design, by the slider's position.
constexpr std::array<TColor, 9> kOejeFarve = {0x00FFFF, 0xF0FBFF, 0x004040, 0xFFFFFF, 0x000080,
                                              0x00FFFF, 0x004080, 0x0020C0, 0xF0FBFF};

QGroupBox* Gruppe(const QString& titel, QWidget* side) {
    auto* g = new QGroupBox(titel, side);
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(4, 4, 4, 4);
    side->layout()->addWidget(g);
    return g;
}

QButtonGroup* Valg(QGroupBox* g, const QString& overskrift, const QStringList& punkter,
                   int kolonner) {
    auto* boks = new QGroupBox(overskrift, g);
    auto* grid = new QGridLayout(boks);
    auto* gruppe = new QButtonGroup(boks);
    for (int i = 0; i < punkter.size(); ++i) {
        auto* r = new QRadioButton(punkter.at(i), boks);
        gruppe->addButton(r, i);
        grid->addWidget(r, i / kolonner, i % kolonner);
    }
    g->layout()->addWidget(boks);
    return gruppe;
}

} // namespace

void Tmainform::ByggIndstillinger(QWidget* side1, QWidget* side2) {
    for (QWidget* side : {side1, side2}) (new QVBoxLayout(side))->setContentsMargins(3, 3, 3, 3);
    const auto aendret = [this] {
        optGemt = false;
        OpdaterHandlinger();
    };

    QGroupBox* comp = Gruppe(QStringLiteral("Computerspillere"), side1);
    auto* tempo = new QLabel(QStringLiteral("Kasttempo"), comp);
    comp->layout()->addWidget(tempo);
    pausetidBar = new QSlider(Qt::Horizontal, comp);
    tempo->setBuddy(pausetidBar);
    pausetidBar->setAccessibleName(QStringLiteral("Pausetid for computerspillere"));
    pausetidBar->setRange(0, 2000);
    pausetidBar->setSingleStep(100);
    pausetidBar->setPageStep(100);
    pausetidBar->setTickInterval(100);
    pausetidBar->setTickPosition(QSlider::TicksBelow);
    pausetidBar->setValue(600);
    SaetHint(pausetidBar, QString::fromUtf8("Sæt pausetid for computer spillere: 0..2000"));
    comp->layout()->addWidget(pausetidBar);
    CheckBoxAutokast = new QCheckBox(QStringLiteral("Kaster selv terninger"), comp);
    CheckBoxAutokast->setChecked(true);
    comp->layout()->addWidget(CheckBoxAutokast);

    QGroupBox* andet = Gruppe(QStringLiteral("Andet"), side1);
    RadioGroupBonus =
        Valg(andet, QStringLiteral("Vælg ekstra point for kvint"), {"50 point", "100 point"}, 2);
    RadioGroupBonus->button(1)->setChecked(true);
    AntalKonSpil = Valg(andet, QStringLiteral("Antal spil i konkurrencespil"),
                        {"10 spil", "20 spil", "30 spil", "40 spil", "50 spil", "100 spil"}, 2);
    AntalKonSpil->button(5)->setChecked(true);
    for (QAbstractButton* b : AntalKonSpil->buttons())
        SaetHint(b, QStringLiteral("Bestem antal før spillet"));
    CheckBoxAutoGem = new QCheckBox(QStringLiteral("Auto-Gem efter \"Spil videre\""), andet);
    andet->layout()->addWidget(CheckBoxAutoGem);

    QGroupBox* spilfunk = Gruppe(QStringLiteral("Spil funktioner"), side2);
    selectBox = Valg(spilfunk, QStringLiteral("Fravalg af terninger"),
                     {"Ved fremhævelse", "Ved farveomrids"}, 1);
    selectBox->button(0)->setChecked(true);
    traenerCheck = new QCheckBox(QString::fromUtf8("Vis træner"), spilfunk);
    traenerCheck->setChecked(true);
    SaetHint(
        traenerCheck,
        QString::fromUtf8("Priser dine valg mod perfekt spil: vejledning, råd og spilanalyse"));
    spilfunk->layout()->addWidget(traenerCheck);

    QGroupBox* design = Gruppe(QStringLiteral("Design"), side2);
    // Two lines: the page is narrower than the text in one.
    ikonCheck = new QCheckBox(QStringLiteral("Skiftende ikoner på\nkastknapperne"), design);
    ikonCheck->setChecked(true);
    design->layout()->addWidget(ikonCheck);
    auto* terninger = new QLabel(QStringLiteral("Terninger"), design);
    design->layout()->addWidget(terninger);
    ternBar = new QSlider(Qt::Horizontal, design);
    terninger->setBuddy(ternBar);
    ternBar->setAccessibleName(QStringLiteral("Terningernes udseende"));
    ternBar->setRange(0, 8);
    ternBar->setValue(7);
    ternBar->setTickPosition(QSlider::TicksBelow);
    SaetHint(ternBar, QStringLiteral("Bestem terninger"));
    design->layout()->addWidget(ternBar);
    design->layout()->addWidget(new QLabel(QStringLiteral("Program"), design));
    auto* designRaekke = new QHBoxLayout;
    designBox = new QComboBox(design);
    designBox->setAccessibleName(QStringLiteral("Programmets udseende"));
    designBox->setMaxVisibleItems(13);
    auto* standardTernButton = new QPushButton(design);
    standardTernButton->setIcon(Ikon(Toolliste, 10));
    SaetHint(standardTernButton, QStringLiteral("Vælg standard terninger"));
    standardTernButton->setAccessibleName(QStringLiteral("Standard terninger"));
    designRaekke->addWidget(designBox, 1);
    designRaekke->addWidget(standardTernButton);
    static_cast<QVBoxLayout*>(design->layout())->addLayout(designRaekke);

    for (int i = 0; i < 2; ++i) {
        QGroupBox* aktioner = Gruppe(QStringLiteral("Aktioner"), i == 0 ? side1 : side2);
        auto* raekke = new QHBoxLayout;
        auto* gem = new QPushButton(Ikon(Toolliste, 1), QStringLiteral("Gem"), aktioner);
        SaetHint(gem, QStringLiteral("Gem alle egenskaberne som standardegenskaber"));
        auto* hent = new QPushButton(Ikon(Toolliste, 11), QStringLiteral("Hent"), aktioner);
        SaetHint(hent, QStringLiteral("Hent alle oprindelige egenskaber"));
        raekke->addWidget(gem);
        raekke->addWidget(hent);
        static_cast<QVBoxLayout*>(aktioner->layout())->addLayout(raekke);
        gemKnap_[static_cast<std::size_t>(i)] = gem;
        hentKnap_[static_cast<std::size_t>(i)] = hent;
        connect(hent, &QPushButton::clicked, this, [this] {
            SetDefaultEgenskaber();
            Meddel(QStringLiteral("De oprindelige egenskaber er hentet"));
        });
    }
    static_cast<QVBoxLayout*>(side1->layout())->addStretch();
    static_cast<QVBoxLayout*>(side2->layout())->addStretch();

    connect(pausetidBar, &QSlider::valueChanged, this, [this, aendret](int v) {
        Kvi->SetPauseTid(v);
        Info(QStringLiteral("Pausetid: %1").arg(v));
        aendret();
    });
    const auto autokast = [this, aendret] {
        Kvi->SetAutoKast(CheckBoxAutokast->isChecked());
        aendret();
    };
    connect(CheckBoxAutokast, &QCheckBox::toggled, this, autokast);
    connect(CheckBoxAutoGem, &QCheckBox::toggled, this, autokast);
    connect(RadioGroupBonus, &QButtonGroup::idToggled, this, [this, aendret](int id, bool on) {
        if (!on) return;
        Kvi->SetBonusKvi(id == 1 ? 100 : 50);
        aendret();
    });
    connect(AntalKonSpil, &QButtonGroup::idToggled, this, [aendret](int, bool on) {
        if (on) aendret();
    });
    connect(selectBox, &QButtonGroup::idToggled, this, [this, aendret](int id, bool on) {
        if (!on) return;
        Kvi->SetAnvendFarveSelect(id == 1);
        aendret();
    });
    connect(ternBar, &QSlider::valueChanged, this, [this](int v) { SaetTernDesign(v); });
    connect(standardTernButton, &QPushButton::clicked, this, [this, aendret] {
        ternBar->setValue(7);
        SaetTernDesign(7);
        aendret();
    });
    connect(designBox, &QComboBox::currentIndexChanged, this, [this, aendret](int) {
        newDesign();
        aendret();
    });
    connect(ikonCheck, &QCheckBox::toggled, this, [this](bool v) {
        visIkoner = v;
        for (int k = 1; k <= 3; ++k) SaetKastIkon(k, v ? 2 : 19);
    });
    connect(traenerCheck, &QCheckBox::toggled, this, [this](bool v) { SaetTraener(v); });
}

void Tmainform::SaetTernDesign(int position) {
    if (position < 0 || position > 8) return;
    Kvi->SetColorEye(kOejeFarve[static_cast<std::size_t>(position)]);
    Kvi->SetTernIndex(position);
}

void Tmainform::loadDesign() {
    const QSignalBlocker stille(designBox);
    designBox->clear();
    designBox->addItems(StilNavne());
    const int i =
        designBox->findText(QString::fromStdString(Kvi->designName), Qt::MatchFixedString);
    designBox->setCurrentIndex(i);
}

void Tmainform::newDesign() {
    const QString valgt = designBox->currentText();
    if (!valgt.isEmpty() &&
        valgt.compare(QString::fromStdString(Kvi->designName), Qt::CaseInsensitive) != 0)
        Kvi->designName = valgt.toStdString();
    if (!AnvendStil(QString::fromStdString(Kvi->designName)))
        Info(QString::fromUtf8("Udseendet \"%1\" findes ikke.")
                 .arg(QString::fromStdString(Kvi->designName)));
}

void Tmainform::SetEgenskaber() {
    selectBox->button(Kvi->AnvendFarveSelect() ? 1 : 0)->setChecked(true);
    ternBar->setValue(std::clamp(Kvi->TernIndex(), 0, 8));
    SaetTernDesign(ternBar->value());
    pausetidBar->setValue(Kvi->PauseTid());
    CheckBoxAutokast->setChecked(Kvi->AutoKast());
    RadioGroupBonus->button(Kvi->BonusKvi() == 100 ? 1 : 0)->setChecked(true);
    loadDesign();
    newDesign();
}

void Tmainform::SetDefaultEgenskaber() {
    selectBox->button(1)->setChecked(true);
    ternBar->setValue(7);
    SaetTernDesign(7);
    pausetidBar->setValue(600);
    CheckBoxAutokast->setChecked(true);
    RadioGroupBonus->button(1)->setChecked(true);
    {
        const QSignalBlocker stille(designBox);
        designBox->setCurrentIndex(designBox->findText(QStringLiteral("Sky")));
    }
    newDesign();
}
