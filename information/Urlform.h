// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModalForm.h"

class QAction;
class QListWidget;
class QStatusBar;
class Tinfoform;

// The box of visited help pages. Its list is the information window's visited list; the
// information window's urlIndex is the current position in it.
class Turlform : public TModalForm {
public:
    explicit Turlform(const QString& optDir, QWidget* parent = nullptr);
    ~Turlform() override;

    QListWidget* urlListe;
    QStatusBar* status;
    QAction *ArensDobbelt, *AsletAlle;
    Tinfoform* info = nullptr;
    QString optFilnavn;

    void hentOpt();
    void gemOpt() const;
    // Removes entries equal to an earlier one (case ignored); returns how many went.
    int RensDobbelt();
    void SletAlle();
    void Opdater();

protected:
    void hideEvent(QHideEvent* e) override;
    bool event(QEvent* e) override;
};
