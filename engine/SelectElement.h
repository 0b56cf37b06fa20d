#pragma once

#include "KvintTyper.h"
#include "TerningElement.h"

#include <array>
#include <cstdint>

// Holding and releasing dice, the throw itself and the keyboard map.
class TSelectElement : public TTerningElement {
public:
    explicit TSelectElement(QWidget* parent = nullptr);

    // While true nothing is drawn and no game event fires except progress.
    bool AutoSpil = false;

    bool AutoKast() const { return autoKast_; }
    void SetAutoKast(bool v) { autoKast_ = v; }
    std::int32_t PauseTid() const { return pauseTid_; }
    void SetPauseTid(std::int32_t v) { pauseTid_ = v; }
    Qt::CursorShape CursorOver() const { return cursorOver_; }
    void SetCursorOver(Qt::CursorShape c) { cursorOver_ = c; }
    bool MusOver() const { return musOver_; }
    void SetMusOver(bool v) { musOver_ = v; }

    TOverMus OnMusOver;

    // The held flag as drawn.
    bool Selected(int nr) const { return selected_[static_cast<std::size_t>(nr)]; }

    // A person may hold dice now.
    bool SelectRet() const;
    void SelectTerning(std::uint8_t nr);
    void AutoSelect(std::uint8_t t1, std::uint8_t t2, std::uint8_t t3, std::uint8_t t4,
                    std::uint8_t t5);
    void AutoSelectAlle(std::uint8_t t1, std::uint8_t t2, std::uint8_t t3, std::uint8_t t4,
                        std::uint8_t t5);
    void AutoSelectEns(std::uint8_t t1);
    void DeselectAlle();
    void ClearTerninger();
    void InitSelect(std::uint8_t tnr, bool sel);
    bool TernSelected(std::uint8_t nr) const { return Kvi.TernSelect[nr]; }
    void InitKast(std::uint8_t t1, std::uint8_t t2, std::uint8_t t3, std::uint8_t t4,
                  std::uint8_t t5);

    void Terning(int nr, int eye);
    void Select(int nr, bool sel);
    void PaintTerninger();

    void KeyTrykket(char key);
    void KeyNede(std::uint16_t key);

protected:
    static constexpr std::uint16_t VK_DELETE = 46;

    // Throws every die that is not held.
    void KastTerninger();
    void Paint() override;
    // Holding pairs needs the pattern finders of a later layer.
    virtual void AutoSelectPar() {}
    void MouseDown(TMouseButton knap, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton knap, TShiftState shift, int x, int y) override;
    std::optional<QCursor> CursorAt(int x, int y) override;
    // The die the point lies on (inside its face, edges excluded); 0 if none.
    int TernVed(int x, int y) const;

    void SetHeld(int nr, bool held) {
        Kvi.TernSelect[static_cast<std::size_t>(nr)] = held;
        if (!AutoSpil) Select(nr, held);
    }

private:
    std::array<bool, AntalTern + 1> selected_{};
    bool musTrykket_ = false;
    std::uint8_t musTernNr_ = 0;
    std::uint8_t ternOverNr_ = 0;
    bool autoKast_ = false;
    std::int32_t pauseTid_ = 0;
    Qt::CursorShape cursorOver_ = Qt::ArrowCursor;
    bool musOver_ = false;
};
