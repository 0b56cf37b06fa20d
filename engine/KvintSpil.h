#pragma once

// The whole game without a window: every rule layer and auto-play.
#include "FilMetoder.h"
#include "GrundElement.h"
#include "KastFunk.h"
#include "KvintRec.h"
#include "KvintTyper.h"
#include "PointVurder.h"
#include "SelectElement.h"
#include "SlutVurdering.h"
#include "SpilGang.h"
#include "TerningElement.h"
#include "Vurdering.h"

#include <string>

// Auto-play, competition series, status texts and access to participant types and styles.
class TKvintSpil : public TSpilGang {
public:
    TKvintSpil();

    TStatistikEvent OnStatistik;
    TAutoSpilEvent OnAutoSpil;

    void SetKonSpil(std::uint8_t antal) { Kvi.Konspil = antal; }
    bool KonSpil(std::string& s) const;
    std::int32_t getKonSpilAntal() const { return Kvi.Konspil; }
    // True when a game (or the whole competition) has just ended.
    bool KonUpdate() const;

    // Plays `antal` games with computer participants only, reporting progress every
    // `eventFrekvens` games.
    void SpilAutoSpil(std::int32_t antal, std::int32_t eventFrekvens);
    void ResetKvint();
    void HentStatistik();
    void GetStatus(std::uint8_t spillerNr, std::string& spilAntal, std::string& point,
                   std::string& gSnit, std::string& bonusP, std::string& kvintP) const;

private:
    // Starts a game without events, participant 1 to throw.
    void StartAutoSpil();
};
