// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModalForm.h"

#include <QIcon>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QPushButton;

// Picks or types the base name of a game or a panel file in one of the data folders.
class Tfilform : public TModalForm {
public:
    explicit Tfilform(QWidget* parent = nullptr);

    // Base names of the folder's files, as collected last.
    QStringList SL;
    // The chosen base name; empty when none.
    QString filnavn;
    int GemHent = 0; // 0 save, 1 load
    // Icon 0 of the main window's list: the button of the other mode shows it.
    QIcon tomtIkon;

    // Lists `folder` with `icon` for each name; mode 0 save, 1 load.
    void makeStruktur(const QString& folder, const QIcon& icon, int mode);
    // Adds the base names of the folder's plain, visible files to `sl`, in the folder's order.
    static void addSLfil(const QString& folder, QStringList& sl);

    QListWidget* Filbox() const { return filbox_; }
    QLineEdit* EditFilnavn() const { return editFilnavn_; }
    QPushButton* HentKnap() const { return hentKnap_; }
    QPushButton* GemKnap() const { return gemKnap_; }

private:
    void Vaelg(int raekke);

    QListWidget* filbox_;
    QLineEdit* editFilnavn_;
    QPushButton* hentKnap_;
    QPushButton* gemKnap_;
};
