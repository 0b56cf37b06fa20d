// SPDX-License-Identifier: GPL-3.0-or-later
#include "Skema.h"

#include <QFontMetrics>

TXBitmap::TXBitmap(QWidget* parent) : TXFelter(parent) {
    feltBitmap_.OnChange = [this](TFeltBit*) { Invalidate(); };
}

void TXBitmap::TegnBillede(int i) {
    const TXFelt& f = felt_[static_cast<std::size_t>(i)];
    const TSkemaBitType regel = SkemaRamme().SkemaBitType();
    if (regel == TSkemaBitType::sbIngen && f.SkemaFelt) return;
    if (regel == TSkemaBitType::sbKun && !f.SkemaFelt) return;
    feltBitmap_.PutBitmapListe(i, Canvas(), f.SkemaFelt ? f.SIR : f.IR, f.FSit);
}

void TXBitmap::TegnBilleder() {
    feltBitmap_.Antal = AntalFelter();
    for (int i = 0; i < AntalFelter(); ++i) TegnBillede(i);
}

void TXBitmap::TegnCelleIndhold(int i) {
    feltBitmap_.Antal = AntalFelter();
    TegnBillede(i);
}

void TXTekst::SetCompoTekst(TCompoTekst* stil) {
    compoTekst_ = stil;
    stilBinding_.Bind(stil, [this] { Invalidate(); });
    Invalidate();
}

void TXTekst::TekstFelt(int nr, const QString& s) {
    if (nr < 0) return;
    while (tekstListe_.size() <= nr) tekstListe_.append(QString());
    tekstListe_[nr] = s.left(255);
    if (CompoMade) TegnCelle(nr);
}

void TXTekst::TegnTekst(int i) {
    if (!compoTekst_ || i >= tekstListe_.size()) return;
    const TXFelt& f = felt_[static_cast<std::size_t>(i)];
    if (f.SkemaFelt) {
        compoTekst_->SetHojreStillet(false);
        compoTekst_->SkrivTekst(Canvas(), f.SIR, skemaFont_, tekstListe_.at(i), f.FSit);
    } else {
        compoTekst_->SetHojreStillet(display_);
        compoTekst_->SkrivTekst(Canvas(), f.IR, font_, tekstListe_.at(i), f.FSit);
    }
}

void TXTekst::TegnTekster() {
    for (int i = 0; i < AntalFelter(); ++i) TegnTekst(i);
}

void TXTekst::TegnCelleIndhold(int i) {
    TXBitmap::TegnCelleIndhold(i);
    TegnTekst(i);
}

int TXTekst::TekstBredde() const {
    const QFontMetrics fm(font_.Font);
    int bredest = 0;
    for (const QString& t : tekstListe_) bredest = std::max(bredest, fm.horizontalAdvance(t));
    return bredest;
}

int TXTekst::TekstHojde() const {
    return tekstListe_.isEmpty() ? 0 : QFontMetrics(font_.Font).height();
}

int TXTekst::SkemaTekstBredde() const {
    using R = TXRamme::TRetning;
    const R ret = SkemaRamme().Retning();
    if (ret == R::reIngen || tekstListe_.isEmpty() || AntalVandret() <= 0) return 0;
    const QFontMetrics fm(skemaFont_.Font);
    int bredest = 0;
    for (int i = 0; i < tekstListe_.size(); ++i) {
        const bool soejle = i % AntalVandret() == 0;
        const bool raekke = i < AntalVandret();
        const bool hoved = ret == R::reLodret    ? soejle
                           : ret == R::reVandret ? raekke
                                                 : soejle || raekke;
        if (hoved) bredest = std::max(bredest, fm.horizontalAdvance(tekstListe_.at(i)));
    }
    return bredest;
}

int TXTekst::SkemaTekstHojde() const {
    return tekstListe_.isEmpty() ? 0 : QFontMetrics(skemaFont_.Font).height();
}

void TXMusOver::AktivFelt(int feltNr, bool aktiv) {
    if (ToolFunktion()) FeltOver(feltNr, false);
    FeltAktiv(OldNr, false);
    FeltAktiv(feltNr, aktiv);
    NewNr = OldNr = aktiv ? feltNr : -1;
}

void TXMusOver::FjernAktiv() {
    FeltInaktiv(NewNr, false);
    NewNr = OldNr = -1;
}

void TXMusOver::FjernOver() {
    FeltOver(OverNr, false);
    OverNr = -1;
}

void TXMusOver::MouseMove(TShiftState, int x, int y) {
    if (KnapNede)
        MusFlytNede(x, y);
    else if (MusOver())
        MusHover(x, y);
}

TSkema::TSkema(QWidget* parent) : TXKey(parent) {
    resize(200, 100);
    SetAntalVandret(2);
    SetAntalLodret(4);
    SetAntalFelter(8);
    TXCompoRamme& g = GrundRamme();
    g.SetBredde(1);
    g.SetArt(TRammeType::rtUd);
    g.SetAfstandLodret(4);
    g.SetAfstandVandret(4);
    TXFeltRamme& f = FeltRamme();
    f.SetArt(TRammeType::rtIngen);
    f.SetBredde(1);
    f.SetAfstandLodret(4);
    f.SetAfstandVandret(2);
    f.SetFarveFelt(true);
    f.SetFeltFarve(Colors::clWhite);
    TXListeRamme& s = SkemaRamme();
    s.SetBredde(1);
    s.SetFarve(Colors::clBtnFace);
    s.SetFarveFelt(true);
    s.SetFeltFarve(Colors::clBtnFace);
    s.SetRetning(TXRamme::TRetning::reLodret);
    s.SetKlikType(TKlikType::ktLodret);
    SetReaktion(TRammeType::rtInd);
    SetOverReaktion(TRammeType::rtUd);
    SetAutoDim(true);
    SetMusOver(true);
    SetTabStop(false);
}
