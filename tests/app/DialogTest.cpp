// SPDX-License-Identifier: GPL-3.0-or-later
#include "Filform.h"
#include "Infform.h"
#include "KvintVersion.h"
#include "NavnForm.h"
#include "Spform.h"
#include "Versionform.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// The first question is three lines long because of its two '\r' breaks, and the second is one
// line. Heights are read inside the Svar hook, while each dialog is laid out for its own text. The
// final checks need the second dialog to be more than 20 pixels lower, so the height must be
// worked out again on every call and not only ever grown.
TEST(Dialog, QuestionGrowsAndShrinksWithItsText) {
    Tspform sp;
    int hojde = 0;
    // While TModalForm::Svar is set, the lambda receives the dialog, and its return value becomes
    // the answer. Returning Rejected is why Spoerg returns false here.
    TModalForm::Svar = [&](TModalForm* f) {
        hojde = f->height();
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(
        sp.Spoerg(QString::fromUtf8("Det er midt i et spil!\rHvis spillet ikke er gemt, vil det gå "
                                    "tabt!\rSkal der hentes et andet spil alligevel?")));
    const int tre = hojde;
    EXPECT_TRUE(sp.Tekst().isEmpty()) << "emptied when it closes";
    TModalForm::Svar = [&](TModalForm* f) {
        hojde = f->height();
        EXPECT_EQ(static_cast<Tspform*>(f)->Tekst(), "Kort?");
        return int(QDialog::Accepted);
    };
    EXPECT_TRUE(sp.Spoerg("Kort?"));
    EXPECT_LT(hojde, tre);
    EXPECT_GT(tre - hojde, 20) << "two more lines of text";
    // Svar is static and shared by every later test. Left set, it would call a lambda whose
    // captured hojde no longer exists.
    TModalForm::Svar = nullptr;
}

// For each pair, Alt plus the access key must close the dialog with the matching result: J gives
// Accepted and N gives Rejected.
TEST(Dialog, TheQuestionIsAnsweredByItsAccessKeys) {
    for (const auto& [tast, svar] :
         {std::pair{Qt::Key_J, QDialog::Accepted}, std::pair{Qt::Key_N, QDialog::Rejected}}) {
        Tspform sp;
        sp.insertTekst(QStringLiteral("Kort?"));
        sp.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sp));
        // -1 is neither Accepted nor Rejected, so the check on the result can only pass if the key
        // press set it.
        sp.setResult(-1);
        QTest::keyClick(&sp, tast, Qt::AltModifier);
        // A button pressed by its key shows itself pressed a moment first.
        EXPECT_TRUE(QTest::qWaitFor([&sp] { return !sp.isVisible(); }));
        EXPECT_EQ(sp.result(), svar);
    }
}

// Enter gives the answer chosen for the question: "Nej" where "Ja" would replace a file.
TEST(Dialog, EnterGivesTheQuestionsChosenAnswer) {
    Tspform sp;
    // The hook shows the dialog and presses Return on whatever widget has focus, as a user would.
    // Return therefore chooses through the default button, and the dialog's own result() is passed
    // back.
    TModalForm::Svar = [](TModalForm* f) {
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([f] { return !f->isVisible(); }));
        return f->result();
    };
    EXPECT_TRUE(sp.Spoerg(QStringLiteral("Skal det gemmes?")));
    // With TForvalg::Nej, Return gives Rejected. The next call, without it, must go back to
    // Accepted, so the choice must not stay set on the shared dialog.
    EXPECT_FALSE(sp.Spoerg(QStringLiteral("Skal filen overskrives?"), Tspform::TForvalg::Nej));
    EXPECT_TRUE(sp.Spoerg(QStringLiteral("Skal det gemmes?"))) << "the next question as before";
    TModalForm::Svar = nullptr;
}

TEST(Dialog, NameDialogEnterAndEscape) {
    TNavnForm n;
    n.NavnEdit->setText("Lise");
    n.show();
    // Return in the name field must accept the dialog, and Escape on the dialog must reject it.
    // The dialog is shown again in between so the second key reaches a visible window.
    QTest::keyClick(n.NavnEdit, Qt::Key_Return);
    EXPECT_EQ(n.result(), QDialog::Accepted);
    n.show();
    QTest::keyClick(&n, Qt::Key_Escape);
    EXPECT_EQ(n.result(), QDialog::Rejected);
    // The 19-character text is cut to 13 characters, so the field holds at most 13.
    n.NavnEdit->setText("EnMegetLangtNavnHer");
    EXPECT_EQ(n.NavnEdit->text().size(), 13);
}

