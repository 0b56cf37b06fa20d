// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RammeFelt.h"

#include <QStringList>
#include <cstdint>

// Cell states of every grid.
namespace Sit {
constexpr std::uint8_t Normal = 0;
constexpr std::uint8_t Aktiv = 1;
constexpr std::uint8_t Over = 2;
constexpr std::uint8_t OverAktiv = 3;
constexpr std::uint8_t Inaktiv = 4;
inline bool ErAktiv(std::uint8_t s) {
    return s == Aktiv || s == OverAktiv;
}
inline bool ErOver(std::uint8_t s) {
    return s == Over || s == OverAktiv;
}
} // namespace Sit

// Grid dimensions, reaction kinds and interaction flags, with the rules by which the pointer and
// the keys move a highlight, press cells and select one (the rules live in CelleRegler.cpp).
class TPropVar : public TRammeFelt {
public:
    explicit TPropVar(QWidget* parent = nullptr) : TRammeFelt(parent) {}

    int AntalVandret() const { return antalVandret_; }
    void SetAntalVandret(int v) { Layout(antalVandret_, v); }
    int AntalLodret() const { return antalLodret_; }
    void SetAntalLodret(int v) { Layout(antalLodret_, v); }
    int AntalFelter() const { return antalFelter_; }
    void SetAntalFelter(int v) { Layout(antalFelter_, v); }
    bool AutoDim() const { return autoDim_; }
    void SetAutoDim(bool v) { Layout(autoDim_, v); }
    bool NumLodret() const { return numLodret_; }
    void SetNumLodret(bool v) { Layout(numLodret_, v); }
    int FeltBredde() const { return feltBredde_; }
    void SetFeltBredde(int v) {
        feltBredde_ = v;
        Invalidate();
    }
    int FeltHojde() const { return feltHojde_; }
    void SetFeltHojde(int v) {
        feltHojde_ = v;
        Invalidate();
    }
    TRammeType Reaktion() const { return reaktion_; }
    void SetReaktion(TRammeType v) { reaktion_ = v; }
    TRammeType OverReaktion() const { return overReaktion_; }
    void SetOverReaktion(TRammeType v) { overReaktion_ = v; }
    bool EnFunktionel() const { return enFunktionel_; }
    void SetEnFunktionel(bool v) { enFunktionel_ = v; }
    bool NoFoNoAktiv() const { return noFoNoAktiv_; }
    void SetNoFoNoAktiv(bool v) { noFoNoAktiv_ = v; }
    bool NoFoNoOver() const { return noFoNoOver_; }
    void SetNoFoNoOver(bool v) { noFoNoOver_ = v; }
    bool MusOver() const { return musOver_; }
    void SetMusOver(bool v) { musOver_ = v; }
    bool ToolFunktion() const { return toolFunktion_; }
    void SetToolFunktion(bool v) { toolFunktion_ = v; }
    bool AlleOppe() const { return alleOppe_; }
    void SetAlleOppe(bool v) { alleOppe_ = v; }
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool v) { setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus); }

    int GetAktivNr() const { return NewNr; }
    int GetOverNr() const { return OverNr; }
    void SetOverNr(int feltNr) { OverNr = feltNr; }
    bool ErLagtUd() const { return CompoMade; }

    // What a screen reader reads where the drawn cells say too little: a name and a hint per
    // item (the cell number of a sheet, the item number of a strip or box); empty means none.
    const QStringList& TilgNavne() const { return tilgNavne_; }
    void SetTilgNavne(const QStringList& l) { tilgNavne_ = l; }
    const QStringList& TilgHints() const { return tilgHints_; }
    void SetTilgHints(const QStringList& l) { tilgHints_ = l; }
    static QString Af(const QStringList& l, int i) {
        return i >= 0 && i < l.size() ? l.at(i) : QString();
    }

    // Cell i takes a click now: the control is enabled and the cell responds.
    bool KanTrykkes(int i) const { return isEnabled() && Tilgaengelig(i); }
    // Does what a click on cell i does, for a screen reader's press; false when it takes none.
    bool Tryk(int i);

    // The state of cell i (Sit codes); 0 outside the cells.
    virtual std::uint8_t Tilstand(int i) const = 0;
    // Cell i's inner rectangle: pictures, texts and hit tests use it.
    virtual TRect CelleIR(int i) const = 0;
    virtual int CelleAntal() const = 0;

