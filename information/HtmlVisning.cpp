// SPDX-License-Identifier: GPL-3.0-or-later
#include "HtmlVisning.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBlock>

THtmlVisning::THtmlVisning(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // The caret lets a reader move through the page; Tab is not spent on link after link.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    AabenEkstern = [](const QUrl& u) { return QDesktopServices::openUrl(u); };
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { Naviger(Fuld(link)); });
    connect(this, qOverload<const QUrl&>(&QTextBrowser::highlighted), this,
            [this](const QUrl& link) {
                emit LinkOver(link.isEmpty() ? QString() : Fuld(link).toDisplayString());
            });
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        linksGyldige_ = false;
        if (caretLink_ < 0) return;
        caretLink_ = -1;
        emit LinkOver(QString()); // the link shown was the old page's
    });
    // The caret on a link shows where it goes, as the mouse over it does.
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        const int i = LinkVed(textCursor().position());
        if (i == caretLink_) return;
        caretLink_ = i;
        emit LinkOver(i < 0 ? QString() : Fuld(Links().at(i).Adresse).toDisplayString());
    });
}

QUrl THtmlVisning::Fuld(const QUrl& link) const {
    return link.isRelative() ? source().resolved(link) : link;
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

const QList<THtmlVisning::TLink>& THtmlVisning::Links() const {
    if (linksGyldige_) return links_;
    links_.clear();
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat fmt = f.charFormat();
            if (!fmt.isAnchor() || fmt.anchorHref().isEmpty()) continue;
            const QUrl adresse(fmt.anchorHref());
            // A picture and its caption in one link are one link.
            if (!links_.isEmpty() && links_.last().Adresse == adresse &&
                links_.last().Slut == f.position()) {
                links_.last().Slut = f.position() + f.length();
                links_.last().Tekst += f.text();
            } else {
                links_.append({f.position(), f.position() + f.length(), f.text(), adresse});
            }
        }
    for (TLink& l : links_) {
        l.Tekst = l.Tekst.remove(QChar::ObjectReplacementCharacter).simplified();
        // A picture alone is named by the page it leads to.
        if (l.Tekst.isEmpty()) l.Tekst = QFileInfo(l.Adresse.path()).completeBaseName();
    }
    linksGyldige_ = true;
    return links_;
}

int THtmlVisning::LinkVed(int position) const {
    const QList<TLink>& l = Links();
    for (int i = 0; i < l.size(); ++i)
        if (position >= l.at(i).Start && position < l.at(i).Slut) return i;
    return -1;
}

void THtmlVisning::AabenLink(int i) {
    if (i >= 0 && i < Links().size()) Naviger(Fuld(Links().at(i).Adresse));
}

bool THtmlVisning::focusNextPrevChild(bool next) {
    // Past QTextBrowser, which would stop at every link of the page on the way out.
    return QWidget::focusNextPrevChild(next);
}

void THtmlVisning::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        e->modifiers() == Qt::NoModifier) {
        const int i = LinkVed(textCursor().position());
        if (i >= 0) {
            AabenLink(i);
            return;
        }
    }
    QTextBrowser::keyPressEvent(e);
}
