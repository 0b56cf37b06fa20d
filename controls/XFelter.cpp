// SPDX-License-Identifier: GPL-3.0-or-later
#include "XFelter.h"

#include <utility>

TXFelter::TXFelter(QWidget* parent)
    : TPropVar(parent), feltRamme_(std::make_unique<TXFeltRamme>()),
      skemaRamme_(std::make_unique<TXListeRamme>()) {
    // A frame change moves the cells, so their layout and click areas are worked out again.
    feltRamme_->OnChange = [this](TXRamme* r) {
        // A cell frame that draws its own outline turns the grid's per-cell outline off, the same
        // rule SetBrugOmrids keeps.
        if (r->Omrids()) brugOmrids_ = false;
        // Clearing FelterBeregnet makes the next BeregnFelter lay every cell out again.
        FelterBeregnet = false;
        Invalidate();
    };
    skemaRamme_->OnChange = [this](TXRamme*) {
        FelterBeregnet = false;
        Invalidate();
    };
}

TXFelter::~TXFelter() = default;

// The gaps number antal-1. Example: plads 100, antal 3, mellem 4 gives fri 92, side 30 and offset
// (92%3)/2 = 1. With fast 30 and plads 103: fri 95, rest 65, side 32 and offset (65-64)/2 = 0.
TXFelter::TFordeling TXFelter::Fordel(int plads, int antal, int mellem, int fast) {
    const int fri = plads - (antal - 1) * mellem;
    if (fast <= 0) return {fri / antal, (fri % antal) / 2};
    // A lone fixed cell has nobody to share the rest with: it keeps its size, centred.
    const int andre = antal - 1;
    const int rest = fri - fast;
    const int side = andre > 0 ? rest / andre : fast;
    return {side, (rest - side * andre) / 2};
}

void TXFelter::SetBrugAktivFarve(bool v) {
    brugAktivFarve_ = v;
    feltRamme_->SetFarveAktiv(false);
    skemaRamme_->SetFarveAktiv(false);
}

void TXFelter::SetBrugOverFarve(bool v) {
    brugOverFarve_ = v;
    feltRamme_->SetFarveOver(false);
    skemaRamme_->SetFarveOver(false);
}

void TXFelter::SetBrugOmrids(bool v) {
    brugOmrids_ = v && !feltRamme_->Omrids();
    feltRamme_->SetAnvendOmrids(false);
    skemaRamme_->SetAnvendOmrids(false);
}

// An index outside the cells reads as Normal instead of failing.
std::uint8_t TXFelter::Tilstand(int i) const {
    return i >= 0 && i < CelleAntal() ? felt_[static_cast<std::size_t>(i)].FSit : Sit::Normal;
}

TRect TXFelter::CelleIR(int i) const {
    return i >= 0 && i < CelleAntal() ? felt_[static_cast<std::size_t>(i)].IR : TRect{};
}

bool TXFelter::Svarer(int i) const {
    return i >= 0 && i < CelleAntal() && !felt_[static_cast<std::size_t>(i)].NoRespons;
}

// Only grows, never shrinks; new cells start with FSit 0 and no rectangles until the next layout.
void TXFelter::Voks(int feltNr) {
    if (feltNr >= CelleAntal()) felt_.resize(static_cast<std::size_t>(feltNr) + 1);
}

// A negative index is ignored; MeldTilstand receives both the old and the new state so it can tell
// what changed.
void TXFelter::SaetTilstand(int i, std::uint8_t s) {
    if (i < 0) return;
    Voks(i);
    const std::uint8_t foer = std::exchange(felt_[static_cast<std::size_t>(i)].FSit, s);
    MeldTilstand(i, foer, s);
}

void TXFelter::InitFelt(int feltAntal) {
    felt_.resize(static_cast<std::size_t>(std::max(0, feltAntal)));
}

