// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PropVar.h"

#include <memory>
#include <vector>

// One cell of a score sheet.
struct TXFelt {
    int Nummer = 0;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    TRect YR;  // the frame is drawn on it
    TRect IR;  // YR inside the cell frame: body text, pictures, hit tests
    TRect SIR; // YR inside the header frame: header text and pictures
    std::uint8_t FSit = 0;
    bool SkemaFelt = false; // a header cell
    bool NoRespons = false; // does not react to pointer or keys
};

// The score sheet's cells: header row and column, fixed first column or row, click rules, and
// each cell's frame drawn by its kind and state.
class TXFelter : public TPropVar {
public:
    explicit TXFelter(QWidget* parent = nullptr);
    ~TXFelter() override;

    TXFeltRamme& FeltRamme() { return *feltRamme_; }
    const TXFeltRamme& FeltRamme() const { return *feltRamme_; }
    TXListeRamme& SkemaRamme() { return *skemaRamme_; }
    const TXListeRamme& SkemaRamme() const { return *skemaRamme_; }
    const TXFelt& Felt(int i) const { return felt_[static_cast<std::size_t>(i)]; }

    // Each also clears the frames' matching silent flag, which the cells then set by state.
    bool BrugAktivFarve() const { return brugAktivFarve_; }
    void SetBrugAktivFarve(bool v);
    bool BrugOverFarve() const { return brugOverFarve_; }
    void SetBrugOverFarve(bool v);
    bool BrugOmrids() const { return brugOmrids_; }
    // Stays off while the cell frame draws an outline of its own.
    void SetBrugOmrids(bool v);

    void InitFelt(int feltAntal);
    void InitNormal(int feltNr);
    void InitAktiv(int feltNr);
    void InitOver(int feltNr);
    void InitInAktiv(int feltNr);
    // Every cell normal, or every cell inactive.
    void EnabledAll(bool enabled);

    std::uint8_t Tilstand(int i) const override;
    TRect CelleIR(int i) const override;
    int CelleAntal() const override { return static_cast<int>(felt_.size()); }

protected:
    TLinje Linje() const override { return TLinje::Skema; }
    bool Svarer(int i) const override;
    void Paint() override;
    void BeregnFelter() override;
    void SaetTilstand(int i, std::uint8_t s) override;
    void TegnCelle(int i) override;
    void TegnFeltRamme(int i);
    virtual void TegnBilleder() {}
    virtual void TegnTekster() {}
    virtual void TegnCelleIndhold(int) {}
    void Voks(int feltNr);

    std::vector<TXFelt> felt_;

private:
    struct TFordeling {
        int side;
        int forskydning;
    };
    // Splits `plads` over `antal` cells `mellem` apart; a fixed first cell (`fast` > 0) keeps its
    // size and the others share the rest. The offset centres the whole.
    static TFordeling Fordel(int plads, int antal, int mellem, int fast);

    std::unique_ptr<TXFeltRamme> feltRamme_;
    std::unique_ptr<TXListeRamme> skemaRamme_;
    bool brugAktivFarve_ = false;
    bool brugOverFarve_ = false;
    bool brugOmrids_ = false;
};
