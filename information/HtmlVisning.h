// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>
#include <functional>

// The page view: local HTML pages with pictures and relative links. Other addresses go to the
// user's browser.
class THtmlVisning : public QTextBrowser {
    Q_OBJECT
public:
    explicit THtmlVisning(QWidget* parent = nullptr);

    // Opens a local page file; any other address goes to AabenEkstern.
    void Naviger(const QUrl& adresse);
    // The current page's file, empty before the first.
    QString Fil() const;
    // Opens web addresses outside the program, false when nothing could; replaced in tests.
    std::function<bool(const QUrl&)> AabenEkstern;

signals:
    // A navigation is about to start.
    void Navigerer();
    // A local page has been loaded.
    void Indlaest(const QString& fil);
    // The link under the mouse, empty when none (also for a picture inside a link).
    void LinkOver(const QString& adresse);
    // A web address no browser could be started for.
    void IkkeAabnet(const QString& adresse);
};
