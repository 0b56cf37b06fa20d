// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Knapper.h"

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <functional>

// A window of the program shown modally. Every modal showing goes through Vis(), so that tests
// can answer the dialogs without a person: with Svar set, it is called instead of exec().
class TModalForm : public QDialog {
public:
    explicit TModalForm(QWidget* parent = nullptr);

    // Answers a dialog instead of the user: returns QDialog::Accepted or Rejected.
    static std::function<int(TModalForm*)> Svar;
    // The application's hint handler: where the hints of a window without a status bar of its
    // own are shown (the main window's status bar).
    static std::function<void(const QString&)> HintVisning;
    // Opens the help at a page; F1 in every modal window calls it.
    static std::function<void(const QString& side)> Hjaelp;

    // Shows the window modally above the window that opened it (see KoerModal).
    int Vis();
    // A modal window (or a dialog a test answers) is open: the game takes no step meanwhile.
    static bool AabenModal();
    // Centres the window on its parent or the screen.
    void Centrer();
    // Centres the window, at the size it now has, on the window it was made for (the main
    // window), also while it belongs to another for the time it is shown.
    void CentrerPaaHjem();

protected:
    // F1: the page the window's own Information button opens, else the page set here (the
    // title of a page in the help's tree), "Velkommen" where none is set.
    virtual void VisHjaelp();
    void SaetHjaelpSide(const QString& side) { hjaelpSide_ = side; }
    bool event(QEvent* e) override;
    // A window that closes takes the hint it showed in the main window along.
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // A window that opens takes the focus, above the others.
    void showEvent(QShowEvent* e) override;

private:
    QPointer<QWidget> hjem_;
    QString hjaelpSide_ = QStringLiteral("Velkommen");
    bool visteHint_ = false; // the last hint shown through HintVisning was this window's
};

// Says when the first modal window opens and when the last one has closed: the game takes no
// step and an auto-play is not ended meanwhile, and both go on when told.
class TModalVagt : public QObject {
    Q_OBJECT
public:
    static TModalVagt& Instans();

signals:
    void Aabnet();
    void Lukket();
};

// Runs a modal dialog above the window that opened it, even when that one stays on top: for
// the time it is shown the dialog belongs to the window in front, so that a window manager
// stacks it above, and takes its stays-on-top flag.
int KoerModal(QDialog& d);

// Shows a window that is not modal in front and usable: while a modal window is open, a window
// that does not belong to it is blocked, so for that time it belongs to the modal window. Its
// home is the parent it was created with.
void VisForrest(QWidget& w);

// A window rectangle from a settings file, no larger than the screen and placed so that the
// user can reach it: a foreign or damaged file must not lose a window or make it huge.
// Takes the four numbers as read, since a QRect of such numbers may already overflow.
QRect PaaSkaermen(int x, int y, int w, int h);
// A client area's default corner on a small or magnified screen: moved up or left as far as
// needed for the whole window, its frame included, to be on the screen; where the window is
// larger than the screen, to the screen's top or left. `titel` is the title bar's height.
QPoint HeltPaaSkaermen(QPoint hjoerne, QSize klient, const QRect& skaerm, int titel);
