// SPDX-License-Identifier: GPL-3.0-or-later
// The program starts with the last game's participants when the setting asks for it.
#include "Ansi.h"
#include "Historik.h"
#include "Katalog.h"
#include "Program.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <optional>

namespace {

// Whoever plays, by name, type and picture: the person sits second, with a picture of her own,
// and a computer's style differs from its catalogue entry.
int EgetPanel(TSpillerForm* g) {
    g->NytPanel();
    g->TilfoejComputer(7);
    g->TilfoejPerson(4);
    g->TilfoejComputer(8);
    g->Del.Filnavn[2] = "mig.bmp";
    g->Del.Navn[2] = ToAnsi(QString::fromUtf8("Søren"));
    g->Del.Egenskaber[3] = GetEgenskaber(2);
    g->Del.Modificeret[3] = true;
    g->SetBoxVal();
    g->BevarOgLuk();
    return g->result();
}

QByteArray Indhold(const QString& sti) {
    QFile f(sti);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Skriv(const QString& sti, const QByteArray& indhold) {
    QFile f(sti);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << sti.toStdString();
    f.write(indhold);
}

void ErStandardPanel(const Tmainform& m) {
    ASSERT_EQ(m.KviDel.DelAntal, 4);
    const char* navne[] = {"", "Mette", "Bente", "Anders", "Dorthe"};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(m.KviDel.Navn[static_cast<std::size_t>(i)], navne[i]);
        EXPECT_EQ(m.KviDel.CompSpiller[static_cast<std::size_t>(i)], i > 1);
    }
    EXPECT_EQ(Vinduer().SpillerForm->Del, m.KviDel) << "the gallery shows the same";
}

// The window, the gallery and the game all have the panel `del`, and its first game is on.
void StarterMed(Program& p, const TDelParty& del) {
    Tmainform& m = p.m();
    EXPECT_EQ(m.KviDel, del);
    EXPECT_EQ(Vinduer().SpillerForm->Del, del);
    EXPECT_EQ(p.k()->Bil->AntalFelter(), del.DelAntal);
    EXPECT_EQ(m.Deltagerbilleder().Get(1).pixelColor(35, 50), QColor(Qt::green)) << "her own";
    for (int i = 1; i <= del.DelAntal; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(p.Celle(p.k()->MeldSkema, 3 * (i - 1)), FromAnsi(del.Navn[k]));
        EXPECT_EQ(m.Kvi->GetSpilleType(static_cast<std::uint8_t>(i)), del.CompSpiller[k]);
        EXPECT_EQ(m.Kvi->GetSpilStil(static_cast<std::uint8_t>(i)), del.Egenskaber[k]);
    }
    EXPECT_EQ(m.Kvi->AntalSpillere(), del.DelAntal);
    EXPECT_EQ(p.Celle(p.k()->SkemaStatus, 1), "1") << "the first game";
    EXPECT_TRUE(p.k()->sidsteCheck->isChecked());
}

} // namespace

TEST(SidsteDeltagere, TheLastGamesParticipantsComeBackAtEveryStart) {
    Program p;
    p.Vis();
    const QString panelFil = p.m().Filer().SidstePanelFil();
    EXPECT_FALSE(p.k()->sidsteCheck->isChecked()) << "off by default";
    EXPECT_FALSE(QFile::exists(panelFil)) << "the start's own game is nobody's choice";
    QImage eget(70, 100, QImage::Format_RGB32);
    eget.fill(Qt::green);
    ASSERT_TRUE(eget.save(p.m().Filer().billedDir + "mig.bmp", "BMP"));

    // A new panel during the game, and a new game with it at once.
    p.galleri = EgetPanel;
    p.k()->AGaleri->trigger();
    ASSERT_TRUE(VentPaaComputere(p.m()));
    const TDelParty spillet = p.m().KviDel;
    ASSERT_EQ(spillet.DelAntal, 3);
    TDelParty gemt;
    ASSERT_EQ(HentPanelFil(panelFil, gemt), TPanelFil::Hentet);
    EXPECT_EQ(gemt, spillet);

    p.k()->sidsteCheck->setChecked(true);
    EXPECT_TRUE(p.m().Filer().LaesSidsteDeltagere()) << "kept at once";
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        p.Genstart();
        const QString indstillinger = QString::fromLatin1(Indhold(p.m().Filer().optFilnavn));
        EXPECT_EQ(indstillinger.count('\n'), 5) << "mainegenskaber.txt keeps its five lines";
        p.Vis();
        ASSERT_TRUE(VentPaaComputere(p.m()));
        StarterMed(p, spillet);
        EXPECT_TRUE(p.beskeder.isEmpty()) << p.beskeder.join('|').toStdString();
    }

    // The person's history goes by her name, in whichever seat she sits.
    HeleSpillet(p.m());
    const THistorik::TLaest soeren =
        THistorik(p.m().Filer().HistorikDir()).Laes(QString::fromUtf8("Søren"));
    ASSERT_EQ(soeren.spil.size(), 1u);
    EXPECT_EQ(soeren.spil[0].deltagere, 3);
    EXPECT_EQ(soeren.spil[0].total, p.m().Kvi->Rec().SUM[2]);
}

