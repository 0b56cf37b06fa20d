// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModalForm.h"

#include <functional>

class QAction;
class QLineEdit;
class QSplitter;
class QStatusBar;
class QTreeWidgetItem;
class TStruktur;
class THtmlVisning;
class Turlform;

// The help window: the structure tree of the help pages, the page view and the visited list.
class Tinfoform : public TModalForm {
public:
    Tinfoform(Turlform* urlform, const QString& strukturDir, const QString& optDir,
              QWidget* parent = nullptr);

    TStruktur* Struktur;
    THtmlVisning* Visning;
    QLineEdit* Adresse;
    QStatusBar* status;
    QSplitter* deler;
    QAction *Afirst, *Aback, *Aforward, *Alast, *Ago, *Aurl, *Audfold, *Asammenfold;

    QString globalUrl;
    bool opstart = true;
    QString optFilnavn;
    int formTop = 0, formLeft = 0, formWidth = 760, formHeight = 500;
    QString hjemmeside;
    QString strukturnavn, strukturdir;
    int urlIndex = -1;
    bool naviKlikket = false;
    Turlform* urlform;
    // Tells the user something, lines separated by a carriage return.
    std::function<void(const QString&)> VisBesked;

    // Shows the window with the page of the first node titled openNodetekst (case ignored).
    bool goToInfo(const QString& openNodetekst);
    void LoadStruktur();
    // Opens entry k of the visited list.
    void AabenIndgang(int k);
    // Opens the address field's page, or a web search for it.
    void Gaa();
    // The help's text folder, ending in a separator.
    QString Infomappe() const;
    void Opdater();
    // Reads information.txt; a damaged file keeps the defaults.
    void HentOpt();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool event(QEvent* e) override;

private:
    void GemOpt() const;
    void AabenNode(QTreeWidgetItem* node);
    void SideIndlaest(const QString& fil);
    // Makes the tree's current node the one of the page shown, when the tree has it.
    void MarkerNode(const QString& side);
    void MusOver(const QString& adresse);
};
