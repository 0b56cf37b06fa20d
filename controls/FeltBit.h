// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bitmap.h"
#include "Canvas.h"

#include <cstdint>
#include <functional>

enum class TBitType : std::uint8_t {
    btIngen,
    btSimpel,
    btDual,
    btTrio,
    btUnikTrio,
    btUnikSimpel,
    btUnikDual,
    btAniOver
};
enum class TTimerTYpe : std::uint8_t { ttIngen, ttOver, ttKonstant };

// Which picture of an image list a grid cell shows, and how it is fitted into the cell.
class TFeltBit {
public:
    using TNotify = std::function<void(TFeltBit*)>;

    TNotify OnChange;

    // Draws the picture of item `nr` in state `feltSit` into `feltR`; true if one was drawn.
    bool PutBitmapListe(int nr, TCanvas& can, const TRect& feltR, std::uint8_t feltSit) const;
    // Copies list picture `index` (from 0) into `bitmap`; an index outside the list leaves it.
    void HentBitmap(int index, TBitmap& bitmap) const;
    // The list index of item `nr` in state `sit`; -1 for no picture.
    int BilledIndex(int nr, std::uint8_t sit) const;

    bool Gennemsigtig() const { return gennemsigtig_; }
    void SetGennemsigtig(bool v) { Compare(gennemsigtig_, v); }
    TImageList* BitmapListe() const { return bitmapListe_; }
    void SetBitmapListe(TImageList* liste);
    TBitType BitType() const { return bitType_; }
    void SetBitType(TBitType v) { Compare(bitType_, v); }
    TColor TransFarve() const { return transFarve_; }
    void SetTransFarve(TColor v) { Compare(transFarve_, v); }
    bool RealDim() const { return realDim_; }
    void SetRealDim(bool v);
    bool FeltDim() const { return feltDim_; }
    void SetFeltDim(bool v);
    int StartIndex() const { return startIndex_; }
    void SetStartIndex(int v) { Compare(startIndex_, v); }
    int X1() const { return x1_; }
    void SetX1(int v) { Always(x1_, v); }
    int Y1() const { return y1_; }
    void SetY1(int v) { Always(y1_, v); }
    int Bredde() const { return bredde_; }
    void SetBredde(int v) { Always(bredde_, v); }
    int Hojde() const { return hojde_; }
    void SetHojde(int v) { Always(hojde_, v); }
    bool Centrer() const { return centrer_; }
    void SetCentrer(bool v) { Always(centrer_, v); }
    bool Scale() const { return scale_; }
    void SetScale(bool v) { Always(scale_, v); }

    // Set by the grid or the animation; nobody is told.
    int Antal = 0;
    int AktivLodret = 0;
    int AktivVandret = 0;
    int TimerNr = 0;
    bool Animation = false;
    TColor CompoColor = Colors::clBtnFace;
    int JpgKvalitet = 100;

private:
    template <typename T> void Compare(T& field, T v) {
        if (field == v) return;
        field = v;
        Changed();
    }
    template <typename T> void Always(T& field, T v) {
        field = v;
        Changed();
    }
    void Changed() {
        if (OnChange) OnChange(this);
    }
    void KopierListeStoerrelse();

    bool gennemsigtig_ = false;
    TImageList* bitmapListe_ = nullptr;
    TBitType bitType_ = TBitType::btIngen;
    TColor transFarve_ = Colors::clWhite;
    bool realDim_ = false;
    int x1_ = 0;
    int y1_ = 0;
    int hojde_ = 0;
    int bredde_ = 0;
    bool feltDim_ = false;
    bool scale_ = false;
    bool centrer_ = false;
    int startIndex_ = 0;
};
