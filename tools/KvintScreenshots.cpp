// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a game in the real main window and saves pictures of it: at the start, during a computer
// player's turn, at the end of the game, the settings pages, the startup box with a previewed
// panel, the entry guide with a suggestion, the window after an auto-play of N games (timed) and
// its "Pointfordeling", the gallery: a person and two computer players, the person's picture cut
// from a photo, the panel saved and brought into the main window; "Din udvikling" after 30 games
// of the person with the coach; the help window on two pages.
// Usage: kvint-screenshots FOLDER [N] (under a display, for instance Xvfb). Questions and
// messages are answered "Ja"/OK; a game is saved as "Aftenspil".
#include "AnalyseForm.h"
#include "BilForm.h"
#include "Boxform.h"
#include "Filform.h"
#include "FordelingForm.h"
#include "ImagePic.h"
#include "Infoform.h"
#include "Mainform.h"
#include "MainformProbe.h"
#include "MeldForm.h"
#include "ModalForm.h"
#include "PerfektForberedelse.h"
#include "Random.h"
#include "Skema.h"
#include "SpillerForm.h"
#include "Sprog.h"
#include "Stil.h"
#include "Tegninger.h"
#include "UdviklingForm.h"
#include "Urlform.h"
#include "Vinduer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdio>
#include <functional>

