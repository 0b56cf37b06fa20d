// SPDX-License-Identifier: GPL-3.0-or-later
// One of each drawn control with the main window's settings, to look at and to try with the
// pointer and the keys. With --screenshot FILE it saves a picture of itself and quits.
#include "Knabber.h"
#include "Skema.h"
#include "SpilPic.h"
#include "Stile.h"
#include "ValgPic.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// A participant picture drawn on the spot: a head and shoulders on a coloured ground.
QImage Portraet(const QColor& bund, const QColor& toej) {
    // The picture is 70 x 100, the cell size of the TImageList made in main.
    QImage img(70, 100, QImage::Format_RGB32);
    img.fill(bund);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(toej);
    // The rounded body reaches y = 108, past the bottom edge, so only its upper part shows as
    // shoulders.
    p.drawRoundedRect(QRectF(8, 62, 54, 46), 18, 18);
    p.setBrush(QColor(0xF1, 0xC2, 0x9A));
    p.drawEllipse(QRectF(20, 22, 30, 36));
    return img;
}

// The grid has 5 columns by 7 rows, 35 cells. Row 0 holds the headings, and cell 5r names category
// r. Cell 5r + p gets r * ((r + p) % 4 + 1), for example r = 2, p = 1 gives 8. Cells where (r + p)
// % 3 == 0 stay empty.
void SaetOevreSkema(TSkema& s, TCompoTekst& stil) {
    s.resize(265, 174);
    TXCompoRamme& g = s.GrundRamme();
    g.SetBredde(0);
    g.SetAfstandLodret(4);
    g.SetAfstandVandret(2);
    TXFeltRamme& f = s.FeltRamme();
    f.SetBredde(1);
    f.SetAfstandLodret(2);
    f.SetAfstandVandret(2);
    // The mask drops QRgb's alpha byte, leaving only the 24 colour bits.
    f.SetFarve(ToQColor(Colors::clSilver).rgb() & 0xFFFFFF);
    TXListeRamme& h = s.SkemaRamme();
    h.SetFeltBredde(74);
    h.SetRetning(TXRamme::TRetning::reBegge);
    h.SetKlikType(TKlikType::ktLodret);
    h.SetNoNulMus(true);
    h.SetArt(TRammeType::rtUd);
    s.SetAntalVandret(5);
    s.SetAntalLodret(7);
    s.SetAntalFelter(35);
    s.SetDisplay(true);
    s.SetFont(PixelFont(13, Colors::clMaroon));
    s.SetSkemaFont(PixelFont(13));
    s.SetCompoTekst(&stil);
    const QStringList hoved = {"Melding", "Nr 1", "Nr 2", "Nr 3", "Nr 4"};
    const QStringList navne = {"Enere", "Toere", "Treere", "Firere", "Femmere", "Seksere"};
    for (int i = 0; i < 5; ++i) s.TekstFelt(i, hoved[i]);
    for (int r = 1; r <= 6; ++r) {
        s.TekstFelt(5 * r, navne[r - 1]);
        for (int p = 1; p <= 4; ++p)
            if ((r + p) % 3 != 0) s.TekstFelt(5 * r + p, QString::number(r * ((r + p) % 4 + 1)));
    }
}

// This is a single row of ten labelled buttons. It takes keyboard focus through SetTabStop.
void SaetStrimmel(TKnabber& k, TCompoTekst& stil) {
    k.resize(301, 32);
    TXCompoRamme& g = k.GrundRamme();
    g.SetBredde(0);
    g.SetAfstandVandret(2);
    g.SetAfstandLodret(2);
    k.SetAntalVandret(10);
    k.SetAntalLodret(1);
    k.SetAntalFelter(10);
    TXFeltRamme& f = k.FeltRamme();
    f.SetAfstandLodret(2);
    f.SetAfstandVandret(0);
    f.SetBredde(1);
    f.SetFarveFelt(false);
    k.SetReaktion(TRammeType::rtInd);
    k.SetOverReaktion(TRammeType::rtIngen);
    k.SetNoFoNoOver(true);
    k.SetFont(PixelFont(21, Colors::clSkyBlue, true));
    k.SetCompoTekst(&stil);
    k.SetTekstListe({"1", "2", "3", "4", "5", "6", "S", "L", "P", QString::fromUtf8(" ¤")});
    k.SetTabStop(true);
}

// The number of columns and visible cells is antal, while the total comes from the list. Both
// picture controls are given the address of the same billeder.
void SaetBilledFelt(TBitmapFelter& b, TImageList& billeder, int antal) {
    TXFeltRamme& f = b.FeltRamme();
    f.SetBredde(2);
    f.SetDybde(2);
    f.SetArt(TRammeType::rtInd);
    f.SetFarve(Colors::clMaroon);
    f.SetFarveFelt(false);
    b.SetAntalVandret(antal);
    b.SetAntalFelter(antal);
    b.SetAntalIalt(billeder.Count());
    TFeltBit& fb = b.FeltBitmap();
    fb.SetBitmapListe(&billeder);
    fb.SetBitType(TBitType::btUnikSimpel);
    fb.SetFeltDim(true);
    fb.SetScale(true);
}

} // namespace

