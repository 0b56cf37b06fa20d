// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"
#include "RammeTyper.h"

#include <functional>

// Frame of the game component's panels: a stack of one-pixel rings around a rectangle.
class TRamme {
public:
    // reIngen is the one value that forces KlikSpecifik off.
    enum class TRetning : std::uint8_t { reVandret, reLodret, reBegge, reIngen };
    using TNotify = std::function<void(TRamme*)>;

    TRamme();

    // Called with this frame after a stored change. Setters that get an equal value stay silent,
    // and SetKlikSpecifik and SetAktivFarve never call it, while SetIndreFelt always does.
    TNotify OnChange;

    int Bredde() const { return bredde_; }
    // The number of one-pixel rings, drawn from the outside in. Each ring shrinks the rectangle by
    // one pixel on every side.
    void SetBredde(int v) { Store(bredde_, v); }
    int AfstandVandret() const { return afstandVandret_; }
    void SetAfstandVandret(int v) { Store(afstandVandret_, v); }
    int RifleBredde() const { return rifleBredde_; }
    // For rtRiflet with a depth: the number of flat rings between two shaded bands.
    void SetRifleBredde(int v) { Store(rifleBredde_, v); }
    int Dybde() const { return dybde_; }
    // The number of shaded rings at each edge of the stack. 0 shades every ring the same way
    // unless the kind is rtIngen.
    void SetDybde(int v) { Store(dybde_, v); }
    TColor Farve() const { return farve_; }
    // The flat colour used by MakeRamme and TempRamme for rings drawn neither raised nor sunken.
    void SetFarve(TColor v) { Store(farve_, v); }
    TRammeType Art() const { return art_; }
    void SetArt(TRammeType v) { Store(art_, v); }
    int AfstandLodret() const { return afstandLodret_; }
    void SetAfstandLodret(int v) { Store(afstandLodret_, v); }
    bool FarveFelt() const { return farveFelt_; }
    // When set, the area left inside the rings is filled with FeltFarve after the rings are drawn.
    void SetFarveFelt(bool v) { Store(farveFelt_, v); }
    TColor FeltFarve() const { return feltFarve_; }
    void SetFeltFarve(TColor v) { Store(feltFarve_, v); }
    TRetning Retning() const { return retning_; }
    void SetRetning(TRetning v);
    bool KlikSpecifik() const { return klikSpecifik_; }
    // Only ever true while a direction is set. Turning it on under reIngen leaves it false.
    void SetKlikSpecifik(bool v) { klikSpecifik_ = v && retning_ != TRetning::reIngen; }
    bool IndreFelt() const { return indreFelt_; }
    void SetIndreFelt(bool v);
    int EkstraLodret() const { return ekstraLodret_; }
    void SetEkstraLodret(int v) { Store(ekstraLodret_, v); }
    int EkstraVandret() const { return ekstraVandret_; }
    void SetEkstraVandret(int v) { Store(ekstraVandret_, v); }
    int EkstraNede() const { return ekstraNede_; }
    void SetEkstraNede(int v) { Store(ekstraNede_, v); }
    int EkstraHojre() const { return ekstraHojre_; }
    void SetEkstraHojre(int v) { Store(ekstraHojre_, v); }
    // Switched just before drawing, so it never notifies.
    bool AktivFarve() const { return aktivFarve_; }
    // While set, FarveAktiv wins over the colour handed to TempRammeCol as well.
    void SetAktivFarve(bool v) { aktivFarve_ = v; }
    TColor FarveAktiv() const { return farveAktiv_; }
    void SetFarveAktiv(TColor v) { Store(farveAktiv_, v); }
    int EkstraVenstre() const { return ekstraVenstre_; }
    void SetEkstraVenstre(int v) { Store(ekstraVenstre_, v); }
    int EkstraOppe() const { return ekstraOppe_; }
    void SetEkstraOppe(int v) { Store(ekstraOppe_, v); }
    TColor FarveSkygge() const { return farveSkygge_; }
    void SetFarveSkygge(TColor v) { Store(farveSkygge_, v); }
    TColor FarveLys() const { return farveLys_; }
    void SetFarveLys(TColor v) { Store(farveLys_, v); }

    void MakeRamme(TCanvas& can, const TRect& rekt) const;
    // Draw with another kind (and colour) for once; nothing is stored and nobody is told.
    void TempRamme(TCanvas& can, const TRect& rekt, TRammeType ramType) const;
    void TempRammeCol(TCanvas& can, const TRect& rekt, TRammeType ramType, TColor col) const;

private:
    // Equal values are dropped without notice, so OnChange fires only on a real change. T needs
    // operator==.
    template <typename T> void Store(T& field, T v) {
        if (field == v) return;
        field = v;
        Changed();
    }
    // Without a handler, a change is only stored.
    void Changed() {
        if (OnChange) OnChange(this);
    }
    void Draw(TCanvas& can, const TRect& rekt, TRammeType art, TColor farve) const;

    int bredde_ = 0;
    int afstandVandret_ = 0;
    int rifleBredde_ = 0;
    int dybde_ = 0;
    TColor farve_ = 0;
    TRammeType art_ = TRammeType::rtIngen;
    int afstandLodret_ = 0;
    bool farveFelt_ = false;
    TColor feltFarve_ = 0;
    // A new frame starts horizontal, so KlikSpecifik can be set without first choosing a
    // direction.
    TRetning retning_ = TRetning::reVandret;
    bool klikSpecifik_ = false;
    bool indreFelt_ = false;
    int ekstraLodret_ = 0;
    int ekstraVandret_ = 0;
    int ekstraNede_ = 0;
    int ekstraHojre_ = 0;
    bool aktivFarve_ = false;
    TColor farveAktiv_ = 0;
    int ekstraVenstre_ = 0;
    int ekstraOppe_ = 0;
    // Set in the constructor from the system button colours, not in-class like the rest.
    TColor farveSkygge_;
    TColor farveLys_;
};
