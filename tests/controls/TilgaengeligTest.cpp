// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tilgaengelig.h"
#include "Knabber.h"
#include "Oplaeser.h"
#include "Skema.h"
#include "SpilPic.h"
#include "Stile.h"
#include "ValgPic.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// What the controls told a screen reader: event type and child, in order.
struct THaendelse {
    // The child index of the event, -1 or a field number as the control reported it.
    QAccessible::Event type;
    int barn;
    // Filled only for StateChanged events; other events keep a default-built State.
    QAccessible::State skift;
};
// A function-local static, so the plain listener function Opfang can reach the record without
// capturing anything.
std::vector<THaendelse>& Haendelser() {
    static std::vector<THaendelse> h;
    return h;
}
// This function is the hook set in TCustomControl::TilgLytter. It appends each event in order, so
// tests can clear the record and then check only what followed.
void Opfang(QAccessibleEvent* e) {
    QAccessible::State skift;
    if (e->type() == QAccessible::StateChanged)
        skift = static_cast<QAccessibleStateChangeEvent*>(e)->changedStates();
    Haendelser().push_back({e->type(), e->child(), skift});
}

// SetUp empties the record before each test and routes the controls' events to Opfang. TearDown
// unhooks it, so later code cannot write into the record.
class Tilg : public ::testing::Test {
protected:
    void SetUp() override {
        InstallerKontrolTilg();
        Haendelser().clear();
        TCustomControl::TilgLytter = Opfang;
    }
    void TearDown() override { TCustomControl::TilgLytter = nullptr; }
    // Order is ignored: any recorded event with this type and child counts.
    static bool Har(QAccessible::Event type, int barn) {
        for (const THaendelse& h : Haendelser())
            if (h.type == type && h.barn == barn) return true;
        return false;
    }
};

QAccessibleInterface* Af(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w);
}

// The upper part of a score sheet: categories as rows, participants as columns, header row
// and header column drawn, the category names take clicks.
struct Ark {
    // vindue must come first: s is built with &vindue as its parent, and as a Qt child it is
    // deleted with vindue.
    QWidget vindue;
    TSkema* s = new TSkema(&vindue);
    std::vector<int> klik;
    Ark() {
        // A 3×3 grid of 9 fields numbered row by row: fields 0–2 are row 0, 3–5 row 1 and 6–8 row
        // 2. Field 4 is Mette's score in the Enere row. Fields 5, 7 and 8 stay empty.
        s->SetAntalVandret(3);
        s->SetAntalLodret(3);
        s->SetAntalFelter(9);
        s->SkemaRamme().SetRetning(TXRamme::TRetning::reBegge);
        s->SkemaRamme().SetKlikType(TKlikType::ktLodret);
        s->setGeometry(0, 0, 240, 90);
        for (const auto& [i, t] : {std::pair{0, "Melding"},
                                   {1, "Nr 1"},
                                   {2, "Nr 2"},
                                   {3, "Enere"},
                                   {4, "3"},
                                   {6, "Treere"}})
            s->TekstFelt(i, QString::fromUtf8(t));
        // The cell names below are built from these values: the column name, the row's header
        // text, then the cell text with " point" added, or "ledig" for an empty cell.
        s->Laesning = {{QString(), QStringLiteral("Mette"), QStringLiteral("Bente")},
                       QStringLiteral("ledig"),
                       QStringLiteral(" point"),
                       true,
                       false,
                       0};
        // Every click records the field number that OnMus reports.
        s->OnMus = [this](QObject*, TMouseButton, int nr) { klik.push_back(nr); };
        s->setAccessibleName(QStringLiteral("Pointskema"));
        // The window is shown and exposed before Repaint, so the sheet paints at its real
        // geometry.
        vindue.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&vindue));
        s->Repaint();
    }
    // Returns null for a row or column outside the grid (see the check on row 3).
    QAccessibleInterface* Celle(int r, int c) const {
        return Af(s)->tableInterface()->cellAt(r, c);
    }
};

// A cell without an action interface counts as having no actions.
QStringList Handlinger(QAccessibleInterface* i) {
    return i->actionInterface() ? i->actionInterface()->actionNames() : QStringList();
}

} // namespace

