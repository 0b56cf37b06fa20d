// SPDX-License-Identifier: GPL-3.0-or-later
#include "RekordForm.h"
#include "Program.h"
#include "Rekorder.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>

namespace {

QByteArray Indhold(const QString& fil) {
    QFile f(fil);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opens "Rekorder" from its menu entry; the test's answer closes it at once, the list stays.
TRekordForm& AabnRekorder(Program& p) {
    p.k()->ARekorder->trigger();
    TRekordForm* w = p.k().RekordForm();
    EXPECT_TRUE(w);
    return *w;
}

QString Celle(const TRekordForm& w, int r, int k) {
    const QTableWidgetItem* c = w.Tabel->item(r, k);
    return c ? c->text() : QStringLiteral("<none>");
}

} // namespace

// A person's finished game is on the list with the computer beside her; a game of computers
// only and auto-play add nothing; "Nulstil" empties the list after "Ja" and keeps it after "Nej".
TEST(RekordVindue, APersonsGameIsARecordAndNulstilAsks) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    QStringList menu;
    for (QAction* a : m.menuBar()->actions())
        if (a->text() == "&Information")
            for (QAction* punkt : a->menu()->actions()) menu << punkt->text();
    EXPECT_EQ(menu.indexOf("Rekorder..."), menu.indexOf("Din udvikling...") + 1)
        << menu.join(", ").toStdString();
    TRekordForm* tom = &AabnRekorder(p);
    EXPECT_TRUE(tom->Tabel->isHidden());
    EXPECT_EQ(tom->Overskrift->text(), "Der er endnu ingen rekorder.");
    EXPECT_FALSE(tom->NulstilKnap->isEnabled());

    p.Panel({false, true});
    m.HeltNytSpil(true);
    HeleSpillet(m);
    const int sum = m.Kvi->Rec().SUM[1];
    TRekordForm& w = AabnRekorder(p);
    ASSERT_EQ(w.Tabel->rowCount(), 1);
    QStringList hoved;
    for (int k = 0; k < w.Tabel->columnCount(); ++k)
        hoved << w.Tabel->horizontalHeaderItem(k)->text();
    EXPECT_EQ(hoved.join(',').toStdString(), "Plads,Navn,Point,Tidspunkt,Medspillere,Fortrudt");
    EXPECT_EQ(Celle(w, 0, 0), "1");
    EXPECT_EQ(Celle(w, 0, 1), "Ida");
    EXPECT_EQ(Celle(w, 0, 2), QString::number(sum));
    const QDateTime tid = QDateTime::fromString(Celle(w, 0, 3), "dd-MM-yyyy HH:mm");
    ASSERT_TRUE(tid.isValid()) << Celle(w, 0, 3).toStdString();
    EXPECT_LE(std::abs(tid.secsTo(QDateTime::currentDateTime())), 120);
    EXPECT_EQ(Celle(w, 0, 4), "Bente");
    EXPECT_EQ(Celle(w, 0, 5), "");

    // A screen reader: one Tab stop, a table with its column headers, every cell named.
    EXPECT_FALSE(w.Tabel->tabKeyNavigation());
    QAccessibleInterface* t = QAccessible::queryAccessibleInterface(w.Tabel);
    ASSERT_EQ(t->role(), QAccessible::Table);
    EXPECT_EQ(t->text(QAccessible::Name), "Rekorder");
    QAccessibleInterface* navn = t->tableInterface()->cellAt(0, 1);
    ASSERT_TRUE(navn);
    EXPECT_EQ(navn->text(QAccessible::Name), "Ida");
    const QList<QAccessibleInterface*> over = navn->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(over.size(), 1);
    EXPECT_EQ(over[0]->text(QAccessible::Name), "Navn");
    EXPECT_EQ(t->tableInterface()->cellAt(0, 5)->text(QAccessible::Name), "nej");

    p.Panel({true, true});
    m.HeltNytSpil(true); // the question whether computers alone shall play is answered "Ja"
    ASSERT_TRUE(VentPaaComputere(m));
    EXPECT_FALSE(m.Kvi->Rec().SpilOn) << "the computers played to the end";
    p.Panel({false, true});
    ASSERT_TRUE(Autospil(m, 1));
    EXPECT_EQ(AabnRekorder(p).Tabel->rowCount(), 1) << "computers and auto-play add nothing";

    const QByteArray fil = Indhold(m.Filer().RekordFil());
    p.svar = false;
    w.Nulstil();
    EXPECT_EQ(p.spoergsmaal.back(), "Skal alle rekorder slettes?");
    EXPECT_EQ(w.Tabel->rowCount(), 1);
    EXPECT_EQ(Indhold(m.Filer().RekordFil()), fil);
    p.svar = true;
    w.Nulstil();
    EXPECT_EQ(w.Tabel->rowCount(), 0);
    EXPECT_EQ(w.Overskrift->text(), "Der er endnu ingen rekorder.");
    EXPECT_TRUE(TRekorder(m.Filer().RekordFil()).Laes().rekorder.empty());
    EXPECT_EQ(AabnRekorder(p).Tabel->rowCount(), 0);
}

// A damaged list is told of when the window opens; the game that ends next keeps the old file
// beside the new list and says so. A game finished after loading counts.
TEST(RekordVindue, ADamagedListIsKeptAndAGameFinishedAfterLoadingCounts) {
    Program p;
    p.Vis();
    Tmainform& m = p.m();
    const QString fil = m.Filer().RekordFil();
    const QByteArray skadet =
        QByteArray(TRekorder::Hoved) + "\nBo,9,2026-12-16T20:15:00,\"Ida,Bente\",1\nskrald\n";
    {
        QFile f(fil);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(skadet);
    }
    TRekordForm& w = AabnRekorder(p);
    ASSERT_EQ(p.beskeder.size(), 1);
    EXPECT_TRUE(p.beskeder[0].startsWith("1 linje i rekordlisten rekorder.csv kunne ikke"))
        << p.beskeder[0].toStdString();
    ASSERT_EQ(w.Tabel->rowCount(), 1);
    EXPECT_EQ(Celle(w, 0, 4), "Ida og Bente");
    EXPECT_EQ(Celle(w, 0, 5), "ja");

    p.Panel({false, true});
    m.HeltNytSpil(true);
    for (int i = 0; i < 5; ++i) Tur(m);
    p.filnavn = QStringLiteral("Halvvejs");
    m.GemSpilSom();
    ASSERT_TRUE(m.LoadSpil(m.Filer().SpilFil(p.filnavn)));
    p.beskeder.clear();
    HeleSpillet(m);
    EXPECT_TRUE(p.beskeder.filter("rekorder.csv.skadet").size() == 1)
        << p.beskeder.join('\n').toStdString();
    EXPECT_EQ(Indhold(fil + ".skadet"), skadet);
    p.beskeder.clear();
    AabnRekorder(p);
    ASSERT_EQ(w.Tabel->rowCount(), 2);
    EXPECT_EQ(Celle(w, 0, 1), "Ida");
    EXPECT_EQ(Celle(w, 1, 1), "Bo");
    EXPECT_TRUE(p.beskeder.isEmpty()) << "the new list is sound";
}