TEST(Dialog, FileChooserListsBaseNames) {
    QTemporaryDir dir;
    // Three files and a folder are made. Only "spil1.kvi" and "uden" may be listed, and without
    // ".kvi": the dot file and the folder "mappe" are left out.
    for (const char* navn : {"spil1.kvi", "uden", ".skjult.kvi"}) {
        QFile f(dir.filePath(navn));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir(dir.path()).mkdir("mappe");
    Tfilform f;
    // The third argument 0 is save mode, which also proposes the first listed name in filnavn and
    // in the edit field.
    f.makeStruktur(dir.path(), QIcon(), 0);
    // A sorted copy is compared, because the folder's listing order is not what is being tested.
    // filnavn is then checked against the unsorted SL.
    QStringList sl = f.SL;
    sl.sort();
    EXPECT_EQ(sl, (QStringList{"spil1", "uden"}));
    EXPECT_EQ(f.filnavn, f.SL.first()) << "save mode proposes the first name";
    EXPECT_EQ(f.EditFilnavn()->text(), f.filnavn);
    EXPECT_EQ(f.Filbox()->count(), 2);
    // Picking a row in the list sets filnavn to that entry of SL.
    f.Filbox()->setCurrentRow(1);
    EXPECT_EQ(f.filnavn, f.SL.at(1));

    // In load mode (1), a folder that does not exist empties the name, the field and the list. An
    // existing empty folder also leaves the name empty.
    f.makeStruktur(dir.path() + "/findes-ikke", QIcon(), 1);
    EXPECT_TRUE(f.filnavn.isEmpty());
    EXPECT_TRUE(f.EditFilnavn()->text().isEmpty());
    EXPECT_EQ(f.Filbox()->count(), 0);
    QTemporaryDir tom;
    f.makeStruktur(tom.path(), QIcon(), 1);
    EXPECT_TRUE(f.filnavn.isEmpty());
}

// A reader hears the list as the files and each file by its name, and every button by a word,
// "X" too.
TEST(Dialog, FileChooserIsReadByItsFilesNames) {
    QTemporaryDir dir;
    for (const char* navn : {"aften.kvi", "morgen.kvi"}) {
        QFile f(dir.filePath(navn));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Tfilform f;
    f.makeStruktur(dir.path(), QIcon(), 1);
    // The list itself must be named "Filer", and each item must be named by its file's base name.
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(f.Filbox());
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->text(QAccessible::Name).toStdString(), "Filer");
    QStringList navne;
    for (int i = 0; i < liste->childCount(); ++i) navne << liste->child(i)->text(QAccessible::Name);
    navne.sort();
    EXPECT_EQ(navne, (QStringList{"aften", "morgen"}));
    QStringList knapper;
    for (QPushButton* b : f.findChildren<QPushButton*>())
        knapper << QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name);
    knapper.sort();
    EXPECT_EQ(knapper, (QStringList{"Annuller", "Gem", "Hent"}));
}

TEST(Dialog, FileChooserButtonIconsFollowTheMode) {
    QTemporaryDir dir;
    // Each icon is one plain colour, so the pixel at the centre of a button's icon shows which
    // icon it has.
    const auto farve = [](Qt::GlobalColor c) {
        QPixmap p(16, 16);
        p.fill(c);
        return QIcon(p);
    };
    const auto farveAf = [](const QPushButton* b) {
        return b->icon().pixmap(16, 16).toImage().pixelColor(8, 8);
    };
    Tfilform f;
    f.tomtIkon = farve(Qt::white);
    // In mode 1 the given icon goes on Gem and tomtIkon on Hent. Mode 0 swaps the two.
    f.makeStruktur(dir.path(), farve(Qt::red), 1); // load
    EXPECT_EQ(farveAf(f.GemKnap()), QColor(Qt::red));
    EXPECT_EQ(farveAf(f.HentKnap()), QColor(Qt::white));
    f.makeStruktur(dir.path(), farve(Qt::blue), 0); // save
    EXPECT_EQ(farveAf(f.GemKnap()), QColor(Qt::white));
    EXPECT_EQ(farveAf(f.HentKnap()), QColor(Qt::blue));
}

