#include "SpilGang.h"

void TSpilGang::BeregnPoint(std::uint8_t nr) {
    const int tur = Kvi.Tur;
    std::int32_t point = Kvi.YM[nr];
    Kvi.YMPoint[tur][nr] = static_cast<std::uint8_t>(point);
    bool bonusTid = false;
    if (nr <= mSeksere) {
        Kvi.Sum6[tur] = static_cast<std::uint8_t>(Kvi.Sum6[tur] + point);
        bool alleOevre = true;
        for (int c = mEnere; c <= mSeksere; ++c) alleOevre = alleOevre && Kvi.YMBrugt[tur][c];
        if (!Kvi.BonusBeregnet[tur] && alleOevre) {
            Kvi.BonusBeregnet[tur] = true;
            if (Kvi.Sum6[tur] > 62) {
                Kvi.Bonus[tur] = Bonus6;
                point += Bonus6;
                ++Kvi.BonusAntal[tur];
            }
            bonusTid = true;
        }
    }
    Kvi.SUM[tur] += point;
    if (!AutoSpil && OnMelding)
        OnMelding(this, static_cast<std::uint8_t>(tur), nr, Kvi.YM[nr], Kvi.Sum6[tur],
                  Kvi.Bonus[tur], Kvi.SUM[tur], bonusTid);
}

void TSpilGang::EndOfSpil() {
    const int n = Kvi.SpillerAntal;
    for (int p = 1; p <= n; ++p) Kvi.SamletPoint[p] += Kvi.SUM[p];
    for (int p = 1; p <= n; ++p) {
        int under = 0;
        for (int q = 1; q <= n; ++q)
            if (Kvi.SUM[q] < Kvi.SUM[p]) ++under;
        Kvi.PladsPoint[p] += under;
        Kvi.Gennemsnit[p] =
            Kvi.SpilNr != 0 ? static_cast<double>(Kvi.SamletPoint[p]) / Kvi.SpilNr : 0.0;
        if (!AutoSpil && OnSpilSlut)
            OnSpilSlut(this, static_cast<std::uint8_t>(p), Kvi.SamletPoint[p], Kvi.Gennemsnit[p]);
    }
    SetAntalSpil(Kvi.SpilNr);
}

void TSpilGang::GetPoint() {
    if (!OnSpilSlut) return;
    for (int p = 1; p <= Kvi.SpillerAntal; ++p)
        OnSpilSlut(this, static_cast<std::uint8_t>(p), Kvi.SamletPoint[p], Kvi.Gennemsnit[p]);
}
