// SPDX-License-Identifier: GPL-3.0-or-later
#include "Felter.h"

#include "Ringe.h"

#include <utility>

// When the frame draws its own outline, the grid stops using outlines itself, and any frame change
// forces a new layout and a repaint.
TFelter::TFelter(QWidget* parent) : TPropVar(parent), feltRamme_(std::make_unique<TXFeltRamme>()) {
    feltRamme_->SetFarveFelt(true);
    feltRamme_->SetFeltFarve(Colors::clBtnFace);
    feltRamme_->OnChange = [this](TXRamme* r) {
        if (r->Omrids()) brugOmrids_ = false;
        FelterBeregnet = false;
        Invalidate();
    };
}

TFelter::~TFelter() = default;

// The frame's active colour is cleared here; while the flag is on, TegnFeltRamme sets it again per
// cell before each frame.
void TFelter::SetBrugAktivFarve(bool v) {
    brugAktivFarve_ = v;
    feltRamme_->SetFarveAktiv(false);
}

void TFelter::SetBrugOverFarve(bool v) {
    brugOverFarve_ = v;
    feltRamme_->SetFarveOver(false);
}

void TFelter::SetBrugOmrids(bool v) {
    // The grid uses outlines only while the frame does not draw its own.
    brugOmrids_ = v && !feltRamme_->Omrids();
    feltRamme_->SetAnvendOmrids(false);
}

void TFelter::SetAntalIalt(int v) {
    if (v == antalIalt_) return;
    antalIalt_ = v;
    FelterBeregnet = false;
    Invalidate();
}

std::uint8_t TFelter::Tilstand(int i) const {
    // An index outside the cells reads as the normal state.
    return i >= 0 && i < CelleAntal() ? felt_[static_cast<std::size_t>(i)].FSit : Sit::Normal;
}

TRect TFelter::CelleIR(int i) const {
    return i >= 0 && i < CelleAntal() ? felt_[static_cast<std::size_t>(i)].IR : TRect{};
}

void TFelter::Voks(int feltNr) {
    // Only grows, never shrinks; new cells start normal.
    if (feltNr >= CelleAntal()) felt_.resize(static_cast<std::size_t>(feltNr) + 1);
}

void TFelter::SaetTilstand(int i, std::uint8_t s) {
    if (i < 0) return;
    Voks(i);
    // The old state is kept so that MeldTilstand learns both old and new.
    const std::uint8_t foer = std::exchange(felt_[static_cast<std::size_t>(i)].FSit, s);
    MeldTilstand(i, foer, s);
}

void TFelter::InitFelt(int feltAntal) {
    felt_.resize(static_cast<std::size_t>(std::max(0, feltAntal)));
}

void TFelter::InitNormal(int feltNr) {
    if (feltNr < 0) return;
    Voks(feltNr);
    // Before the first layout the cell is only created, and its state is left as it is.
    if (!CompoMade) return;
    felt_[static_cast<std::size_t>(feltNr)].FSit = Sit::Normal;
    NewNr = OldNr = -1;
}

void TFelter::InitAktiv(int feltNr) {
    if (feltNr < 0) return;
    SaetTilstand(feltNr, Sit::Aktiv);
    NewNr = OldNr = feltNr;
}

void TFelter::InitOver(int feltNr) {
    if (feltNr < 0) return;
    SaetTilstand(feltNr, Sit::Over);
    OverNr = feltNr;
}

void TFelter::InitInAktiv(int feltNr) {
    // A negative number is dropped by SaetTilstand.
    SaetTilstand(feltNr, Sit::Inaktiv);
}

void TFelter::EnabledAll(bool aktiv) {
    // Before the layout exists, the vector is sized to the cell count, so the states below reach
    // every cell.
    if (!CompoMade) felt_.resize(static_cast<std::size_t>(std::max(0, AntalFelter())));
    // The control's own state: isEnabled() is also false under a disabled parent.
    if (!testAttribute(Qt::WA_ForceDisabled) == aktiv) return;
    setEnabled(aktiv);
    for (std::size_t i = 0; i < felt_.size(); ++i) {
        TFelt& f = felt_[i];
        if (!aktiv) {
            // Checked carries the active cell through a disabled spell: cell 3 active, disabled,
            // becomes inactive and checked; enabled again, it is active with NewNr = OldNr = 3.
            if (f.FSit == Sit::Aktiv) f.Checked = true;
            f.FSit = Sit::Inaktiv;
        } else if (f.Checked) {
            f.Checked = false;
            f.FSit = Sit::Aktiv;
            NewNr = OldNr = static_cast<int>(i);
        } else {
            f.FSit = Sit::Normal;
        }
    }
    if (!aktiv) NewNr = OldNr = -1;
    if (CompoMade) Invalidate();
}

void TFelter::SetStartNr(int v) {
    // The start is clamped so the last page is full: with 20 items and 6 cells, 18 becomes 14;
    // with fewer items than cells it becomes 0.
    if (v + AntalFelter() > antalIalt_) v = antalIalt_ - AntalFelter();
    if (v < 0) v = 0;
    if (v == startNr_) return;
    if (NewNr >= 0 && NewNr < CelleAntal())
        felt_[static_cast<std::size_t>(NewNr)].FSit = Sit::Normal;
    NewNr = OldNr = -1;
    startNr_ = v;
    slutNr_ = startNr_ + AntalFelter() - 1;
    if (OverNr >= 0 && OverNr < CelleAntal())
        felt_[static_cast<std::size_t>(OverNr)].FSit = Sit::Normal;
    if (!CompoMade || !NyStart()) Invalidate();
}

