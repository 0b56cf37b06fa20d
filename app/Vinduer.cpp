#include "Vinduer.h"

#include "BilForm.h"
#include "Boxform.h"
#include "Filform.h"
#include "Infform.h"
#include "Infoform.h"
#include "KastForm.h"
#include "Mainform.h"
#include "MeldForm.h"
#include "NavnForm.h"
#include "Spform.h"
#include "SpillerForm.h"
#include "Tegninger.h"
#include "Urlform.h"
#include "Versionform.h"

TVinduer& Vinduer() {
    static TVinduer vinduer;
    return vinduer;
}

void OpretVinduer() {
    TVinduer& v = Vinduer();
    v.mainform = new Tmainform;
    QWidget* over = v.mainform;
    v.KastForm = new TKastForm(over);
    v.SpillerForm = new TSpillerForm(over);
    v.SpillerForm->partyDir = v.mainform->partyDir;
    v.SpillerForm->billedDir = v.mainform->billedDir;
    v.MeldForm = new TMeldForm(over);
    v.NavnForm = new TNavnForm(over);
    v.filform = new Tfilform(over);
    v.boxform = new Tboxform(over);
    v.urlform = new Turlform(over);
    v.versionform = new Tversionform(over);
    v.BilForm = new TBilForm(v.SpillerForm, v.mainform->optDir, over);
    v.BilForm->tegningDir = v.mainform->programDir + QStringLiteral("/KvintSpillere");
    v.infoform = new Tinfoform(over);
    v.infform = new Tinfform(over);
    v.spform = new Tspform(over);
    v.SpillerForm->VisBesked = [](const QStringList& linjer) {
        Vinduer().infform->Vis(linjer.join(QLatin1Char('\r')));
    };
}

void NedlaegVinduer() {
    TVinduer& v = Vinduer();
    delete v.mainform; // the other windows are its children
    v = TVinduer{};
}
