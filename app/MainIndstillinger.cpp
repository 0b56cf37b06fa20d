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

} // namespace

void Tmainform::ForbindIndstillinger() {
    // Marks the options as unsaved and refreshes the commands, which turns the save buttons and
    // aGemOpt back on.
    const auto aendret = [this] {
        optGemt = false;
        OpdaterHandlinger();
    };
    for (QPushButton* hent : hentKnap_)
        connect(hent, &QPushButton::clicked, this, [this] {
            SetDefaultEgenskaber();
            Meddel(QStringLiteral("De oprindelige egenskaber er hentet"));
        });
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
    // Both boxes run the same handler. It reads only the auto-throw box, so changing the auto-save
    // box only marks the options unsaved.
    connect(CheckBoxAutoGem, &QCheckBox::toggled, this, autokast);
    // idToggled fires for the button turned off as well as the one turned on. Acting only on the
    // one turned on handles each choice once. Button 1 gives a bonus of 100, and any other button
    // gives 50.
    connect(RadioGroupBonus, &QButtonGroup::idToggled, this, [this, aendret](int id, bool on) {
        if (!on) return;
        Kvi->SetBonusKvi(id == 1 ? 100 : 50);
        aendret();
    });
    // Only marks the options changed. The length itself is read when a competition starts.
    connect(AntalKonSpil, &QButtonGroup::idToggled, this, [aendret](int, bool on) {
        if (on) aendret();
    });
    connect(selectBox, &QButtonGroup::idToggled, this, [this, aendret](int id, bool on) {
        if (!on) return;
        Kvi->SetAnvendFarveSelect(id == 1);
        aendret();
    });
    // Moving the slider shows the design at once but does not mark the options unsaved. The
    // standard button below does both.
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
        visning_->visIkoner = v;
        for (int k = 1; k <= 3; ++k) visning_->SaetKastIkon(k, v ? 2 : 19);
    });
    connect(sidsteCheck, &QCheckBox::toggled, this, [this](bool v) {
        if (!filer_.GemSidsteDeltagere(v))
            Meddel(QCoreApplication::translate("Tmainform", "Indstillingen kunne ikke gemmes."));
    });
    connect(traenerCheck, &QCheckBox::toggled, this, [this](bool v) { SaetTraener(v); });
    connect(oplaesningBox, &QComboBox::currentIndexChanged, this, [this](int valg) {
        SaetOplaesning(valg);
        if (!filer_.GemOplaesning(valg))
            Meddel(QCoreApplication::translate("Tmainform", "Indstillingen kunne ikke gemmes."));
    });
}

void Tmainform::SaetOplaesning(int valg) {
    // Only choices 0 to 2 are accepted. The box is set with its signal blocked, so setting it from
    // code neither calls this method again nor saves the choice.
    if (valg < 0 || valg > 2) return;
    visning_->oplaesning = static_cast<TOplaesning>(valg);
    const QSignalBlocker stille(oplaesningBox);
    oplaesningBox->setCurrentIndex(valg);
}

void Tmainform::SaetTernDesign(int position) {
    // Positions 0 to 8 index the eye colours. Each position sets the eye colour and the design
    // index together.
    if (position < 0 || position > 8) return;
    Kvi->SetColorEye(kOejeFarve[static_cast<std::size_t>(position)]);
    Kvi->SetTernIndex(position);
}

void Tmainform::loadDesign() {
    // Signals are blocked while the box is refilled, so no index change runs newDesign halfway.
    const QSignalBlocker stille(designBox);
    designBox->clear();
    designBox->addItems(StilNavne());
    const int i =
        designBox->findText(QString::fromStdString(Kvi->designName), Qt::MatchFixedString);
    designBox->setCurrentIndex(i);
}

void Tmainform::newDesign() {
    const QString valgt = designBox->currentText();
    // An empty choice, or one that differs from the stored name only in case, keeps the stored
    // name. The style that is applied is always the stored name.
    if (!valgt.isEmpty() &&
        valgt.compare(QString::fromStdString(Kvi->designName), Qt::CaseInsensitive) != 0)
        Kvi->designName = valgt.toStdString();
    if (!AnvendStil(QString::fromStdString(Kvi->designName)))
        Info(QString::fromUtf8("Udseendet \"%1\" findes ikke.")
                 .arg(QString::fromStdString(Kvi->designName)));
}

void Tmainform::SetEgenskaber() {
    selectBox->button(Kvi->AnvendFarveSelect() ? 1 : 0)->setChecked(true);
    // The stored index is kept within the 0 to 8 positions the slider and the colour table have.
    ternBar->setValue(std::clamp(Kvi->TernIndex(), 0, 8));
    // setValue emits nothing when the value is unchanged, so the design is applied here directly.
    SaetTernDesign(ternBar->value());
    pausetidBar->setValue(Kvi->PauseTid());
    CheckBoxAutokast->setChecked(Kvi->AutoKast());
    RadioGroupBonus->button(Kvi->BonusKvi() == 100 ? 1 : 0)->setChecked(true);
    loadDesign();
    newDesign();
}

void Tmainform::SetDefaultEgenskaber() {
    // Checking these buttons runs their handlers, which pass the values to the component and mark
    // the options unsaved.
    selectBox->button(1)->setChecked(true);
    ternBar->setValue(7);
    SaetTernDesign(7);
    pausetidBar->setValue(600);
    CheckBoxAutokast->setChecked(true);
    RadioGroupBonus->button(1)->setChecked(true);
    {
        // Blocked so the design is applied once, by the newDesign call below, instead of once per
        // index change.
        const QSignalBlocker stille(designBox);
        designBox->setCurrentIndex(designBox->findText(QStringLiteral("Sky")));
    }
    newDesign();
}
