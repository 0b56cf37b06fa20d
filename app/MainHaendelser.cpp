// SPDX-License-Identifier: GPL-3.0-or-later
// The game component's events as the main window shows them, and a person's input during a turn.
#include "Mainform.h"
#include "VinduesListe.h"

#include "Ansi.h"
#include "Infform.h"
#include "KastForm.h"
#include "MeldForm.h"
#include "Oplaeser.h"
#include "PerfektForberedelse.h"
#include "Random.h"
#include "Skema.h"
#include "Tegninger.h"
#include "TraenerTekst.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

namespace {

// What a computer player collects for, by the category its held dice aim at.
constexpr std::array<const char*, 17> kSamler = {
    "",
    "Der samles ettere",
    "Der samles toere",
    "Der samles treere",
    "Der samles firere",
    "Der samles femmere",
    "Der samles seksere",
    "Der samles til et par",
    "Der samles til to par",
    "Der samles til tre ens",
    "Der samles til fire ens",
    "Der samles til lille",
    "Der samles til stor",
    "Der samles til royal",
    "Der samles til fuldt hus",
    "Der samles til chance",
    "Der samles til kvint",
};

// The status texts of the category cells of the upper and the lower section, by row.
constexpr std::array<const char*, 6> kOevreHint = {"Meld enere",  "Meld toere",   "Meld treere",
                                                   "Meld firere", "Meld femmere", "Meld seksere"};
// Indexed by the lower sheet's row as it stands, rows 0 to 9, while the upper list is indexed by
// row minus one because its hinted rows run from 1 to 6 (see SkemaOver).
constexpr std::array<const char*, 10> kNedreHint = {
    "Meld et par",         "Meld to par",        "Meld tre ens",        "Meld fire ens",
    "Meld lille straight", "Meld stor straight", "Meld royal straight", "Meld fuldt hus",
    "Meld chance",         "Meld kvint"};

// Plain digits with no grouping separator: 1234 gives "1234", unlike the Danish figures from
// Dansk.
QString Tal(std::int64_t v) {
    return QString::number(v);
}

// A name's genitive in Danish: "Mettes", but "Hans'" after s, x or z.
QString Ejefald(const QString& navn) {
    // An empty name has no last letter, so it gets "s". The letter is lowered first, so "HANS"
    // gives "HANS'" just as "Hans" gives "Hans'".
    const QChar sidste = navn.isEmpty() ? QChar() : navn.back().toLower();
    const bool apostrof = sidste == u's' || sidste == u'x' || sidste == u'z';
    return navn + (apostrof ? QStringLiteral("'") : QStringLiteral("s"));
}

// The program's figures are Danish: "1.234,56", whatever locale the desktop has.
QString Dansk(double v) {
    // Built once on first use. Every value gets two decimals: 2.5 gives "2,50".
    static const QLocale dansk(QLocale::Danish, QLocale::Denmark);
    return dansk.toString(v, 'f', 2);
}

// A share as the game reports it, in the locale it was written in, shown the Danish way.
QString DanskAndel(const std::string& andel) {
    bool ok = false;
    // The text is read with the application's default locale. If it cannot be read as a number, it
    // is shown as it came: "12.5" read as 12.5 is shown as "12,50".
    const double v = QLocale().toDouble(QString::fromStdString(andel), &ok);
    return ok ? Dansk(v) : QString::fromStdString(andel);
}

} // namespace

