// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Mainform.h"

// Tests and tools reach the main window's controls and inner steps through here; the program
// itself never does.
class TMainformProbe {
public:
    // Keeps only a reference, so the window must outlive the probe.
    explicit TMainformProbe(Tmainform& m) : m_(m) {}

    // Exposes the window's controller side without copying the window.
    TMainKontroller* operator->() const { return &m_; }
    TMainKontroller& Kontroller() const { return m_; }

    void KastKnap(int k) const { m_.Visning().KastKnap(k); }
    void SpilVidere() const { m_.SpilVidere(); }
    void SkiftNavn() const { m_.SkiftNavn(); }
    void VisSkjul() const { m_.VisSkjul(); }
    void TopFem() const { m_.TopFem(); }
    bool AutospilKoerer() const { return m_.AutospilKoerer(); }
    // Returns the window's own pointer; the window owns the object.
    class TPerfektForberedelse* Perfekt() const {
        return m_.perfekt_;
    }
    void MeldSkemaMus(int celle) const { m_.Visning().MeldSkemaMus(celle); }
    void LaesEgenskaber() const { m_.LaesEgenskaber(); }
    void KviAutoSpil(std::int32_t antal) const { m_.KviAutoSpil(antal); }
    void RaadOmTerninger() const { m_.Visning().RaadOmTerninger(); }
    void PerfektKlar() const { m_.PerfektKlar(); }
    QString NavneHint(const QObject* o, QPoint p) const { return m_.NavneHint(o, p); }
    void VisAnalyse() const { m_.VisAnalyse(); }
    // The forms are made on first use, so these return null until then.
    class TAnalyseForm* AnalyseForm() const {
        return m_.analyseForm_;
    }
    bool VisTraener() const { return m_.Visning().visTraener; }
    // Replaces the screen-reader check with a constant answer, so tests can choose whether a
    // reader is listening.
    void LaeserLytter(bool ja) const {
        m_.Visning().laeserLytter = [ja] { return ja; };
    }
    class TFordelingForm* FordelingForm() const {
        return m_.fordelingForm_;
    }
    class TUdviklingForm* UdviklingForm() const {
        return m_.udviklingForm_;
    }
    class TRekordForm* RekordForm() const {
        return m_.rekordForm_;
    }
    int ForslagTilMaerke() const { return m_.Visning().ForslagTilMaerke(); }
    int TastMaerke() const { return m_.Visning().TastMaerke(); }
    // Passes an entry's figures straight to the view, as the game would report them.
    void KviMelding(std::uint8_t tur, std::uint8_t melding, std::int32_t point, std::int32_t sum6,
                    std::int32_t bonus, std::int32_t sum, bool bonusTid) const {
        m_.Visning().KviMelding(tur, melding, point, sum6, bonus, sum, bonusTid);
    }

private:
    Tmainform& m_;
};

// A shorthand for making a probe on the spot, as in Probe(w).TopFem().
inline TMainformProbe Probe(Tmainform& m) {
    return TMainformProbe(m);
}