TEST(Dialog, HintsOfDialogsReachTheApplicationsStatusBar) {
    QStringList vist;
    TModalForm::HintVisning = [&](const QString& s) { vist << s; };
    Tfilform f;
    TNavnForm n;
    // Every push button of both dialogs needs a status tip. Sending its QStatusTipEvent must end
    // in HintVisning with the same text.
    for (QWidget* w : {static_cast<QWidget*>(&f), static_cast<QWidget*>(&n)})
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            EXPECT_FALSE(b->statusTip().isEmpty()) << b->text().toStdString();
            QStatusTipEvent tip(b->statusTip());
            QCoreApplication::sendEvent(b, &tip);
            // Checked before vist.last(), which must not be called on an empty list.
            ASSERT_FALSE(vist.isEmpty());
            EXPECT_EQ(vist.last(), b->statusTip()) << "from the button up to its window";
        }
    TModalForm::HintVisning = nullptr;
}

// A window that closes with the mouse still on a button leaves no hint of it behind.
TEST(Dialog, AClosedDialogTakesItsHintAlong) {
    QStringList vist;
    TModalForm::HintVisning = [&](const QString& s) { vist << s; };
    Tfilform f;
    // Hiding a window sends an empty hint only if the window had shown one. So vist goes from 0 to
    // 1 entries when the button's hint is shown, and to 2 when the window is hidden.
    f.show();
    f.hide();
    EXPECT_TRUE(vist.isEmpty()) << "a window that showed no hint clears nothing";
    f.show();
    QPushButton* b = f.findChildren<QPushButton*>().value(0);
    ASSERT_NE(b, nullptr);
    QStatusTipEvent tip(b->statusTip());
    QCoreApplication::sendEvent(b, &tip);
    ASSERT_EQ(vist.size(), 1);
    f.hide();
    ASSERT_EQ(vist.size(), 2);
    EXPECT_TRUE(vist.last().isEmpty());
    TModalForm::HintVisning = nullptr;
}

// A message or question shown from another window (here a window of its own, as the gallery
// is) is centred on the main window it was made for, at the size its text gives it.
TEST(Dialog, MessagesAndQuestionsAreCentredOnTheMainWindow) {
    // The main window and a second window are placed apart, and the second one is activated. The
    // dialogs, made with hoved as parent, must centre on hoved and not on the active window.
    QWidget hoved;
    hoved.setGeometry(300, 200, 800, 560);
    hoved.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hoved));
    QWidget anden;
    anden.setGeometry(20, 20, 300, 200);
    anden.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&anden));
    anden.activateWindow();
    Tinfform inf(&hoved);
    Tspform sp(&hoved);
    QList<QPoint> midter;
    TModalForm::Svar = [&](TModalForm* f) {
        midter << f->geometry().center();
        return int(QDialog::Accepted);
    };
    // The long two-line message and the one-line question give dialogs of different sizes. Both
    // must be centred to within 2 pixels (x and y together), so the position follows each dialog's
    // own size.
    inf.Vis(QString::fromUtf8("Annuller: Annullerer ændringer og lukker boksen.\rBevar og luk: "
                              "Bevarer ændringer og lukker boksen til nyt eller fortsat spil."));
    sp.Spoerg(QStringLiteral("Kort?"));
    TModalForm::Svar = nullptr;
    ASSERT_EQ(midter.size(), 2);
    for (const QPoint& m : midter) {
        EXPECT_LE((m - hoved.frameGeometry().center()).manhattanLength(), 2)
            << m.x() << ", " << m.y();
    }
}

// The version box says the version the program was built as, the one the package has.
TEST(Dialog, TheVersionBoxShowsTheBuildsVersion) {
    const Tversionform v;
    QStringList tekster;
    // The texts of all labels are collected. One of them must read "Version " followed by
    // KvintVersion.
    for (const QLabel* l : v.findChildren<QLabel*>()) tekster << l->text();
    EXPECT_TRUE(tekster.contains(QStringLiteral("Version %1").arg(QLatin1String(KvintVersion))))
        << tekster.join(" | ").toStdString();
}
