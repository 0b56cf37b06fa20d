// SPDX-License-Identifier: GPL-3.0-or-later
#include "Filform.h"

#include "ListeFokus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// The buttons get their icons, their enabled state and which one is default from makeStruktur, not
// here. Hent and Gem run the same code, so the caller tells loading from saving by GemHent, not by
// the button that closed the dialog.
Tfilform::Tfilform(QWidget* parent)
    : TModalForm(parent), filbox_(new QListWidget(this)), editFilnavn_(new QLineEdit(this)),
      hentKnap_(new QPushButton(QStringLiteral("Hent"), this)),
      gemKnap_(new QPushButton(QStringLiteral("Gem"), this)) {
    SaetHjaelpSide(QStringLiteral("Gem og hent"));
    setWindowTitle(QStringLiteral("Kvint"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(300, 360);
    auto* annuller = new QPushButton(QStringLiteral("X"), this);
    SaetHint(annuller, QStringLiteral("Annuller"));
    annuller->setAccessibleName(QCoreApplication::translate("Tfilform", "Annuller")); // not "X"
    SaetHint(hentKnap_, QStringLiteral("Hent spil"));
    SaetHint(gemKnap_, QStringLiteral("Gem spil"));
    filbox_->setAccessibleName(QCoreApplication::translate("Tfilform", "Filer"));
    SigValgtVedFokus(filbox_);
    auto* l = new QGridLayout(this);
    l->addWidget(filbox_, 0, 0, 1, 3);
    l->addWidget(new QLabel(QStringLiteral("Filnavn"), this), 1, 0, 1, 3);
    l->addWidget(editFilnavn_, 2, 0, 1, 3);
    editFilnavn_->setAccessibleName(QStringLiteral("Filnavn"));
    l->addWidget(annuller, 3, 0);
    l->addWidget(hentKnap_, 3, 1);
    l->addWidget(gemKnap_, 3, 2);
    connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
    // The text in the name field decides the result, so a name typed after picking a row is what
    // the caller gets in filnavn.
    const auto tagEdit = [this] {
        filnavn = editFilnavn_->text();
        accept();
    };
    connect(hentKnap_, &QPushButton::clicked, this, tagEdit);
    connect(gemKnap_, &QPushButton::clicked, this, tagEdit);
    // Clearing the list sends row -1, and Vaelg ignores it.
    connect(filbox_, &QListWidget::currentRowChanged, this, [this](int r) { Vaelg(r); });
    // A double-click picks the row and accepts in one step, in either mode.
    connect(filbox_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        Vaelg(filbox_->row(item));
        accept();
    });
}

// Static, and it only appends to sl. A folder that does not exist leaves sl unchanged. Only files
// are taken, in the order the file system gives. completeBaseName drops only the last extension:
// "runde.kvi" gives "runde", and "a.b.kvi" gives "a.b".
void Tfilform::addSLfil(const QString& folder, QStringList& sl) {
    const QDir dir(folder);
    if (!dir.exists()) return;
    for (const QFileInfo& fi :
         dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        if (fi.isHidden()) continue;
        sl << fi.completeBaseName(); // without its last extension, as the name was given
    }
}

void Tfilform::Vaelg(int raekke) {
    // Rejects the -1 that clearing sends and any row that is not in SL.
    if (raekke < 0 || raekke >= SL.size()) return;
    filnavn = SL.at(raekke);
    editFilnavn_->setText(filnavn);
}

// Everything is emptied first. When the folder is missing, the call stops with an empty list and
// an empty name, and mode, buttons and icons stay as the previous call left them. Mode 1 is load
// and every other value counts as save. In load mode only Hent is enabled and is the default; Gem
// shows `icon` and Hent shows tomtIkon. Save mode is the reverse.
void Tfilform::makeStruktur(const QString& folder, const QIcon& icon, int mode) {
    filbox_->clear();
    SL.clear();
    filnavn.clear();
    editFilnavn_->clear();
    if (!QDir(folder).exists()) return;
    GemHent = mode;
    const bool hent = mode == 1;
    hentKnap_->setEnabled(hent);
    gemKnap_->setEnabled(!hent);
    hentKnap_->setDefault(hent);
    gemKnap_->setDefault(!hent);
    gemKnap_->setIcon(hent ? icon : tomtIkon);
    hentKnap_->setIcon(hent ? tomtIkon : icon);
    addSLfil(folder, SL);
    for (const QString& navn : SL) filbox_->addItem(new QListWidgetItem(icon, navn));
    // Selecting row 0 also goes through currentRowChanged and Vaelg. The first name is therefore
    // both the chosen name and the text in the field, and a caller that accepts at once gets it.
    if (!SL.isEmpty()) {
        filbox_->setCurrentRow(0);
        filnavn = SL.first();
    }
    editFilnavn_->setText(filnavn);
    // Loading starts in the list so the arrow keys pick a file. Saving starts in the name field so
    // a new name can be typed.
    if (hent)
        filbox_->setFocus();
    else
        editFilnavn_->setFocus();
}
