// libFuzzer harness for every file the program reads: the first byte picks the reader, the rest is
// the file's content. Built with -DKVINT_FUZZ=ON and clang; see the README.
#include "AfledtTabel.h"
#include "BilForm.h"
#include "ImagePic.h"
#include "Infoform.h"
#include "KvintCompo.h"
#include "Mainform.h"
#include "MainformProbe.h"
#include "ModalForm.h"
#include "Panel.h"
#include "Struktur.h"
#include "Traener.h"
#include "Urlform.h"
#include "Vinduer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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
    int leser = -1;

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
        if (ok) leser = n;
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

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    M();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    Miljoe& m = M();
    Tmainform& hoved = *Vinduer().mainform;
    const int hvem = m.leser >= 0 ? m.leser : data[0] % 15;
    ++data;
    --size;
    switch (hvem) {
    case 0: { // a game file into the component, then drawn
        const QString fil = m.data.path() + "/spil.kvi";
        if (Skriv(fil, data, size) && m.kvint->HentSpil(fil)) {
            m.kvint->HentMeldInfo();
            m.kvint->grab();
        }
        break;
    }
    case 1: { // the options file
        const QString mappe = m.data.path() + "/";
        if (Skriv(mappe + KviOptFilnavn, data, size) && m.kvint->HentOptions(mappe))
            m.kvint->grab();
        break;
    }
    case 2: { // a panel file
        TPanel p;
        p.partyDir = m.data.path() + "/";
        if (Skriv(p.partyDir + "hold.par", data, size)) p.HentParty("hold.par");
        break;
    }
    case 3: // the main window's settings
        if (Skriv(hoved.optFilnavn, data, size)) Probe(hoved).LaesEgenskaber();
        break;
    case 4: // the picture chooser's settings
        if (Skriv(Vinduer().BilForm->optFilnavn, data, size)) Vinduer().BilForm->HentOpt();
        break;
    case 5: // the help window's settings
        if (Skriv(Vinduer().infoform->optFilnavn, data, size)) Vinduer().infoform->HentOpt();
        break;
    case 6: // the URL box's settings
        if (Skriv(Vinduer().urlform->optFilnavn, data, size)) Vinduer().urlform->hentOpt();
        break;
    case 7: { // a game loaded by the main window, with the panel of the same name
        const QString fil = hoved.spilDir + "fuzz.kvi";
        if (Skriv(fil, data, size)) hoved.LoadSpil(fil);
        break;
    }
    case 8:
    case 9:
    case 10: { // a picture for the picture chooser: JPEG, BMP, icon
        const char* endelse[] = {"jpg", "bmp", "ico"};
        const QString fil = m.data.path() + "/billede." + endelse[hvem - 8];
        if (Skriv(fil, data, size) && m.billede->LoadBitmap(fil)) m.billede->SelectAlt();
        break;
    }
    case 11: { // the help's structure file
        TStruktur& s = *m.struktur;
        s.Strukturfile = m.data.path() + "/struktur.txt";
        s.DataOn = false;
        if (Skriv(s.Strukturfile, data, size)) s.HentStruktur();
        // The view's deferred work would pile up with no event loop to run it.
        QCoreApplication::processEvents();
        break;
    }
    case 12: { // the help's data file beside a structure of every shape
        TStruktur& s = *m.struktur;
        s.Strukturfile = m.data.path() + "/struktur.txt";
        s.Datafile = m.data.path() + "/data.txt";
        s.DataOn = true;
        const char fast[] = "Velkommen\n Regler\n\tTur\n\t\tKast\n Spil\nHjælp\n\tURL\n";
        if (Skriv(s.Strukturfile, reinterpret_cast<const std::uint8_t*>(fast), sizeof fast - 1) &&
            Skriv(s.Datafile, data, size) && s.HentStruktur())
            for (const QTreeWidgetItem* node : s.DybdeFoerst()) (void)TStruktur::Side(node);
        QCoreApplication::processEvents();
        break;
    }
    case 13: { // a kept optimal-play table, then priced from
        const QString fil = m.data.path() + "/perfekt-spil-100.tabel";
        TPerfektTabel t(100);
        if (Skriv(fil, data, size) && t.Hent(fil)) (void)Raad(t, 0x8000, 0, {6, 6, 6, 6, 6}, 1);
        break;
    }
    case 14: { // a kept chance table, then read as the coach reads it
        const QString fil = m.data.path() + "/perfekt-chancer-100.tabel";
        TAfledtTabel t(ChanceRegel(), 100);
        if (Skriv(fil, data, size) && t.Hent(fil)) (void)Chancer(t, 0x7FFF, 63, false);
        break;
    }
    }
    return 0;
}
