// SPDX-License-Identifier: GPL-3.0-or-later
// The program with its main window, playing a seeded game by itself until it is killed; the
// recovery test kills it at random moments. One line on standard output for each step:
//   "intet" / "hentet <stilling>"  at the start: no game was offered / the offered one went on
//   "skriver" ("skriver slut")     an action that passes the turn (and ends the game) begins
//   "skrevet <stilling>"           it has passed the turn, and the game is kept aside
//   "ingen"                        the game has ended: nothing is kept
// With the argument "laas" it only holds the lock of the user's recovery folder and says "laast".
#include "Aftryk.h"
#include "Genopretning.h"
#include "KvintFiler.h"
#include "Mainform.h"
#include "MainformProbe.h"
#include "Random.h"
#include "Spform.h"
#include "Vinduer.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace {

void Skriv(const QByteArray& linje) {
    std::fputs(linje.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

class TSpiller {
public:
    explicit TSpiller(Tmainform& m) : m_(m), k_(*m.Kvi) {}

    void Start(bool hentet) {
        Skriv(hentet ? "hentet " + Stilling(k_.Rec()) : QByteArray("intet"));
        Naeste();
    }

private:
    // The participant in turn has entered in this round: the next step passes the turn.
    bool HarMeldt() const {
        const TKvintRec& r = k_.Rec();
        int n = 0;
        for (int c = 1; c <= AntalMeld; ++c) n += r.YMBrugt[r.Tur][c] ? 1 : 0;
        return n == r.RundeNr;
    }
    bool SidsteTur() const {
        const TKvintRec& r = k_.Rec();
        return r.RundeNr == AntalRunder && r.Tur == r.SpillerAntal;
    }

    void Naeste() {
        QTimer::singleShot(0, &m_, [this] { Skridt(); });
    }

    void Skridt() {
        if (!k_.Rec().SpilOn) {
            if (++spil_ > 3) QApplication::exit(0);
            Probe(m_).SpilVidere();
        } else if (k_.TrinVenter()) {
            Handling(HarMeldt(), [this] { k_.UdfoerTrin(); });
        } else if (k_.SpillerTyp() == Menneske) {
            Handling(true, [this] { PersonensTur(); });
        } else {
            Skriv("fejl: en computer har tur og gør intet");
            QApplication::exit(3);
            return;
        }
        Naeste();
    }

    template <typename F> void Handling(bool skifter, F&& udfoer) {
        if (skifter) Skriv(SidsteTur() ? "skriver slut" : "skriver");
        udfoer();
        if (skifter) Skriv(k_.Rec().SpilOn ? "skrevet " + Stilling(k_.Rec()) : QByteArray("ingen"));
    }

    // Throws until the evaluation would enter, and enters there.
    void PersonensTur() {
        Probe(m_).KastKnap(1);
        for (int kast = 2; k_.VurderSelect() == 0; ++kast) Probe(m_).KastKnap(kast);
        k_.Meld(k_.Rec().KviNr);
    }

    Tmainform& m_;
    TKvint& k_;
    int spil_ = 0;
};

int HoldLaas() {
    TKvintFiler filer;
    filer.ByggMapper(QCoreApplication::applicationDirPath());
    TGenopretning genopret;
    genopret.Aabn(filer.GenopretDir());
    Skriv(genopret.Laast() ? "laast" : "ikke laast");
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kvint"));
    const QString arg = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (arg == QLatin1String("laas")) return HoldLaas();
    Generator().Seed(arg.toULongLong());
    bool tilbudt = false;
    TModalForm::Svar = [&tilbudt](TModalForm* f) {
        tilbudt = tilbudt || dynamic_cast<Tspform*>(f);
        return int(QDialog::Accepted);
    };
    OpretVinduer();
    Tmainform& m = *Vinduer().mainform;
    m.Kvi->SetPauseTid(0);
    // The computers' steps are taken by the script, which says when one passes the turn.
    m.Kvi->SetTrinPlan([](std::int32_t) {});
    TSpiller spiller(m);
    m.show();
    // After the offer, which the window asks once it is shown.
    QTimer::singleShot(0, &m, [&] {
        m.Kvi->SetPauseTid(0);
        spiller.Start(tilbudt);
    });
    const int svar = app.exec();
    NedlaegVinduer();
    TModalForm::Svar = nullptr;
    return svar;
}
