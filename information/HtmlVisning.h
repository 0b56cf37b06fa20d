// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>
#include <functional>

// The page view: local HTML pages with pictures and relative links. Other addresses go to the
// user's browser. The arrows move a caret through the text, which a reader follows line by line;
// Enter opens the link at the caret; Tab leaves the page at once.
class THtmlVisning : public QTextBrowser {
    Q_OBJECT
public:
    explicit THtmlVisning(QWidget* parent = nullptr);

    // A link of the page: its characters [Start, Slut), its text and where it goes.
    struct TLink {
        int Start = 0, Slut = 0;
        QString Tekst;
        QUrl Adresse;
    };

    // Opens a local page file; any other address goes to AabenEkstern.
    void Naviger(const QUrl& adresse);
    // The current page's file, empty before the first.
    QString Fil() const;
    // The page's links in the order of the text.
    const QList<TLink>& Links() const;
    // The link at a character, -1 when none.
    int LinkVed(int position) const;
    // Opens the page's link i, as a click on it does.
    void AabenLink(int i);
    // Opens web addresses outside the program, false when nothing could; replaced in tests.
    std::function<bool(const QUrl&)> AabenEkstern;

signals:
    // A navigation is about to start.
    void Navigerer();
    // A local page has been loaded.
    void Indlaest(const QString& fil);
    // The link under the mouse or the caret, empty when none (also for a picture inside a link).
    void LinkOver(const QString& adresse);
    // A web address no browser could be started for.
    void IkkeAabnet(const QString& adresse);

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QUrl Fuld(const QUrl& link) const;

    mutable QList<TLink> links_;
    mutable bool linksGyldige_ = false;
    int caretLink_ = -1;
};
