// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KvintRegler.h"

#include <QString>
#include <array>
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

    explicit TPerfektTabel(std::int32_t bonusKvi);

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

    // The choices of a turn, as the points still to come from now on (this turn's entry
    // included): every hold of the five dice (bit i keeps die i + 1) before throw `kastNr` + 1
    // (after throw 1 or 2), and entering each open category now (-1 for a used one).
    struct TValg {
        std::array<double, 32> hold{};
        std::array<double, AntalMeld + 1> kategori{};
    };
    // What a turn from one sheet state needs, kept by the caller between the throws of a turn.
    struct TTurVaerdier {
        std::uint16_t brugt = 0xFFFF;
        int oevre = -1;
        std::array<double, 462> foerTredje{}, foerAnden{};
    };
    TValg Vurder(std::uint16_t brugt, int oevre, const std::array<std::uint8_t, AntalTern>& tern,
                 int kastNr, TTurVaerdier* gemt = nullptr) const;

    // A file with a header naming the format, the Kvint value and a checksum.
    [[nodiscard]] bool Gem(const QString& sti) const;
    // False, with nothing changed, for a missing, short, damaged or foreign file.
    bool Hent(const QString& sti);

    // Where entering a category with some dice leads, in a sheet's table of them: an upper
    // category by its number of dice, a lower one once.
    static constexpr int OevrePlads(int c, int n) { return (c - 1) * (AntalTern + 1) + n; }
    static constexpr int NedrePlads(int c) { return 6 * (AntalTern + 1) + c - 7; }
    static constexpr int AntalPladser = 6 * (AntalTern + 1) + AntalMeld - 6;
    static constexpr int PladsKategori(int plads) {
        return plads < 6 * (AntalTern + 1) ? plads / (AntalTern + 1) + 1
                                           : plads - 6 * (AntalTern + 1) + 7;
    }
    struct TGivende {
        int antal = 0;
        std::int16_t kast = 0; // the five dice among all keeps
        std::array<std::uint8_t, AntalMeld> plads{};
        std::array<double, AntalMeld> point{}; // a lower category's points; 0 for an upper one
    };
    using TGivendeTabel = std::vector<TGivende>;
    // For every five dice, the categories they score in (none with 0 points).
    const TGivendeTabel& Givende() const { return givende_; }

private:
    // For every five dice, the categories they score in, by the game's own scoring.
    static TGivendeTabel GivendeTabel(std::int32_t bonusKvi);

    using TKastVaerdi = std::array<double, 462>;
    // Values of every keep of dice, for W sheets at once.
    template <typename T, int W> using TKast = std::array<std::array<T, W>, 462>;
    static constexpr int Bredde = 8; // sheets worked out side by side while computing
    // The turn from W states of one sheet (the upper sums in `oevre`): returns their values; the
    // keep values before the third and the second throw are copied out when asked for.
    template <typename T, int W>
    std::array<T, W> Tur(std::uint16_t brugt, const std::array<int, W>& oevre, TKast<T, W>& k,
                         TKast<T, W>& b, TKast<T, W>* foerTredje, TKast<T, W>* foerAnden) const;

    std::int32_t bonusKvi_;
    TGivendeTabel givende_; // for every five dice, the categories they score in
    std::vector<float> e_;
};
