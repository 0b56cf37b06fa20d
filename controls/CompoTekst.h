// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

enum class TAlignVandret : std::uint8_t { tvCenter, tvVenstre, tvHojre };
enum class TAlignLodret : std::uint8_t { tlCenter, tlOppe, tlNede };
enum class TTekstType : std::uint8_t { ttNormal, ttUd, ttInd };

class TCompoTekst;

// A grid's tie to the text style it draws with: told of every change of the style, and undone
// when either of the two goes first.
class TStilBinding {
public:
    TStilBinding() = default;
    ~TStilBinding() { Slip(); }
    TStilBinding(const TStilBinding&) = delete;
    TStilBinding& operator=(const TStilBinding&) = delete;

    void Bind(TCompoTekst* stil, std::function<void()> aendret);
    void Slip();

private:
    friend class TCompoTekst;
    TCompoTekst* stil_ = nullptr;
    std::function<void()> aendret_;
};

// How the text of a cell is drawn, by cell state (0 normal, 1 active, 2 over, 3 over an active
// cell, 4 inactive). Shared by several grids; every grid bound to it is told of changes.
class TCompoTekst {
public:
    TCompoTekst();
    ~TCompoTekst();
    // A copy is the same style, drawn by no grid yet.
    TCompoTekst(const TCompoTekst& a);
    TCompoTekst& operator=(const TCompoTekst& a);

    // Draws `tekst` into `rekt`; `ctFont` is the calling control's font, used for state 0. The
    // brush is left solid in the colour it had.
    void SkrivTekst(TCanvas& can, const TRect& rekt, const TCanvasFont& ctFont,
                    const QString& tekst, std::uint8_t feltSit);

    TAlignVandret AlignVandret() const { return alignVandret_; }
    void SetAlignVandret(TAlignVandret v) { Set(alignVandret_, v); }
    TAlignLodret AlignLodret() const { return alignLodret_; }
    void SetAlignLodret(TAlignLodret v) { Set(alignLodret_, v); }
    int MargenOppe() const { return margenOppe_; }
    void SetMargenOppe(int v) { Set(margenOppe_, v); }
    int MargenNede() const { return margenNede_; }
    void SetMargenNede(int v) { Set(margenNede_, v); }
    int MargenVenstre() const { return margenVenstre_; }
    void SetMargenVenstre(int v) { Set(margenVenstre_, v); }
    int MargenHojre() const { return margenHojre_; }
    void SetMargenHojre(int v) { Set(margenHojre_, v); }
    int LinieAfstand() const { return linieAfstand_; }
    void SetLinieAfstand(int v) { Set(linieAfstand_, v); }
    bool OpdelTekst() const { return opdelTekst_; }
    void SetOpdelTekst(bool v) { Set(opdelTekst_, v); }
    int AktivVandret() const { return aktivVandret_; }
    void SetAktivVandret(int v) { Set(aktivVandret_, v); }
    int AktivLodret() const { return aktivLodret_; }
    void SetAktivLodret(int v) { Set(aktivLodret_, v); }
    bool Genkey() const { return genkey_; }
    void SetGenkey(bool v) { Set(genkey_, v); }
    bool LodretTekst() const { return lodretTekst_; }
    void SetLodretTekst(bool v) { Set(lodretTekst_, v); }
    const TCanvasFont& FontAktiv() const { return fontAktiv_; }
    void SetFontAktiv(const TCanvasFont& f) { Set(fontAktiv_, f); }
    const TCanvasFont& FontOver() const { return fontOver_; }
    void SetFontOver(const TCanvasFont& f) { Set(fontOver_, f); }
    const TCanvasFont& FontInAktiv() const { return fontInAktiv_; }
    void SetFontInAktiv(const TCanvasFont& f) { Set(fontInAktiv_, f); }
    const TCanvasFont& FontDybde() const { return fontDybde_; }
    void SetFontDybde(const TCanvasFont& f) { Set(fontDybde_, f); }
    bool TypeTekst() const { return typeTekst_; }
    void SetTypeTekst(bool v) { Set(typeTekst_, v); }
    TTekstType Normal() const { return type_[0]; }
    void SetNormal(TTekstType v) { Set(type_[0], v); }
    TTekstType Aktiv() const { return type_[1]; }
    void SetAktiv(TTekstType v) { Set(type_[1], v); }
    TTekstType Over() const { return type_[2]; }
    void SetOver(TTekstType v) { Set(type_[2], v); }
    TTekstType OverAktiv() const { return type_[3]; }
    void SetOverAktiv(TTekstType v) { Set(type_[3], v); }
    TTekstType Inaktiv() const { return type_[4]; }
    void SetInaktiv(TTekstType v) { Set(type_[4], v); }
    // Every state's text type at once.
    void SetAlleTyper(TTekstType v);
    std::uint8_t DybdeLodret() const { return dybdeLodret_; }
    void SetDybdeLodret(std::uint8_t v) { Set(dybdeLodret_, v); }
    std::uint8_t DybdeVandret() const { return dybdeVandret_; }
    void SetDybdeVandret(std::uint8_t v) { Set(dybdeVandret_, v); }
    // While on, texts are right-aligned whatever AlignVandret says; switched per call by the
    // grids, so it tells nobody.
    bool HojreStillet() const { return hojreStillet_; }
    void SetHojreStillet(bool v) { hojreStillet_ = v; }

private:
    friend class TStilBinding;

    template <typename T> void Set(T& field, const T& v) {
        field = v;
        Aendret();
    }
    void Aendret() const;
    const TCanvasFont& TilstandsFont(std::uint8_t sit, const TCanvasFont& ctFont) const;
    // Steps from the margins on; returns the text as drawn (shortened when too wide).
    QString Skriv(TCanvas& can, TRect r, const QString& tekst, std::uint8_t sit,
                  TAlignVandret align);
    void SkrivLodret(TCanvas& can, const TRect& r, const QString& tekst, TAlignVandret align);
    void SkrivOpdelt(TCanvas& can, const TRect& r, const QString& tekst);
    void SkrivGenvej(TCanvas& can, int x, int y, const QString& tekst);

    TAlignVandret alignVandret_ = TAlignVandret::tvCenter;
    TAlignLodret alignLodret_ = TAlignLodret::tlCenter;
    int margenOppe_ = 0;
    int margenNede_ = 0;
    int margenVenstre_ = 0;
    int margenHojre_ = 0;
    int linieAfstand_ = 0;
    bool opdelTekst_ = false;
    int aktivVandret_ = 2;
    int aktivLodret_ = 2;
    bool genkey_ = false;
    bool lodretTekst_ = false;
    TCanvasFont fontAktiv_;
    TCanvasFont fontOver_;
    TCanvasFont fontInAktiv_;
    TCanvasFont fontDybde_;
    bool typeTekst_ = false;
    std::array<TTekstType, 5> type_{};
    std::uint8_t dybdeLodret_ = 0;
    std::uint8_t dybdeVandret_ = 0;
    bool hojreStillet_ = false;
    std::vector<TStilBinding*> bindinger_;
};

// A font of the given pixel size and colour, in the program's face.
TCanvasFont PixelFont(int pixels, TColor farve = Colors::clWindowText, bool fed = false);