TEST_F(Tilg, ASheetIsATableOfItsDrawnRowsAndColumns) {
    Ark a;
    QAccessibleInterface* t = Af(a.s);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->role(), QAccessible::Table);
    EXPECT_EQ(t->text(QAccessible::Name), QStringLiteral("Pointskema"));
    ASSERT_NE(t->tableInterface(), nullptr);
    // The two counts come from SetAntalLodret and SetAntalVandret. The descriptions come from two
    // places: the column from Laesning's names, the row from field 6's text.
    EXPECT_EQ(t->tableInterface()->rowCount(), 3);
    EXPECT_EQ(t->tableInterface()->columnCount(), 3);
    EXPECT_EQ(t->childCount(), 9);
    EXPECT_EQ(t->tableInterface()->columnDescription(2), QStringLiteral("Bente"));
    EXPECT_EQ(t->tableInterface()->rowDescription(2), QStringLiteral("Treere"));

    struct Tilfaelde {
        int r, c;
        QAccessible::Role rolle;
        const char* navn;
    };
    // Row 0 holds column headers and column 0 holds row headers. A data cell is named "column,
    // row: text". Child indices run row by row, 3·r+c, so (1,1) is child 4.
    for (const Tilfaelde& f : {Tilfaelde{0, 0, QAccessible::ColumnHeader, "Melding"},
                               {0, 1, QAccessible::ColumnHeader, "Mette"},
                               {1, 0, QAccessible::RowHeader, "Enere"},
                               {1, 1, QAccessible::Cell, "Mette, Enere: 3 point"},
                               {2, 2, QAccessible::Cell, "Bente, Treere: ledig"}}) {
        QAccessibleInterface* c = a.Celle(f.r, f.c);
        ASSERT_NE(c, nullptr) << f.r << "," << f.c;
        EXPECT_EQ(c->role(), f.rolle) << f.navn;
        EXPECT_EQ(c->text(QAccessible::Name), QString::fromUtf8(f.navn));
        QAccessibleTableCellInterface* ci = c->tableCellInterface();
        ASSERT_NE(ci, nullptr);
        EXPECT_EQ(ci->rowIndex(), f.r);
        EXPECT_EQ(ci->columnIndex(), f.c);
        EXPECT_EQ(c->parent(), t);
        EXPECT_EQ(t->indexOfChild(c), 3 * f.r + f.c);
    }
    QAccessibleTableCellInterface* ci = a.Celle(2, 1)->tableCellInterface();
    ASSERT_EQ(ci->columnHeaderCells().size(), 1);
    EXPECT_EQ(ci->columnHeaderCells().first(), a.Celle(0, 1));
    ASSERT_EQ(ci->rowHeaderCells().size(), 1);
    EXPECT_EQ(ci->rowHeaderCells().first()->text(QAccessible::Name), QStringLiteral("Treere"));
    // Repeated queries return the very same interface, so pointer comparisons hold.
    EXPECT_EQ(a.Celle(1, 1), t->child(4)) << "the same interface every time";
    EXPECT_EQ(a.Celle(3, 0), nullptr);

    // A hit test at a cell's centre must find that cell.
    const QRect r = a.Celle(1, 1)->rect();
    EXPECT_EQ(t->childAt(r.center().x(), r.center().y()), a.Celle(1, 1));
}

// Without a direction no header row or column is drawn, and each cell is named by its own text
// alone.
TEST_F(Tilg, SheetsWithoutHeadersNameCellsByTheirFirstColumn) {
    QWidget vindue;
    auto* s = new TSkema(&vindue);
    s->SetAntalVandret(3);
    s->SetAntalLodret(2);
    s->SetAntalFelter(6);
    s->SkemaRamme().SetRetning(TXRamme::TRetning::reIngen);
    for (int i = 0; i < 6; ++i)
        s->TekstFelt(i, QStringList{"Mette", "1.234", " 281,95", "Bente", "", ""}.at(i));
    EXPECT_EQ(Af(s)->child(1)->text(QAccessible::Name), QStringLiteral("1.234"));
    // Once the first column names the row, that column's cells keep their own text. The leading
    // space of " 281,95" is dropped. The empty field 4 yields "Bente, Point i alt" with no colon
    // and no value.
    s->Laesning.Kolonner = {QString(), QStringLiteral("Point i alt"), QStringLiteral("Gennemsnit")};
    s->Laesning.SoejleNavngiver = true;
    EXPECT_EQ(Af(s)->child(0)->text(QAccessible::Name), QStringLiteral("Mette"));
    EXPECT_EQ(Af(s)->child(2)->text(QAccessible::Name),
              QStringLiteral("Mette, Gennemsnit: 281,95"));
    EXPECT_EQ(Af(s)->child(4)->text(QAccessible::Name), QStringLiteral("Bente, Point i alt"));
    EXPECT_EQ(Af(s)->child(1)->role(), QAccessible::Cell);
}