// Each handler drops the sender and forwards the rest to a member. The statistics event's four
// middle strings are dropped, so only the count, the bonus share and the kvint share go on.
void Tmainform::ForbindKvi() {
    Kvi->OnKast = [this](QObject*, std::uint8_t n) { KviKast(n); };
    Kvi->OnEfterKast = [this](QObject*, std::int32_t tur, std::int32_t f) { KviEfterKast(tur, f); };
    Kvi->OnBeforeMeld = [this](QObject*, std::uint8_t nr, std::int32_t p) { KviBeforeMeld(nr, p); };
    Kvi->OnMelding = [this](QObject*, std::uint8_t tur, std::uint8_t m, std::int32_t p,
                            std::int32_t s6, std::int32_t b, std::int32_t sum,
                            bool tid) { KviMelding(tur, m, p, s6, b, sum, tid); };
    Kvi->OnTurSkift = [this](QObject*, std::uint8_t r, std::uint8_t t, std::uint8_t s,
                             const std::string& m) { KviTurSkift(r, t, s, m); };
    Kvi->OnNytSpil = [this](QObject*, std::int32_t nr) { KviNytSpil(nr); };
    Kvi->OnHentStart = [this](QObject*) { KviHentStart(); };
    Kvi->OnHentSlut = [this](QObject*, std::int32_t a, std::int32_t r, std::uint8_t t) {
        KviHentSlut(a, r, t);
    };
    Kvi->OnMusOver = [this](QObject*, std::int32_t nr) { KviMusOver(nr); };
    Kvi->OnSpilSlut = [this](QObject*, std::uint8_t nr, std::int32_t p, double g) {
        KviSpilSlut(nr, p, g);
    };
    Kvi->OnStatistik = [this](QObject*, std::uint8_t nr, const std::string& spil,
                              const std::string&, const std::string&, const std::string&,
                              const std::string&, const std::string& bonus,
                              const std::string& kvint) { KviStatistik(nr, spil, bonus, kvint); };
    Kvi->OnAutoSpil = [this](QObject*, std::int32_t n) { KviAutoSpil(n); };
    Kvi->OnHentInfo = [this](QObject*, std::uint8_t nr, std::int32_t p) { KviHentInfo(nr, p); };
    // Buttons 0 to 5 pick the dice showing nr + 1, and buttons 6 to 9 are the patterns. The order
    // of kMoenstre matches the keys 's', 'l', 'p' and 'd' that the click handler below sends for
    // the same buttons.
    SelKnap->OnMusOver = [this](QObject*, int nr) {
        static constexpr std::array<const char*, 4> kMoenstre = {
            "Saml til stor", "Saml til lille", "Saml til par", "Fjern markeringen af terninger"};
        if (nr >= 0 && nr <= 5)
            Info(QString::fromUtf8("Vælg terninger med værdi %1").arg(nr + 1));
        else if (nr >= 6 && nr <= 9)
            Info(QString::fromUtf8(kMoenstre[static_cast<std::size_t>(nr - 6)]));
    };
    MeldSkema->OnMus = [this](QObject*, TMouseButton, int c) { MeldSkemaMus(c); };
    // Each participant has three cells in a row, so cells 0–2 belong to participant 1 and cells
    // 3–5 to participant 2.
    MeldSkema->OnMusOver = [this](QObject*, int c) {
        Info(QStringLiteral("Se ") + Ejefald(Navn(c / 3 + 1)) + QStringLiteral(" sidste kast"));
    };
    // A click becomes the key press for the same choice, so mouse and keyboard take one path into
    // the game component. Numbers outside 0 to 9 are ignored.
    SelKnap->OnMus = [this](QObject*, TMouseButton, int nr) {
        static constexpr std::array<char, 10> kTaster = {'1', '2', '3', '4', '5',
                                                         '6', 's', 'l', 'p', 'd'};
        if (nr >= 0 && nr < 10) Kvi->KeyTrykket(kTaster[static_cast<std::size_t>(nr)]);
    };
}

// k is the throw button pressed, from 1 to 3. Any other value throws nothing but still refreshes
// the icon, the guide button and the commands.
void Tmainform::KastKnap(int k) {
    if (AutospilKoerer()) return;
    if (tastMaerke_ != 0) VisMaerke(0); // the mark was for the old dice
    GlemRaad();
    // KviBeforeMeld sets this flag if the throw ends the turn with an entry. It is cleared first
    // so that only this throw can set it. The throw button for the next throw is enabled only when
    // the flag is still clear.
    TurSkift = false;
    if (k == 1) {
        if (Kvi->Kast1()) {
            SigKast(1);
            // Participant 1's first throw opens a round. The entry and point cells of four
            // participants (3i − 2 and 3i − 1 for i = 1 to 4) are emptied, and every third cell is
            // left as it is.
            if (Kvi->SpillerNr() == 1)
                for (int c : {1, 2, 4, 5, 7, 8, 10, 11}) MeldSkema->TekstFelt(c, QString());
            // Only a person may pick dice or cells. The game has changed, so it counts as unsaved.
            if (Kvi->SpillerTyp() == Menneske) {
                Skema1->setEnabled(true);
                Skema3->setEnabled(true);
                SelKnap->EnabledAll(true);
                SpilGemt = false;
            }
            if (!TurSkift) AktiverKK(2);
        }
    } else if (k == 2) {
        if (Kvi->Kast2()) {
            SigKast(2);
            if (!TurSkift) AktiverKK(3);
        }
    } else if (k == 3) {
        if (Kvi->Kast3()) {
            SigKast(3);
            // After the third throw no die can be picked any more, and every throw button is
            // turned off.
            SelKnap->EnabledAll(false);
            if (!TurSkift) InaktiverKK();
        }
    }
    // Cleared again so a flag set during this throw does not carry into the next turn's first
    // throw.
    TurSkift = false;
    if (visIkoner) SaetKastIkon(k, SkiftendeKastIkon());
    Vinduer().MeldForm->VejledningKnap->setEnabled(true);
    VisSejrChancer(); // a person's throw: the computers' come through KviKast
    OpdaterHandlinger();
}

