// SPDX-License-Identifier: GPL-3.0-or-later
#include "CustomControl.h"
#include "Oplaeser.h"
#include "Program.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <typeinfo>
#include <vector>

namespace {

std::vector<std::pair<QAccessible::Event, QObject*>>& Haendelser() {
    static std::vector<std::pair<QAccessible::Event, QObject*>> h;
    return h;
}
void Opfang(QAccessibleEvent* e) {
    Haendelser().emplace_back(e->type(), e->object());
}

bool SkalHaveNavn(const QWidget* w) {
    // Qt's own parts of a scroll area, a table, a combo box, a tool bar or the menu bar are read
    // with the whole.
    if (qobject_cast<const QScrollBar*>(w) || qobject_cast<const QHeaderView*>(w) ||
        w->inherits("QComboBoxListView") || w->inherits("QToolBarExtension") ||
        qobject_cast<const QMenuBar*>(w->parentWidget()))
        return false;
    if (qobject_cast<const QLineEdit*>(w) && w->parentWidget() &&
        (qobject_cast<const QComboBox*>(w->parentWidget()) ||
         qobject_cast<const QAbstractSpinBox*>(w->parentWidget())))
        return false; // read with the box it belongs to
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           dynamic_cast<const TCustomControl*>(w);
}

QAccessibleInterface* Af(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

} // namespace

TEST(Tilgaengelig, EveryControlOfEveryWindowHasANameAndNoDrawnOneIsAFiller) {
    Program p;
    p.Vis();
    QStringList mangler;
    for (QWidget* vindue : QApplication::topLevelWidgets())
        for (QWidget* w : vindue->findChildren<QWidget*>()) {
            if (!SkalHaveNavn(w)) continue;
            QAccessibleInterface* i = Af(w);
            const bool tegnet = dynamic_cast<TCustomControl*>(w) != nullptr;
            if (i->text(QAccessible::Name).trimmed().isEmpty() ||
                (tegnet && i->role() == QAccessible::Client))
                mangler << vindue->windowTitle() + QStringLiteral(": ") +
                               QString::fromLatin1(typeid(*w).name()) + QStringLiteral(" ") +
                               w->toolTip();
        }
    EXPECT_TRUE(mangler.isEmpty()) << mangler.join(QLatin1Char('\n')).toStdString();
}

// A button whose caption is a sign ("X", "?") is read by a word.
TEST(Tilgaengelig, EveryButtonIsReadByAWord) {
    Program p;
    p.Vis();
    QStringList tegn;
    const auto harOrd = [](const QString& t) {
        return std::count_if(t.begin(), t.end(), [](QChar c) { return c.isLetter(); }) >= 2;
    };
    for (QWidget* vindue : QApplication::topLevelWidgets())
        for (QAbstractButton* b : vindue->findChildren<QAbstractButton*>()) {
            if (b->inherits("QToolBarExtension") || qobject_cast<QMenuBar*>(b->parentWidget()))
                continue;
            const QString navn = Af(b)->text(QAccessible::Name);
            if (!harOrd(navn))
                tegn << vindue->windowTitle() + QStringLiteral(": \"") + b->text() +
                            QStringLiteral("\" read as \"") + navn + QStringLiteral("\" ") +
                            b->toolTip() + QLatin1Char(' ') +
                            QString::fromLatin1(b->metaObject()->className());
        }
    EXPECT_TRUE(tegn.isEmpty()) << tegn.join(QLatin1Char('\n')).toStdString();
}

// Where the game's keys go has a name; the settings pages' tabs say what they are; an idle
// progress bar reads as nothing done, not "-1 percent".
TEST(Tilgaengelig, TheGameAreaTheSettingsTabsAndTheIdleBarReadSensibly) {
    Program p;
    p.Vis();
    const TMainformProbe probe(p.m());
    EXPECT_EQ(Af(p.m().centralWidget())->text(QAccessible::Name).toStdString(), "Spillet");
    QStringList faner;
    for (int i = 0; i < probe->spilBog->count(); ++i)
        faner << (probe->spilBog->tabBar()->accessibleTabName(i).isEmpty()
                      ? probe->spilBog->tabText(i)
                      : probe->spilBog->tabBar()->accessibleTabName(i));
    EXPECT_EQ(faner.join(", ").toStdString(), "Data, info, Indstillinger 1, Indstillinger 2");
    QAccessibleValueInterface* v = Af(probe->StepBar)->valueInterface();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->currentValue().toInt(), 0);
}

