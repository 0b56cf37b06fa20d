// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's statistics: the spread of the last auto-play, the persons' histories and
// their records.
#include "Mainform.h"

#include "AutospilKoersel.h"
#include "FordelingForm.h"
#include "Historik.h"
#include "Infform.h"
#include "PerfektForberedelse.h"
#include "RekordForm.h"
#include "Rekorder.h"
#include "UdviklingForm.h"

#include <QCoreApplication>

// Opens the statistics windows and writes each finished game into the history and record files.
// The spread, development and records windows are each created once, on first use, as children of
// the main window, and their callbacks are wired then. The spread window's average for perfect
// play is read lazily through a lambda that keeps the auto-play's bonus from when the window was
// opened. GemHistorik and GemRekorder act only on human players; any write that fails is reported
// through Besked.
void Tmainform::VisFordeling() {
    if (Kvi->Fordeling().Spil() == 0) return;
    if (!fordelingForm_) fordelingForm_ = new TFordelingForm(this);
    const std::int32_t bonus = autospil_->FordelingBonus();
    fordelingForm_->PerfektSnit = [this, bonus] { return perfekt_->Snit(bonus); };
    fordelingForm_->Vis(Kvi->Fordeling(), autospil_->FordelingNavne());
}

void Tmainform::VisUdvikling(const QString& navn) {
    if (!udviklingForm_) {
        udviklingForm_ = new TUdviklingForm(this);
        udviklingForm_->VisBesked = [this](const QString& tekst) { Besked(tekst); };
    }
    QString hvem = navn;
    // An empty name falls to the lowest-numbered panel member (1 to DelAntal) who is not a
    // computer player; with only computers, hvem stays empty.
    for (int i = 1; hvem.isEmpty() && i <= KviDel.DelAntal; ++i)
        if (!KviDel.CompSpiller[static_cast<std::size_t>(i)]) hvem = Navn(i);
    udviklingForm_->Vis(THistorik(filer_.HistorikDir()), hvem);
}

void Tmainform::GemHistorik() {
    const THistorik historik(filer_.HistorikDir());
    const int n = Kvi->AntalSpillere();
    const TSpilAnalyse& analyse = Kvi->SidsteAnalyse();
    const QDateTime nu = QDateTime::currentDateTime();
    QStringList fejl;
    for (int p = 1; p <= n; ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (Kvi->Rec().SpillerType[i] != Menneske) continue;
        THistorikSpil s;
        s.tid = nu;
        s.total = Kvi->Rec().SUM[i];
        s.deltagere = n;
        s.fortrudt = Fortrydelser();
        // Adds one for each player with a strictly higher total, so equal totals get the same
        // place: with totals 250, 300 and 250, both 250s count one.
        for (int q = 1; q <= n; ++q)
            if (Kvi->Rec().SUM[static_cast<std::size_t>(q)] > s.total) ++s.placering;
        // Only a whole game followed by the coach gives a loss for the game.
        const auto spiller = static_cast<std::uint8_t>(p);
        // The loss and the dice held are written only with the coach on, for a game that was not
        // loaded, and for a player the analysis covers; otherwise they keep their defaults.
        if (visning_->visTraener && !analyse.fraHentet && analyse.Har(spiller)) {
            s.tab = analyse.SamletTab(spiller);
            if (const TRegnskab r = analyse.Regnskab(spiller); r.helt) s.held = r.terninger;
        }
        // A failed write does not stop the loop; all failed names are reported in one message.
        if (!historik.Tilfoej(Navn(p), s)) fejl << Navn(p);
    }
    if (!fejl.isEmpty())
        Besked(QCoreApplication::translate("Tmainform",
                                           "Spillet kunne ikke skrives i historikken for %1.")
                   .arg(fejl.join(QStringLiteral(", "))));
}

void Tmainform::GemRekorder() {
    const int n = Kvi->AntalSpillere();
    const QDateTime nu = QDateTime::currentDateTime();
    std::vector<TRekord> nye;
    for (int p = 1; p <= n; ++p) {
        if (Kvi->Rec().SpillerType[static_cast<std::size_t>(p)] != Menneske) continue;
        TRekord r;
        r.navn = Navn(p);
        r.total = Kvi->Rec().SUM[static_cast<std::size_t>(p)];
        r.tid = nu;
        for (int q = 1; q <= n; ++q)
            if (q != p) r.medspillere << Navn(q);
        // Every person of the game gets the same flag: true if any entry at all was taken back.
        r.fortrudt = Fortrydelser() > 0;
        nye.push_back(r);
    }
    // With no human players the record file is neither opened nor written.
    if (nye.empty()) return;
    const TRekorder rekorder(filer_.RekordFil());
    // SkrivBesked turns the outcome of adding the records into a message; an empty message shows
    // nothing.
    if (const QString b = TRekordForm::SkrivBesked(rekorder.Tilfoej(nye), rekorder.Fil());
        !b.isEmpty())
        Besked(b);
}

void Tmainform::VisRekorder() {
    if (!rekordForm_) {
        rekordForm_ = new TRekordForm(this);
        rekordForm_->VisBesked = [this](const QString& tekst) { Besked(tekst); };
        rekordForm_->Spoerg = [this](const QString& tekst) {
            return Spoerg(tekst, Tspform::TForvalg::Nej);
        };
    }
    // A new TRekorder is built on each opening, so the window shows the file as it now stands.
    rekordForm_->Aabn(TRekorder(filer_.RekordFil()));
}