// If this was the selected cell, the selection indices drop to -1. The state is written directly,
// so MeldTilstand is not called.
void TXFelter::InitNormal(int feltNr) {
    if (feltNr < 0) return;
    Voks(feltNr);
    TXFelt& f = felt_[static_cast<std::size_t>(feltNr)];
    if (Sit::ErAktiv(f.FSit)) NewNr = OldNr = -1;
    f.FSit = Sit::Normal;
}

void TXFelter::InitAktiv(int feltNr) {
    if (feltNr < 0) return;
    SaetTilstand(feltNr, Sit::Aktiv);
    NewNr = OldNr = feltNr;
}

void TXFelter::InitOver(int feltNr) {
    if (feltNr < 0) return;
    SaetTilstand(feltNr, Sit::Over);
    OverNr = feltNr;
}

// A negative index is ignored inside SaetTilstand.
void TXFelter::InitInAktiv(int feltNr) {
    SaetTilstand(feltNr, Sit::Inaktiv);
}

// States are written directly, so MeldTilstand is not called and NewNr, OldNr and OverNr keep
// their values.
void TXFelter::EnabledAll(bool enabled) {
    for (TXFelt& f : felt_) f.FSit = enabled ? Sit::Normal : Sit::Inaktiv;
    Invalidate();
}

// Once computed, the layout is reused until a frame change clears FelterBeregnet, except while
// TilpasAlign forces it on every paint. A count above the grid is cut to it: 2×1 with 3 cells
// gives 2. felt_ is then cut to exactly that count, dropping cells Voks added beyond it.
void TXFelter::BeregnFelter() {
    if (FelterBeregnet && !feltRamme_->TilpasAlign()) return;
    const int av = AntalVandret(), al = AntalLodret();
    if (AntalFelter() > av * al) LayoutAntal(av * al);
    felt_.resize(static_cast<std::size_t>(AntalFelter()));
    FelterBeregnet = true;
    if (AntalFelter() == 0) return;

    const TXFeltRamme& fr = *feltRamme_;
    const TXListeRamme& sr = *skemaRamme_;
    const TRect& c = CompoRekt();
    int x0 = c.Left, y0 = c.Top;
    const int w = c.Right - c.Left, h = c.Bottom - c.Top;
    const int fastB = sr.FeltBredde(), fastH = sr.FeltHojde();
    // Cell sizes come from Fordel; its offsets centre the whole grid inside CompoRekt.
    if (AutoDim()) {
        const TFordeling vandret = Fordel(w, av, fr.AfstandLodret(), fastB);
        const TFordeling lodret = Fordel(h, al, fr.AfstandVandret(), fastH);
        x0 += vandret.forskydning;
        y0 += lodret.forskydning;
        LayoutStoerrelse(vandret.side, lodret.side);
    }

    using R = TXRamme::TRetning;
    const R ret = sr.Retning();
    // reLodret makes the first column headers, reVandret the first row and reBegge both; cell 0 is
    // a header under every direction except reIngen.
    const bool hovedSoejle = ret == R::reLodret || ret == R::reBegge;
    const bool hovedRaekke = ret == R::reVandret || ret == R::reBegge;
    const int b = fr.Bredde();
    // When IndreFelt is set, header frames are drawn on IR (see TegnFeltRamme), so header content
    // must also clear the cell frame. For example, widths 1 and 2 give an inset of 3.
    const int sb = sr.Bredde() + (sr.IndreFelt() ? b : 0);
    int x = x0, y = y0;
    for (int i = 0; i < AntalFelter(); ++i) {
        TXFelt& f = felt_[static_cast<std::size_t>(i)];
        // Cells run row by row: with av 3, cell 4 is row 1, column 1.
        const bool foersteSoejle = i % av == 0;
        const bool foersteRaekke = i < av;
        f.Nummer = i;
        f.X1 = x;
        f.X2 = x + FeltBredde();
        f.Y1 = y;
        f.Y2 = y + FeltHojde();
        // A fixed first column or row overrides the shared size for those cells only.
        if (foersteSoejle && fastB > 0) f.X2 = f.X1 + fastB;
        if (foersteRaekke && fastH > 0) f.Y2 = f.Y1 + fastH;
        if (i == 0)
            f.SkemaFelt = ret != R::reIngen;
        else
            f.SkemaFelt = (foersteSoejle && hovedSoejle) || (foersteRaekke && hovedRaekke);
        f.YR = Rect(f.X1, f.Y1, f.X2, f.Y2);
        f.SIR = Rect(f.X1 + sb, f.Y1 + sb, f.X2 - sb, f.Y2 - sb);
        f.IR = Rect(f.X1 + b, f.Y1 + b, f.X2 - b, f.Y2 - b);
        NaesteHjoerne(i, f.X2, f.Y2, x0, y0, fr.AfstandLodret(), fr.AfstandVandret(), x, y);
        bool svarer = false;
        switch (sr.KlikType()) {
        case TKlikType::ktLodret:
            svarer = foersteSoejle;
            break;
        case TKlikType::ktVandret:
            svarer = foersteRaekke;
            break;
        case TKlikType::ktBegge:
            svarer = foersteSoejle || foersteRaekke;
            break;
        case TKlikType::ktIndre:
            svarer = !f.SkemaFelt;
            break;
        case TKlikType::ktAlle:
            svarer = true;
            break;
        case TKlikType::ktIngen:
            svarer = false;
            break;
        }
        // NoNulMus also mutes the corner cell 0, whatever the click rule allows.
        f.NoRespons = !svarer || (i == 0 && sr.NoNulMus());
    }
    // CompoMade marks the layout as done; AktivFelt and TegnCelle depend on it.
    inRekt_ = felt_[0].IR;
    CompoMade = true;
}

