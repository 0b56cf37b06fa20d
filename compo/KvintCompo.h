// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game component: the game itself with a window that shows it.
#include "BitmapListe.h"
#include "CustomControl.h"
#include "KvintSpil.h"
#include "KvintTegning.h"
#include "Ramme.h"

#include <array>
#include <functional>
#include <memory>

class QTimer;

// Where one die sits on the panel.
struct TTernFelt {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    TRect TernRammeRekt;
    TRect TernRekt;
};

// The dice panel: frames, die pictures, the per-die rectangles and the mouse.
class TKvint : public TCustomControl, public TKvintSpil, private TKvintTegning {
public:
    explicit TKvint(QWidget* parent = nullptr);
    ~TKvint() override;

    TNotifyEvent OnPaint;
    TOverMus OnMusOver;
    // A die was held or released, by whatever means.
    TNotifyEvent OnHoldSkift;
    // How long a screen reader still speaks what the window has said, in ms: the next step of a
    // computer's turn waits at least that long.
    std::function<int()> LaeserTid;

    // The windows read the game's record; only the game writes it.
    const TKvintRec& Rec() const { return TKvintSpil::Kvi; }

    // A step that waited for a perfect player's table is taken now, if the table is there.
    void TabelKlar();
    // The step timer runs: the planned step is taken when it fires.
    bool TrinUrKoerer() const;
    // Back to a moment of the game, an entry taken back: the step timer stops and the dice are
    // drawn as they lay then, held or not, without telling a reader die by die.
    void Fortryd(const TBillede& billede);

    TRamme& Ramme() { return *ramme_; }
    const TRamme& Ramme() const { return *ramme_; }
    TRamme& RammeTern() { return *rammeTern_; }
    const TRamme& RammeTern() const { return *rammeTern_; }
    const TRamme& Tern3D() const { return *tern3D_; }

    int Afstand() const { return afstand_; }
    void SetAfstand(int v);
    int Dim3Dybde() const { return dim3Dybde_; }
    void SetDim3Dybde(int v);

    const TBitmap& BitmapTern() const { return bitmapTern_; }
    void SetBitmapTern(const TBitmap& b);
    const TBitmap& BitmapGrund() const { return bitmapGrund_; }
    void SetBitmapGrund(const TBitmap& b);
    TImageList* TernListe() const { return ternListe_; }
    void SetTernListe(TImageList* liste);

    Qt::CursorShape CursorOver() const { return cursorOver_; }
    void SetCursorOver(Qt::CursorShape c) { cursorOver_ = c; }
    bool MusOver() const { return musOver_; }
    void SetMusOver(bool v) { musOver_ = v; }

    const TBitmapListe& BitmapListe() const { return bitmapListe_; }
    const TRect& GrundRekt() const { return grundRekt_; }
    int TernSide() const { return ternSide_; }
    const TTernFelt& TF(int nr) const { return tf_[static_cast<std::size_t>(nr)]; }
    // The face last drawn on die nr (0 before any).
    int VistOeje(int nr) const { return vistOeje_[static_cast<std::size_t>(nr)]; }
    // The held flag as drawn.
    bool Selected(int nr) const { return selected_[static_cast<std::size_t>(nr)]; }

    // Marks the dice a coach would hold (bit i: die i + 1) without holding them; 0 clears.
    void MarkerRaad(int hold);
    int Raad() const { return raad_; }

    // Computes GrundRekt and the die rectangles for the current size.
    void BeregnLayout();
    // Builds the seven die pictures (faces 1..6 and the blank die) for the current layout.
    void FordelBitmap();
    // The pip cell in row r and column k (0..2) of a face picture.
    TRect OejeFelt(int r, int k) const;

protected:
    void Paint() override;
    void MouseDown(TMouseButton knap, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton knap, TShiftState shift, int x, int y) override;
    std::optional<QCursor> CursorAt(int x, int y) override;
    // The die the point lies on (inside its face, edges excluded); 0 if none.
    int TernVed(int x, int y) const;

private:
    using TKvintSpil::Kvi;

    void VisTerning(int nr, int eye) override;
    void VisHoldt(int nr, bool held) override;
    void VisPanel(bool nyeBilleder) override;
    // Takes the game's planned step when its time has come. While a modal window is open the
    // step timer stands still; a step that needs a table being worked out waits for TabelKlar.
    void TagTrin();
    void ModalAabnet();
    void ModalLukket();
    int restTid_ = -1; // the step's time left when a modal window stopped its timer

    // Tells a screen reader that die nr shows another face, or was held or released.
    void MeldTerning(int nr, bool holdt);
    // Draws die `nr` with face `eye`, and its frame in the held or released look.
    void TegnTerning(int nr, int eye);
    void TegnHoldt(int nr, bool held);
    // Rebuilds the seven die pictures at the next paint.
    void NulstilBilleder();

    std::unique_ptr<TRamme> ramme_;
    std::unique_ptr<TRamme> rammeTern_;
    std::unique_ptr<TRamme> tern3D_;
    int afstand_ = 8;
    int dim3Dybde_ = 2;
    TBitmap bitmapTern_;
    TBitmap bitmapGrund_;
    TImageList* ternListe_ = nullptr;
    TBitmapListe bitmapListe_;
    int billedSide_ = 0; // side of the die pictures, set by FordelBitmap
    TRect grundRekt_;
    int ternSide_ = 0;
    std::array<TTernFelt, AntalTern + 1> tf_{};
    std::array<int, AntalTern + 1> vistOeje_{};
    std::array<bool, AntalTern + 1> selected_{};
    std::array<bool, AntalTern + 1> meldtHoldt_{}; // the held flags a screen reader was told
    bool musTrykket_ = false;
    std::uint8_t musTernNr_ = 0;
    std::uint8_t ternOverNr_ = 0;
    Qt::CursorShape cursorOver_ = Qt::ArrowCursor;
    bool musOver_ = false;
    int raad_ = 0;
    QTimer* trinUr_;
};
