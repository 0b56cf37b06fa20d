// libFuzzer harness for every file the program reads: the first byte picks the reader, the rest is
// the file's content. Built with -DKVINT_FUZZ=ON and clang; see the README.
#include "BilForm.h"
#include "Infoform.h"
#include "KvintCompo.h"
#include "Mainform.h"
#include "ModalForm.h"
#include "Panel.h"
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
    const std::uint8_t hvem = data[0] % 8;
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
        if (Skriv(hoved.optFilnavn, data, size)) hoved.LaesEgenskaber();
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
    }
    return 0;
}
