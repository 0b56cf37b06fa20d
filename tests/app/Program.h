// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Boxform.h"
#include "Filform.h"
#include "Infform.h"
#include "Mainform.h"
#include "MainformProbe.h"
#include "Oplaeser.h"
#include "Spform.h"
#include "SpillerForm.h"
#include "Vinduer.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The game under the window, to set a position up in its record: the window only reads it.
inline TKvintSpil& Spillet(Tmainform& m) {
    return *m.Kvi;
}

// Auto-play runs beside the window: its event loop turns until the run has ended.
inline bool VentPaaAutospil(Tmainform& m) {
    const TMainformProbe probe(m);
    const QDeadlineTimer frist(600000);
    while (probe.AutospilKoerer() && !frist.hasExpired()) QTest::qWait(5);
    return !probe.AutospilKoerer();
}

// The computers' turns go by steps of the event loop: it turns until no step is left.
inline bool VentPaaComputere(Tmainform& m) {
    const QDeadlineTimer frist(600000);
    while (m.Kvi->TrinVenter() && !frist.hasExpired()) QTest::qWait(1);
    // What the last step posted comes too: the message at the end of a game.
    QCoreApplication::processEvents();
    return !m.Kvi->TrinVenter();
}

// Auto-play from its menu entry (1..7), waited for.
inline bool Autospil(Tmainform& m, int nr) {
    TMainformProbe(m)->AAuto[static_cast<std::size_t>(nr)]->trigger();
    return VentPaaAutospil(m);
}

// The person plays one turn with the evaluation's advice; the computers follow.
inline void Tur(Tmainform& m) {
    Probe(m).KastKnap(1);
    for (int k = 2; m.Kvi->VurderSelect() == 0; ++k)
        Probe(m).KastKnap(k); // the third throw always decides
    m.Kvi->Meld(m.Kvi->Rec().KviNr);
    EXPECT_TRUE(VentPaaComputere(m));
}

// The voice among a window's own children: the game's in the main window's central widget, the
// guide's in the guide.
inline const TOplaeser* Stemme(const QWidget* w) {
    for (const QObject* o : w->children())
        if (const auto* v = dynamic_cast<const TOplaeser*>(o)) return v;
    return nullptr;
}

inline void HeleSpillet(Tmainform& m) {
    while (m.Kvi->Rec().SpilOn) Tur(m);
}

// In the gallery: a new panel of a person and two computer players, kept.
inline int TrePanel(TSpillerForm* g) {
    g->NytPanel();
    g->TilfoejPerson(4);
    g->TilfoejComputer(7);
    g->TilfoejComputer(8);
    g->BevarOgLuk();
    return g->result();
}

// A fresh program with its own data folder; dialogs are answered by `svar` and recorded.
struct Program {
    QTemporaryDir data;
    QStringList spoergsmaal, beskeder;
    bool svar = true;
    // The name the file chooser returns, and what the startup box does.
    QString filnavn;
    std::function<int(Tboxform*)> box;
    std::function<int(TSpillerForm*)> galleri;

    // `mappe`: the data folder of a program that ran before, else a new one.
    explicit Program(const QString& mappe = {}) {
        qputenv("XDG_DATA_HOME", (mappe.isEmpty() ? data.path() : mappe).toLocal8Bit());
        TModalForm::Svar = [this](TModalForm* f) {
            if (auto* sp = dynamic_cast<Tspform*>(f)) {
                spoergsmaal << sp->Tekst();
                return svar ? int(QDialog::Accepted) : int(QDialog::Rejected);
            }
            if (auto* inf = dynamic_cast<Tinfform*>(f)) beskeder << inf->Tekst();
            if (auto* fil = dynamic_cast<Tfilform*>(f)) {
                fil->filnavn = filnavn;
                return filnavn.isNull() ? int(QDialog::Rejected) : int(QDialog::Accepted);
            }
            if (auto* b = dynamic_cast<Tboxform*>(f)) return box ? box(b) : int(QDialog::Rejected);
            if (auto* g = dynamic_cast<TSpillerForm*>(f))
                return galleri ? galleri(g) : int(QDialog::Rejected);
            return int(QDialog::Accepted);
        };
        OpretVinduer();
        m().Kvi->SetPauseTid(0);
    }
    ~Program() {
        NedlaegVinduer();
        TModalForm::Svar = nullptr;
    }
    // The user quits without saving, and starts the program again on the same data folder.
    void Genstart() {
        const bool foer = svar;
        svar = false;
        m().close();
        svar = foer;
        NedlaegVinduer();
        OpretVinduer();
        m().Kvi->SetPauseTid(0);
    }
    Tmainform& m() const { return *Vinduer().mainform; }
    // The window's controls and inner steps.
    TMainformProbe k() const { return TMainformProbe(m()); }
    void Vis() {
        m().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m()));
        m().Kvi->SetPauseTid(0);
    }
    QString Celle(TSkema* s, int c) const {
        return c < s->TekstListe().size() ? s->TekstListe().at(c) : QString();
    }
    // A click on a cell; an entry's change of turn lets the computers play their turns.
    void Klik(TSkema* s, int c) {
        const TRect r = s->CelleIR(c);
        QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier,
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        EXPECT_TRUE(VentPaaComputere(m()));
    }
    void Panel(std::initializer_list<bool> computere) {
        TSpillerForm& g = *Vinduer().SpillerForm;
        g.Del = TDelParty{};
        int i = 0;
        const char* navne[] = {"", "Ida", "Bente", "Anders", "Dorthe"};
        for (const bool c : computere) {
            ++i;
            g.Del.CompSpiller[static_cast<std::size_t>(i)] = c;
            g.Del.Index[static_cast<std::size_t>(i)] = i;
            g.Del.Navn[static_cast<std::size_t>(i)] = navne[i];
            if (c)
                g.CompEgenskaber(i, i);
            else
                g.SpillerEgenskaber(i);
        }
        g.Del.DelAntal = static_cast<std::uint8_t>(i);
        m().DelToSpil();
    }
};

} // namespace