TEST(Tilgaengelig, APersonEntersThroughACellOfHerColumn) {
    Program p;
    p.Vis();
    const TMainformProbe k = p.k();
    QAccessibleTableInterface* nedre = Af(k->Skema3)->tableInterface();
    ASSERT_NE(nedre, nullptr);
    QAccessibleInterface* chance = nedre->cellAt(8, 1);
    EXPECT_EQ(chance->text(QAccessible::Name), QStringLiteral("Mette, Chance: ledig"));
    EXPECT_EQ(nedre->cellAt(8, 2)->text(QAccessible::Name), QStringLiteral("Bente, Chance: ledig"));
    EXPECT_TRUE(chance->actionInterface()->actionNames().isEmpty()) << "nothing thrown yet";

    k.KastKnap(1);
    ASSERT_EQ(chance->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_TRUE(nedre->cellAt(8, 2)->actionInterface()->actionNames().isEmpty())
        << "a computer player's column";
    const std::int32_t point = p.m().Kvi->Rec().YM[mChance];
    chance->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(chance->text(QAccessible::Name),
              QStringLiteral("Mette, Chance: %1 point").arg(point));
    EXPECT_EQ(Af(k->Skema4)->tableInterface()->cellAt(0, 1)->text(QAccessible::Name),
              QStringLiteral("Mette, Sum: %1 point").arg(p.m().Kvi->Rec().SUM[1]));
    ASSERT_TRUE(VentPaaComputere(p.m()));
    EXPECT_EQ(p.m().Kvi->GetRundeNr(), 2) << "the computer players have had their turns";
    EXPECT_EQ(Af(k->Bil)->child(0)->text(QAccessible::Name), QStringLiteral("Mette"));
    EXPECT_TRUE(Af(k->Bil)->child(0)->state().selected) << "Mette's turn again";
}

TEST(Tilgaengelig, TheStatusLineAndTheMessagesTellOfTheirChanges) {
    Program p;
    p.Vis();
    const TMainformProbe k = p.k();
    // Qt raises the name changes of its own widgets while a reader listens (the whole game
    // through the bus hears them); the drawn controls' changes are heard here.
    Haendelser().clear();
    TCustomControl::TilgLytter = Opfang;
    k.KastKnap(1);
    QCoreApplication::processEvents();
    const TOplaeser* oplaeser = nullptr;
    for (const QWidget* w : p.m().findChildren<QWidget*>())
        if (const auto* o = dynamic_cast<const TOplaeser*>(w)) oplaeser = o;
    ASSERT_NE(oplaeser, nullptr);
    QStringList oejne;
    for (int i = 1; i <= AntalTern; ++i) oejne << QString::number(p.m().Kvi->Rec().Tern[i]);
    EXPECT_EQ(oplaeser->Sagt().toStdString(),
              ("Mette, kast 1: " + oejne.join(QLatin1Char(' ')) + ".").toStdString());
    QStatusBar* status = p.m().statusBar();
    EXPECT_FALSE(status->currentMessage().isEmpty());
    EXPECT_EQ(Af(status)->text(QAccessible::Name), status->currentMessage());
    p.Klik(k->Skema3, 40); // "Chance"
    TCustomControl::TilgLytter = nullptr;

    EXPECT_EQ(Af(status)->text(QAccessible::Name), status->currentMessage());
    EXPECT_TRUE(Af(k->meldLabel)->text(QAccessible::Name).startsWith(QStringLiteral("Dorthe: ")));
    QCoreApplication::processEvents();
    EXPECT_EQ(oplaeser->Sagt().toStdString(),
              (k->meldLabel->text() + QStringLiteral(". Mette har tur.")).toStdString())
        << "the last entry and whose turn it is, said as one";
    // A perfect player names the dice it keeps, and is heard doing so.
    p.m().Kvi->OnEfterKast(p.m().Kvi, 2, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(k->infoLabel->text().startsWith(QStringLiteral("Bente ")));
    EXPECT_EQ(oplaeser->Sagt().toStdString(), (k->infoLabel->text() + ".").toStdString());
    const auto hoert = [](QAccessible::Event type, QObject* o) {
        return std::find(Haendelser().begin(), Haendelser().end(), std::pair{type, o}) !=
               Haendelser().end();
    };
    EXPECT_TRUE(hoert(QAccessible::NameChanged, p.m().Kvi)) << "the dice of each throw";
    EXPECT_TRUE(hoert(QAccessible::NameChanged, k->Skema4)) << "the sums of each entry";
}

// A command's result in the status line is said; a hint of the mouse is not.
TEST(Tilgaengelig, ACommandsResultIsSaidAndAHintIsNot) {
    Program p;
    p.Vis();
    const TOplaeser* oplaeser = nullptr;
    for (const QWidget* w : p.m().findChildren<QWidget*>())
        if (const auto* o = dynamic_cast<const TOplaeser*>(w)) oplaeser = o;
    ASSERT_NE(oplaeser, nullptr);
    p.k().KastKnap(1);
    p.Klik(p.k()->Skema3, 40); // "Chance"
    QCoreApplication::processEvents();
    const QString foer = oplaeser->Sagt();
    p.filnavn = QStringLiteral("Aften");
    p.m().OpdaterHandlinger();
    ASSERT_TRUE(p.k()->AGemSpilSom->isEnabled());
    p.k()->AGemSpilSom->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(oplaeser->Sagt().toStdString(), "Spillet \"Aften\" er gemt");
    TModalForm::HintVisning(QStringLiteral("Meld chance"));
    QCoreApplication::processEvents();
    EXPECT_EQ(p.m().statusBar()->currentMessage(), "Meld chance");
    EXPECT_EQ(oplaeser->Sagt().toStdString(), "Spillet \"Aften\" er gemt");
    EXPECT_NE(foer, oplaeser->Sagt());
}

// Qt reads a group inside a group by the outer one's title ("Andet" for the kvint bonus): every
// group reads by its own.
TEST(Tilgaengelig, EveryGroupIsReadByItsOwnTitle) {
    Program p;
    p.Vis();
    QStringList forkert;
    int indre = 0;
    for (QWidget* vindue : QApplication::topLevelWidgets())
        for (QGroupBox* g : vindue->findChildren<QGroupBox*>()) {
            if (qobject_cast<QGroupBox*>(g->parentWidget())) ++indre;
            const QString titel = QString(g->title()).remove(QLatin1Char('&'));
            const QString navn = Af(g)->text(QAccessible::Name);
            if (navn != titel)
                forkert << vindue->windowTitle() + ": \"" + titel + "\" read as \"" + navn + "\"";
        }
    EXPECT_GE(indre, 3) << "the settings' choices sit in groups of their own";
    EXPECT_TRUE(forkert.isEmpty()) << forkert.join(QLatin1Char('\n')).toStdString();
}

// "Spillet er gemt" stays while the game stands where it was saved, and goes with the next throw:
// it would tell of a game no longer as saved.
TEST(Tilgaengelig, TheSavedMessageGoesWhenTheGameGoesOn) {
    Program p;
    p.Vis();
    p.k().KastKnap(1);
    p.Klik(p.k()->Skema3, 40); // "Chance"; the computers play their turns
    p.filnavn = QStringLiteral("Aften");
    p.m().OpdaterHandlinger();
    ASSERT_TRUE(p.k()->AGemSpilSom->isEnabled());
    p.k()->AGemSpilSom->trigger();
    QStatusBar* status = p.m().statusBar();
    EXPECT_EQ(status->currentMessage().toStdString(), "Spillet \"Aften\" er gemt");
    p.m().OpdaterHandlinger(); // as after any key or click
    EXPECT_EQ(status->currentMessage().toStdString(), "Spillet \"Aften\" er gemt");
    p.k().KastKnap(1);
    EXPECT_FALSE(status->currentMessage().contains("er gemt"))
        << status->currentMessage().toStdString();
    EXPECT_EQ(Af(status)->text(QAccessible::Name), status->currentMessage());
}
