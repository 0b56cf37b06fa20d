#include "FilMetoder.h"

TFilMetoder::TFilMetoder(QWidget* parent) : TSelectElement(parent) {}

std::string TFilMetoder::MeldingS(std::uint8_t nr) {
    if (nr > AntalMeld) return {};
    return std::string(MeldingNavne[nr]);
}

std::string TFilMetoder::GetMelding(std::uint8_t spillerNr) const {
    if (spillerNr < 1 || spillerNr > MaxSA) return {};
    return MeldingS(Kvi.MeldingType[spillerNr]);
}

void TFilMetoder::SetAntalSpillere(std::uint8_t v) {
    antalSpillere_ = v < MaxSA ? v : MaxSA;
    Kvi.SpillerAntal = antalSpillere_;
}
