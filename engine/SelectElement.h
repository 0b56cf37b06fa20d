// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KvintTyper.h"
#include "TerningElement.h"

#include <array>
#include <cstdint>

// Holding and releasing dice, the throw itself and the keyboard map.
class TSelectElement : public TTerningElement {
public:
    TSelectElement();

    bool AutoKast() const { return autoKast_; }
    void SetAutoKast(bool v) { autoKast_ = v; }
    std::int32_t PauseTid() const { return pauseTid_; }
    void SetPauseTid(std::int32_t v) { pauseTid_ = v; }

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

    // Show die `nr` with face `eye`, and held or not, in the window if there is one.
    void Terning(int nr, int eye) const;
    void Select(int nr, bool sel) const;
    void PaintTerninger() const;

    void KeyTrykket(char key);
    void KeyNede(std::uint16_t key);

protected:
    // Five released dice with faces drawn from `kilde`, as a new game object starts.
    void NyeTerninger(TRandom& kilde);

    static constexpr std::uint16_t VK_DELETE = 46;

    // Throws every die that is not held.
    void KastTerninger();
    // Holding pairs needs the pattern finders of a later layer.
    virtual void AutoSelectPar() {}

    void SetHeld(int nr, bool held) {
        Kvi.TernSelect[static_cast<std::size_t>(nr)] = held;
        Select(nr, held);
    }

private:
    bool autoKast_ = false;
    std::int32_t pauseTid_ = 0;
};
