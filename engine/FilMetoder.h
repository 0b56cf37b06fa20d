// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KvintOptionsRec.h"
#include "SelectElement.h"

#include <QString>

#include <string>

// Category names, the mirrors of the record, the settings kept by the component and the record
// accessors the windows use.
class TFilMetoder : public TSelectElement {
public:
    static std::string MeldingS(std::uint8_t nr);
    std::string GetMelding(std::uint8_t spillerNr) const;

    // The record's fields as the windows read them.
    std::uint8_t SpillerNr() const { return Kvi.Tur; }
    std::uint8_t AntalSpillere() const { return Kvi.SpillerAntal; }
    void SetAntalSpillere(std::uint8_t v);
    std::uint8_t KastNummer() const { return Kvi.KastNr; }
    // Mirrors that may differ from the record: GameOn is false while SpilOn stays true after a
    // stop request; the type and the game count are the window's, changed around auto-play.
    bool GameOn() const { return gameOn_; }
    void SetGameOn(bool v) { gameOn_ = v; }
    std::uint8_t SpillerTyp() const { return spillerTyp_; }
    void SetSpillerTyp(std::uint8_t v) { spillerTyp_ = v; }
    std::int32_t AntalSpil() const { return antalSpil_; }
    void SetAntalSpil(std::int32_t v) { antalSpil_ = v; }

    bool SpilHentes() const { return spilHentes_; }
    const std::string& GHFilnavn() const { return ghFilnavn_; }
    void SetGHFilnavn(const std::string& v) { ghFilnavn_ = v.substr(0, 255); }
    std::int32_t BonusKvi() const { return bonusKvi_; }
    void SetBonusKvi(std::int32_t v) { bonusKvi_ = v; }

    // Stored settings of the window; the engine itself does nothing with them.
    bool SpilLogin = false;
    bool InfoF = true;
    bool InfoS = true;
    bool TimerOn = true;
    std::int32_t InfoTid = 6000;

    // Options as last saved or loaded.
    TKvintOptionsRec Opt;

    // False when the file could not be written; an earlier file stays as it was.
    [[nodiscard]] bool GemSpil(const QString& fnavn);
    // The same file, written without taking its name as the game's: a copy kept aside, its turn
    // before the first throw.
    [[nodiscard]] bool GemKopi(const QString& fnavn) const;
    // False, with nothing changed and no event fired, for a missing, unreadable or unsound file.
    bool HentSpil(const QString& fnavn);
    // `sti` is a folder ending in a separator.
    [[nodiscard]] bool GemOptions(const QString& sti);
    // False only when an options file exists but cannot be read; the settings then stay.
    bool HentOptions(const QString& sti);

    std::uint8_t GetSpillerType(std::uint8_t nr) const { return Kvi.SpillerType[nr]; }
    void SetSpilleType(std::uint8_t spillerNr, bool compSpiller) {
        Kvi.SpillerType[spillerNr] = compSpiller ? CompSpiller : Menneske;
    }
    bool GetSpilleType(std::uint8_t spillerNr) const {
        return Kvi.SpillerType[spillerNr] == CompSpiller;
    }
    void SetSpilleStil(std::uint8_t spillerNr, TKviEgenskaber stil) {
        Kvi.SpilStil[spillerNr] = stil;
    }
    TKviEgenskaber GetSpilStil(std::uint8_t spillerNr) const { return Kvi.SpilStil[spillerNr]; }
    std::int32_t SamletPoint(std::uint8_t spillerNr) const { return Kvi.SamletPoint[spillerNr]; }
    std::uint8_t GetRundeNr() const { return Kvi.RundeNr; }
    bool ErMeldt(std::uint8_t meldNr) const { return Kvi.YMBrugt[Kvi.Tur][meldNr]; }
    const std::string& GetFilnavn() const { return Kvi.OpsFilnavn; }
    void SetFilnavn(const std::string& fnavn) { Kvi.OpsFilnavn = fnavn.substr(0, 255); }

protected:
    // The record as a game file holds it: with the settings in force now.
    TKvintRec MedIndstillinger() const;
    void SetSpilHentes(bool v) { spilHentes_ = v; }

private:
    bool gameOn_ = false;
    std::uint8_t spillerTyp_ = 0;
    std::int32_t antalSpil_ = 0;
    bool spilHentes_ = false;
    std::string ghFilnavn_;
    std::int32_t bonusKvi_ = 100;
};