void TFelter::BeregnFelter() {
    // A done layout is kept unless the frame asks to fit its alignment each time.
    if (FelterBeregnet && !feltRamme_->TilpasAlign()) return;
    // Cells beyond the columns times rows are cut off first.
    if (AntalFelter() > AntalVandret() * AntalLodret()) LayoutAntal(AntalVandret() * AntalLodret());
    felt_.resize(static_cast<std::size_t>(AntalFelter()));
    slutNr_ = startNr_ + AntalFelter() - 1;
    FelterBeregnet = true;
    if (AntalFelter() == 0) return;

    const TXFeltRamme& fr = *feltRamme_;
    const TRect& c = CompoRekt();
    int x0 = c.Left, y0 = c.Top;
    const int w = c.Right - c.Left, h = c.Bottom - c.Top;
    // AfstandLodret is the gap between columns and AfstandVandret the gap between rows. Example:
    // width 102, 3 columns, gap 5: w2 = 92, 30 per cell, and the 2 spare pixels move the start
    // right by 1, centring the grid.
    const int w2 = w - (AntalVandret() - 1) * fr.AfstandLodret();
    const int h2 = h - (AntalLodret() - 1) * fr.AfstandVandret();
    LayoutStoerrelse(w2 / AntalVandret(), h2 / AntalLodret());
    y0 += (h2 % AntalLodret()) / 2;
    x0 += (w2 % AntalVandret()) / 2;

    int x = x0, y = y0;
    const int b = fr.Bredde();
    for (int i = 0; i < AntalFelter(); ++i) {
        TFelt& f = felt_[static_cast<std::size_t>(i)];
        f.Nummer = i;
        f.X1 = x;
        f.X2 = x + FeltBredde();
        f.Y1 = y;
        f.Y2 = y + FeltHojde();
        f.YR = Rect(f.X1, f.Y1, f.X2, f.Y2);
        // The inner rectangle is the cell less the frame width on every side.
        f.IR = Rect(f.X1 + b, f.Y1 + b, f.X2 - b, f.Y2 - b);
        // The next cell's corner is found from this cell's far corner, the start corner and the
        // gaps.
        NaesteHjoerne(i, f.X2, f.Y2, x0, y0, fr.AfstandLodret(), fr.AfstandVandret(), x, y);
    }
    inRekt_ = felt_[0].IR;
    CompoMade = true;
}

void TFelter::TegnFeltRamme(int i) {
    const TFelt& f = felt_[static_cast<std::size_t>(i)];
    TXFeltRamme& fr = *feltRamme_;
    const std::uint8_t s = f.FSit;
    // The frame is shared by all cells, so its colour flags are set again for each cell before
    // drawing.
    if (brugAktivFarve_) fr.SetFarveAktiv(Sit::ErAktiv(s));
    if (brugOverFarve_)
        fr.SetFarveOver(ToolFunktion() && !AlleOppe() ? s == Sit::Over : Sit::ErOver(s));
    if (brugOmrids_) fr.SetAnvendOmrids(Sit::ErOver(s));
    switch (s) {
    case Sit::Aktiv:
        fr.MakeRammeArt(Canvas(), f.YR, Reaktion());
        break;
    case Sit::Over:
        fr.MakeRammeArt(Canvas(), f.YR, OverReaktion());
        break;
    case Sit::OverAktiv:
        // An active cell under the mouse looks pressed in tool mode or while the button is down.
        fr.MakeRammeArt(Canvas(), f.YR, ToolFunktion() || KnapNede ? Reaktion() : OverReaktion());
        break;
    default:
        fr.MakeRamme(Canvas(), f.YR);
        break;
    }
}

void TFelter::TegnCelle(int i) {
    // Both the cell vector and the cell count bound the index, as the vector can be longer than
    // the layout.
    if (!CompoMade || i < 0 || i >= CelleAntal() || i >= AntalFelter()) return;
    TegnFeltRamme(i);
    if (!feltRamme_->FarveFelt()) {
        // Nothing fills such a cell: the text of its last state (a pressed text lies shifted)
        // would stay under the new one.
        TRect r = felt_[static_cast<std::size_t>(i)].IR;
        if (feltRamme_->AnvendOmrids()) r = NytRekt(r);
        // The rectangle is widened by one pixel right and below so the edge row and column are
        // cleared too.
        RensFelt(TRect{r.Left, r.Top, r.Right + 1, r.Bottom + 1});
    }
    TegnCelleIndhold(i);
    update();
}

void TFelter::Paint() {
    TPropVar::Paint();
    if (AntalFelter() == 0) return;
    // The layout is made before the frames, and every frame is drawn before any cell's content.
    BeregnFelter();
    for (int i = 0; i < AntalFelter(); ++i) TegnFeltRamme(i);
    TegnIndhold();
}