void Tmainform::MeldSkemaMus(int celle) {
    // Three cells per participant: cell 7 gives participant 3. Cells past MaxSA participants are
    // ignored.
    const int p = celle / 3 + 1;
    if (p < 1 || p > MaxSA) return;
    std::uint8_t t[5];
    Kvi->SpillerKast(static_cast<std::uint8_t>(p), t[0], t[1], t[2], t[3], t[4]);
    // A first die of 0 means the participant has not thrown yet, so the form shows blank dice
    // instead.
    if (t[0] == 0) std::fill(std::begin(t), std::end(t), BlankTern);
    TKastForm& k = *Vinduer().KastForm;
    k.setWindowTitle(Ejefald(Navn(p)) + QStringLiteral(" sidste kast"));
    k.VisKast(*Kvi, Navn(p), t[0], t[1], t[2], t[3], t[4]);
    k.Vis();
}

// Only the visible guide is updated. Category meldNr goes to cell 2·meldNr + 1, so category 3 goes
// to cell 7. A point value of −1 marks the category as already entered.
void Tmainform::KviHentInfo(std::uint8_t meldNr, std::int32_t point) {
    TMeldForm& g = *Vinduer().MeldForm;
    if (!g.isVisible()) return;
    g.Skema->TekstFelt(2 * meldNr + 1, point == -1 ? QStringLiteral("Meldt") : Tal(point));
}

void Tmainform::SkemaKlik(int celle, int forskydning) {
    // Five cells per row. The row plus the sheet's offset is the category: cell 12 with offset 1
    // is row 2, category 3.
    MeldKategori(celle / 5 + forskydning);
}

void Tmainform::MeldKategori(int kategori) {
    if (AutospilKoerer()) return;
    TMeldForm& guide = *Vinduer().MeldForm;
    // The guide's highlighted cell is cleared for a person before the range check, so even a click
    // that enters nothing removes it.
    if (guide.isVisible() && Kvi->SpillerTyp() == Menneske) guide.Skema->FjernAktiv();
    if (kategori < 1 || kategori > AntalMeld) return;
    Kvi->Meld(static_cast<std::uint8_t>(kategori));
}

void Tmainform::SkemaOver(const TSkema* skema, int celle, int forskydning) {
    const int raekke = celle / 5;
    const int kategori = raekke + forskydning;
    // A used category says so from any of its row's cells. Other hints show only in the row's
    // first cell, where celle % 5 is 0.
    if (kategori >= 1 && kategori <= AntalMeld &&
        Kvi->ErMeldt(static_cast<std::uint8_t>(kategori))) {
        Info(QStringLiteral("Er meldt"));
        return;
    }
    if (celle % 5 != 0) return;
    if (skema == Skema1 && raekke >= 1 && raekke <= 6)
        Info(QString::fromUtf8(kOevreHint[static_cast<std::size_t>(raekke - 1)]));
    else if (skema == Skema3 && raekke >= 0 && raekke <= 9)
        Info(QString::fromUtf8(kNedreHint[static_cast<std::size_t>(raekke)]));
}

void Tmainform::KviMusOver(std::int32_t ternNr) {
    // 0 means the pointer is over no die, so the status line is emptied.
    if (ternNr == 0) {
        Info(QString());
        return;
    }
    if (Kvi->TernSelected(static_cast<std::uint8_t>(ternNr)))
        Info(QStringLiteral("Fravælg terning %1 (eller vælg)").arg(ternNr));
    else
        Info(QStringLiteral("Vælg terning %1 (eller fravælg)").arg(ternNr));
}

