// SPDX-License-Identifier: GPL-3.0-or-later
#include "Struktur.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>

namespace {

// The role that holds each node's whole data line.
constexpr int kDataRolle = Qt::UserRole + 1;

// An unreadable file gives no lines. CR before LF is dropped, and trailing blank lines are
// removed. Inner blank lines stay, since data lines pair with nodes by position.
QStringList Linjer(const QString& fil) {
    QFile f(fil);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList linjer = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString& l : linjer)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    while (!linjer.isEmpty() && linjer.last().trimmed().isEmpty()) linjer.removeLast();
    return linjer;
}

// Each leading blank or tab counts as one level, so "\t  Farver" has depth 3.
int Dybde(const QString& linje) {
    int d = 0;
    while (d < linje.size() && (linje[d] == QLatin1Char(' ') || linje[d] == QLatin1Char('\t'))) ++d;
    return d;
}

} // namespace

TStruktur::TStruktur(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    // A long title scrolls into view rather than being cut short.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
}

// With DataOn and no data file, it returns false with the nodes already loaded, and Modified is
// left unchanged.
bool TStruktur::HentStruktur() {
    clear();
    if (!QFileInfo::exists(Strukturfile)) return false;
    LaesNoder(Linjer(Strukturfile));
    if (DataOn) {
        if (!QFileInfo::exists(Datafile)) return false;
        LaesData(Linjer(Datafile));
    }
    Modified = false;
    viewport()->update();
    return true;
}

void TStruktur::LaesNoder(const QStringList& linjer) {
    // The path of the last node at each depth; a line may go one level deeper at most.
    QList<QTreeWidgetItem*> sti;
    for (const QString& linje : linjer) {
        if (linje.trimmed().isEmpty()) continue;
        // An over-indented line is capped at the path's length. After "A", a line "    B" of depth
        // 4 becomes depth 1, a child of A.
        const int dybde = std::min(Dybde(linje), static_cast<int>(sti.size()));
        sti.resize(dybde);
        QTreeWidgetItem* node =
            sti.isEmpty() ? new QTreeWidgetItem(this) : new QTreeWidgetItem(sti.last());
        node->setText(0, linje.mid(Dybde(linje)));
        sti.append(node);
    }
}

// Data line k goes to the k-th node in depth-first order, and extra lines on either side are
// ignored. "1farver" gives icon 1 and page "farver". A line without a valid leading digit gets no
// icon.
void TStruktur::LaesData(const QStringList& linjer) {
    const QList<QTreeWidgetItem*> noder = DybdeFoerst();
    for (int k = 0; k < noder.size() && k < linjer.size(); ++k) {
        const QString& linje = linjer.at(k);
        noder[k]->setData(0, kDataRolle, linje);
        const int ikon = linje.isEmpty() ? -1 : linje.at(0).digitValue();
        if (ikon >= 0 && ikon < Ikoner.size()) noder[k]->setIcon(0, Ikoner.at(ikon));
    }
}

namespace {

void Saml(QTreeWidgetItem* node, QList<QTreeWidgetItem*>& noder) {
    noder.append(node);
    for (int i = 0; i < node->childCount(); ++i) Saml(node->child(i), noder);
}

} // namespace

QList<QTreeWidgetItem*> TStruktur::DybdeFoerst() const {
    QList<QTreeWidgetItem*> noder;
    for (int i = 0; i < topLevelItemCount(); ++i) Saml(topLevelItem(i), noder);
    return noder;
}

QString TStruktur::Data(const QTreeWidgetItem* node) {
    return node ? node->data(0, kDataRolle).toString() : QString();
}

QString TStruktur::Side(const QTreeWidgetItem* node) {
    const QString data = Data(node);
    // A line holding only the icon digit gives an empty page.
    return data.size() > 1 ? data.mid(1) : QString();
}
