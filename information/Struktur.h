// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTreeWidget>

// A tree read from a text file, one node per line, each leading blank or tab one level deeper;
// a parallel data file gives each node (depth first) a line: an icon digit and a page name.
class TStruktur : public QTreeWidget {
public:
    explicit TStruktur(QWidget* parent = nullptr);

    QString Strukturfile, Datafile, Infomappe, Billedmappe, Htmlmappe;
    bool DataOn = true;
    bool Modified = false;
    // Where moved nodes are attached; only "as a sibling" is used.
    enum class TFlytmode { fmSoeskende, fmBarn } Flytmode = TFlytmode::fmSoeskende;
    // Icons by the data line's first digit.
    QList<QIcon> Ikoner;

    bool HentStruktur();
    // Every node, each before its children.
    QList<QTreeWidgetItem*> DybdeFoerst() const;
    static QString Data(const QTreeWidgetItem* node);
    // The page of a node's data line, without the icon digit; empty when it has none.
    static QString Side(const QTreeWidgetItem* node);

private:
    void LaesNoder(const QStringList& linjer);
    void LaesData(const QStringList& linjer);
};