void Tmainform::KviKast(std::uint8_t kastNr) {
    // The same clearing as a person's first throw in KastKnap, here for throws the component makes
    // itself.
    if (Kvi->SpillerNr() == 1 && kastNr == 1)
        for (int c : {1, 2, 4, 5, 7, 8, 10, 11}) MeldSkema->TekstFelt(c, QString());
    Info(QStringLiteral("Kast: %1").arg(kastNr));
    SigKast(kastNr);
    if (visIkoner && kastNr >= 1 && kastNr <= 3) SaetKastIkon(kastNr, SkiftendeKastIkon());
    VisSejrChancer();
}

void Tmainform::KviEfterKast(std::int32_t tur, std::int32_t funktionsNr) {
    // funktionsNr 0 comes with a perfect player's throw. 1 to 16 index the collection texts, so
    // kSamler's empty entry 0 is never shown. Values outside both ranges show nothing.
    if (funktionsNr == 0 && tur >= 1 && tur <= MaxSA) {
        // A perfect player aims at no category: it names the dice it keeps.
        QStringList holdt;
        for (int i = 1; i <= AntalTern; ++i)
            if (Kvi->TernSelected(static_cast<std::uint8_t>(i)))
                holdt << QString::number(Kvi->Kvi.Tern[static_cast<std::size_t>(i)]);
        infoLabel->setText(holdt.isEmpty()
                               ? Navn(tur) + QStringLiteral(" kaster alle terninger igen")
                               : Navn(tur) + QStringLiteral(" holder ") + holdt.join(' '));
        oplaeser_->Sig(infoLabel->text() + QLatin1Char('.'));
    } else if (funktionsNr >= 1 && funktionsNr <= 16) {
        QString tekst = QString::fromUtf8(kSamler[static_cast<std::size_t>(funktionsNr)]);
        // For category 15 a participant with the Irratio style gets its own text instead of the
        // table's.
        if (funktionsNr == 15 && tur >= 1 && tur <= MaxSA &&
            KviDel.Egenskaber[static_cast<std::size_t>(tur)].Har(TKviStil::Irratio))
            tekst = QStringLiteral("Der samles store");
        infoLabel->setText(tekst);
        oplaeser_->Sig(tekst);
    }
}

void Tmainform::KviBeforeMeld(std::uint8_t, std::int32_t point) {
    GlemRaad();
    VisMaerke(0);
    // Kept until KviTurSkift writes the entry's name with these points in meldLabel.
    sidstePoint = point;
    infoLabel->clear();
    // Tells KastKnap that the throw just made ended the turn, so it must not enable the next throw
    // button.
    TurSkift = true;
    // The participant's point cell is 3·nr − 1: cell 5 for participant 2.
    MeldSkema->TekstFelt(3 * Kvi->SpillerNr() - 1, Tal(point) + QStringLiteral(" point"));
}

void Tmainform::KviMelding(std::uint8_t tur, std::uint8_t melding, std::int32_t point,
                           std::int32_t sum6, std::int32_t bonus, std::int32_t sum, bool bonusTid) {
    tavle_->Meldt(tur, melding, point, sum6, bonus, sum, bonusTid);
    // Final totals are kept only for entries in the last round of a game that is played, not for a
    // game that is being loaded.
    if (Kvi->GetRundeNr() == AntalRunder && !Kvi->SpilHentes()) Slutsummer(tur, sum);
}

void Tmainform::Slutsummer(std::uint8_t tur, std::int32_t sum) {
    // Every participant's total is tried against the top list as it comes in.
    NyTop(filer_.Topt, Navn(tur), sum);
    tavle_->VisTop(filer_.Topt);
    spilSum[tur] = sum;
    // Placings wait for the last participant's total. Until then spilSum holds only some of the
    // totals.
    if (tur != KviDel.DelAntal) return;
    TPointTavle::Placer(spilSum, KviDel.DelAntal, sumPos);
    for (int i = 1; i <= KviDel.DelAntal; ++i) {
        const int r = sumPos[static_cast<std::size_t>(i)];
        // Only places 1 to 4 have a label; a place outside that range is not shown.
        if (r >= 1 && r <= 4)
            sdLabels[static_cast<std::size_t>(r)]->setText(
                Navn(i) + QStringLiteral(": ") + Tal(spilSum[static_cast<std::size_t>(i)]));
    }
}

