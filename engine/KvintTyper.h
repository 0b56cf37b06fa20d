// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KvintRegler.h"

#include <QObject>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

inline constexpr int KritiskR = 14;
inline constexpr const char* KviOptFilnavn = "KviOptions.opt";

// Participant type byte.
inline constexpr std::uint8_t CompSpiller = 0;
inline constexpr std::uint8_t Menneske = 1;

// A flag's position in this list is its bit in TKviEgenskaber. Inserting or reordering flags
// changes the meaning of any value kept from Bits().
enum class TKviStil : std::uint8_t {
    ResOpm2,
    ResOpm3,
    ResOpmAbs,
    ProgressivTR,
    RandomTR,
    MaxT,
    NormT,
    MinT,
    MaxR,
    NormR,
    MinR,
    KvintGlad,
    EnsGlad,
    ParGlad,
    StraightGlad,
    ChanceSpil,
    NormSpecial,
    BonusIgno,
    StraightIgno,
    EkstremKvi,
    Irratio,
    BonusGlad,
    // Plays by the optimal-play table and ignores the other flags.
    Perfekt,
    // Plays for the chance to win against the others; ignores the other flags.
    Sejr
};
// This must equal the number of TKviStil flags, which is 24, with Perfekt at 22 and Sejr at 23.
inline constexpr int AntalStil = 24;

// A set of style flags; bit n is the flag with ordinal n.
class TKviEgenskaber {
public:
    constexpr TKviEgenskaber() = default;
    constexpr TKviEgenskaber(std::initializer_list<TKviStil> flags) {
        for (const TKviStil f : flags) bits_ |= Bit(f);
    }
    // Bits beyond the known flags are dropped: FromBits(0x1000001) keeps only bit 0, because bit
    // 24 lies outside kAll.
    static constexpr TKviEgenskaber FromBits(std::uint32_t bits) {
        TKviEgenskaber e;
        e.bits_ = bits & kAll;
        return e;
    }

    constexpr bool Har(TKviStil f) const { return (bits_ & Bit(f)) != 0; }
    constexpr void Med(TKviStil f) { bits_ |= Bit(f); }
    constexpr void Uden(TKviStil f) { bits_ &= ~Bit(f); }
    constexpr void Saet(TKviStil f, bool on) { on ? Med(f) : Uden(f); }
    constexpr bool Tom() const { return bits_ == 0; }
    constexpr std::uint32_t Bits() const { return bits_; }
    constexpr bool operator==(const TKviEgenskaber&) const = default;
    // Union and difference both go through FromBits, so their results stay within the known flags.
    constexpr TKviEgenskaber operator|(TKviEgenskaber o) const { return FromBits(bits_ | o.bits_); }
    // The difference keeps the flags of this set that are not in `o`; for example, {MaxT, MinT} -
    // {MinT} is {MaxT}.
    constexpr TKviEgenskaber operator-(TKviEgenskaber o) const {
        return FromBits(bits_ & ~o.bits_);
    }

private:
    // (1 << 24) - 1 sets bits 0 to 23, one for each flag. This needs AntalStil below 32.
    static constexpr std::uint32_t kAll = (1u << AntalStil) - 1;
    static constexpr std::uint32_t Bit(TKviStil f) { return 1u << static_cast<unsigned>(f); }
    std::uint32_t bits_ = 0;
};

// An event: optional, skipped when not assigned. A listener cannot be copied, only moved: a
// copy would be a second listener, or (given to a copy of a game) one that calls into a window
// that is not its own.
template <class F> class THaendelse : public std::function<F> {
public:
    THaendelse() = default;
    // Any callable other than a THaendelse converts, so a lambda can be assigned directly. The
    // constraint keeps a THaendelse argument away from this template, so it cannot get round the
    // deleted copy.
    template <class G>
    requires(!std::is_same_v<std::decay_t<G>, THaendelse>) THaendelse(G&& g)
        : std::function<F>(std::forward<G>(g)) {}
    // A type that holds one of these can be copied only by code that leaves the event out.
    THaendelse(const THaendelse&) = delete;
    THaendelse& operator=(const THaendelse&) = delete;
    THaendelse(THaendelse&&) noexcept = default;
    THaendelse& operator=(THaendelse&&) noexcept = default;
    template <class G>
    requires(!std::is_same_v<std::decay_t<G>, THaendelse>) THaendelse& operator=(G&& g) {
        std::function<F>::operator=(std::forward<G>(g));
        return *this;
    }
};

using TNotifyEvent = THaendelse<void(QObject* Sender)>;
using TMeldEvent =
    THaendelse<void(QObject* Sender, std::uint8_t Tur, std::uint8_t Melding, std::int32_t Point,
                    std::int32_t Sum6, std::int32_t Bonus, std::int32_t SUM, bool BonusTid)>;
using TSpilSlutEvent = THaendelse<void(QObject* Sender, std::uint8_t SpillerNr,
                                       std::int32_t PointIalt, double Gennemsnit)>;
using THentSlutEvent = THaendelse<void(QObject* Sender, std::int32_t SpilAntal,
                                       std::int32_t RundeNr, std::uint8_t Tur)>;
using THentInfoEvent = THaendelse<void(QObject* Sender, std::uint8_t MeldNr, std::int32_t Point)>;
using TFunktionEvent =
    THaendelse<void(QObject* Sender, std::int32_t Tur, std::int32_t FunktionsNr)>;
using TKastEvent = THaendelse<void(QObject* Sender, std::uint8_t KastNr)>;
using TTurEvent = THaendelse<void(QObject* Sender, std::uint8_t RundeNr, std::uint8_t Tur,
                                  std::uint8_t SidsteTur, const std::string& Melding)>;
using TNytSpilEvent = THaendelse<void(QObject* Sender, std::int32_t SpilNr)>;
using TStatistikEvent = THaendelse<void(
    QObject* Sender, std::uint8_t SpillerNr, const std::string& SpilAntal,
    const std::string& BonusAntal, const std::string& KvintAntal, const std::string& GPoint,
    const std::string& GPlads, const std::string& GBonus, const std::string& GKvint)>;
using TAutoSpilEvent = THaendelse<void(QObject* Sender, std::int32_t Antal)>;
using TOverMus = THaendelse<void(QObject* Sender, std::int32_t TernNr)>;
