// SPDX-License-Identifier: GPL-3.0-or-later
#include "FilMetoder.h"

#include "Ansi.h"
#include "Filer.h"

#include <QFileInfo>

// Any nr from 0 to AntalMeld indexes MeldingNavne directly; a higher one gives an empty string
// instead of reading past the table.
std::string TFilMetoder::MeldingS(std::uint8_t nr) {
    if (nr > AntalMeld) return {};
    return std::string(MeldingNavne[nr]);
}

// Seats count from 1, so seat 0 or one above MaxSA gives an empty string; any other seat's
// MeldingType is turned into its name through MeldingS.
std::string TFilMetoder::GetMelding(std::uint8_t spillerNr) const {
    if (spillerNr < 1 || spillerNr > MaxSA) return {};
    return MeldingS(Kvi.MeldingType[spillerNr]);
}

void TFilMetoder::SetAntalSpillere(std::uint8_t v) {
    // Clamped so the player count never exceeds MaxSA; 0 is stored as given.
    Kvi.SpillerAntal = v < MaxSA ? v : MaxSA;
}

namespace {

// Keeps only the name after the last folder, converted through ToAnsi, so the record and the
// options hold no path.
std::string FilnavnDel(const QString& sti) {
    return ToAnsi(QFileInfo(sti).fileName());
}

} // namespace

// Starts from a copy of Kvi and overwrites the settings fields with the values in force now;
// designName is cut to the options text capacity.
TKvintRec TFilMetoder::MedIndstillinger() const {
    TKvintRec rec = Kvi;
    rec.designName = CutShort(designName, TKvintOptionsRec::TekstKapacitet);
    rec.PauseTid = PauseTid();
    rec.AutoKast = AutoKast();
    rec.TernIndex = TernIndex();
    rec.ColorTern = ColorTern();
    rec.ColorEye = ColorEye();
    rec.ColorSelect = ColorSelect();
    rec.BonusKvi = bonusKvi_;
    return rec;
}

bool TFilMetoder::GemSpil(const QString& fnavn) {
    // The file name, without its folder, becomes the game's before the record is built, and Kvi is
    // updated even when the write then fails.
    SetGHFilnavn(FilnavnDel(fnavn));
    Kvi = MedIndstillinger();
    return GemAtomisk(fnavn, KvintRecTilBytes(Kvi));
}

bool TFilMetoder::GemKopi(const QString& fnavn) const {
    TKvintRec rec = MedIndstillinger();
    // Taken up again, the turn begins before its first throw, as a saved game's does: a turn
    // under way (an entry taken back) is kept as it began.
    rec.KastNr = 0;
    rec.TernSelect.fill(false);
    return GemAtomisk(fnavn, KvintRecTilBytes(rec));
}

