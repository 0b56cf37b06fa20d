#pragma once

#include <QDialog>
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

    int Vis();
    // Centres the window on its parent (the main window) or the screen.
    void Centrer();

protected:
    bool event(QEvent* e) override;
};

// A control's hint: shown as a tooltip and in the status bar.
void SaetHint(QWidget* w, const QString& hint);

// A window rectangle from a settings file, no larger than the screen and placed so that the
// user can reach it: a foreign or damaged file must not lose a window or make it huge.
// Takes the four numbers as read, since a QRect of such numbers may already overflow.
QRect PaaSkaermen(int x, int y, int w, int h);
