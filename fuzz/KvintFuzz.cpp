// SPDX-License-Identifier: GPL-3.0-or-later
// Harness for every file the program reads: the first byte picks the reader, the rest is the
// file's content. libFuzzer drives it in the clang build with -DKVINT_FUZZ=ON (see the README);
// kvint-fuzz-afspil replays saved inputs through it in every build.
#include "KvintFuzz.h"

#include "AfledtTabel.h"
#include "BilForm.h"
#include "Historik.h"
#include "ImagePic.h"
#include "Infoform.h"
#include "KvintCompo.h"
#include "Mainform.h"
#include "MainformProbe.h"
#include "ModalForm.h"
#include "Panel.h"
#include "RekordForm.h"
#include "Rekorder.h"
#include "Struktur.h"
#include "Traener.h"
#include "Urlform.h"
#include "Vinduer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cstddef>
#include <cstdint>

namespace {

struct Miljoe {
    QTemporaryDir data;
    QApplication* app = nullptr;
    TKvint* kvint = nullptr;
    TImagePic* billede = nullptr;
    TStruktur* struktur = nullptr;
    // KVINT_FUZZ_LESER=N gives every input to reader N, so that one reader can be run alone.
    std::size_t leser = SIZE_MAX;

    Miljoe() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        static int argc = 1;
        static char navn[] = "kvint-fuzz";
        static char* argv[] = {navn, nullptr};
        app = new QApplication(argc, argv);
        TModalForm::Svar = [](TModalForm*) { return int(QDialog::Rejected); };
        OpretVinduer();
        kvint = new TKvint;
        kvint->resize(300, 60);
        // As the picture chooser places it, but with a smaller largest side: pictures of the
        // full size would only make each run slow, not reach other code.
        billede = new TImagePic;
        billede->SetAutoDim(true);
        billede->SetMaksSide(256);
        struktur = new TStruktur;
        bool ok = false;
        const int n = qEnvironmentVariableIntValue("KVINT_FUZZ_LESER", &ok);
        if (ok && n >= 0) leser = static_cast<std::size_t>(n);
    }
};

Miljoe& M() {
    static Miljoe m;
    return m;
}

bool Skriv(const QString& fil, const std::uint8_t* data, std::size_t n) {
    QFile f(fil);
    if (!f.open(QIODevice::WriteOnly)) return false;
    return f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(n)) ==
           static_cast<qint64>(n);
}

void Spil(Miljoe& m, const std::uint8_t* data, std::size_t size) {
    // a game file into the component, then drawn
    const QString fil = m.data.path() + "/spil.kvi";
    if (Skriv(fil, data, size) && m.kvint->HentSpil(fil)) {
        m.kvint->HentMeldInfo();
        m.kvint->grab();
    }
}

void Options(Miljoe& m, const std::uint8_t* data, std::size_t size) {
    const QString mappe = m.data.path() + "/";
    if (Skriv(mappe + KviOptFilnavn, data, size) && m.kvint->HentOptions(mappe)) m.kvint->grab();
}

void Hold(Miljoe& m, const std::uint8_t* data, std::size_t size) {
    TPanel p;
    p.partyDir = m.data.path() + "/";
    if (Skriv(p.partyDir + "hold.par", data, size)) p.HentParty("hold.par");
}

void MainEgenskaber(Miljoe&, const std::uint8_t* data, std::size_t size) {
    Tmainform& hoved = *Vinduer().mainform;
    if (Skriv(hoved.Filer().optFilnavn, data, size)) Probe(hoved).LaesEgenskaber();
}

void BilledeEgenskaber(Miljoe&, const std::uint8_t* data, std::size_t size) {
    if (Skriv(Vinduer().BilForm->optFilnavn, data, size)) Vinduer().BilForm->HentOpt();
}

void InformationEgenskaber(Miljoe&, const std::uint8_t* data, std::size_t size) {
    if (Skriv(Vinduer().infoform->optFilnavn, data, size)) Vinduer().infoform->HentOpt();
}

void UrlEgenskaber(Miljoe&, const std::uint8_t* data, std::size_t size) {
    if (Skriv(Vinduer().urlform->optFilnavn, data, size)) Vinduer().urlform->hentOpt();
}

void SpilIHovedvinduet(Miljoe&, const std::uint8_t* data, std::size_t size) {
    // with the panel of the same name
    Tmainform& hoved = *Vinduer().mainform;
    const QString fil = hoved.Filer().spilDir + "fuzz.kvi";
    if (Skriv(fil, data, size)) hoved.LoadSpil(fil);
}

void Billede(Miljoe& m, const char* endelse, const std::uint8_t* data, std::size_t size) {
    const QString fil = m.data.path() + "/billede." + endelse;
    if (Skriv(fil, data, size) && m.billede->LoadBitmap(fil)) m.billede->SelectAlt();
}
void Jpeg(Miljoe& m, const std::uint8_t* d, std::size_t n) {
    Billede(m, "jpg", d, n);
}
void Bmp(Miljoe& m, const std::uint8_t* d, std::size_t n) {
    Billede(m, "bmp", d, n);
}
void Ikon(Miljoe& m, const std::uint8_t* d, std::size_t n) {
    Billede(m, "ico", d, n);
}
void Png(Miljoe& m, const std::uint8_t* d, std::size_t n) {
    Billede(m, "png", d, n);
}

