// SPDX-License-Identifier: GPL-3.0-or-later
#include "RekordForm.h"

#include "Diagram.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Diagram;

namespace {

// The records dialog loads a TRekorder's list into a six-column table and turns the outcome of
// reading or writing the records file into messages for the user. Saet copies the store, reads it,
// fills the table through VisListe and passes any damage message to VisBesked; Aabn does the same
// and then shows the window. Nulstil asks through Spoerg, empties the file and redraws the table
// from the result. The message and question callbacks are optional, but without Spoerg nothing is
// ever reset.
QString Tr(const char* tekst) {
    return QCoreApplication::translate("TRekordForm", tekst);
}

// Marked for translation here but translated through Tr when shown. The order must match the enum
// below, which gives the column indices.
constexpr const char* kKolonner[] = {
    QT_TRANSLATE_NOOP("TRekordForm", "Plads"),       QT_TRANSLATE_NOOP("TRekordForm", "Navn"),
    QT_TRANSLATE_NOOP("TRekordForm", "Point"),       QT_TRANSLATE_NOOP("TRekordForm", "Tidspunkt"),
    QT_TRANSLATE_NOOP("TRekordForm", "Medspillere"), QT_TRANSLATE_NOOP("TRekordForm", "Fortrudt"),
};
enum { kPlads, kNavn, kPoint, kTid, kMed, kFortrudt };

// "Bente, Anders og Dorthe".
QString Opremsning(const QStringList& navne) {
    // An empty list gives the translated word for none, and two names give "A og B" with no comma.
    if (navne.isEmpty()) return Tr("ingen");
    if (navne.size() == 1) return navne.front();
    return navne.mid(0, navne.size() - 1).join(QStringLiteral(", ")) + Tr(" og ") + navne.back();
}

QString Linjer(int n) {
    // The singular form is used only for exactly 1.
    return n == 1 ? Tr("1 linje") : Tr("%1 linjer").arg(n);
}

QTableWidgetItem* Celle(const QString& tekst, Qt::Alignment retning = Qt::AlignLeft) {
    auto* c = new QTableWidgetItem(tekst);
    // Vertical centring is always added to the chosen horizontal alignment.
    c->setTextAlignment(retning | Qt::AlignVCenter);
    return c;
}

} // namespace

TRekordForm::TRekordForm(QWidget* parent)
    : TModalForm(parent), Overskrift(new QLabel(this)), Tabel(NyTabel(Tr("Rekorder"), this)),
      NulstilKnap(new QPushButton(Tr("&Nulstil"), this)),
      LukKnap(new QPushButton(Tr("Luk"), this)) {
    SaetHjaelpSide(Tr("Rekorder"));
    setWindowTitle(Tr("Rekorder"));
    Overskrift->setWordWrap(true);
    // One Tab stop: the arrows move between the cells.
    Tabel->setTabKeyNavigation(false);
    Tabel->setSelectionMode(QAbstractItemView::SingleSelection);
    NulstilKnap->setToolTip(Tr("Slet alle rekorder"));
    // Not auto-default, so focusing Nulstil never makes Enter reset the list; Enter keeps pressing
    // Luk.
    NulstilKnap->setAutoDefault(false);
    LukKnap->setDefault(true);
    connect(NulstilKnap, &QPushButton::clicked, this, [this] { Nulstil(); });
    connect(LukKnap, &QPushButton::clicked, this, &QDialog::accept);
    auto* knapper = new QHBoxLayout;
    knapper->addWidget(NulstilKnap);
    knapper->addStretch();
    knapper->addWidget(LukKnap);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Overskrift);
    l->addWidget(Tabel, 1);
    l->addLayout(knapper);
}

void TRekordForm::Aabn(const TRekorder& rekorder) {
    Saet(rekorder);
    Vis();
}

void TRekordForm::Saet(const TRekorder& rekorder) {
    rekorder_ = rekorder;
    const TRekorder::TLaest laest = rekorder_.Laes();
    VisListe(laest.rekorder);
    if (const QString b = LaesBesked(laest, rekorder_.Fil()); !b.isEmpty() && VisBesked)
        VisBesked(b);
}

void TRekordForm::Nulstil() {
    // A missing Spoerg counts as no, so the list is cleared only after a question answered yes.
    if (!Spoerg || !Spoerg(Tr("Skal alle rekorder slettes?"))) return;
    const TRekorder::TSkrevet s = rekorder_.Nulstil();
    if (const QString b = SkrivBesked(s, rekorder_.Fil()); !b.isEmpty() && VisBesked) VisBesked(b);
    // On success the table is emptied without reading the file again. On failure the file is read
    // again to show what remained.
    VisListe(s.ok ? std::vector<TRekord>{} : rekorder_.Laes().rekorder);
}

