// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CompoTekst.h"
#include "FeltBit.h"
#include "XFelter.h"

#include <QStringList>
#include <functional>
#include <utility>

// Per-cell pictures of a score sheet; the picture number is the cell number.
class TXBitmap : public TXFelter {
public:
    explicit TXBitmap(QWidget* parent = nullptr);

    TFeltBit& FeltBitmap() { return feltBitmap_; }
    const TFeltBit& FeltBitmap() const { return feltBitmap_; }

protected:
    void TegnBilleder() override;
    void TegnCelleIndhold(int i) override;
    void TegnBillede(int i);

private:
    TFeltBit feltBitmap_;
};

// The texts of a score sheet: header texts in SkemaFont, body texts in Font, numbers to the right.
class TXTekst : public TXBitmap {
public:
    explicit TXTekst(QWidget* parent = nullptr) : TXBitmap(parent) {}

    const QStringList& TekstListe() const { return tekstListe_; }
    void SetTekstListe(const QStringList& l) {
        tekstListe_ = l;
        Invalidate();
    }
    TCompoTekst* CompoTekst() const { return compoTekst_; }
    void SetCompoTekst(TCompoTekst* stil);
    const TCanvasFont& Font() const { return font_; }
    void SetFont(const TCanvasFont& f) {
        font_ = f;
        Invalidate();
    }
    const TCanvasFont& SkemaFont() const { return skemaFont_; }
    void SetSkemaFont(const TCanvasFont& f) {
        skemaFont_ = f;
        Invalidate();
    }
    bool Display() const { return display_; }
    void SetDisplay(bool v) {
        display_ = v;
        Invalidate();
    }

    // Stores the text of cell nr (at most 255 characters) and redraws the cell.
    void TekstFelt(int nr, const QString& s);
    int TekstBredde() const;
    int TekstHojde() const;
    int SkemaTekstBredde() const;
    int SkemaTekstHojde() const;

protected:
    void TegnTekster() override;
    void TegnCelleIndhold(int i) override;
    void TegnTekst(int i);

private:
    QStringList tekstListe_;
    TCompoTekst* compoTekst_ = nullptr;
    TStilBinding stilBinding_;
    TCanvasFont font_;
    TCanvasFont skemaFont_;
    bool display_ = false;
};

// Hover, focus and cursor of the score sheet, its events and the highlight operations.
class TXMusOver : public TXTekst {
public:
    using TMusEvent = std::function<void(QObject* sender, TMouseButton knap, int nr)>;
    using TMusOverEvent = std::function<void(QObject* sender, int nr)>;

    explicit TXMusOver(QWidget* parent = nullptr) : TXTekst(parent) {}

    TMusEvent OnMus;
    TMusOverEvent OnMusOver;

    void AktivFelt(int feltNr, bool aktiv);
    void InAktivFelt(int feltNr, bool inAktiv) { FeltInaktiv(feltNr, inAktiv); }
    void OverFelt(int feltNr, bool over) { FeltOver(feltNr, over); }
    void FjernAktiv();
    void FjernOver();

protected:
    void FyrMus(TMouseButton knap, int nr) override {
        if (OnMus) OnMus(this, knap, nr);
    }
    void FyrMusOver(int nr) override {
        if (OnMusOver) OnMusOver(this, nr);
    }
    void MouseMove(TShiftState, int x, int y) override;
};

// Pressing score-sheet cells with the mouse, in normal or tool mode.
class TXMus : public TXMusOver {
public:
    explicit TXMus(QWidget* parent = nullptr) : TXMusOver(parent) {}

protected:
    void MouseDown(TMouseButton knap, TShiftState, int x, int y) override { MusNed(knap, x, y); }
    void MouseUp(TMouseButton knap, TShiftState, int x, int y) override { MusOp(knap, x, y); }
};

// The score sheet's keys.
class TXKey : public TXMus {
public:
    explicit TXKey(QWidget* parent = nullptr) : TXMus(parent) {}

protected:
    void KeyDown(std::uint16_t& key, TShiftState) override {
        if (Tast(key)) key = 0;
    }
};

class TSkema;
class TSkemaArk;

// What a screen reader reads of a sheet beyond its drawn texts.
struct TSkemaLaesning {
    QStringList Kolonner;         // a name per column, where the sheet draws none or too little
    QString Tom;                  // read for an empty body cell, such as "ledig"
    QString Enhed;                // read after a body cell's text, such as " point"
    bool KolonneFoerst = false;   // "Mette, Treere" rather than "Treere, Mette"
    bool SoejleNavngiver = false; // the first column names its row though drawn as a body cell
    // The column of the person whose turn it is: its cells in a row that takes clicks press
    // that row. 0 for none.
    int TurKolonne = 0;
    // A sheet drawn beside this one whose first column names these rows, when this one's first
    // column holds figures.
    const TSkema* RaekkeHoved = nullptr;
};

// The score sheet as the windows place it.
class TSkema : public TXKey {
public:
    explicit TSkema(QWidget* parent = nullptr);

    TSkemaLaesning Laesning;
    // Cells whose hint is their whole text: a long name is cut in its cell.
    QList<int> HeleTekstHint;

    int Raekker() const { return AntalLodret(); }
    int Kolonner() const { return AntalVandret(); }
    int Raekke(int i) const;
    int Kolonne(int i) const;
    // The cell at row r and column c, -1 outside the sheet.
    int Celle(int r, int c) const;
    bool HovedRaekke() const;
    bool HovedSoejle() const;
    bool HovedCelle(int i) const;
    // The cell whose click cell i stands for now, -1 when none.
    int TrykCelle(int i) const;
    // What cell i shows, named by its row and column: "Mette, Treere: 9 point".
    QString CelleNavn(int i) const;
    QString KolonneNavn(int c) const;
    QString RaekkeNavn(int r) const;

    // The ark whose keys work this sheet, nullptr for none.
    TSkemaArk* Ark() const;
    // The cell the keys of the ark stand on, framed; -1 for none.
    int Markoer() const { return markoer_; }
    void SetMarkoer(int i);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    int markoer_ = -1;
};

// Sheets drawn one under another with the same columns, worked by keys and read as one table:
// one Tab stop, the arrows over every cell, headers and figures alike, and Space presses the
// cell as a click does. The sheets themselves take no focus, so a click never moves it here.
class TSkemaArk : public QWidget {
public:
    explicit TSkemaArk(QWidget* parent = nullptr);

    // The sheets, top first: they become the ark's children, stacked from its top.
    void SaetDele(const QList<TSkema*>& dele);
    const QList<TSkema*>& Dele() const { return dele_; }
    int Raekker() const;
    int Kolonner() const;
    // Sheet and cell at row r and column c of the whole; {nullptr, -1} outside.
    std::pair<TSkema*, int> Celle(int r, int c) const;
    // The row of the whole where sheet s starts, -1 for a sheet not here.
    int Start(const TSkema* s) const;

    int MarkoerRaekke() const { return raekke_; }
    int MarkoerKolonne() const { return kolonne_; }
    void SaetMarkoer(int r, int c);

    // Space on a cell that takes no press.
    std::function<void(TSkema* skema, int celle)> OnForgaeves;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void VisMarkoer(bool vis);
    void KlemMarkoer();
    void MeldFokus();

    QList<TSkema*> dele_;
    int raekke_ = 0;
    int kolonne_ = 0;
};