TEST_F(Tilg, ACellEntersOnlyWhereAClickWould) {
    Ark a;
    // Before a turn column is set, only a category cell in column 0 can be pressed.
    EXPECT_EQ(Handlinger(a.Celle(1, 0)), QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_TRUE(Handlinger(a.Celle(1, 1)).isEmpty()) << "no one's turn: only the category";
    EXPECT_TRUE(Handlinger(a.Celle(0, 1)).isEmpty());

    // Participant 2's turn: only cells in column 2 take a press, and only for rows whose category
    // could be clicked.
    a.s->Laesning.TurKolonne = 2;
    EXPECT_TRUE(Handlinger(a.Celle(1, 1)).isEmpty()) << "another participant's column";
    ASSERT_EQ(Handlinger(a.Celle(2, 2)).size(), 1);
    // Pressing cell (2,2) reports field 6, the category at row 2, column 0, just as a click on
    // that category would.
    a.Celle(2, 2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(a.klik, (std::vector<int>{6})) << "the row's category, as a click on it reports";
    // An unknown action name does nothing.
    a.Celle(1, 0)->actionInterface()->doAction(QStringLiteral("nonsense"));
    EXPECT_EQ(a.klik.size(), 1U);

    // Deactivating field 6 removes the press from its row and marks the category disabled.
    // Disabling the whole sheet removes every action, and a press then reports nothing.
    a.s->InAktivFelt(6, true);
    EXPECT_TRUE(Handlinger(a.Celle(2, 2)).isEmpty()) << "an inactive category";
    EXPECT_TRUE(a.Celle(2, 0)->state().disabled);
    a.s->setEnabled(false);
    EXPECT_TRUE(Handlinger(a.Celle(1, 0)).isEmpty()) << "a disabled sheet";
    EXPECT_TRUE(a.Celle(1, 1)->state().disabled);
    a.Celle(1, 0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(a.klik.size(), 1U);
}

TEST_F(Tilg, SheetChangesReachTheReader) {
    Ark a;
    Haendelser().clear();
    // Field 4 already reads "3", so setting it again sends nothing. Field 7 is new text, so it
    // sends NameChanged with child 7, the cell at (2,1).
    a.s->TekstFelt(4, QStringLiteral("3"));
    EXPECT_TRUE(Haendelser().empty()) << "the same text again is no change";
    a.s->TekstFelt(7, QStringLiteral("9"));
    EXPECT_TRUE(Har(QAccessible::NameChanged, 7));
    EXPECT_EQ(a.Celle(2, 1)->text(QAccessible::Name), QStringLiteral("Mette, Treere: 9 point"));

    // Another control's keys mark a category: the look changes, but a reader's focus stays
    // where the keys are, which say the mark themselves.
    Haendelser().clear();
    // A mark set from outside changes only the state: the cell reports focused and is the table's
    // focusChild, yet no Focus event is sent.
    a.s->SetOverNr(6);
    a.s->OverFelt(6, true);
    EXPECT_TRUE(Har(QAccessible::StateChanged, 6));
    EXPECT_FALSE(Har(QAccessible::Focus, 6));
    EXPECT_TRUE(a.Celle(2, 0)->state().focused);
    EXPECT_EQ(Af(a.s)->focusChild(), a.Celle(2, 0));
    a.s->FjernOver();
    EXPECT_FALSE(a.Celle(2, 0)->state().focused);
    // The sheet's own keys move the reader's focus with them.
    a.s->SetTabStop(true);
    a.vindue.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a.vindue));
    a.s->setFocus();
    ASSERT_TRUE(a.s->hasFocus());
    Haendelser().clear();
    // A key the sheet handles itself moves the mark and sends a Focus event for the newly marked
    // field.
    QTest::keyClick(a.s, Qt::Key_Down);
    ASSERT_GE(a.s->GetOverNr(), 0);
    EXPECT_TRUE(Har(QAccessible::Focus, a.s->GetOverNr()));
}

TEST_F(Tilg, TheStripIsAToolBarOfNamedButtons) {
    QWidget vindue;
    auto* k = new TKnabber(&vindue);
    TCompoTekst stil;
    SaetNytTekst(stil);
    k->SetCompoTekst(&stil);
    k->SetAntalVandret(4);
    k->SetAntalFelter(4);
    k->setGeometry(0, 0, 200, 40);
    // The shown texts are 1, 2, S and ¤. Empty accessible names fall back to the shown text, which
    // gives the names "1" and "2".
    k->SetTekstListe({"1", "2", "S", QString::fromUtf8(" ¤")});
    k->SetTilgNavne({"", "", "Saml til stor", "Fjern markeringen"});
    // Only two hints for four buttons: a button without a hint has an empty description.
    k->SetTilgHints({"Vælg enere", "Vælg toere"});
    std::vector<int> klik;
    k->OnMus = [&klik](QObject*, TMouseButton, int nr) { klik.push_back(nr); };
    vindue.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vindue));
    k->Repaint();

    QAccessibleInterface* t = Af(k);
    EXPECT_EQ(t->role(), QAccessible::ToolBar);
    ASSERT_EQ(t->childCount(), 4);
    const QStringList navne{"1", "2", "Saml til stor", "Fjern markeringen"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t->child(i)->role(), QAccessible::Button);
        EXPECT_EQ(t->child(i)->text(QAccessible::Name), navne.at(i));
    }
    EXPECT_EQ(t->child(0)->text(QAccessible::Description), QStringLiteral("Vælg enere"));
    EXPECT_TRUE(t->child(3)->text(QAccessible::Description).isEmpty());

    // A press on child 2 reports field 2, the same number a click gives.
    t->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(klik, (std::vector<int>{2}));
    // Deactivating a button marks it disabled, removes its action and sends StateChanged for child
    // 1.
    k->InAktivFelt(1, true);
    EXPECT_TRUE(t->child(1)->state().disabled);
    EXPECT_TRUE(Handlinger(t->child(1)).isEmpty());
    EXPECT_TRUE(Har(QAccessible::StateChanged, 1));
    k->setEnabled(false);
    EXPECT_TRUE(Handlinger(t->child(0)).isEmpty());
}

