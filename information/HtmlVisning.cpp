// SPDX-License-Identifier: GPL-3.0-or-later
#include "HtmlVisning.h"

#include <QDesktopServices>
#include <QFileInfo>

THtmlVisning::THtmlVisning(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    AabenEkstern = [](const QUrl& u) { return QDesktopServices::openUrl(u); };
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        Naviger(link.isRelative() ? source().resolved(link) : link);
    });
    connect(this, qOverload<const QUrl&>(&QTextBrowser::highlighted), this,
            [this](const QUrl& link) {
                const QUrl fuld = link.isRelative() ? source().resolved(link) : link;
                emit LinkOver(link.isEmpty() ? QString() : fuld.toDisplayString());
            });
}

void THtmlVisning::Naviger(const QUrl& adresse) {
    if (adresse.isLocalFile()) {
        const QString fil = adresse.toLocalFile();
        const QString endelse = QFileInfo(fil).suffix().toLower();
        // Only pages: a link to any other file is not shown as text.
        if (!QFileInfo(fil).isFile() ||
            (endelse != QLatin1String("html") && endelse != QLatin1String("htm")))
            return;
        emit Navigerer();
        // An anchor within the same page only scrolls.
        if (QUrl::fromLocalFile(fil) == source().adjusted(QUrl::RemoveFragment) &&
            adresse.hasFragment()) {
            scrollToAnchor(adresse.fragment());
        } else {
            setSource(adresse);
        }
        emit Indlaest(fil);
        return;
    }
    // Only the web leaves the program; other schemes could start anything.
    const QString skema = adresse.scheme();
    if ((skema == QLatin1String("http") || skema == QLatin1String("https")) && AabenEkstern &&
        !AabenEkstern(adresse))
        emit IkkeAabnet(adresse.toDisplayString());
}

QString THtmlVisning::Fil() const {
    return source().isLocalFile() ? source().toLocalFile() : QString();
}
