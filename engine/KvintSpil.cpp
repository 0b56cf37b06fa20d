#include "KvintSpil.h"

#include <QLocale>

namespace {

// Fixed point with two decimals and the user's decimal separator, no grouping.
std::string Decimal(double v) {
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(v, 'f', 2).toStdString();
}

std::string Tal(std::int32_t v) {
    return std::to_string(v);
}

} // namespace

TKvintSpil::TKvintSpil() {
    SetAntalSpillere(MaxSA);
    for (int p = 1; p <= MaxSA; ++p) {
        Kvi.SpillerType[p] = Menneske;
        Kvi.SidsteKast[p].fill(0);
    }
}

bool TKvintSpil::KonSpil(std::string& s) const {
    s = Tal(Kvi.Konspil);
    return Kvi.Konspil != 0;
}

bool TKvintSpil::KonUpdate() const {
    if (Kvi.SpillerAntal == 0 || Kvi.RundeNr != 0) return false;
    return Kvi.Konspil == 0 || Kvi.SpilNr == Kvi.Konspil;
}

void TKvintSpil::StartAutoSpil() {
    StartSpil();
    Kvi.KastNr = 0;
    Kvi.Tur = 1;
    SetSpillerNr(1);
    SetSpillerTyp(Kvi.SpillerType[1]);
    SetKastNummer(0);
    Kvi.RundeNr = 1;
    Kvi.KviNr = 0;
    SetEgenskaber();
}

void TKvintSpil::SpilAutoSpil(std::int32_t antal, std::int32_t eventFrekvens) {
    // A frequency below one would divide by zero; report every game instead.
    if (eventFrekvens < 1) eventFrekvens = 1;
    KillTheGame = false;
    DeselectAlle();

    const auto typer = Kvi.SpillerType;
    const bool autoKast = AutoKast();
    const std::int32_t pauseTid = PauseTid();
    const auto gendan = [&] {
        Kvi.SpillerType = typer;
        SetAutoKast(autoKast);
        SetPauseTid(pauseTid);
    };
    for (int p = 1; p <= MaxSA; ++p) Kvi.SpillerType[p] = CompSpiller;
    SetAutoKast(true);
    SetPauseTid(0);
    AutoSpil = true;

    NulstilSerie();

    for (std::int32_t i = 1; i <= antal; ++i) {
        if (KillTheGame) {
            KillTheGame = false;
            gendan();
            ResetKvint();
            return;
        }
        StartAutoSpil();
        AutoComputer();
        if (i % eventFrekvens == 0) {
            if (OnAutoSpil) OnAutoSpil(Afsender(), i);
            if (TKvintTegning* v = Vindue()) v->Afvikl();
        }
    }
    gendan();
    GetPoint();
    ResetKvint();
}

void TKvintSpil::ResetKvint() {
    AutoSpil = false;
    SetAntalSpil(0);
}

void TKvintSpil::HentStatistik() {
    if (Kvi.SpillerAntal == 0) return;
    std::int32_t spilA = Kvi.SpilNr;
    if (Kvi.SpilOn && Kvi.RundeNr != 0) --spilA;
    const std::string s1 = Tal(spilA);
    for (int p = 1; p <= Kvi.SpillerAntal; ++p) {
        std::string s2, s3, s4, s5, s6, s7;
        if (spilA > 0) {
            const double a = spilA;
            s2 = Tal(Kvi.BonusAntal[p]);
            s3 = Tal(Kvi.KvintAntal[p]);
            s4 = Decimal(Kvi.SamletPoint[p] / a);
            s5 = Decimal(Kvi.PladsPoint[p] / a);
            s6 = Decimal(Kvi.BonusAntal[p] / a * 100);
            s7 = Decimal(Kvi.KvintAntal[p] / a * 100);
        }
        if (OnStatistik)
            OnStatistik(Afsender(), static_cast<std::uint8_t>(p), s1, s2, s3, s4, s5, s6, s7);
    }
}

void TKvintSpil::GetStatus(std::uint8_t spillerNr, std::string& spilAntal, std::string& point,
                           std::string& gSnit, std::string& bonusP, std::string& kvintP) const {
    std::int32_t spilA = Kvi.SpilNr;
    if (Kvi.RundeNr != 0) --spilA;
    const std::size_t p = spillerNr <= MaxSA ? spillerNr : 0;
    if (spilA == 0) {
        spilAntal = Tal(0);
        point.clear();
        gSnit.clear();
        bonusP.clear();
        kvintP.clear();
        return;
    }
    const double a = spilA;
    spilAntal = Tal(spilA);
    point = Tal(Kvi.SamletPoint[p]);
    gSnit = Decimal(Kvi.SamletPoint[p] / a);
    bonusP = Decimal(Kvi.BonusAntal[p] / a * 100);
    kvintP = Decimal(Kvi.KvintAntal[p] / a * 100);
}
