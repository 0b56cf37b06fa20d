// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vinduer.h"

#include "BilForm.h"
#include "Boxform.h"
#include "Filform.h"
#include "Infform.h"
#include "Infoform.h"
#include "KastForm.h"
#include "KvintTilg.h"
#include "Mainform.h"
#include "MeldForm.h"
#include "NavnForm.h"
#include "SkjulteVinduer.h"
#include "Spform.h"
#include "SpillerForm.h"
#include "Urlform.h"
#include "Versionform.h"

namespace {

// The gallery and the picture chooser ask and tell through the program's own dialogues.
void ForbindGalleri(TVinduer& v) {
    // The lambdas look windows up through Vinduer() when called, so they use whatever the registry
    // holds at that moment.
    TSpillerForm& g = *v.SpillerForm;
    g.bilForm = v.BilForm;
    g.VisBesked = [](const QStringList& linjer) {
        // The lines are joined with carriage returns for the message window.
        Vinduer().infform->Vis(linjer.join(QLatin1Char('\r')));
    };
    g.Spoerg = [](const QString& tekst) { return Vinduer().spform->Spoerg(tekst); };
    const auto information = [](const QString& side) { Vinduer().mainform->Information(side); };
    g.Information = information;
    v.BilForm->Information = information;
    g.KvintBonus = [] { return Vinduer().mainform->Kvi->BonusKvi(); };
    g.VisUdvikling = [](const QString& navn) { Vinduer().mainform->VisUdvikling(navn); };
    g.GenkaldPanel = [] {
        const Tmainform& m = *Vinduer().mainform;
        Vinduer().SpillerForm->Genkald(m.KviDel, m.Deltagerbilleder());
    };
    g.VaelgFil = [](const QString& titel, int mode) {
        Tfilform& f = *Vinduer().filform;
        f.setWindowTitle(titel);
        f.makeStruktur(Vinduer().mainform->Filer().partyDir, Vinduer().mainform->ToolIkon(4), mode);
        // Cancelling returns a null string.
        if (f.Vis() != QDialog::Accepted) return QString();
        const QString navn = f.filnavn.trimmed();
        // A name that would leave the panel folder counts as cancelled, after saying why.
        if (!navn.isEmpty() && !Vinduer().mainform->GyldigtFilnavn(navn)) return QString();
        // An accepted null name becomes an empty but non-null string, so only a cancel or a
        // refused name comes back null.
        return navn.isNull() ? QStringLiteral("") : navn;
    };
}

// The main window opens the others; the startup box, the entry guide and the version window ask
// back through what is wired here.
void ForbindDialoger(TVinduer& v) {
    // SaetDialoger runs before the other dialogues are wired.
    Tmainform& m = *v.mainform;
    m.SaetDialoger();

    Tboxform& b = *v.boxform;
    // These lambdas hold the main window by reference, and it lives until NedlaegVinduer deletes
    // it.
    b.SpilDir = [&m] { return m.Filer().spilDir; };
    b.PartyDir = [&m] { return m.Filer().partyDir; };
    b.Ikon = [&m](int nr) { return m.ToolIkon(nr); };
    b.KvintBonus = [&m] { return m.Kvi->BonusKvi(); };
    b.Spoerg = [&v](const QString& tekst) { return v.spform->Spoerg(tekst); };
    b.SpilGemt = [&m] { return m.SpilGemt; };
    b.SpilSlut = [&m] { return !m.Kvi->GameOn(); };
    // Stopping only sets the game's flag. The game itself acts on it.
    b.StopSpil = [&m] { m.Kvi->KillTheGame = true; };
    b.galleri = v.SpillerForm;

    v.MeldForm->kvi = m.Kvi;
    v.MeldForm->OpdaterHandlinger = [&m] { m.OpdaterHandlinger(); };

    v.versionform->VisBesked = [&v](const QString& tekst) { v.infform->Vis(tekst); };
    v.versionform->Billede = [&m] { return m.Deltagerbilleder().Get(0); };
    // This static callback refers to the main window, which is why NedlaegVinduer clears it before
    // that window is deleted.
    TModalForm::Hjaelp = [&m](const QString& side) { m.Information(side); };
    v.infoform->VisBesked = [&v](const QString& tekst) { v.infform->Vis(tekst); };
}

} // namespace

void OpretVinduer() {
    // Before any window: Qt keeps the first interface it made for a widget.
    InstallerKvintTilg();
    SkjulteVinduer::Installer();
    TVinduer& v = Vinduer();
    // Every other window is parented to the main window. SpillerForm is created before BilForm,
    // which takes it, and urlform before infoform. Wiring comes only after all pointers are set,
    // because the lambdas dereference them.
    v.mainform = new Tmainform;
    QWidget* over = v.mainform;
    v.KastForm = new TKastForm(over);
    v.SpillerForm = new TSpillerForm(over);
    const TKvintFiler& filer = v.mainform->Filer();
    v.SpillerForm->partyDir = filer.partyDir;
    v.SpillerForm->billedDir = filer.billedDir;
    v.MeldForm = new TMeldForm(over);
    v.NavnForm = new TNavnForm(over);
    v.filform = new Tfilform(over);
    v.filform->tomtIkon = v.mainform->ToolIkon(0);
    v.boxform = new Tboxform(over);
    v.urlform = new Turlform(filer.optDir, over);
    v.versionform = new Tversionform(over);
    v.BilForm = new TBilForm(v.SpillerForm, filer.optDir, over);
    v.BilForm->tegningDir = filer.TegningDir();
    v.infoform = new Tinfoform(v.urlform, filer.strukturDir, filer.optDir, over);
    v.infform = new Tinfform(over);
    v.spform = new Tspform(over);
    ForbindGalleri(v);
    ForbindDialoger(v);
    // This runs last, once BilForm exists, because the right panel uses BilForm's icon, width and
    // hint.
    v.mainform->SaetHoejrePanel(v.BilForm->hoejreIkon, v.BilForm->hoejreBredde,
                                v.BilForm->hoejreHint);
}

void NedlaegVinduer() {
    TVinduer& v = Vinduer();
    TModalForm::Hjaelp = nullptr;
    delete v.mainform; // the other windows are its children
    // The registry's pointers are reset, so none is left pointing at a deleted window.
    v = TVinduer{};
}