void TRekordForm::VisListe(const std::vector<TRekord>& liste) {
    // clear() also drops the header labels, so they are set again on every fill.
    Tabel->clear();
    QStringList hoved;
    for (const char* k : kKolonner) hoved << Tr(k);
    Tabel->setColumnCount(static_cast<int>(hoved.size()));
    Tabel->setHorizontalHeaderLabels(hoved);
    Tabel->setRowCount(static_cast<int>(liste.size()));
    for (int r = 0; r < Tabel->rowCount(); ++r) {
        const TRekord& rekord = liste[static_cast<std::size_t>(r)];
        // The place is the row number plus one, so the list appears in the order TRekorder gives
        // it.
        Tabel->setItem(r, kPlads, Celle(QString::number(r + 1), Qt::AlignRight));
        Tabel->setItem(r, kNavn, Celle(rekord.navn));
        Tabel->setItem(r, kPoint, Celle(Dansk().toString(rekord.total), Qt::AlignRight));
        Tabel->setItem(r, kTid,
                       Celle(Dansk().toString(rekord.tid, QStringLiteral("dd-MM-yyyy HH:mm"))));
        Tabel->setItem(r, kMed, Celle(Opremsning(rekord.medspillere)));
        QTableWidgetItem* fortrudt = Celle(rekord.fortrudt ? Tr("ja") : QString());
        // An empty cell says nothing to a screen reader.
        fortrudt->setData(Qt::AccessibleTextRole, rekord.fortrudt ? Tr("ja") : Tr("nej"));
        Tabel->setItem(r, kFortrudt, fortrudt);
    }
    const bool tom = liste.empty();
    Overskrift->setText(tom ? Tr("Der er endnu ingen rekorder.")
                            : Tr("De bedste spil af personer nogensinde, op til %1. Fortrudt: en "
                                 "melding blev taget tilbage i spillet.")
                                  .arg(TRekorder::Antal));
    // An empty list hides the table and disables Nulstil, leaving the heading alone to say there
    // are no records.
    Tabel->setVisible(!tom);
    NulstilKnap->setEnabled(!tom);
    if (!tom) {
        Tabel->setCurrentCell(0, kPlads);
        Tabel->setMinimumWidth(FuldBredde(*Tabel));
        // Room for the whole list, so the window keeps its size as the list grows.
        Tabel->setMinimumHeight(Tabel->horizontalHeader()->sizeHint().height() +
                                2 * Tabel->frameWidth() +
                                TRekorder::Antal * Tabel->verticalHeader()->defaultSectionSize());
    }
    adjustSize();
}

QString TRekordForm::LaesBesked(const TRekorder::TLaest& laest, const QString& fil) {
    const QString navn = QFileInfo(fil).fileName();
    // Checked in order: an unreadable file, then a foreign file, then damaged lines. Only the
    // first case that holds is told.
    if (laest.ulaeselig) return Tr("Rekordlisten %1 kunne ikke læses.").arg(navn);
    if (laest.Fremmed())
        return Tr("Filen %1 er ikke en rekordliste, så der er ingen rekorder at vise.\rFilen "
                  "ændres ikke; den gemmes til side, før en ny liste skrives.")
            .arg(navn);
    if (laest.skadede > 0)
        return Linjer(laest.skadede) +
               Tr(" i rekordlisten %1 kunne ikke læses og er sprunget over; resten vises.\rFilen "
                  "gemmes til side, før listen skrives igen.")
                   .arg(navn);
    return {};
}

QString TRekordForm::SkrivBesked(const TRekorder::TSkrevet& skrevet, const QString& fil) {
    const QString navn = QFileInfo(fil).fileName();
    if (!skrevet.ok)
        return skrevet.foer.ulaeselig
                   ? Tr("Rekordlisten %1 kunne ikke læses, så den er ikke ændret.").arg(navn)
                   : Tr("Rekordlisten %1 kunne ikke skrives, så den er ikke ændret.").arg(navn);
    // A write that set no file aside needs no message.
    if (skrevet.gemtSom.isEmpty()) return {};
    const QString gemt = QFileInfo(skrevet.gemtSom).fileName();
    if (skrevet.foer.Fremmed())
        return Tr("Filen %1 var ikke en rekordliste. Den er gemt som %2, før en ny liste blev "
                  "skrevet.")
            .arg(navn, gemt);
    // The remaining case is an old file set aside because of damaged lines: with 2 damaged lines
    // the message starts "2 linjer i rekordlisten".
    return Linjer(skrevet.foer.skadede) +
           Tr(" i rekordlisten %1 kunne ikke læses. Den gamle fil er gemt som %2, før listen "
              "blev skrevet igen.")
               .arg(navn, gemt);
}