protected:
    // Which line of controls, where the rules differ.
    enum class TLinje { Strimmel, ValgBoks, Skema };
    virtual TLinje Linje() const = 0;
    bool KnapLinje() const { return Linje() != TLinje::Skema; }
    bool ToolUdenSlip() const { return toolFunktion_ && !alleOppe_; }

    virtual void SaetTilstand(int i, std::uint8_t s) = 0;
    // A cell marked as not responding counts as inactive.
    virtual bool Svarer(int) const { return true; }
    // Redraws frame, picture and text of one cell on the canvas; nothing before the layout.
    virtual void TegnCelle(int i) = 0;
    // The number an event reports for cell i.
    virtual int RapportNr(int i) const { return i; }
    virtual void FyrMus(TMouseButton, int) {}
    virtual void FyrMusOver(int) {}
    // A press on the cell that is already selected, which selects nothing and fires no click.
    virtual void FyrGentagetKlik(int) {}
    virtual void HoverTimer(bool) {}
    // Runs the cell's action; false when it has none.
    virtual bool UdfoerAction(int) { return false; }
    virtual void Rul(int) {}

    // Tells a screen reader that cell i (child i of the control's interface) changed.
    void MeldNavn(int i);
    void MeldTilstand(int i, std::uint8_t foer, std::uint8_t nu);

    // State changes: one cell, redrawn when its state changed.
    void FeltAktiv(int nr, bool on);
    void FeltOver(int nr, bool on);
    void FeltInaktiv(int nr, bool on);

    // The cell whose inner rectangle holds the point; -1 if none.
    int CelleVed(int x, int y) const;
    bool Tilgaengelig(int i) const;
    int Naviger(int fra, std::uint16_t key) const;

    void MusHover(int x, int y);
    // The pointer has left the control: no cell stays highlighted under it.
    void MusUde();
    void MusNed(TMouseButton knap, int x, int y);
    void MusFlytNede(int x, int y);
    void MusOp(TMouseButton knap, int x, int y);
    // True when the key did something here.
    bool Tast(std::uint16_t key);
    void FokusInd();
    void FokusUd();

    std::optional<QCursor> CursorAt(int x, int y) override;
    void MouseLeave() override { MusUde(); }
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

    // Where the cell after cell i starts, along the rows or down the columns.
    void NaesteHjoerne(int i, int x2, int y2, int x0, int y0, int afstandLodret, int afstandVandret,
                       int& x, int& y) const {
        if (!numLodret_) {
            if ((i + 1) % antalVandret_ != 0) {
                x = x2 + afstandLodret;
            } else {
                x = x0;
                y = y2 + afstandVandret;
            }
        } else if ((i + 1) % antalLodret_ != 0) {
            y = y2 + afstandVandret;
        } else {
            y = y0;
            x = x2 + afstandLodret;
        }
    }
    // The layout writes these without asking for another paint.
    void LayoutStoerrelse(int bredde, int hojde) {
        feltBredde_ = bredde;
        feltHojde_ = hojde;
    }
    void LayoutAntal(int antal) { antalFelter_ = antal; }

    int NewNr = -1;
    int OldNr = -1;
    int OverNr = -1;
    bool FelterBeregnet = false;
    bool CompoMade = false;
    bool KnapNede = false;

private:
    template <typename T> void Layout(T& field, T v) {
        if (field == v) return;
        field = v;
        FelterBeregnet = false;
        Invalidate();
    }
    // Enter or a screen reader's press on cell n, already marked as the one to press.
    void TrykValgt(int n);
    void TrykNormal(int n);
    void TrykTool(int n);
    void TagFokus();
    bool Inde(int x, int y) const { return NewNr >= 0 && CelleIR(NewNr).Contains(x, y); }

    QStringList tilgNavne_;
    QStringList tilgHints_;
    int antalVandret_ = 0;
    int antalLodret_ = 0;
    int antalFelter_ = 0;
    int feltBredde_ = 0;
    int feltHojde_ = 0;
    bool autoDim_ = false;
    bool numLodret_ = false;
    TRammeType reaktion_ = TRammeType::rtIngen;
    TRammeType overReaktion_ = TRammeType::rtIngen;
    bool enFunktionel_ = false;
    bool noFoNoAktiv_ = false;
    bool noFoNoOver_ = false;
    bool musOver_ = false;
    bool toolFunktion_ = false;
    bool alleOppe_ = false;

    bool inde_ = false;
    bool knabDown_ = false;
    bool musMove_ = false;
    bool overCurs_ = false;
    bool pegerFlytter_ = false; // the pointer moves the highlight, not the keys
};