void Tmainform::KviTurSkift(std::uint8_t rundeNr, std::uint8_t tur, std::uint8_t sidsteTur,
                            const std::string& melding) {
    if (visIkoner)
        for (int k = 1; k <= 3; ++k) SaetKastIkon(k, 2);
    Skema1->setEnabled(false);
    Skema3->setEnabled(false);
    Skema1->FjernOver();
    Skema3->FjernOver();
    // A screen reader enters through the cells of the column of the person whose turn it is.
    for (TSkema* s : {Skema1, Skema3})
        s->Laesning.TurKolonne = Kvi->GetSpillerType(tur) == Menneske ? tur : 0;
    SelKnap->EnabledAll(false);
    if (Vinduer().MeldForm->isVisible()) {
        Vinduer().MeldForm->VejledningKnap->setEnabled(false);
        Vinduer().MeldForm->RydTraener(); // its figures were for the last player's dice
    }
    // sidsteTur 0 means no participant has entered yet, so there is no entry to write or say.
    if (sidsteTur != 0) {
        const QString m = FromAnsi(melding);
        MeldSkema->TekstFelt(3 * sidsteTur - 2, m);
        meldLabel->setText(Navn(sidsteTur) + QStringLiteral(": ") + m + QLatin1Char(' ') +
                           Tal(sidstePoint) + QStringLiteral(" point"));
        oplaeser_->Sig(meldLabel->text() + QLatin1Char('.'));
    }
    if (rundeNr != 0) oplaeser_->Sig(Navn(tur) + QStringLiteral(" har tur."));
    // The round number changes only when the turn comes back to participant 1.
    if (tur == 1) SkemaStatus->TekstFelt(3, Tal(rundeNr));
    // The bar's fields count from 0 and participants from 1.
    Bil->AktivtFelt(tur - 1);
    spillerLabel->setText(Navn(tur));
    VisSejrChancer();
    if (Kvi->GetSpillerType(tur) == Menneske) {
        MeldSkema->setEnabled(true);
        if (rundeNr != 0) {
            AktiverKK(1);
        } else {
            InaktiverKK();
            Info(QString()); // the game is over: no throw count is left to show
        }
    } else {
        Info(QString());
        MeldSkema->setEnabled(false);
        // A computer without automatic throws is thrown for by pressing its throw button, so the
        // button is enabled for it too. Once the round number is 0, nobody throws.
        if (!Kvi->AutoKast() && rundeNr != 0)
            AktiverKK(1);
        else
            InaktiverKK();
    }
    OpdaterHandlinger();
}

void Tmainform::KviNytSpil(std::int32_t spilNr) {
    const QString nr = getFormatedS(spilNr);
    SkemaStatus->TekstFelt(1, nr);
    infoSpilSkema2->TekstFelt(1, nr);
    sdLabel->setText(QStringLiteral("Spil nummer: ") + nr);
    // The four placing labels keep the last game's results until a new game starts.
    for (int i = 1; i <= 4; ++i) sdLabels[static_cast<std::size_t>(i)]->clear();
    // A perfect or win player's table is started now, so the first turn rarely has to wait
    // for it.
    for (int i = 1; i <= Kvi->Kvi.SpillerAntal; ++i) {
        const TKviEgenskaber stil = Kvi->GetSpilStil(static_cast<std::uint8_t>(i));
        if (stil.Har(TKviStil::Perfekt) || stil.Har(TKviStil::Sejr))
            perfekt_->Forbered(Kvi->BonusKvi());
    }
    VisSejrChancer();
}

