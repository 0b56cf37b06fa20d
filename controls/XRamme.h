// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"
#include "RammeTyper.h"

#include <functional>

// Frame of the grid controls: the rings of TRamme plus the layout values and the silent
// per-cell switches the grids set just before drawing a cell.
class TXRamme {
public:
    // Tells TXFelter::BeregnFelter which cells are headers: reLodret the first column, reVandret
    // the first row, reBegge both, and reIngen none, not even cell 0.
    enum class TRetning : std::uint8_t { reLodret, reVandret, reBegge, reIngen };
    using TNotify = std::function<void(TXRamme*)>;

    TXRamme();
    virtual ~TXRamme() = default;

    // Called after any stored setting changes. TXFelter uses it to mark its layout stale and
    // repaint.
    TNotify OnChange;

    int Bredde() const { return bredde_; }
    void SetBredde(int v) { Store(bredde_, v); }
    int AfstandVandret() const { return afstandVandret_; }
    void SetAfstandVandret(int v) { Store(afstandVandret_, v); }
    int RifleBredde() const { return rifleBredde_; }
    void SetRifleBredde(int v) { Store(rifleBredde_, v); }
    int Dybde() const { return dybde_; }
    void SetDybde(int v) { Store(dybde_, v); }
    TColor Farve() const { return farve_; }
    void SetFarve(TColor v) { Store(farve_, v); }
    TRammeType Art() const { return art_; }
    void SetArt(TRammeType v) { Store(art_, v); }
    int AfstandLodret() const { return afstandLodret_; }
    void SetAfstandLodret(int v) { Store(afstandLodret_, v); }
    bool FarveFelt() const { return farveFelt_; }
    void SetFarveFelt(bool v) { Store(farveFelt_, v); }
    TColor FeltFarve() const { return feltFarve_; }
    void SetFeltFarve(TColor v) { Store(feltFarve_, v); }
    TRetning Retning() const { return retning_; }
    void SetRetning(TRetning v) { Store(retning_, v); }
    TKlikType KlikType() const { return klikType_; }
    // Gives no notice, so a new click rule takes effect only at the next layout.
    void SetKlikType(TKlikType v) { klikType_ = v; }
    bool IndreFelt() const { return indreFelt_; }
    // Notifies even when the value is unchanged, unlike the setters that go through Store.
    void SetIndreFelt(bool v) {
        indreFelt_ = v;
        Changed();
    }
    int EkstraNede() const { return ekstraNede_; }
    void SetEkstraNede(int v) { Store(ekstraNede_, v); }
    int EkstraHojre() const { return ekstraHojre_; }
    void SetEkstraHojre(int v) { Store(ekstraHojre_, v); }
    int EkstraVenstre() const { return ekstraVenstre_; }
    void SetEkstraVenstre(int v) { Store(ekstraVenstre_, v); }
    int EkstraOppe() const { return ekstraOppe_; }
    void SetEkstraOppe(int v) { Store(ekstraOppe_, v); }
    TColor FarveSkygge() const { return farveSkygge_; }
    void SetFarveSkygge(TColor v) { Store(farveSkygge_, v); }
    TColor FarveLys() const { return farveLys_; }
    void SetFarveLys(TColor v) { Store(farveLys_, v); }
    bool Omrids() const { return omrids_; }
    void SetOmrids(bool v) { Store(omrids_, v); }
    bool TilpasAlign() const { return tilpasAlign_; }
    // While on, BeregnFelter recomputes the layout on every paint; setting it notifies even when
    // unchanged.
    void SetTilpasAlign(bool v) {
        tilpasAlign_ = v;
        Changed();
    }
    TColor AktivFarve() const { return aktivFarve_; }
    void SetAktivFarve(TColor v) { Store(aktivFarve_, v); }
    TColor OverFarve() const { return overFarve_; }
    void SetOverFarve(TColor v) { Store(overFarve_, v); }

    // Switched by the owning grid just before each cell is drawn, so they never notify.
    bool FarveAktiv() const { return farveAktiv_; }
    void SetFarveAktiv(bool v) { farveAktiv_ = v; }
    bool FarveOver() const { return farveOver_; }
    void SetFarveOver(bool v) { farveOver_ = v; }
    bool AnvendOmrids() const { return anvendOmrids_; }
    void SetAnvendOmrids(bool v) { anvendOmrids_ = v; }

