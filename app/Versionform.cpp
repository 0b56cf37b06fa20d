// SPDX-License-Identifier: GPL-3.0-or-later
#include "Versionform.h"

#include "KvintVersion.h"

#include "Knabber.h"
#include "Stile.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The window has a fixed size of 300×300 and stays on top of other windows.
Tversionform::Tversionform(QWidget* parent)
    : TModalForm(parent), NavnKnap(new TKnabber(this)),
      LukKnap(new QPushButton(QStringLiteral("Luk"), this)) {
    setWindowTitle(QStringLiteral("Versionsinformation"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(300, 300);
    // nytTekst_ is a member, so the pointer handed to SetCompoTekst stays valid as long as the
    // button.
    SaetNytTekst(nytTekst_, 32, 2);
    nytTekst_.SetFontOver(PixelFont(32, Colors::clCream, true));
    NavnKnap->setFixedSize(200, 56);
    NavnKnap->setAccessibleName(QStringLiteral("Kvint"));
    NavnKnap->SetCompoTekst(&nytTekst_);
    NavnKnap->SetFont(PixelFont(32, Colors::clSkyBlue, true));
    NavnKnap->SetTekstListe({QStringLiteral("Kvint")});
    // Any mouse event on the name, whatever the button, shows the greeting if VisBesked is wired.
    NavnKnap->OnMus = [this](QObject*, TMouseButton, int) {
        if (VisBesked) VisBesked(QStringLiteral("God fornøjelse med spillet!"));
    };
    LukKnap->setMinimumHeight(110);
    LukKnap->setIconSize(QSize(70, 100));
    connect(LukKnap, &QPushButton::clicked, this, &QDialog::accept);
    auto* l = new QVBoxLayout(this);
    l->addWidget(NavnKnap, 0, Qt::AlignHCenter);
    l->addWidget(new QLabel(QStringLiteral("Version %1").arg(QLatin1String(KvintVersion)), this), 0,
                 Qt::AlignHCenter);
    l->addWidget(new QLabel(QStringLiteral("64 bit udgave"), this), 0, Qt::AlignHCenter);
    l->addWidget(LukKnap);
}

void Tversionform::showEvent(QShowEvent* e) {
    // The first participant's picture on the close button.
    const QImage billede = Billede ? Billede() : QImage();
    if (!billede.isNull()) LukKnap->setIcon(QIcon(QPixmap::fromImage(billede)));
    // A null event refreshes only the icon and forwards nothing to the base class.
    if (e) TModalForm::showEvent(e);
}
