#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

// Optimal play of one player's sheet: for every state (the categories used, bit nr - 1 for
// category nr, and the upper sum capped at 63) the expected points still to come when every
// later choice maximises the final total. The upper bonus of 50 counts when the sum reaches 63.
// A plain object, usable from any thread; the dice tables it shares are read-only.
class TPerfektTabel {
public:
    static constexpr int AntalOevre = 64; // upper sums 0..63, 63 meaning "bonus reached"
    static constexpr int AntalTilstande = (1 << 16) * AntalOevre;

    explicit TPerfektTabel(std::int32_t bonusKvi) : bonusKvi_(bonusKvi) {}

    std::int32_t BonusKvi() const { return bonusKvi_; }

    // Fills the table on `traade` threads. `fremdrift` (may be empty) is told the share done,
    // 0..1000, from the computing threads; `stop` set to true ends early with false.
    bool Beregn(int traade = 1, const std::function<void(int)>& fremdrift = {},
                const std::atomic<bool>* stop = nullptr);
    bool Beregnet() const { return !e_.empty(); }

    // Expected points still to come from the state; 0 for a full sheet.
    float Vaerdi(std::uint16_t brugt, int oevre) const {
        return e_[static_cast<std::size_t>(brugt) * AntalOevre + static_cast<std::size_t>(oevre)];
    }
    // The whole table, state by state, as kept in a file.
    const std::vector<float>& Data() const { return e_; }
    // Takes a table read from a file; false (and nothing taken) for one of the wrong size.
    bool SaetData(std::vector<float> data);

private:
    std::int32_t bonusKvi_;
    std::vector<float> e_;
};