TEST_F(Tilg, PictureBoxesAreListsWithTheChosenItemSelected) {
    QWidget vindue;
    auto* v = new TValgPic(&vindue);
    v->SetAntalVandret(3);
    v->SetAntalFelter(3);
    v->SetTilgNavne({"Anna", "Bo", "Carl"});
    auto* p = new TSpilPic(&vindue);
    p->SetAntalVandret(2);
    p->SetAntalFelter(2);
    p->SetTilgNavne({"Mette", "Bente"});
    // The panel is moved below so the two controls do not overlap.
    p->move(0, 150);
    vindue.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vindue));
    v->Repaint();
    p->Repaint();

    QAccessibleInterface* valg = Af(v);
    EXPECT_EQ(valg->role(), QAccessible::List);
    ASSERT_EQ(valg->childCount(), 3);
    EXPECT_EQ(valg->child(1)->role(), QAccessible::ListItem);
    EXPECT_EQ(valg->child(1)->text(QAccessible::Name), QStringLiteral("Bo"));
    EXPECT_TRUE(valg->child(1)->state().selectable);
    // Pressing an item chooses it: it becomes selected, the others do not, and the chosen item
    // loses its press action.
    valg->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(valg->child(1)->state().selected);
    EXPECT_FALSE(valg->child(0)->state().selected);
    EXPECT_TRUE(Handlinger(valg->child(1)).isEmpty()) << "the chosen one cannot be chosen again";

    QAccessibleInterface* panel = Af(p);
    EXPECT_EQ(panel->role(), QAccessible::List);
    ASSERT_EQ(panel->childCount(), 2);
    EXPECT_EQ(panel->child(1)->text(QAccessible::Name), QStringLiteral("Bente"));
    // The panel marks the active field as selected, but nothing in it is selectable or can be
    // pressed.
    p->AktivtFelt(1);
    EXPECT_TRUE(panel->child(1)->state().selected) << "whose turn it is";
    EXPECT_FALSE(panel->child(1)->state().selectable);
    EXPECT_TRUE(Handlinger(panel->child(1)).isEmpty()) << "the panel only shows";
}

TEST_F(Tilg, AFocusedDrawnControlShowsAFocusMark) {
    QWidget vindue;
    auto* s = new TSkema(&vindue);
    s->setGeometry(10, 10, 200, 100);
    // A second focusable sheet takes the focus first, so s is grabbed once without focus and once
    // with it.
    auto* anden = new TSkema(&vindue);
    anden->setGeometry(10, 120, 200, 100);
    for (TSkema* x : {s, anden}) x->SetTabStop(true);
    vindue.show();
    vindue.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&vindue));
    anden->setFocus();
    QApplication::processEvents();
    const QImage uden = s->grab().toImage();
    s->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(s->hasFocus());
    const QImage med = s->grab().toImage();
    EXPECT_EQ(uden.size(), med.size());
    int forskellige = 0;
    // Row 1 along the top edge must differ in more than a quarter of its width. The centre pixel
    // must stay the same.
    for (int x = 0; x < med.width(); ++x)
        if (med.pixel(x, 1) != uden.pixel(x, 1)) ++forskellige;
    EXPECT_GT(forskellige, med.width() / 4) << "a mark along the top edge";
    EXPECT_EQ(med.pixel(med.width() / 2, med.height() / 2),
              uden.pixel(uden.width() / 2, uden.height() / 2))
        << "the inside is the control's own drawing";
    // The two sheets share the same settings, so the stored image of the unfocused one is a fair
    // reference: equal pixels show the mark is painted only on screen.
    EXPECT_EQ(s->Image().pixel(s->Image().width() / 2, 1),
              anden->Image().pixel(anden->Image().width() / 2, 1))
        << "the mark is on the screen, not in the control's image";
}

