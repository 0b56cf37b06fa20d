// SPDX-License-Identifier: GPL-3.0-or-later
#include "KastForm.h"

#include "KvintCompo.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The panel has no outer frame, no depth and a button-face background, so the dice show without
// the main panel's frame.
TKastForm::TKastForm(QWidget* parent)
    : TModalForm(parent), Terninger(new TKvint(this)), NavnLabel(new QLabel(this)) {
    SaetHjaelpSide(QString::fromUtf8("Sådan spiller du en tur"));
    setWindowTitle(QStringLiteral("Information"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(300, 150);
    Terninger->setFixedSize(280, 66);
    Terninger->Ramme().SetBredde(0);
    Terninger->SetColor(Colors::clBtnFace);
    Terninger->RammeTern().SetArt(TRammeType::rtIngen);
    Terninger->RammeTern().SetFarve(Colors::clBtnFace);
    Terninger->SetAfstand(5);
    Terninger->SetDim3Dybde(0);
    auto* luk = new QPushButton(QStringLiteral("Luk"), this);
    luk->setDefault(true);
    connect(luk, &QPushButton::clicked, this, &QDialog::accept);
    auto* l = new QVBoxLayout(this);
    l->addWidget(NavnLabel);
    l->addWidget(Terninger);
    l->addWidget(luk, 0, Qt::AlignRight);
}

// The look is copied from `hoved` on every call, so a change of dice or colours on the main panel
// shows here too.
void TKastForm::VisKast(const TKvint& hoved, const QString& navn, std::uint8_t t1, std::uint8_t t2,
                        std::uint8_t t3, std::uint8_t t4, std::uint8_t t5) {
    NavnLabel->setText(navn);
    Terninger->SetColor(hoved.Color());
    Terninger->RammeTern().SetFarve(hoved.RammeTern().Farve());
    Terninger->SetTernListe(hoved.TernListe());
    Terninger->SetTernIndex(hoved.TernIndex());
    Terninger->SetColorTern(hoved.ColorTern());
    Terninger->SetColorEye(hoved.ColorEye());
    Terninger->SetColorSelect(hoved.ColorSelect());
    // The look is set first and the values last, so the throw is drawn with the copied dice and
    // colours.
    Terninger->InitKast(t1, t2, t3, t4, t5);
    Terninger->Repaint();
}
