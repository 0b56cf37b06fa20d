// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bitmap.h"
#include "GrundFelt.h"
#include "XRamme.h"

#include <QCursor>
#include <memory>

// A grid control's background: its frame, its picture and the rectangles the cells are laid in.
class TRammeFelt : public TGrundFelt {
public:
    explicit TRammeFelt(QWidget* parent = nullptr);
    ~TRammeFelt() override;

    TXCompoRamme& GrundRamme() { return *grundRamme_; }
    const TXCompoRamme& GrundRamme() const { return *grundRamme_; }
    const TBitmap& GrundBitmap() const { return grundBitmap_; }
    void SetGrundBitmap(const TBitmap& b);
    const QCursor& CursorOver() const { return cursorOver_; }
    void SetCursorOver(const QCursor& c) { cursorOver_ = c; }

    // Valid after the first paint.
    const TRect& GrundRekt() const { return grundRekt_; }
    const TRect& IndreRekt() const { return indreRekt_; }
    const TRect& CompoRekt() const { return compoRekt_; }
    const TRect& InRekt() const { return inRekt_; }
    // Lays out the control now, as the first paint would.
    void Beregn();

protected:
    void Paint() override;
    void Resized() override;
    // The cells' own layout, for the layers above.
    virtual void BeregnFelter() {}
    void BeregnCompo();
    // Gives r back the control's background, as a full paint leaves it under the cells.
    void RensFelt(const TRect& r);

    bool CompoBeregnet = false;
    TRect inRekt_;

private:
    std::unique_ptr<TXCompoRamme> grundRamme_;
    TBitmap grundBitmap_;
    QCursor cursorOver_;
    TRect grundRekt_;
    TRect indreRekt_;
    TRect compoRekt_;
};