void HjaelpStruktur(Miljoe& m, const std::uint8_t* data, std::size_t size) {
    TStruktur& s = *m.struktur;
    s.Strukturfile = m.data.path() + "/struktur.txt";
    s.DataOn = false;
    if (Skriv(s.Strukturfile, data, size)) s.HentStruktur();
    // The view's deferred work would pile up with no event loop to run it.
    QCoreApplication::processEvents();
}

void HjaelpData(Miljoe& m, const std::uint8_t* data, std::size_t size) {
    // beside a structure of every shape
    TStruktur& s = *m.struktur;
    s.Strukturfile = m.data.path() + "/struktur.txt";
    s.Datafile = m.data.path() + "/data.txt";
    s.DataOn = true;
    const char fast[] = "Velkommen\n Regler\n\tTur\n\t\tKast\n Spil\nHjælp\n\tURL\n";
    if (Skriv(s.Strukturfile, reinterpret_cast<const std::uint8_t*>(fast), sizeof fast - 1) &&
        Skriv(s.Datafile, data, size) && s.HentStruktur())
        for (const QTreeWidgetItem* node : s.DybdeFoerst()) (void)TStruktur::Side(node);
    QCoreApplication::processEvents();
}

void Historik(Miljoe& m, const std::uint8_t* data, std::size_t size) {
    // a person's history of finished games
    const THistorik historik(m.data.path() + "/Historik");
    if (QDir().mkpath(m.data.path() + "/Historik") && Skriv(historik.Fil("Mette"), data, size))
        (void)historik.Laes("Mette");
}

void PerfektTabel(Miljoe& m, const std::uint8_t* data, std::size_t size) {
    // a kept optimal-play table, then priced from; its full size is megabytes, so short inputs
    // try the header and size checks
    const QString fil = m.data.path() + "/perfekt-spil-100.tabel";
    TPerfektTabel t(100);
    if (Skriv(fil, data, size) && t.Hent(fil)) (void)Raad(t, 0x8000, 0, {6, 6, 6, 6, 6}, 1);
}

void ChanceTabel(Miljoe& m, const std::uint8_t* data, std::size_t size) {
    // a kept chance table, then read as the coach reads it
    const QString fil = m.data.path() + "/perfekt-chancer-100.tabel";
    TAfledtTabel t(ChanceRegel(), 100);
    if (Skriv(fil, data, size) && t.Hent(fil)) (void)Chancer(t, 0x7FFF, 63, false);
}

void Rekorder(Miljoe& m, const std::uint8_t* data, std::size_t size) {
    // the list of records, shown in its window and then added to, which keeps a damaged file
    // beside it
    const QString mappe = m.data.path() + "/Rekorder";
    const TRekorder rekorder(mappe + "/rekorder.csv");
    if (!QDir(mappe).removeRecursively() || !QDir().mkpath(mappe) ||
        !Skriv(rekorder.Fil(), data, size))
        return;
    TRekordForm vindue;
    vindue.Saet(rekorder);
    TRekord r;
    r.navn = "Mette";
    r.total = 250;
    r.tid = QDateTime(QDate(2026, 12, 16), QTime(20, 15));
    r.medspillere = QStringList{"Bo, \"den\" lange", "Ida"};
    (void)rekorder.Tilfoej({r});
    vindue.Saet(rekorder);
}

using Laeser = void (*)(Miljoe&, const std::uint8_t*, std::size_t);

// An input's first byte modulo the count picks the reader. A new reader goes at the end, with
// seeds starting with its index in fuzz/froe/ (the replay test fails on a reader without one).
constexpr std::array<Laeser, 18> Laesere = {
    Spil,                  // 0
    Options,               // 1
    Hold,                  // 2
    MainEgenskaber,        // 3
    BilledeEgenskaber,     // 4
    InformationEgenskaber, // 5
    UrlEgenskaber,         // 6
    SpilIHovedvinduet,     // 7
    Jpeg,                  // 8
    Bmp,                   // 9
    Ikon,                  // 10
    HjaelpStruktur,        // 11
    HjaelpData,            // 12
    Historik,              // 13
    PerfektTabel,          // 14
    ChanceTabel,           // 15
    Png,                   // 16
    Rekorder,              // 17
};

} // namespace

int LLVMFuzzerInitialize(int*, char***) {
    M();
    return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    Miljoe& m = M();
    const std::size_t hvem = m.leser != SIZE_MAX ? m.leser : data[0] % Laesere.size();
    if (hvem < Laesere.size()) Laesere[hvem](m, data + 1, size - 1);
    return 0;
}

std::size_t KvintFuzzAntalLaesere() {
    return Laesere.size();
}