// --screenshot takes the next argument, and the last one given wins. A flag that is the final
// argument is ignored, because i + 1 < argc fails.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QString skaermbillede;
    for (int i = 1; i + 1 < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == QLatin1String("--screenshot"))
            skaermbillede = QString::fromLocal8Bit(argv[i + 1]);

    QWidget vindue;
    vindue.setWindowTitle(QStringLiteral("Kvint: kontroller"));
    // The layout and the labels are children of vindue, so Qt deletes them with it.
    auto* layout = new QGridLayout(&vindue);
    auto* status = new QLabel(QStringLiteral(" "), &vindue);

    // The controls receive these two styles by address, and they live in main until exec returns.
    TCompoTekst skemaTekst, nytTekst;
    SaetSkemaTekst(skemaTekst);
    SaetNytTekst(nytTekst);

    TImageList billeder(70, 100);
    const QColor farver[] = {QColor(0x9C, 0xC9, 0xE8), QColor(0xC8, 0xE6, 0xC9),
                             QColor(0xFF, 0xE0, 0xB2), QColor(0xE1, 0xBE, 0xE7),
                             QColor(0xB2, 0xDF, 0xDB), QColor(0xFF, 0xCD, 0xD2)};
    const QColor toej[] = {Qt::darkBlue,    Qt::darkGreen, QColor(0x8B, 0x45, 0x13),
                           Qt::darkMagenta, Qt::darkCyan,  Qt::darkRed};
    for (int i = 0; i < 6; ++i) billeder.Add(Portraet(farver[i], toej[i]));

    auto* skema = new TSkema(&vindue);
    SaetOevreSkema(*skema, skemaTekst);
    // The handlers capture locals of main by reference, which stays valid because the event loop
    // runs inside main. After a click, the active cell is cleared.
    skema->OnMus = [&](QObject*, TMouseButton, int nr) {
        status->setText(QStringLiteral("Skema: klik på celle %1").arg(nr));
        skema->FjernAktiv();
    };
    skema->OnMusOver = [&](QObject*, int nr) {
        status->setText(QStringLiteral("Skema: over celle %1").arg(nr));
    };

    auto* strimmel = new TKnabber(&vindue);
    SaetStrimmel(*strimmel, nytTekst);
    strimmel->OnMus = [&](QObject*, TMouseButton, int nr) {
        status->setText(QStringLiteral("Knap %1 trykket").arg(nr));
    };

    auto* panel = new TSpilPic(&vindue);
    panel->resize(300, 129);
    SaetBilledFelt(*panel, billeder, 4);
    panel->GrundRamme().SetAfstandLodret(6);
    panel->FeltRamme().SetAktivFarve(Colors::clYellow);
    panel->SetBrugAktivFarve(true);
    panel->AktivtFelt(1);

    auto* valg = new TValgPic(&vindue);
    valg->resize(300, 129);
    SaetBilledFelt(*valg, billeder, 3);
    valg->FeltRamme().SetOverFarve(Colors::clYellow);
    valg->SetOverReaktion(TRammeType::rtIngen);
    valg->SetReaktion(TRammeType::rtUd);
    valg->SetTabStop(true);
    valg->OnMus = [&](QObject*, TMouseButton, int nr) {
        status->setText(QStringLiteral("Valgt billede %1").arg(nr));
    };

    layout->addWidget(new QLabel(QStringLiteral("Øvre skema"), &vindue), 0, 0);
    layout->addWidget(skema, 1, 0, 3, 1);
    layout->addWidget(new QLabel(QStringLiteral("Terningvælger"), &vindue), 0, 1);
    layout->addWidget(strimmel, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("Spillerpanel"), &vindue), 2, 1);
    layout->addWidget(panel, 3, 1);
    layout->addWidget(new QLabel(QStringLiteral("Billedvalg"), &vindue), 4, 1);
    layout->addWidget(valg, 5, 1);
    layout->addWidget(status, 6, 0, 1, 2);
    // Each size is frozen at the one the setup functions gave, so the grid layout cannot stretch
    // or shrink the drawn controls.
    for (QWidget* w : std::initializer_list<QWidget*>{skema, strimmel, panel, valg})
        w->setFixedSize(w->size());
    vindue.show();

    // The first timer sets the hover, press and choice looks at 100 ms. The second runs later,
    // grabs the window as it then looks, saves it and quits.
    if (!skaermbillede.isEmpty()) {
        // Show the looks a user would produce: a hovered category, a pressed button, a chosen
        // and a hovered picture.
        QTimer::singleShot(100, [&] {
            skema->OverFelt(15, true);
            strimmel->OverFelt(2, true);
            strimmel->NormalFelt(6);
            strimmel->InitAktiv(6);
            strimmel->Repaint();
            valg->AktivFelt(0, true);
            valg->OverFelt(2, true);
        });
        QTimer::singleShot(300, [&] {
            vindue.grab().save(skaermbillede);
            app.quit();
        });
    }
    // The event loop runs until the window closes, or until the screenshot timer calls quit.
    return app.exec();
}
