// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ansi.h"
#include "CustomControl.h"
#include "KvintCompo.h"
#include "Oplaeser.h"
#include "Program.h"
#include "Random.h"
#include "Skema.h"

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
#include <QRegularExpression>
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

// The four parts of the score sheet are one Tab stop and one named table: the participants head
// its columns, the categories and sums its rows, each cell knows both.
TEST(Tilgaengelig, TheScoreSheetIsOneTabStopAndOneTableWithHeaders) {
    Program p;
    p.Vis();
    const TMainformProbe k = p.k();
    TSkemaArk* ark = k->PointArk;
    QStringList stop;
    for (QWidget* w = p.m().nextInFocusChain(); w != &p.m(); w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&p.m()) &&
            (w == ark || w->parentWidget() == ark))
            stop << QString::fromLatin1(typeid(*w).name());
    EXPECT_EQ(stop.size(), 1) << stop.join(' ').toStdString();
    EXPECT_TRUE(ark->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(ark->focusPolicy() & Qt::ClickFocus) << "a click on the sheet moves no focus";

    QAccessibleInterface* t = Af(ark);
    ASSERT_EQ(t->role(), QAccessible::Table);
    EXPECT_EQ(t->text(QAccessible::Name).toStdString(), "Pointskema");
    QAccessibleTableInterface* tabel = t->tableInterface();
    ASSERT_NE(tabel, nullptr);
    EXPECT_EQ(tabel->rowCount(), 7 + 2 + 10 + 1);
    EXPECT_EQ(tabel->columnCount(), 5);
    EXPECT_EQ(t->childCount(), 20 * 5);
    struct Hoved {
        int r, c;
        QAccessible::Role rolle;
        const char* navn;
    };
    for (const Hoved& h : {Hoved{0, 2, QAccessible::ColumnHeader, "Bente"},
                           {6, 0, QAccessible::RowHeader, "Seksere"},
                           {8, 0, QAccessible::RowHeader, "Bonus"},
                           {9, 0, QAccessible::RowHeader, "1 Par"},
                           {19, 0, QAccessible::RowHeader, "Sum"}}) {
        QAccessibleInterface* c = tabel->cellAt(h.r, h.c);
        ASSERT_NE(c, nullptr) << h.navn;
        EXPECT_EQ(c->role(), h.rolle) << h.navn;
        EXPECT_EQ(c->text(QAccessible::Name).toStdString(), h.navn);
    }
    // A cell of the third part: its row counted from the top, its headers those of the whole.
    QAccessibleInterface* par = tabel->cellAt(10, 2);
    ASSERT_NE(par, nullptr);
    EXPECT_EQ(par->text(QAccessible::Name).toStdString(), "Bente, 2 Par: ledig");
    QAccessibleTableCellInterface* celle = par->tableCellInterface();
    ASSERT_NE(celle, nullptr);
    EXPECT_EQ(celle->rowIndex(), 10);
    EXPECT_EQ(celle->columnIndex(), 2);
    EXPECT_EQ(celle->table(), t);
    EXPECT_EQ(par->parent(), t);
    EXPECT_EQ(t->indexOfChild(par), 10 * 5 + 2);
    ASSERT_EQ(celle->columnHeaderCells().size(), 1);
    EXPECT_EQ(celle->columnHeaderCells()[0], tabel->cellAt(0, 2));
    ASSERT_EQ(celle->rowHeaderCells().size(), 1);
    EXPECT_EQ(celle->rowHeaderCells()[0]->text(QAccessible::Name).toStdString(), "2 Par");
    EXPECT_EQ(tabel->rowDescription(10).toStdString(), "2 Par");
    EXPECT_EQ(tabel->columnDescription(2).toStdString(), "Bente");
    EXPECT_FALSE(par->state().disabled) << "read at any time, though it takes no click now";

    // A game of two is read as two, with no columns of nobody, and the keys stay among them,
    // also from a column the game of four had.
    ark->setFocus();
    QTest::keyClick(ark, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(ark->MarkoerKolonne(), 4);
    p.Panel({false, true});
    EXPECT_EQ(tabel->columnCount(), 3);
    EXPECT_EQ(t->childCount(), 20 * 3);
    QTest::keyClick(ark, Qt::Key_Left);
    EXPECT_EQ(ark->MarkoerKolonne(), 1);
    QTest::keyClick(ark, Qt::Key_End);
    EXPECT_EQ(ark->MarkoerKolonne(), 2);
    EXPECT_EQ(Af(ark)->focusChild()->text(QAccessible::Name).toStdString(), "Bente, Sum");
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
    const TOplaeser* oplaeser = Stemme(p.m().centralWidget());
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
    // The computer's turn was said with its entry; whose turn it is now comes last.
    EXPECT_EQ(oplaeser->Sagt().toStdString(), "Mette har tur.");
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

namespace {

// Every text the game says, in order: each showing of its notification.
struct Hoerer : QObject {
    QStringList sagt;
    explicit Hoerer(Tmainform& m) {
        for (QWidget* w : m.findChildren<QWidget*>())
            if (dynamic_cast<TOplaeser*>(w)) w->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) sagt << static_cast<const TOplaeser*>(o)->Sagt();
        return false;
    }
};

QString Oejne(TKvint& s) {
    QStringList t;
    for (int i = 1; i <= AntalTern; ++i) t << QString::number(s.Rec().Tern[i]);
    return t.join(QLatin1Char(' '));
}

// Each die of `del` is among those of `hele` ("5 5" in "5 2 5 3 1").
bool Blandt(const QString& del, const QString& hele) {
    QStringList rest = hele.split(QLatin1Char(' '));
    for (const QString& d : del.split(QLatin1Char(' ')))
        if (!rest.removeOne(d)) return false;
    return true;
}

} // namespace

// A computer's turn is said as one message when it ends: its throws, what it collects for and
// holds, and its entry; as the setting wants, only the entry, or nothing. The person's own
// throws stay said one at a time.
TEST(Tilgaengelig, AComputersTurnIsOneMessageWhenItEnds) {
    Program p;
    p.Vis();
    RandSeed(11);
    TKvint& spil = *p.m().Kvi;
    std::map<int, QStringList> kast; // each computer's throws, as they fell
    decltype(spil.OnKast) vindue = std::move(spil.OnKast);
    spil.OnKast = [&](QObject* s, std::uint8_t nr) {
        vindue(s, nr);
        kast[spil.SpillerNr()] << Oejne(spil);
    };
    Hoerer hoerer(p.m());
    const auto navn = [&](int i) {
        return FromAnsi(p.m().KviDel.Navn[static_cast<std::size_t>(i)]);
    };
    const QString mette = navn(1);
    // The person enters the lower section's rows one by one, from the bottom.
    int raekke = 9;
    const auto runde = [&] {
        kast.clear();
        hoerer.sagt.clear();
        p.k().KastKnap(1);
        QCoreApplication::processEvents();
        EXPECT_EQ(
            hoerer.sagt.value(0).toStdString(),
            (mette + QStringLiteral(", kast 1: ") + Oejne(spil) + QLatin1Char('.')).toStdString());
        hoerer.sagt.clear();
        p.Klik(p.k()->Skema3, 5 * raekke--);
        QCoreApplication::processEvents();
        return hoerer.sagt;
    };

    // While a reader listens and the computers keep a pace, a computer's next step waits until
    // what was said of its turn has been said; at Kasttempo 0, or for a person, nothing waits.
    std::map<int, int> vent;
    decltype(spil.OnBeforeMeld) foerMeld = std::move(spil.OnBeforeMeld);
    spil.OnBeforeMeld = [&](QObject* s, std::uint8_t nr, std::int32_t point) {
        foerMeld(s, nr, point);
        EXPECT_EQ(spil.LaeserTid(), 0) << "no reader listens";
        p.k().LaeserLytter(true);
        EXPECT_EQ(spil.LaeserTid(), 0) << "Kasttempo 0";
        spil.SetPauseTid(600);
        vent[spil.SpillerNr()] = spil.LaeserTid();
        spil.SetPauseTid(0);
        p.k().LaeserLytter(false);
    };

    // Each turn: the computer's turn when its entry is made, then whose turn it is.
    const QStringList hel = runde();
    ASSERT_EQ(hel.size(), 7) << hel.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(hel[0].startsWith(mette + QStringLiteral(": Kvint"))) << hel[0].toStdString();
    EXPECT_EQ(vent[1], 0) << "a person's entry waits for nothing";
    const QRegularExpression tur(
        QStringLiteral("^(\\w+): (.+); meldte ([\\w ]+) (\\d+) point\\.$"));
    const QRegularExpression et(QStringLiteral(
        "^([1-6](?: [1-6]){4})(?:, samler [\\w ]+)?(?:, holder (ingen|[1-6](?: [1-6])*))?$"));
    for (int i = 2; i <= 4; ++i) {
        const QString& besked = hel[2 * i - 3];
        EXPECT_EQ(hel[2 * i - 2], (i < 4 ? navn(i + 1) : mette) + QStringLiteral(" har tur."));
        EXPECT_GE(vent[i], TOplaeser::Varighed(besked)) << besked.toStdString();
        const QRegularExpressionMatch m = tur.match(besked);
        ASSERT_TRUE(m.hasMatch()) << besked.toStdString();
        EXPECT_EQ(m.captured(1), navn(i));
        const QStringList dele = m.captured(2).split(QStringLiteral("; "));
        ASSERT_EQ(dele.size(), kast[i].size()) << besked.toStdString();
        for (qsizetype k = 0; k < dele.size(); ++k) {
            const QRegularExpressionMatch d = et.match(dele[k]);
            ASSERT_TRUE(d.hasMatch()) << dele[k].toStdString();
            EXPECT_EQ(d.captured(1), kast[i][k]) << "the dice as they fell";
            // What was held lies in this throw and comes again in the next.
            if (!d.captured(2).isEmpty() && d.captured(2) != QStringLiteral("ingen")) {
                EXPECT_TRUE(Blandt(d.captured(2), kast[i][k])) << besked.toStdString();
                ASSERT_LT(k + 1, kast[i].size()) << "a hold after the last throw";
                EXPECT_TRUE(Blandt(d.captured(2), kast[i][k + 1])) << besked.toStdString();
            }
        }
    }

    // Only the entries: the words of the label of the last entry.
    p.k()->oplaesningBox->setCurrentIndex(1);
    const QStringList meldinger = runde();
    ASSERT_EQ(meldinger.size(), 7) << meldinger.join(QLatin1Char('|')).toStdString();
    for (int i = 2; i <= 4; ++i) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^%1: [\\w ]+ \\d+ point\\.$").arg(navn(i)))
                        .match(meldinger[2 * i - 3])
                        .hasMatch())
            << meldinger[2 * i - 3].toStdString();
        EXPECT_GE(vent[i], TOplaeser::Varighed(meldinger[2 * i - 3]));
    }

    // Nothing of the computers: the person's entry, then the person's turn.
    p.k()->oplaesningBox->setCurrentIndex(2);
    const QStringList ingen = runde();
    ASSERT_EQ(ingen.size(), 2) << ingen.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ingen[0].startsWith(mette + QStringLiteral(": "))) << ingen[0].toStdString();
    EXPECT_EQ(ingen[1], mette + QStringLiteral(" har tur."));
    spil.OnKast = std::move(vindue);
    spil.OnBeforeMeld = std::move(foerMeld);

    // The choice is kept for the next start.
    EXPECT_EQ(p.m().Filer().LaesOplaesning(), 2);
}

// A command's result in the status line is said; a hint of the mouse is not.
TEST(Tilgaengelig, ACommandsResultIsSaidAndAHintIsNot) {
    Program p;
    p.Vis();
    const TOplaeser* oplaeser = Stemme(p.m().centralWidget());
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
