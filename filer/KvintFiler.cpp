// SPDX-License-Identifier: GPL-3.0-or-later
#include "KvintFiler.h"

#include "Indstillinger.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <pwd.h>
#include <unistd.h>

namespace {

// Looks up the login name of the process's real user in the password database. It falls back to a
// fixed name when there is no entry or the name is empty, so the user folder always gets a
// non-empty path component.
QString Brugernavn() {
    const passwd* pw = getpwuid(getuid());
    if (!pw || !pw->pw_name || !*pw->pw_name) return QStringLiteral("Brugernavn");
    return QString::fromLocal8Bit(pw->pw_name);
}

// Makes the folder together with any missing parents, then hands the path back as given, so each
// call can sit inside the path expressions below.
QString Mappe(const QString& sti) {
    QDir().mkpath(sti);
    return sti;
}

} // namespace

void TKvintFiler::ByggMapper(const QString& programMappe) {
    Dir = programMappe;
    // Beside the program in the build folder; installed, under share/ next to bin/ wherever the
    // prefix was put, else the prefix configured.
    strukturDir = Dir + QStringLiteral("/Struktur");
    // Each candidate replaces strukturDir only while the current path is not a folder, so the
    // first that exists wins: the build folder, then share/ beside the prefix, then the configured
    // prefix. When none exists, the configured one is kept.
    for (const QString& sted : {Dir + QStringLiteral("/../" KVINT_DATADIR_REL "/kvint/Struktur"),
                                QStringLiteral(KVINT_DATADIR "/Struktur")})
        if (!QFileInfo(strukturDir).isDir()) strukturDir = QDir::cleanPath(sted);
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Covers a platform that reports no writable data location.
    if (data.isEmpty()) data = QDir::homePath() + QStringLiteral("/.local/share");
    programDir = Mappe(data + QStringLiteral("/Kvintmappe"));
    userDir = Mappe(programDir + QLatin1Char('/') + Brugernavn());
    // These folders end in "/" so file names can be appended directly, as SpilFil and optFilnavn
    // do. userDir and programDir have no slash, and their derived paths add one.
    spilDir = Mappe(userDir + QStringLiteral("/Spil")) + QLatin1Char('/');
    partyDir = Mappe(userDir + QStringLiteral("/Paneler")) + QLatin1Char('/');
    optDir = Mappe(userDir + QStringLiteral("/Egenskaber")) + QLatin1Char('/');
    optFilnavn = optDir + QStringLiteral("mainegenskaber.txt");
    billedDir = Mappe(userDir + QStringLiteral("/Billeder")) + QLatin1Char('/');
}

TMainEgenskaber TKvintFiler::LaesEgenskaber() const {
    const TIndstillinger fil = TIndstillinger::Laes(optFilnavn);
    TMainEgenskaber e;
    e.fandtes = fil.Fandtes();
    // A file of 4 lines or more gives the page, the place and the icons; a shorter one leaves the
    // defaults and sted false.
    if (fil.Antal() > 3) {
        e.sted = true;
        e.side = fil.Tal(0, e.side);
        e.top = fil.Tal(1, e.top);
        e.venstre = fil.Tal(2, e.venstre);
        e.ikoner = fil.Tal(3, 1) != 0;
    }
    // A sixth line leaves autoGem unset, just as a file of 4 lines does.
    if (fil.Antal() == 5) e.autoGem = fil.Tal(4, 0) == 1;
    return e;
}

bool TKvintFiler::GemEgenskaber(const TMainEgenskaber& e) const {
    TIndstillinger fil;
    // All five lines are always written, an unset autoGem as 0, so a file written here reads back
    // with autoGem set.
    fil << e.side << e.top << e.venstre << (e.ikoner ? 1 : 0)
        << (e.autoGem.value_or(false) ? 1 : 0);
    return fil.Gem(optFilnavn, TIndstillinger::TLinjeslut::Lf);
}

bool TKvintFiler::LaesTraener() const {
    const TIndstillinger fil = TIndstillinger::Laes(TraenerFil());
    // The coach is off only when the file exists and its first line reads 0. A missing file, an
    // empty file or a line that is no number (default 1) leaves it on.
    return !fil.Fandtes() || fil.Antal() < 1 || fil.Tal(0, 1) != 0;
}

bool TKvintFiler::GemTraener(bool vis) const {
    TIndstillinger fil;
    fil << (vis ? 1 : 0);
    return fil.Gem(TraenerFil(), TIndstillinger::TLinjeslut::Lf);
}

int TKvintFiler::LaesOplaesning() const {
    const TIndstillinger fil = TIndstillinger::Laes(OplaesningFil());
    const int valg = fil.Antal() < 1 ? 0 : fil.Tal(0, 0);
    // Anything outside 0..2, such as 3 or -1, reads as 0.
    return valg >= 0 && valg <= 2 ? valg : 0;
}

bool TKvintFiler::GemOplaesning(int valg) const {
    TIndstillinger fil;
    fil << valg;
    return fil.Gem(OplaesningFil(), TIndstillinger::TLinjeslut::Lf);
}

bool TKvintFiler::LaesSidsteDeltagere() const {
    const TIndstillinger fil = TIndstillinger::Laes(SidsteDeltagereFil());
    // Only a first line of exactly 1 counts; 2 or a missing file both give false.
    return fil.Antal() >= 1 && fil.Tal(0, 0) == 1;
}

bool TKvintFiler::GemSidsteDeltagere(bool sidste) const {
    TIndstillinger fil;
    fil << (sidste ? 1 : 0);
    return fil.Gem(SidsteDeltagereFil(), TIndstillinger::TLinjeslut::Lf);
}

bool TKvintFiler::GyldigtFilnavn(const QString& navn) {
    static const QString kForbudt = QStringLiteral("/\\:*?\"<>|");
    // Rejects the names "." and ".." and, in the loop, path separators, characters reserved on
    // Windows file systems and control characters below 32.
    bool gyldig = navn != QLatin1String(".") && navn != QLatin1String("..");
    for (const QChar c : navn) gyldig = gyldig && !kForbudt.contains(c) && c.unicode() >= 32;
    return gyldig;
}

bool TKvintFiler::SpilFindes(const QString& navn) const {
    return QFileInfo::exists(SpilFil(navn));
}

bool TKvintFiler::PanelFindes(const QString& navn) const {
    // Checks the panel folder, not the settings folder where SidstePanelFil lies.
    return QFileInfo::exists(partyDir + PanelNavn(navn));
}