    // Draws Bredde rings of Art in Farve. With Bredde 0 it paints only the fill, and only when
    // FarveFelt is set.
    void MakeRamme(TCanvas& can, const TRect& rekt) const;
    // As if Art were `ramArt`; one ring more while AnvendOmrids is on.
    void MakeRammeArt(TCanvas& can, const TRect& rekt, TRammeType ramArt) const;
    // A two-ring bevel in this frame's light, shadow and flat colours, in a black outline,
    // filled with the button face.
    void MakeStandard(TCanvas& can, const TRect& rekt, TRammeRetning ret) const;
    // As MakeRamme, but with the ring type given; TempRammeCol also takes the colour.
    void TempRamme(TCanvas& can, const TRect& rekt, TRammeType ramType) const;
    void TempRammeCol(TCanvas& can, const TRect& rekt, TRammeType ramType, TColor col) const;

protected:
    // A repeated value returns early, so it causes no relayout or repaint.
    template <typename T> void Store(T& field, T v) {
        if (field == v) return;
        field = v;
        Changed();
    }
    void Changed() {
        if (OnChange) OnChange(this);
    }

private:
    void Draw(TCanvas& can, const TRect& rekt, TRammeType art, int ringe, TColor farve) const;

    // The number of rings Draw paints; 0 means fill only.
    int bredde_ = 0;
    // BeregnFelter uses this as the gap between rows.
    int afstandVandret_ = 0;
    int rifleBredde_ = 0;
    int dybde_ = 0;
    TColor farve_ = 0;
    TRammeType art_ = TRammeType::rtIngen;
    // BeregnFelter uses this as the gap between columns.
    int afstandLodret_ = 0;
    bool farveFelt_ = false;
    TColor feltFarve_ = 0;
    TRetning retning_ = TRetning::reLodret;
    // Which cells BeregnFelter lets respond: the first column, the first row, both, the non-header
    // cells, all or none.
    TKlikType klikType_ = TKlikType::ktLodret;
    // Header frames are drawn on IR rather than YR, and the header inset grows by the cell frame's
    // width.
    bool indreFelt_ = false;
    int ekstraNede_ = 0;
    int ekstraHojre_ = 0;
    // Takes precedence over farveOver_ when Draw and MakeStandard choose the flat colour.
    bool farveAktiv_ = false;
    TColor aktivFarve_ = 0;
    int ekstraVenstre_ = 0;
    int ekstraOppe_ = 0;
    TColor farveSkygge_;
    TColor farveLys_;
    // After the rings, draws a rectangle in the frame colour around the rectangle.
    bool omrids_ = false;
    bool tilpasAlign_ = false;
    bool farveOver_ = false;
    TColor overFarve_ = 0;
    bool anvendOmrids_ = false;
};

// A control's background frame.
class TXCompoRamme : public TXRamme {
public:
    // Child controls are placed inside the content rectangle rather than inside the rings.
    bool NytClientRekt() const { return nytClientRekt_; }
    void SetNytClientRekt(bool v) { Store(nytClientRekt_, v); }

private:
    bool nytClientRekt_ = false;
};

// The frame of every cell.
class TXFeltRamme : public TXRamme {};

// The score sheet's header frame, with its header and click rules.
class TXListeRamme : public TXRamme {
public:
    // Corner cell 0 gets NoRespons at layout, whatever the click rule says.
    bool NoNulMus() const { return noNulMus_; }
    void SetNoNulMus(bool v) { Store(noNulMus_, v); }
    // The frame of header cell 0 is not drawn.
    bool NoNulFelt() const { return noNulFelt_; }
    void SetNoNulFelt(bool v) { Store(noNulFelt_, v); }
    // A fixed width for the first column; 0 lets every column share the width evenly.
    int FeltBredde() const { return feltBredde_; }
    void SetFeltBredde(int v) { Store(feltBredde_, v); }
    // A fixed height for the first row; 0 lets every row share the height evenly.
    int FeltHojde() const { return feltHojde_; }
    void SetFeltHojde(int v) { Store(feltHojde_, v); }
    TSkemaBitType SkemaBitType() const { return skemaBitType_; }
    void SetSkemaBitType(TSkemaBitType v) { Store(skemaBitType_, v); }

private:
    bool noNulMus_ = false;
    bool noNulFelt_ = false;
    int feltBredde_ = 0;
    int feltHojde_ = 0;
    TSkemaBitType skemaBitType_ = TSkemaBitType::sbIngen;
};