namespace {

void Gem(QWidget* w, const QString& fil) {
    QApplication::processEvents();
    w->grab().save(fil);
    std::printf("%s\n", qPrintable(fil));
}

// Lets the window's event loop turn until `klar` holds, at most ten minutes.
void VentTil(const std::function<bool()>& klar) {
    QElapsedTimer ur;
    ur.start();
    while (!klar() && ur.elapsed() < 600000) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
    if (!klar()) std::fprintf(stderr, "gave up waiting\n");
}

// Kept tables are read in the background: the guide's figures come once they are. Tables not
// all kept yet are not waited for; the first run shows them being worked out.
void VentPaaGemteTabeller(const TMainformProbe& probe, std::int32_t bonusKvi) {
    TPerfektForberedelse& p = *probe.Perfekt();
    if (!p.Gemt(bonusKvi)) return;
    VentTil([&] { return p.Klar(bonusKvi) && p.Chancer(bonusKvi) && p.Spredning(bonusKvi); });
    probe.PerfektKlar(); // as when the window is told the tables are there
}

// A photo to cut a picture from: a sky, a lawn and a round face.
QString Foto(const QString& mappe) {
    QImage img(320, 240, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(0, 0, 320, 160, QColor(120, 170, 230));
    p.fillRect(0, 160, 320, 80, QColor(70, 150, 60));
    p.setBrush(QColor(240, 200, 160));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(100, 110), 45, 55);
    p.setBrush(QColor(90, 60, 30));
    p.drawChord(QRect(55, 50, 90, 60), 0, 180 * 16);
    p.setBrush(Qt::black);
    p.drawEllipse(QPoint(84, 105), 5, 5);
    p.drawEllipse(QPoint(116, 105), 5, 5);
    p.setBrush(QColor(60, 80, 170));
    p.drawRoundedRect(QRect(45, 165, 110, 75), 20, 20);
    p.end();
    const QString fil = mappe + QStringLiteral("/foto.jpg");
    img.save(fil, "JPG");
    return fil;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    IndlaesDansk(app);
    if (argc < 2) {
        std::fprintf(stderr, "usage: kvint-screenshots FOLDER\n");
        return 2;
    }
    const QString mappe = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(mappe);
    AnvendStil(QStringLiteral("Sky"));
    std::function<int(TSpillerForm*)> galleri;
    std::function<int(TBilForm*)> bil;
    TModalForm::Svar = [&](TModalForm* f) {
        if (auto* fil = dynamic_cast<Tfilform*>(f)) fil->filnavn = QStringLiteral("Aftenspil");
        if (auto* g = dynamic_cast<TSpillerForm*>(f); g && galleri) return galleri(g);
        if (auto* b = dynamic_cast<TBilForm*>(f); b && bil) return bil(b);
        return int(QDialog::Accepted);
    };
    const int autoAntal = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 100000;
    RandSeed(2026);
    OpretVinduer();
    Tmainform& m = *Vinduer().mainform;
    const TMainformProbe probe(m);
    m.show();
    if (!QTest::qWaitForWindowExposed(&m)) std::fprintf(stderr, "the window was not shown\n");
    m.Kvi->SetPauseTid(0);
    Gem(&m, mappe + QStringLiteral("/start.png"));
    ProgramIkon().pixmap(48, 48).save(mappe + QStringLiteral("/ikon.png"));

    bool vist = false;
    const TKastEvent kast = std::move(m.Kvi->OnKast);
    m.Kvi->OnKast = [&](QObject* s, std::uint8_t nr) {
        kast(s, nr);
        if (!vist && m.Kvi->SpillerNr() == 3 && nr == 2 && m.Kvi->GetRundeNr() == 5) {
            vist = true;
            Gem(&m, mappe + QStringLiteral("/computertur.png"));
        }
    };
    // The person plays the evaluation's advice; the computer players play by themselves.
    // Their turns go by steps of the event loop, which turns until they are done.
    const auto Spil = [&] {
        const auto computere = [&] {
            while (m.Kvi->TrinVenter()) QTest::qWait(1);
        };
        computere();
        while (m.Kvi->Rec().SpilOn) {
            probe.KastKnap(1);
            for (int k = 2; m.Kvi->VurderSelect() == 0; ++k)
                probe.KastKnap(k); // the third throw always decides
            m.Kvi->Meld(m.Kvi->Rec().KviNr);
            computere();
        }
    };
    Spil();
    Gem(&m, mappe + QStringLiteral("/slut.png"));

    probe->spilBog->setCurrentIndex(2);
    Gem(&m, mappe + QStringLiteral("/indstillinger1.png"));
    probe->spilBog->setCurrentIndex(3);
    Gem(&m, mappe + QStringLiteral("/indstillinger2.png"));
    probe->spilBog->setCurrentIndex(0);

    // A saved game, then the startup box previewing its panel.
    probe->ASpilVid->trigger();
    probe->AGemSpilSom->trigger();
    Tboxform& box = *Vinduer().boxform;
    box.makeStruktur(m.Filer().spilDir, 1);
    box.Vaelg(0);
    box.VisDeltager(1);
    box.show();
    QApplication::processEvents();
    Gem(&box, mappe + QStringLiteral("/box.png"));
    box.hide();

    // The entry guide after the first throw.
    probe->AMeld->trigger();
    TMeldForm& guide = *Vinduer().MeldForm;
    for (int k = 1; k <= 3 && guide.Skema->GetAktivNr() < 0; ++k) {
        probe.KastKnap(k);
        VentPaaGemteTabeller(probe, m.Kvi->BonusKvi());
        guide.Vejledning();
    }
    Gem(&guide, mappe + QStringLiteral("/vejledning.png"));
    guide.hide();

    // Auto-play from the menu, timed.
    QAction* autospil = nullptr;
    const std::array<int, 8> antal = {0, 100, 500, 1000, 10000, 50000, 100000, 1000000};
    for (int i = 1; i <= 7; ++i)
        if (antal[static_cast<std::size_t>(i)] == autoAntal)
            autospil = probe->AAuto[static_cast<std::size_t>(i)];
    if (autospil) {
        probe->ANytSpil->trigger();
        m.OpdaterHandlinger();
        // The commands wait while the coach's table is first worked out, and for the
        // computers' turns, which are steps of the event loop.
        VentTil([&] { return autospil->isEnabled(); });
        QElapsedTimer ur;
        ur.start();
        autospil->trigger();
        // The run goes on beside the window's event loop.
        while (probe.AutospilKoerer()) QTest::qWait(20);
        std::printf("autospil %d spil: %.3f sekunder\n", autoAntal, ur.elapsed() / 1000.0);
        Gem(&m, mappe + QStringLiteral("/autospil.png"));
        probe->AFordeling->trigger();
        if (TFordelingForm* f = probe.FordelingForm()) {
            // The perfect player's averages are played the first time: wait for them.
            QElapsedTimer frist;
            frist.start();
            while (!f->HarPerfekt() && frist.elapsed() < 600000) QTest::qWait(200);
            Gem(f, mappe + QStringLiteral("/pointfordeling.png"));
            f->Sider->setCurrentIndex(1);
            Gem(f, mappe + QStringLiteral("/pointfordeling-meldinger.png"));
            f->hide();
        }
    }

    // The gallery: a new panel, the person's picture cut from a photo, saved and kept.
    const QString foto = Foto(mappe);
    bil = [&](TBilForm* b) {
        b->AabenFil = [&](const QString&, const QString&) { return foto; };
        b->show();
        if (!QTest::qWaitForWindowExposed(b)) std::fprintf(stderr, "not shown\n");
        b->HentBillede();
        QTest::mousePress(b->Image, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
        QTest::mouseMove(b->Image, QPoint(160, 215));
        QTest::mouseRelease(b->Image, Qt::LeftButton, Qt::NoModifier, QPoint(160, 215));
        b->VaelgFarve(5);
        b->TilpasStoerrelse();
        b->navnEdit->setText(QStringLiteral("Mette"));
        Gem(b, mappe + QStringLiteral("/billede.png"));
        b->GemBillede();
        b->hide();
        return b->result();
    };
    galleri = [&](TSpillerForm* g) {
        g->show();
        if (!QTest::qWaitForWindowExposed(g)) std::fprintf(stderr, "not shown\n");
        g->NytPanel();
        g->TilfoejPerson(0);
        g->TilfoejComputer(3);
        g->TilfoejComputer(9);
        g->VaelgDeltager(0);
        g->NavnEdit->setText(QStringLiteral("Mette"));
        g->NytNavn();
        g->aNytBillede->trigger();
        g->VaelgDeltager(1);
        Gem(g, mappe + QStringLiteral("/galleri.png"));
        // The second computer player plays perfectly.
        g->VaelgDeltager(2);
        g->egenBox.back()->setChecked(true);
        g->ModificerEgenskaber();
        Gem(g, mappe + QStringLiteral("/galleri-perfekt.png"));
        g->SaveParty();
        g->BevarOgLuk();
        g->hide();
        return g->result();
    };
    probe->ANytSpil->trigger();
    VentTil([&] { return probe->AGaleri->isEnabled(); });
    probe->AGaleri->trigger();
    Gem(&m, mappe + QStringLiteral("/nyt-panel.png"));

    // A game with the perfect player: the first time, its table is worked out while the status
    // bar shows how far it has come.
    QTimer::singleShot(1500, &m,
                       [&] { Gem(&m, mappe + QStringLiteral("/perfekt-forberedes.png")); });
    probe->ANytSpil->trigger();
    Spil();
    Gem(&m, mappe + QStringLiteral("/perfekt-slut.png"));

    // The coach: costs in the entry guide, the hold advice on the dice, the review after a game.
    probe->ANytSpil->trigger();
    probe->AMeld->trigger();
    TMeldForm& vejledning = *Vinduer().MeldForm;
    probe.KastKnap(1);
    VentPaaGemteTabeller(probe, m.Kvi->BonusKvi());
    vejledning.Vejledning();
    Gem(&vejledning, mappe + QStringLiteral("/traener-vejledning.png"));
    vejledning.hide();
    m.Kvi->DeselectAlle();
    probe.RaadOmTerninger();
    Gem(&m, mappe + QStringLiteral("/traener-raad.png"));
    Spil();
    probe.VisAnalyse();
    if (TAnalyseForm* analyse = probe.AnalyseForm()) {
        Gem(analyse, mappe + QStringLiteral("/traener-analyse.png"));
        analyse->hide();
    }

    // Thirty games of the person with the coach, and how they went.
    for (int i = 0; i < 30; ++i) {
        probe->ANytSpil->trigger();
        Spil();
    }
    probe->AUdvikling->trigger();
    if (TUdviklingForm* u = probe.UdviklingForm()) {
        Gem(u, mappe + QStringLiteral("/udvikling.png"));
        u->hide();
    }

    // The help pages of the source tree, whatever lies beside this program.
    Tinfoform& hjaelp = *Vinduer().infoform;
    hjaelp.strukturdir = QStringLiteral(KVINT_HJAELP);
    hjaelp.LoadStruktur();
    probe->AHelp->trigger();
    if (!QTest::qWaitForWindowExposed(&hjaelp)) std::fprintf(stderr, "not shown\n");
    Gem(&hjaelp, mappe + QStringLiteral("/hjaelp-velkommen.png"));
    m.Information(QStringLiteral("Spilleregenskaber"));
    Gem(&hjaelp, mappe + QStringLiteral("/hjaelp-egenskaber.png"));
    hjaelp.Aurl->trigger();
    Gem(Vinduer().urlform, mappe + QStringLiteral("/urlboks.png"));
    NedlaegVinduer();
    return 0;
}
