// SPDX-License-Identifier: GPL-3.0-or-later
// The game in play kept aside after every entry, and offered again at the start after a run
// that did not end normally.
#include "Mainform.h"
#include "VinduesListe.h"

#include "Ansi.h"
#include "Filer.h"
#include "Panel.h"
#include "SpillerForm.h"

#include <QFileInfo>
#include <QLineEdit>

void Tmainform::TurSkiftet(bool slut) {
    if (slut)
        FjernGenopretning();
    else
        GemGenopretning();
}

void Tmainform::GemGenopretning() {
    if (!genopret_.Laast() || tilbudVenter_ || AutospilKoerer() || Kvi->AutoSpil ||
        Kvi->SpilHentes())
        return;
    if (!Kvi->Rec().SpilOn) {
        KasserGenopretning();
        return;
    }
    // The panel and the name seldom change in a game: they are written when they do. The game
    // file last: until it is whole, the files before it belong to the game before.
    const QString navn = FromAnsi(Kvi->GHFilnavn());
    bool gemt = true;
    if (genopretDel_ != KviDel) {
        TPanel panel;
        panel.partyDir = genopret_.Mappe();
        panel.Del = KviDel;
        gemt = panel.GemParty(TGenopretning::PanelNavn());
        if (gemt) genopretDel_ = KviDel;
    }
    if (gemt && genopretNavn_ != navn) {
        gemt = genopret_.GemNavn(navn);
        if (gemt) genopretNavn_ = navn;
    }
    if (gemt && Kvi->GemKopi(genopret_.SpilFil())) return;
    // Half a game kept would be offered with another game's panel: nothing is kept then.
    KasserGenopretning();
    if (!std::exchange(genopretFejlet_, true))
        Meddel(QCoreApplication::translate(
            "Tmainform", "Spillet kunne ikke gemmes til genopretning efter et nedbrud."));
}

void Tmainform::FjernGenopretning() {
    if (!tilbudVenter_) KasserGenopretning();
}

void Tmainform::KasserGenopretning() {
    genopret_.Fjern();
    genopretDel_.reset();
    genopretNavn_.reset();
}

void Tmainform::TilbydGenopretning() {
    if (!tilbudVenter_) return;
    const std::optional<TDelParty> panel = GenopretPanel();
    if (!panel) {
        tilbudVenter_ = false;
        KasserGenopretning();
        Besked(QCoreApplication::translate(
            "Tmainform", "Kvint blev ikke lukket rigtigt, og det spil, der var i gang, kunne ikke "
                         "læses. Kvint begynder på et nyt spil."));
        return;
    }
    const bool ja = Spoerg(QCoreApplication::translate(
        "Tmainform", "Kvint blev ikke lukket rigtigt. Vil du fortsætte det spil, der var i gang?"));
    tilbudVenter_ = false;
    if (!ja || !HentGenopretning(*panel)) KasserGenopretning();
    OpdaterHandlinger();
}

std::optional<TDelParty> Tmainform::GenopretPanel() const {
    TPanel panel;
    panel.partyDir = genopret_.Mappe();
    QByteArray bytes;
    TKvintRec rec;
    const bool sund = panel.HentParty(TGenopretning::PanelNavn()) &&
                      LaesRecord(genopret_.SpilFil(), TKvintRec::Size, bytes) &&
                      KvintRecFraBytes(bytes, rec) && KvintRecGyldig(rec) &&
                      rec.SpillerAntal == panel.Del.DelAntal;
    if (!sund) return std::nullopt;
    return panel.Del;
}

bool Tmainform::HentGenopretning(const TDelParty& panel) {
    Vinduer().SpillerForm->Del = panel;
    DelToSpil();
    if (!HentSpilFil(genopret_.SpilFil())) return false;
    // Not saved since its last entry; "Gem" saves it under the name it was saved under, if any.
    // Only a plain name in the saved games' folder, whatever the file says.
    QString navn = QFileInfo(genopret_.Navn()).fileName();
    if (!TKvintFiler::GyldigtFilnavn(navn)) navn.clear();
    Kvi->SetGHFilnavn(ToAnsi(navn));
    SpilnavnEdit->setText(QFileInfo(navn).completeBaseName());
    SpilGemt = false;
    NavnForandret = true;
    // What lies in the folder now.
    genopretDel_ = panel;
    genopretNavn_ = navn;
    Meddel(Kvi->GameOn()
               ? QCoreApplication::translate(
                     "Tmainform", "Spillet, der var i gang, fortsætter: runde %1, %2 har tur.")
                     .arg(Kvi->GetRundeNr())
                     .arg(Navn(Kvi->SpillerNr()))
               : QCoreApplication::translate("Tmainform", "Spillet, der var i gang, er hentet."));
    return true;
}