// Off, or without a sound file: the standard panel. Only a damaged file is told of, once, and
// it stays as it was.
TEST(SidsteDeltagere, OtherwiseTheStandardPanel) {
    TDelParty to;
    to.DelAntal = 2;
    to.CompSpiller[2] = true;
    to.Navn[1] = "Ida";
    to.Navn[2] = "Bo";
    const QByteArray god = DelPartyTilBytes(to);
    TDelParty ingen = to;
    ingen.DelAntal = 0;
    struct Tilfaelde {
        const char* hvad;
        std::optional<QByteArray> indstilling, panel;
        bool besked;
    };
    const Tilfaelde tilfaelde[] = {
        {"off, with the file", "0\n", god, false},
        {"no setting, with the file", std::nullopt, god, false},
        {"on, without the file", "1\n", std::nullopt, false},
        {"on, a short file", "1\n", god.left(500), true},
        {"on, a panel of nobody", "1\n", DelPartyTilBytes(ingen), true},
    };
    for (const Tilfaelde& t : tilfaelde) {
        SCOPED_TRACE(t.hvad);
        Program p;
        const TKvintFiler& filer = p.m().Filer();
        if (t.indstilling) Skriv(filer.SidsteDeltagereFil(), *t.indstilling);
        if (t.panel) Skriv(filer.SidstePanelFil(), *t.panel);
        p.Vis();
        QCoreApplication::processEvents(); // the message waits for the window
        ErStandardPanel(p.m());
        EXPECT_EQ(p.k()->sidsteCheck->isChecked(), t.indstilling == QByteArray("1\n"));
        if (t.besked) {
            ASSERT_EQ(p.beskeder.size(), 1);
            EXPECT_TRUE(p.beskeder[0].startsWith(QString::fromUtf8(
                "Filen med de sidste deltagere kunne ikke læses, så Kvint starter med "
                "standardpanelet.")))
                << p.beskeder[0].toStdString();
        } else {
            EXPECT_TRUE(p.beskeder.isEmpty()) << p.beskeder.join('|').toStdString();
        }
        EXPECT_EQ(QFile::exists(filer.SidstePanelFil()), t.panel.has_value());
        if (t.panel) {
            EXPECT_EQ(Indhold(filer.SidstePanelFil()), *t.panel) << "left as it was";
        }
    }
}

// Computers alone are asked, as a loaded panel of them is, once the window is there.
TEST(SidsteDeltagere, ComputersAloneAreAskedBeforeTheirGame) {
    TDelParty computere;
    computere.DelAntal = 2;
    for (int i = 1; i <= 2; ++i) {
        const auto k = static_cast<std::size_t>(i);
        computere.CompSpiller[k] = true;
        computere.Index[k] = i;
        computere.Egenskaber[k] = GetEgenskaber(i);
    }
    computere.Navn[1] = "Bo";
    computere.Navn[2] = "Li";
    Program p;
    Skriv(p.m().Filer().SidsteDeltagereFil(), "1\n");
    ASSERT_TRUE(GemPanelFil(p.m().Filer().SidstePanelFil(), computere));
    p.svar = false;
    p.Vis();
    QCoreApplication::processEvents();
    EXPECT_EQ(p.spoergsmaal,
              QStringList(QString::fromUtf8(
                  "Bo og Li er computerspillere!\nSkal der startes på et helt nyt spil straks?")));
    EXPECT_EQ(p.m().KviDel, computere);
    EXPECT_FALSE(p.m().Kvi->GameOn()) << "no game without a yes";
}
