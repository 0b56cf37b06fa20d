// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BitmapFelter.h"
#include "CompoTekst.h"

#include <QStringList>

// A picture grid that also writes a text in each cell, in a shared text style.
class TTekstFelter : public TBitmapFelter {
public:
    explicit TTekstFelter(QWidget* parent = nullptr) : TBitmapFelter(parent) {}

    const QStringList& TekstListe() const { return tekstListe_; }
    void SetTekstListe(const QStringList& l) {
        tekstListe_ = l;
        Invalidate();
    }
    TCompoTekst* CompoTekst() const { return compoTekst_; }
    // Links the style; this grid becomes the one it tells of changes.
    void SetCompoTekst(TCompoTekst* stil);
    const TCanvasFont& Font() const { return font_; }
    void SetFont(const TCanvasFont& f) {
        font_ = f;
        Invalidate();
    }

protected:
    void TegnIndhold() override;
    void TegnCelleIndhold(int i) override;
    void TegnTekst(int i);

private:
    QStringList tekstListe_;
    TCompoTekst* compoTekst_ = nullptr;
    TStilBinding stilBinding_;
    TCanvasFont font_;
};