void Tmainform::VisSejrChancer() {
    // The page shows what is ready. Looked at, it reads the kept tables; working them out is left
    // to the coach and the perfect players.
    const std::int32_t bonusKvi = Kvi->BonusKvi();
    // Tables kept from before are loaded only while the page is visible. Tables that are finished
    // are handed to the component each time.
    if (SejrSkema->isVisible() && perfekt_->Gemt(bonusKvi)) perfekt_->Forbered(bonusKvi);
    if (const TPerfektTabel* t = perfekt_->Faerdig(bonusKvi)) Kvi->SetPerfektTabel(t);
    if (const TAfledtTabel* t = perfekt_->Faerdig(bonusKvi, ChanceRegel())) Kvi->SetChanceTabel(t);
    if (const TAfledtTabel* t = perfekt_->Faerdig(bonusKvi, SpredningRegel()))
        Kvi->SetSpredningTabel(t);
    const int n = Kvi->AntalSpillere();
    const std::vector<double> chancer = Kvi->SejrChancer();
    // Rows are filled for all MaxSA seats, so seats beyond the players now in the game are
    // emptied. Row i uses cell 2i for the name and cell 2i + 1 for the chance, and chance i − 1
    // belongs to participant i.
    for (int i = 1; i <= MaxSA; ++i) {
        const bool med = i <= n;
        SejrSkema->TekstFelt(2 * i, med ? Navn(i) : QString());
        SejrSkema->TekstFelt(2 * i + 1,
                             med && static_cast<int>(chancer.size()) >= i
                                 ? TraenerTekst::Procent(chancer[static_cast<std::size_t>(i - 1)])
                                 : QString());
    }
    sejrLabel->setText(chancer.empty()
                           ? QString::fromUtf8("Chancerne vises, når perfekt spil er forberedt.")
                           : QString::fromUtf8("Chancen for at vinde, hvis alle spiller perfekt "
                                               "herfra:"));
}

void Tmainform::KviHentStart() {
    // Everything shown is cleared before a saved game's events are replayed into it.
    ClearAlt();
}

void Tmainform::KviHentSlut(std::int32_t spilAntal, std::int32_t rundeNr, std::uint8_t tur) {
    Kvi->NyAnalyse(true);
    const int n = Kvi->AntalSpillere();
    Bil->SetAntalFelter(n);
    Bil->Repaint();
    Bil->AktivtFelt(tur - 1);
    const QString nr = getFormatedS(spilAntal);
    sdLabel->setText(QStringLiteral("Spil nummer: ") + nr);
    spillerLabel->setText(Navn(tur));
    SkemaStatus->TekstFelt(1, nr);
    infoSpilSkema1->TekstFelt(1, nr);
    SkemaStatus->TekstFelt(3, Tal(rundeNr));
    infoSpilSkema1->TekstFelt(3, Tal(rundeNr));
    // Only participants who have entered in the current round have an entry to show. With
    // participant 3 in turn that is participants 1 and 2; with participant 1 in turn the previous
    // round is complete, so it is all n.
    const int til = tur > 1 ? tur - 1 : n;
    // The saved sheet holds each participant's last category and its points.
    for (int i = 1; i <= til; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::uint8_t melding = Kvi->Kvi.MeldingType[k];
        MeldSkema->TekstFelt(3 * i - 2, FromAnsi(Kvi->GetMelding(static_cast<std::uint8_t>(i))));
        // The point cell is filled only when the entry is a real category that has been used.
        if (melding >= 1 && melding <= AntalMeld && Kvi->Kvi.YMBrugt[k][melding])
            MeldSkema->TekstFelt(3 * i - 1,
                                 Tal(Kvi->Kvi.YMPoint[k][melding]) + QStringLiteral(" point"));
    }
    VisSejrChancer();
}

