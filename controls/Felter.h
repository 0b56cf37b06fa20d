// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PropVar.h"

#include <QAction>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

// One cell of a button or picture grid.
struct TFelt {
    int Nummer = 0;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    TRect YR; // the cell frame is drawn on it
    TRect IR; // YR inside the frame: pictures, texts, hit tests
    std::uint8_t FSit = 0;
    bool Checked = false; // the active cell while the control is disabled
    QPointer<QAction> Action;
    bool ActionEnabled = false;
};

// The button grid: cell frame, cells laid out in rows or columns, scrolling through more items
// than there are cells, and the frame of each cell drawn by its state.
class TFelter : public TPropVar {
public:
    explicit TFelter(QWidget* parent = nullptr);
    ~TFelter() override;

    TXFeltRamme& FeltRamme() { return *feltRamme_; }
    const TXFeltRamme& FeltRamme() const { return *feltRamme_; }
    const TFelt& Felt(int i) const { return felt_[static_cast<std::size_t>(i)]; }

    bool BrugAktivFarve() const { return brugAktivFarve_; }
    void SetBrugAktivFarve(bool v);
    bool BrugOverFarve() const { return brugOverFarve_; }
    void SetBrugOverFarve(bool v);
    bool BrugOmrids() const { return brugOmrids_; }
    void SetBrugOmrids(bool v);

    int StartNr() const { return startNr_; }
    void SetStartNr(int v);
    int SlutNr() const { return slutNr_; }
    int AntalIalt() const { return antalIalt_; }
    void SetAntalIalt(int v);

    void InitFelt(int feltAntal);
    void InitNormal(int feltNr);
    void InitAktiv(int feltNr);
    void InitOver(int feltNr);
    void InitInAktiv(int feltNr);
    // Disables the control with its cells, remembering the active one, or enables it again.
    void EnabledAll(bool aktiv);

    std::uint8_t Tilstand(int i) const override;
    TRect CelleIR(int i) const override;
    int CelleAntal() const override { return static_cast<int>(felt_.size()); }

protected:
    void Paint() override;
    void BeregnFelter() override;
    void SaetTilstand(int i, std::uint8_t s) override;
    void TegnCelle(int i) override;
    // Draws the frame of one cell by its state.
    void TegnFeltRamme(int i);
    // The layers above draw each cell's picture and text after all frames.
    virtual void TegnIndhold() {}
    virtual void TegnCelleIndhold(int) {}
    // Called when StartNr changed after the layout; without it the grid repaints.
    virtual bool NyStart() { return false; }
    void Voks(int feltNr);

    std::vector<TFelt> felt_;

private:
    std::unique_ptr<TXFeltRamme> feltRamme_;
    bool brugAktivFarve_ = false;
    bool brugOverFarve_ = false;
    bool brugOmrids_ = false;
    int startNr_ = 0;
    int slutNr_ = -1;
    int antalIalt_ = 0;
};
