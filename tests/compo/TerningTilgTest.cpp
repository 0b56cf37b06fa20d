// SPDX-License-Identifier: GPL-3.0-or-later
#include "KvintTilg.h"
#include "TestVindue.h"

#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The panel's game, to set a position up: the panel itself only reads it.
TKvintRec& Spil(TKvintSpil& s) {
    // Hands back the game record held inside the panel, so a test can write the turn, the throw
    // number and the player types directly.
    return s.Kvi;
}

// Each accessibility event seen since the last clear, as an (event type, child index) pair. It is
// a function-local static so that Opfang, a plain function, can reach it.
std::vector<std::pair<QAccessible::Event, int>>& Haendelser() {
    static std::vector<std::pair<QAccessible::Event, int>> h;
    return h;
}
// Keeps only the type and the child, which is all Har looks up.
void Opfang(QAccessibleEvent* e) {
    Haendelser().emplace_back(e->type(), e->child());
}

// The panel of a person's turn before any throw, its interface and what it tells.
struct Terninger : ::testing::Test {
    TTestVindue k;
    QAccessibleInterface* t = nullptr;
    // Builds player 1's turn with five blank dice, then shows the window and waits until it is
    // exposed before querying its interface. The list is cleared and the listener installed last,
    // so events raised while setting up never count.
    void SetUp() override {
        InstallerKvintTilg();
        Spil(k).SpilOn = true;
        Spil(k).Tur = 1;
        Spil(k).SpillerType[1] = Menneske;
        k.InitKast(BlankTern, BlankTern, BlankTern, BlankTern, BlankTern);
        k.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&k));
        k.Repaint();
        t = QAccessible::queryAccessibleInterface(&k);
        ASSERT_NE(t, nullptr);
        Haendelser().clear();
        TCustomControl::TilgLytter = Opfang;
    }
    // The listener is a static hook on TCustomControl; resetting it stops later tests from writing
    // into this list.
    void TearDown() override { TCustomControl::TilgLytter = nullptr; }
    // KastNr 1 marks a first throw as made, which is what allows dice to be held. The tests expect
    // the name-change events to have arrived once this returns.
    void Kast(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, std::uint8_t e) {
        Spil(k).KastNr = 1;
        k.InitKast(a, b, c, d, e);
        k.Repaint();
    }
    QStringList Navne() const {
        QStringList n;
        for (int i = 0; i < t->childCount(); ++i) n << t->child(i)->text(QAccessible::Name);
        return n;
    }
    // True only when toggle is the one action offered; the empty action list before a throw gives
    // false.
    static bool Toggle(QAccessibleInterface* i) {
        return i->actionInterface()->actionNames() ==
               QStringList{QAccessibleActionInterface::toggleAction()};
    }
    // Linear search of the recorded events for an exact type and child pair.
    bool Har(QAccessible::Event type, int barn) const {
        return std::find(Haendelser().begin(), Haendelser().end(), std::pair{type, barn}) !=
               Haendelser().end();
    }
};

} // namespace

TEST_F(Terninger, FiveToggleButtonsNamedByTheirFaces) {
    EXPECT_EQ(t->role(), QAccessible::Grouping);
    EXPECT_EQ(t->text(QAccessible::Name), QStringLiteral("Terninger"));
    // The dice are children 0 to 4 while their names count 1 to 5, so child 2 is "Terning 3".
    ASSERT_EQ(t->childCount(), 5);
    EXPECT_EQ(t->child(2)->text(QAccessible::Name), QStringLiteral("Terning 3: ikke kastet"));
    EXPECT_FALSE(Toggle(t->child(2))) << "nothing to hold before the first throw";
    EXPECT_TRUE(t->child(2)->state().disabled);

    Kast(6, 2, 5, 5, 1);
    EXPECT_EQ(Navne(), QStringList({"Terning 1: 6", "Terning 2: 2", "Terning 3: 5", "Terning 4: 5",
                                    "Terning 5: 1"}));
    // Each of the five children must announce its new name.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Har(QAccessible::NameChanged, i)) << i;
    QAccessibleInterface* tre = t->child(2);
    EXPECT_EQ(tre->role(), QAccessible::Button);
    EXPECT_TRUE(tre->state().checkable);
    EXPECT_FALSE(tre->state().checked);
    EXPECT_FALSE(tre->state().disabled);
    // Accessible rectangles are in screen coordinates, hence the mapToGlobal of die 3's frame
    // rectangle. Hit-testing its centre must lead back to the same child.
    const QRect r = tre->rect();
    EXPECT_EQ(r.topLeft(),
              k.mapToGlobal(QPoint(k.TF(3).TernRammeRekt.Left, k.TF(3).TernRammeRekt.Top)));
    EXPECT_EQ(t->childAt(r.center().x(), r.center().y()), tre);
}

TEST_F(Terninger, TheToggleActionHoldsAndReleases) {
    Kast(6, 2, 5, 5, 1);
    QAccessibleInterface* tre = t->child(2);
    ASSERT_TRUE(Toggle(tre));
    // Cleared so the checks below see only what the toggle caused.
    Haendelser().clear();
    tre->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(k.TernSelected(3));
    EXPECT_TRUE(tre->state().checked);
    EXPECT_EQ(tre->text(QAccessible::Name), QStringLiteral("Terning 3: 5, holdt"));
    EXPECT_TRUE(Har(QAccessible::StateChanged, 2));
    EXPECT_TRUE(Har(QAccessible::NameChanged, 2));
    EXPECT_FALSE(Har(QAccessible::StateChanged, 1)) << "only the die that changed";

    Haendelser().clear();
    k.Repaint();
    EXPECT_TRUE(Haendelser().empty()) << "a repaint changes nothing a reader hears";

    tre->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(k.TernSelected(3));
    EXPECT_EQ(tre->text(QAccessible::Name), QStringLiteral("Terning 3: 5"));

    // After the third throw, and in a computer player's turn, nothing may be held.
    Spil(k).KastNr = 3;
    // With KastNr at 3 the toggle action disappears, and calling it anyway leaves die 3 free.
    EXPECT_FALSE(Toggle(tre));
    tre->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(k.TernSelected(3));
    Spil(k).KastNr = 1;
    // The throw number is back at 1, so only the player type is left to disable the die.
    Spil(k).SpillerType[1] = CompSpiller;
    EXPECT_FALSE(Toggle(tre));
    EXPECT_TRUE(tre->state().disabled);
}