bool TFilMetoder::HentSpil(const QString& fnavn) {
    // A missing file returns before anything is read or changed.
    if (!QFileInfo::exists(fnavn)) return false;
    QByteArray bytes;
    TKvintRec rec;
    // Reading, decoding and checking all go into a local record, so Kvi stays untouched unless all
    // three pass.
    if (!LaesRecord(fnavn, TKvintRec::Size, bytes) || !KvintRecFraBytes(bytes, rec) ||
        !KvintRecGyldig(rec))
        return false;
    Kvi = std::move(rec);
    // A stop asked of the game before is not this game's.
    KillTheGame = false;

    // spilHentes_ stays true until the end of the load, so listeners called in between can see
    // through SpilHentes that these events come from a load.
    spilHentes_ = true;
    if (OnHentStart) OnHentStart(Afsender());

    // The settings saved with the game are applied again, so a loaded game brings back the look it
    // was saved with.
    designName = Kvi.designName;
    SetGHFilnavn(FilnavnDel(fnavn));
    SetPauseTid(Kvi.PauseTid);
    SetAutoKast(Kvi.AutoKast);
    SetTernIndex(Kvi.TernIndex);
    SetColorTern(Kvi.ColorTern);
    SetColorEye(Kvi.ColorEye);
    SetColorSelect(Kvi.ColorSelect);
    bonusKvi_ = Kvi.BonusKvi;
    antalSpil_ = Kvi.SpilNr;

    // Replays each used category of every seat through OnMelding, and OnSpilSlut for seats whose
    // average is above zero, so a listening window rebuilds its sheets from the events alone.
    for (int p = 1; p <= Kvi.SpillerAntal; ++p) {
        const auto sp = static_cast<std::uint8_t>(p);
        for (int c = 1; c <= AntalMeld; ++c)
            if (Kvi.YMBrugt[p][c] && OnMelding)
                OnMelding(Afsender(), sp, static_cast<std::uint8_t>(c), Kvi.YMPoint[p][c],
                          Kvi.Sum6[p], Kvi.Bonus[p], Kvi.SUM[p], Kvi.BonusBeregnet[p]);
        if (Kvi.Gennemsnit[p] > 0 && OnSpilSlut)
            OnSpilSlut(Afsender(), sp, Kvi.SamletPoint[p], Kvi.Gennemsnit[p]);
    }

    // The mirrors are set from the record; the type of the seat whose turn it is becomes the
    // window's type.
    gameOn_ = Kvi.SpilOn;
    spillerTyp_ = Kvi.SpillerType[Kvi.Tur];

    if (OnHentSlut) OnHentSlut(Afsender(), Kvi.SpilNr, Kvi.RundeNr, Kvi.Tur);

    // Every die is released both in the record and on screen before any face is set.
    for (int i = 1; i <= AntalTern; ++i) {
        Kvi.TernSelect[i] = false;
        Select(i, false);
    }
    // At round 1 with seat 1 to play no throw has been made yet, so the dice are cleared.
    if (Kvi.RundeNr == 1 && Kvi.Tur == 1) {
        ClearTerninger();
    } else {
        // The seat before Tur wraps from the first seat to the last: with 4 players and Tur 1, the
        // faces shown come from seat 4.
        const int forrige = Kvi.Tur <= 1 ? Kvi.SpillerAntal : Kvi.Tur - 1;
        for (int i = 1; i <= AntalTern; ++i) Terning(i, Kvi.SidsteKast[forrige][i]);
    }
    spilHentes_ = false;
    return true;
}

bool TFilMetoder::GemOptions(const QString& sti) {
    // Gathers the current settings into Opt, with both names cut to TekstKapacitet, and writes
    // them to the options file name inside the folder sti.
    Opt.designName = CutShort(designName, TKvintOptionsRec::TekstKapacitet);
    Opt.AnvendFarveSelect = AnvendFarveSelect();
    Opt.PauseTid = PauseTid();
    Opt.AutoKast = AutoKast();
    Opt.SpilLogin = SpilLogin;
    Opt.TernIndex = TernIndex();
    Opt.ColorTern = ColorTern();
    Opt.ColorEye = ColorEye();
    Opt.ColorSelect = ColorSelect();
    Opt.GHFilnavn = CutShort(ghFilnavn_, TKvintOptionsRec::TekstKapacitet);
    Opt.BonusKvi = bonusKvi_;
    return GemAtomisk(sti + QString::fromLatin1(KviOptFilnavn), OptionsTilBytes(Opt));
}

bool TFilMetoder::HentOptions(const QString& sti) {
    const QString fil = sti + QString::fromLatin1(KviOptFilnavn);
    bool ok = true;
    // With no options file, ok stays true and the settings are left as they are.
    if (QFileInfo::exists(fil)) {
        QByteArray bytes;
        TKvintOptionsRec rec;
        ok = LaesRecord(fil, TKvintOptionsRec::Size, bytes) && OptionsFraBytes(bytes, rec);
        if (ok) {
            Opt = rec;
            // Plain assignments: the window is still being built, so nothing is redrawn.
            SetAnvendFarveSelect(Opt.AnvendFarveSelect);
            designName = Opt.designName;
            SetPauseTid(Opt.PauseTid);
            SetAutoKast(Opt.AutoKast);
            SpilLogin = Opt.SpilLogin;
            SetColorTern(Opt.ColorTern);
            SetColorEye(Opt.ColorEye);
            ghFilnavn_ = Opt.GHFilnavn;
            SetTernIndex(Opt.TernIndex);
            SetColorSelect(Opt.ColorSelect);
            bonusKvi_ = Opt.BonusKvi;
        }
    }
    // Runs whether or not a file was read: with colour selection the select response is rtIngen,
    // otherwise rtUd.
    SetSelectRespons(AnvendFarveSelect() ? TRammeType::rtIngen : TRammeType::rtUd);
    return ok;
}
