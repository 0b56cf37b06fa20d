#pragma once

#include "PerfektTabel.h"

#include <QString>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

// Beside the optimal-play table: for every sheet state the variance of the points still to come
// when the player goes on playing perfectly, and the chances that the Kvint bonus and the upper
// bonus are still scored. With the table's mean they describe a player's final total well enough
// to weigh one participant against another; a whole distribution for every state would take
// gigabytes.
class TPerfektSpredning {
public:
    explicit TPerfektSpredning(std::int32_t bonusKvi) : bonusKvi_(bonusKvi) {}

    std::int32_t BonusKvi() const { return bonusKvi_; }

    // Works out the variances from the worked-out table `tabel` of the same Kvint value, on
    // `traade` threads; `fremdrift` and `stop` as for the table.
    bool Beregn(const TPerfektTabel& tabel, int traade = 1,
                const std::function<void(int)>& fremdrift = {},
                const std::atomic<bool>* stop = nullptr);
    bool Beregnet() const { return !v_.empty(); }

    float Varians(std::uint16_t brugt, int oevre) const {
        return v_[Plads(Varians_, brugt, oevre)];
    }
    // The chance that Kvint is still entered with five alike (0 once it is used).
    float KvintChance(std::uint16_t brugt, int oevre) const {
        return v_[Plads(Kvint_, brugt, oevre)];
    }
    // The chance that the upper sum still reaches 63 (0 once it has).
    float BonusChance(std::uint16_t brugt, int oevre) const {
        return v_[Plads(Bonus_, brugt, oevre)];
    }
    // The three tables one after the other, as kept in a file.
    static constexpr std::size_t AntalTal =
        3 * static_cast<std::size_t>(TPerfektTabel::AntalTilstande);
    const std::vector<float>& Data() const { return v_; }
    bool SaetData(std::vector<float> data);

    // Mean and variance of the points still to come of every choice of a turn (this turn's entry
    // included), as TPerfektTabel::Vurder gives the means: holds before throw `kastNr` + 1 and the
    // categories now (a used category has mean -1).
    struct TMomenter {
        std::array<double, 32> holdMiddel{}, holdVarians{};
        std::array<double, AntalMeld + 1> kategoriMiddel{}, kategoriVarians{};
    };
    // What a turn from one sheet state needs, kept by the caller between the throws of a turn.
    struct TTurMomenter {
        std::uint16_t brugt = 0xFFFF;
        int oevre = -1;
        std::array<double, 462> middelTredje{}, andetTredje{}, middelAnden{}, andetAnden{};
    };
    TMomenter Vurder(const TPerfektTabel& tabel, std::uint16_t brugt, int oevre,
                     const std::array<std::uint8_t, AntalTern>& tern, int kastNr,
                     TTurMomenter* gemt = nullptr) const;

    [[nodiscard]] bool Gem(const QString& sti) const;
    bool Hent(const QString& sti);

private:
    enum TDel : std::size_t { Varians_, Kvint_, Bonus_ };
    static std::size_t Plads(TDel d, std::uint16_t brugt, int oevre) {
        return d * static_cast<std::size_t>(TPerfektTabel::AntalTilstande) +
               static_cast<std::size_t>(brugt) * TPerfektTabel::AntalOevre +
               static_cast<std::size_t>(oevre);
    }
    // The second moment of the points still to come, from the variance and the mean.
    double Andet(const TPerfektTabel& tabel, std::uint16_t brugt, int oevre) const {
        const double m = tabel.Vaerdi(brugt, oevre);
        return static_cast<double>(Varians(brugt, oevre)) + m * m;
    }

    std::int32_t bonusKvi_;
    std::vector<float> v_;
};
