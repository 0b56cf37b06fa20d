#pragma once

#include "BitmapListe.h"
#include "GrundElement.h"

#include <array>

// Where one die sits on the panel.
struct TTernFelt {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    TRect TernRammeRekt;
    TRect TernRekt;
};

// Dice rendering: colours, die frame, relief, designs and the per-die rectangles.
class TTerningElement : public TGrundElement {
public:
    explicit TTerningElement(QWidget* parent = nullptr);
    ~TTerningElement() override;

    bool AnvendFarveSelect() const { return anvendFarveSelect_; }
    void SetAnvendFarveSelect(bool v);
    TRammeType SelectRespons() const { return selectRespons_; }
    void SetSelectRespons(TRammeType v) { selectRespons_ = v; }

    TRamme& RammeTern() { return *rammeTern_; }
    const TRamme& RammeTern() const { return *rammeTern_; }
    const TRamme& Tern3D() const { return *tern3D_; }

    int Afstand() const { return afstand_; }
    void SetAfstand(int v);
    int Dim3Dybde() const { return dim3Dybde_; }
    void SetDim3Dybde(int v);
    TColor ColorTern() const { return colorTern_; }
    void SetColorTern(TColor v);
    TColor ColorEye() const { return colorEye_; }
    void SetColorEye(TColor v);
    TColor ColorSelect() const { return colorSelect_; }
    void SetColorSelect(TColor v);
    int TernIndex() const { return ternIndex_; }
    void SetTernIndex(int v);

    const TBitmap& BitmapTern() const { return bitmapTern_; }
    void SetBitmapTern(const TBitmap& b);
    const TBitmap& BitmapGrund() const { return bitmapGrund_; }
    void SetBitmapGrund(const TBitmap& b);
    TImageList* TernListe() const { return ternListe_; }
    void SetTernListe(TImageList* liste);

    const TBitmapListe& BitmapListe() const { return bitmapListe_; }
    const TRect& GrundRekt() const { return grundRekt_; }
    int TernSide() const { return ternSide_; }
    const TTernFelt& TF(int nr) const { return tf_[static_cast<std::size_t>(nr)]; }
    // The face last drawn on die nr (0 before any).
    int VistOeje(int nr) const { return vistOeje_[static_cast<std::size_t>(nr)]; }

    // Computes GrundRekt and the die rectangles for the current size.
    void BeregnLayout();
    // Builds the seven die pictures (faces 1..6 and the blank die) for the current layout.
    void FordelBitmap();
    // The pip cell in row r and column k (0..2) of a face picture.
    TRect OejeFelt(int r, int k) const;

protected:
    void Paint() override;
    // Draws die `nr` with face `eye` and its frame in the held or released look.
    void TegnTerning(int nr, int eye);
    void TegnHoldt(int nr, bool held);
    // Rebuilds the seven die pictures at the next paint.
    void NulstilBilleder();

private:
    bool anvendFarveSelect_ = true;
    TRammeType selectRespons_ = TRammeType::rtIngen;
    std::unique_ptr<TRamme> rammeTern_;
    std::unique_ptr<TRamme> tern3D_;
    int afstand_ = 8;
    int dim3Dybde_ = 2;
    TColor colorTern_ = Colors::clBtnFace;
    TColor colorEye_ = Colors::clBlue;
    TColor colorSelect_ = Colors::clYellow;
    int ternIndex_ = 7;
    TBitmap bitmapTern_;
    TBitmap bitmapGrund_;
    TImageList* ternListe_ = nullptr;
    TBitmapListe bitmapListe_;
    int billedSide_ = 0; // side of the die pictures, set by FordelBitmap
    TRect grundRekt_;
    int ternSide_ = 0;
    std::array<TTernFelt, AntalTern + 1> tf_{};
    std::array<int, AntalTern + 1> vistOeje_{};
};
