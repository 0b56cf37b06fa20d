// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSortFilterProxyModel>

class QFileDialog;

// The file dialog's list in Danish, whatever the system's language: the type of each entry,
// its size and its date, and sorting by what they mean rather than by their text.
class TDanskFilListe : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;

    // Shows `d`'s list through such a model; `d` must be the toolkit's own dialog.
    static void Brug(QFileDialog& d);

protected:
    bool lessThan(const QModelIndex& venstre, const QModelIndex& hoejre) const override;
};