// Both frame objects are shared by every cell, so their silent flags are set for this cell's state
// just before it is drawn. Selected cells use Reaktion's frame type, hovered ones OverReaktion's,
// and the rest the frame's own Art.
void TXFelter::TegnFeltRamme(int i) {
    const TXFelt& f = felt_[static_cast<std::size_t>(i)];
    const std::uint8_t s = f.FSit;
    TXRamme& r =
        f.SkemaFelt ? static_cast<TXRamme&>(*skemaRamme_) : static_cast<TXRamme&>(*feltRamme_);
    // NoNulFelt leaves the header corner without a frame.
    if (f.SkemaFelt && i == 0 && skemaRamme_->NoNulFelt()) return;
    if (brugAktivFarve_) r.SetFarveAktiv(Sit::ErAktiv(s));
    if (brugOverFarve_) r.SetFarveOver(Sit::ErOver(s));
    if (brugOmrids_) r.SetAnvendOmrids(Sit::ErOver(s));
    const TRect& rekt = f.SkemaFelt && skemaRamme_->IndreFelt() ? f.IR : f.YR;
    if (Sit::ErAktiv(s))
        r.MakeRammeArt(Canvas(), rekt, Reaktion());
    else if (s == Sit::Over)
        r.MakeRammeArt(Canvas(), rekt, OverReaktion());
    else
        r.MakeRamme(Canvas(), rekt);
}

void TXFelter::TegnCelle(int i) {
    // felt_ may have been grown by Voks beyond the laid-out cells, so the index is checked against
    // both counts.
    if (!CompoMade || i < 0 || i >= CelleAntal() || i >= AntalFelter()) return;
    TegnFeltRamme(i);
    TegnCelleIndhold(i);
    update();
}

// The layout is brought up to date first. All frames are drawn before any pictures or texts, so
// the content lies on top.
void TXFelter::Paint() {
    TPropVar::Paint();
    if (AntalFelter() == 0) return;
    BeregnFelter();
    for (int i = 0; i < AntalFelter(); ++i) TegnFeltRamme(i);
    TegnBilleder();
    TegnTekster();
}