// Raised once for each participant. The placings and the competition sheet are done only after the
// last one.
void Tmainform::KviSpilSlut(std::uint8_t spillerNr, std::int32_t pointIalt, double gennemsnit) {
    InaktiverKK();
    PointSkema->TekstFelt(3 * spillerNr - 2, getFormatedS(pointIalt));
    PointSkema->TekstFelt(3 * spillerNr - 1, Dansk(gennemsnit).rightJustified(3));
    if (spillerNr != Kvi->AntalSpillere()) return;
    const int n = KviDel.DelAntal;
    // Indexed by participant from 1; entry 0 stays 0.
    std::array<std::int32_t, MaxSA + 1> t{};
    for (int i = 1; i <= n; ++i)
        t[static_cast<std::size_t>(i)] = Kvi->SamletPoint(static_cast<std::uint8_t>(i));
    TPointTavle::Placer(t, n, delPos);
    // History is kept only for a game actually played in the window, not one being loaded or
    // auto-played.
    if (!AutospilKoerer() && !Kvi->SpilHentes()) GemHistorik();
    // Asked for after delPos is placed, because KviStatistik uses delPos to put each participant
    // in a row.
    Kvi->HentStatistik();
    if (Kvi->SpilHentes() || !Kvi->KonUpdate()) return;
    // A place the last game had no participant for shows nobody from an earlier one.
    for (int c = 2; c <= 9; ++c) konSkema->TekstFelt(c, QString());
    for (int i = 1; i <= n; ++i) {
        const int r = delPos[static_cast<std::size_t>(i)];
        // Place r takes cells 2r and 2r + 1. Places 1 to 4 fill exactly the cells 2 to 9 cleared
        // above.
        konSkema->TekstFelt(2 * r, Navn(i));
        konSkema->TekstFelt(2 * r + 1, getFormatedS(t[static_cast<std::size_t>(i)]));
    }
    QString tekst;
    // A count of 0 or less means a single game, not a competition.
    if (Kvi->getKonSpilAntal() <= 0) {
        tekst = QStringLiteral("Spillet er forbi!\rSe infosiden.");
        ResLabel->setText(QStringLiteral("Spil: Resultat"));
    } else {
        tekst = QStringLiteral("Konkurrencen er forbi!\rSe infosiden for placering.");
        ResLabel->setText(QStringLiteral("Konkurrence: Resultat"));
    }
    OpdaterHandlinger();
    // The text and the totals are copied into the closure, because it may run after this method
    // has returned.
    const auto vis = [this, tekst, t] {
        Vinduer().infform->Vis(tekst);
        spilBog->setCurrentIndex(1);
        SigResultat(t);
    };
    // The totals of an auto-play come from its controller, not from a step of the game.
    if (AutospilKoerer()) {
        vis();
        return;
    }
    // The last entry is written and said at the change of turn, which follows this event in the
    // same step: the message waits until the step has returned, so it never runs inside one.
    QMetaObject::invokeMethod(
        this,
        [this, vis] {
            if (Kvi->Kvi.SpilOn) return; // a new game began before the message came
            oplaeser_->Udsig();
            vis();
        },
        Qt::QueuedConnection);
}

void Tmainform::SigResultat(const std::array<std::int32_t, MaxSA + 1>& point) {
    // The placings are on the info page, which a reader does not reach by the keyboard.
    QStringList linjer;
    // Lines come in order of place. Participants with the same place follow in participant order,
    // for example "1. Mette, 250 point. 2. Hans, 230 point."
    for (int plads = 1; plads <= MaxSA; ++plads)
        for (int i = 1; i <= KviDel.DelAntal; ++i)
            if (delPos[static_cast<std::size_t>(i)] == plads)
                linjer << QStringLiteral("%1. %2, %3 point.")
                              .arg(plads)
                              .arg(Navn(i))
                              .arg(point[static_cast<std::size_t>(i)]);
    oplaeser_->Sig(QStringLiteral("Resultat: ") + linjer.join(QLatin1Char(' ')));
}

void Tmainform::KviStatistik(std::uint8_t spillerNr, const std::string& spilAntal,
                             const std::string& gBonus, const std::string& gKvint) {
    // Participant 1's event refreshes the fields shared by all rows once per statistics pass.
    if (spillerNr == 1) {
        const QString antal = getAntalSpilS(FromAnsi(spilAntal));
        infoSpilSkema2->TekstFelt(1, antal);
        infoKlokkenSkema2->TekstFelt(0, Kvi->getUgedag());
        infoKlokkenSkema2->TekstFelt(1, Kvi->getKlokken());
        ClearData();
        spilInfoLabel->setText(antal + QStringLiteral(" spil: Point ialt og gennemsnit"));
        spilStatistikLabel->setText(QStringLiteral("Spil nummer ") + antal);
    }
    const int r = delPos[spillerNr];
    // The row comes from the placing made in KviSpilSlut. Row r uses cells 3r to 3r + 2, so only
    // places 1 to 4 are shown.
    if (r < 1 || r > 4) return;
    Skema->TekstFelt(3 * r, Navn(spillerNr));
    Skema->TekstFelt(3 * r + 1, DanskAndel(gBonus));
    Skema->TekstFelt(3 * r + 2, DanskAndel(gKvint));
    // Row 1 is the first place, so that participant is named as having the most points.
    if (r == 1) infoLabel->setText(QStringLiteral("Flest point ialt: ") + Navn(spillerNr));
}