// A reader queues what it is told, so the time it still speaks adds up over the texts, the one
// waiting to be said included.
TEST_F(Tilg, TheAnnouncerKnowsAboutHowLongTheReaderStillSpeaks) {
    QWidget vindue;
    auto* o = new TOplaeser(&vindue);
    // An idle announcer has nothing left to say.
    EXPECT_EQ(o->Rest(), 0);
    const QString a = QStringLiteral("Bente: 3 5 5 6 1, samler femmere; meldte Femmere 15 point.");
    const QString b = QStringLiteral("Carl har tur.");
    EXPECT_GT(TOplaeser::Varighed(a), TOplaeser::Varighed(b));
    o->Sig(a);
    // Right after Sig, the text waits whole, so the time left equals its full estimate.
    EXPECT_EQ(o->Rest(), TOplaeser::Varighed(a)) << "waiting to be said";
    o->Udsig();
    o->Sig(b);
    // A second of slack for a slow machine between the lines.
    const int begge = TOplaeser::Varighed(a) + TOplaeser::Varighed(b);
    EXPECT_LE(o->Rest(), begge);
    // The lower bound allows up to 1000 ms to pass between the calls. The upper bound shows the
    // wait never exceeds the two estimates added together.
    EXPECT_GT(o->Rest(), begge - 1000);
    o->Udsig();
    // Udsig does not cut the remaining time short.
    EXPECT_GT(o->Rest(), begge - 1000) << "said, not yet heard";
}

TEST_F(Tilg, TheAnnouncerIsANotificationThatSaysAStepsTextsAsOne) {
    QWidget vindue;
    auto* o = new TOplaeser(&vindue);
    vindue.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vindue));
    QAccessibleInterface* i = Af(o);
    EXPECT_EQ(i->role(), QAccessible::Notification);

    // The empty text is skipped. Texts given within one step are held until the event loop runs,
    // then said together.
    o->Sig(QStringLiteral("Dorthe: Chance 17 point."));
    o->Sig(QString());
    o->Sig(QStringLiteral("Mette har tur."));
    EXPECT_TRUE(o->Sagt().isEmpty()) << "said when the step is over, not in it";
    QCoreApplication::processEvents();
    // The first text already ends with a full stop, so a space alone joins the two.
    EXPECT_EQ(o->Sagt(), QStringLiteral("Dorthe: Chance 17 point. Mette har tur."));
    EXPECT_TRUE(o->isVisible()) << "a reader speaks a notification when it is shown";
    // Braille shows a notification's labels that are showing and have no relations, and drops
    // one whose text is in the notification's name: exactly one such label has the text.
    const auto braille = [i] {
        QStringList linjer;
        for (int n = 0; n < i->childCount(); ++n) {
            QAccessibleInterface* c = i->child(n);
            if (c->role() == QAccessible::StaticText && !c->state().invisible &&
                c->relations().isEmpty() &&
                !i->text(QAccessible::Name).contains(c->text(QAccessible::Name)))
                linjer << c->text(QAccessible::Name);
        }
        return linjer;
    };
    EXPECT_EQ(braille(), QStringList{o->Sagt()});

    o->Sig(QStringLiteral("Mette, kast 1: 1 2 3 4 5"));
    QCoreApplication::processEvents();
    // After the next step only its own text is shown; the previous step's text is gone.
    EXPECT_EQ(braille(), QStringList{QStringLiteral("Mette, kast 1: 1 2 3 4 5")})
        << "the next step's texts alone";

    // Texts said as one are sentences of their own.
    o->Sig(QStringLiteral("Der kan begyndes et helt nyt spil"));
    o->Sig(QStringLiteral("Mette har tur"));
    QCoreApplication::processEvents();
    // A full stop is added between texts that lack one, but none is added after the last.
    EXPECT_EQ(o->Sagt().toStdString(), "Der kan begyndes et helt nyt spil. Mette har tur");
}
