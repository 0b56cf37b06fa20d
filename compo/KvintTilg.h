// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader gets of the dice panel: five toggle buttons, "Terning 3: 5, holdt".
#include "Tilgaengelig.h"

class TKvint;

// Installs the controls' factories and the dice panel's; more than once does nothing.
void InstallerKvintTilg();
QAccessibleInterface* KvintTilgFabrik(const QString& klasse, QObject* objekt);

class TTerningerTilg : public TTegnetTilg {
public:
    explicit TTerningerTilg(TKvint* kvint);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* barn) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

private:
    TBoern boern_;
};

// What die nr (1..5) shows as a screen reader reads it.
QString TerningNavn(const TKvint& kvint, int nr);
