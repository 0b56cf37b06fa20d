// SPDX-License-Identifier: GPL-3.0-or-later
#include "HtmlVisning.h"
#include "Infoform.h"
#include "SkjulteVinduer.h"
#include "Struktur.h"
#include "Urlform.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Creates the file's missing parent folders, then writes the text as UTF-8 and replaces any
// earlier content. A failed open ends only this helper, because a gtest ASSERT returns from the
// function it is in, so the calling test goes on and fails at its own later checks.
void Skriv(const QString& fil, const QString& tekst) {
    QDir().mkpath(QFileInfo(fil).path());
    QFile f(fil);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tekst.toUtf8());
}

// A help folder of our own making and the two windows over it.
struct Hjaelp {
    // Members are initialised in declaration order, so dir must stay first: mappe and tekst are
    // built from its path. The folder is deleted when the fixture goes out of scope.
    QTemporaryDir dir;
    // Aabn passes dir/Struktur as the help root, and the tests put struktur.txt and data.txt here
    // and the pages under tekstfiler/, so the window reads its files from this Kvint folder.
    QString mappe = dir.path() + "/Struktur/Kvint/";
    QString tekst = mappe + "tekstfiler/";
    // info is handed the raw pointer from url, so url must outlive it. Declaring url first means
    // info is destroyed before it.
    std::unique_ptr<Turlform> url;
    std::unique_ptr<Tinfoform> info;
    // Every address the page view asks to open outside the program, in order. Nothing is actually
    // opened.
    QList<QUrl> ekstern;
    bool browser = true; // whether a browser opens the web addresses
    // Messages the window would have shown to the user, collected here instead.
    QStringList beskeder;

    // The page's first paragraph is its own name, so a page's plain text begins with the name.
    // krop follows it inside the body.
    void Side(const QString& navn, const QString& krop = {}) {
        Skriv(tekst + navn + ".html", "<html><body><p>" + navn + "</p>" + krop + "</body></html>");
    }
    // Builds a fresh pair of windows with dir as the settings folder, where information.txt and
    // urlboks.txt are read and written. Calling it again therefore rereads those files, as the
    // settings tests do. Both hooks are replaced so that no browser or dialog is reached.
    void Aabn() {
        url = std::make_unique<Turlform>(dir.path() + "/");
        info = std::make_unique<Tinfoform>(url.get(), dir.path() + "/Struktur", dir.path() + "/");
        info->Visning->AabenEkstern = [this](const QUrl& u) {
            ekstern << u;
            return browser;
        };
        info->VisBesked = [this](const QString& t) { beskeder << t; };
    }
    // Entry texts of the URL box in row order. Row i corresponds to urlIndex i.
    QStringList Liste() const {
        QStringList l;
        for (int i = 0; i < url->urlListe->count(); ++i) l << url->urlListe->item(i)->text();
        return l;
    }
    // Only the file name of the page shown, for example "B.html". It is empty when nothing has
    // been opened.
    QString Vist() const { return QFileInfo(info->Visning->Fil()).fileName(); }
    // Pages A..D, D reached by a link from A; the first showing already done.
    void Bogstaver() {
        // No line is indented, so all five titles are top-level items: Velkommen at 0, A at 1, B
        // at 2 and so on.
        Skriv(mappe + "struktur.txt", "Velkommen\nA\nB\nC\nD\n");
        // Each data line is one character followed by the page name. NestingOfTheStructureFile
        // shows that "1b1" yields page "b1".
        Skriv(mappe + "data.txt", "0Velkommen\n1A\n1B\n1C\n1D\n");
        for (const char* s : {"Velkommen", "B", "C", "D"}) Side(s);
        Side("A", "<a href=\"D.html\">til D</a>");
        Aabn();
        // Without this, the first show would open Velkommen and put it in the visited list,
        // shifting every index the tests expect.
        info->opstart = false;
    }
};

} // namespace

// Before the first show the title has no page part. Showing opens Velkommen, expands its node,
// lists it once, fills the address field and records its full path as hjemmeside.
TEST(Information, FirstShowingOpensVelkommenAndExpandsIt) {
    Hjaelp h;
    // The single leading blank makes Regler and Tur children of Velkommen.
    Skriv(h.mappe + "struktur.txt", "Velkommen\n Regler\n Tur\n");
    Skriv(h.mappe + "data.txt", "0Velkommen\n1Regler\n1Tur\n");
    for (const char* s : {"Velkommen", "Regler", "Tur"}) h.Side(s);
    h.Aabn();
    EXPECT_EQ(h.info->windowTitle().toStdString(), "Kvint hjælp");
    ASSERT_EQ(h.info->Struktur->topLevelItemCount(), 1);
    QTreeWidgetItem* velkommen = h.info->Struktur->topLevelItem(0);
    EXPECT_EQ(velkommen->childCount(), 2);
    EXPECT_EQ(velkommen->child(1)->text(0), "Tur");
    // opstart is still true from construction, so this show does the first-showing work and then
    // clears the flag.
    h.info->show();
    EXPECT_FALSE(h.info->opstart);
    EXPECT_EQ(h.Vist(), "Velkommen.html");
    EXPECT_TRUE(velkommen->isExpanded());
    EXPECT_EQ(h.Liste(), QStringList{"Velkommen.html"});
    EXPECT_EQ(h.info->Adresse->text(), "Velkommen.html");
    EXPECT_EQ(h.info->hjemmeside, h.tekst + "Velkommen.html");

    EXPECT_EQ(h.info->windowTitle().toStdString(), "Kvint hjælp: Velkommen");
    EXPECT_TRUE(h.info->goToInfo("tur")) << "case is ignored";
    EXPECT_EQ(h.Vist(), "Tur.html");
    EXPECT_EQ(h.info->windowTitle().toStdString(), "Kvint hjælp: Tur") << "the page it shows";
    // An unknown title returns false and must not clear or change the page shown.
    EXPECT_FALSE(h.info->goToInfo("Findes ikke"));
    EXPECT_EQ(h.Vist(), "Tur.html") << "the window stays as it was";
}

// Depth is counted in whitespace characters at the start of a line.
TEST(Information, NestingOfTheStructureFile) {
    Hjaelp h;
    // tabs count like blanks; a line may jump back several levels
    Skriv(h.mappe + "struktur.txt", "A\n\tA1\n\t A11\n\t\t A111\nB\n B1\n");
    Skriv(h.mappe + "data.txt", "0a\n1a1\n1a11\n2a111\n0b\n1b1\n");
    h.Aabn();
    // Depth-first order is A, A1, A11, A111, B, B1, which gives the indexes below.
    const QList<QTreeWidgetItem*> noder = h.info->Struktur->DybdeFoerst();
    ASSERT_EQ(noder.size(), 6);
    EXPECT_EQ(noder[3]->text(0), "A111");
    EXPECT_EQ(noder[3]->parent(), noder[2]);
    EXPECT_EQ(noder[4]->parent(), nullptr);
    // B1 is the sixth title, so it takes the sixth data line, "1b1", and drops the first
    // character.
    EXPECT_EQ(TStruktur::Side(noder[5]), "b1");
    // A111 is a leaf, and it must still carry an icon.
    EXPECT_FALSE(noder[3]->icon(0).isNull());
}

// Back, forward, first and last move urlIndex through the list without adding entries. Each action
// is enabled only when it can move.
TEST(Information, VisitedListAndNavigation) {
    Hjaelp h;
    h.Bogstaver();
    // Three new visits are appended in order, which leaves urlIndex at the last row, 2.
    for (const char* s : {"A", "B", "C"}) ASSERT_TRUE(h.info->goToInfo(s));
    EXPECT_EQ(h.Liste(), (QStringList{"A.html", "B.html", "C.html"}));
    EXPECT_EQ(h.info->urlIndex, 2);
    EXPECT_FALSE(h.info->Aforward->isEnabled()) << "at the last entry";
    EXPECT_FALSE(h.info->Alast->isEnabled());
    EXPECT_TRUE(h.info->Aback->isEnabled());
    h.info->Aback->trigger();
    EXPECT_EQ(h.Vist(), "B.html");
    EXPECT_EQ(h.info->urlIndex, 1);
    EXPECT_EQ(h.Liste().size(), 3) << "going back adds nothing";
    h.info->Afirst->trigger();
    EXPECT_EQ(h.info->urlIndex, 0);
    EXPECT_FALSE(h.info->Aback->isEnabled()) << "at the first entry";
    EXPECT_FALSE(h.info->Afirst->isEnabled());
    // a link followed from A goes in right after it
    emit h.info->Visning->anchorClicked(QUrl("D.html"));
    EXPECT_EQ(h.Liste(), (QStringList{"A.html", "D.html", "B.html", "C.html"}));
    EXPECT_EQ(h.info->urlIndex, 1);
    EXPECT_EQ(h.Vist(), "D.html");
    EXPECT_EQ(h.url->urlListe->currentRow(), 1);
    // The last row is now 3, which is C.
    h.info->Alast->trigger();
    EXPECT_EQ(h.Vist(), "C.html");
    // a double-click in the URL box opens the entry without adding one
    emit h.url->urlListe->itemDoubleClicked(h.url->urlListe->item(0));
    EXPECT_EQ(h.Vist(), "A.html");
    EXPECT_EQ(h.info->urlIndex, 0);
    EXPECT_EQ(h.Liste().size(), 4);
}

// Each way of moving must also make the page's node current in the tree. Opening the page already
// shown adds nothing to the list.
TEST(Information, TheTreeFollowsThePageAndEachVisitIsListedOnce) {
    Hjaelp h;
    h.Bogstaver();
    // Restores the state right after construction, so the next show behaves like a first one.
    h.info->opstart = true;
    // the main window's F1: the first showing opens Velkommen, then the page asked for
    h.info->show();
    // Velkommen is already shown by the first show, so asking for it again leaves a single entry.
    ASSERT_TRUE(h.info->goToInfo("velkommen"));
    EXPECT_EQ(h.Liste(), QStringList{"Velkommen.html"});
    const auto node = [&] {
        const QTreeWidgetItem* n = h.info->Struktur->currentItem();
        return n ? n->text(0) : QString();
    };
    for (const char* s : {"A", "B"}) ASSERT_TRUE(h.info->goToInfo(s));
    h.info->Aback->trigger();
    EXPECT_EQ(h.Vist(), "A.html");
    EXPECT_EQ(node(), "A") << "back";
    h.info->Aforward->trigger();
    EXPECT_EQ(node(), "B") << "forward";
    // Row 0 is Velkommen. Forward then goes to A at index 1, and D is inserted after it:
    // Velkommen, A, D, B.
    emit h.url->urlListe->itemDoubleClicked(h.url->urlListe->item(0));
    EXPECT_EQ(node(), "Velkommen") << "the URL box";
    h.info->Aforward->trigger();
    emit h.info->Visning->anchorClicked(QUrl("D.html"));
    EXPECT_EQ(h.Vist(), "D.html");
    EXPECT_EQ(node(), "D") << "a link in the page";
    const QStringList foer = h.Liste();
    // D is the page shown. Neither this call nor Ago may add a row, so urlIndex stays at D's row,
    // 2.
    ASSERT_TRUE(h.info->goToInfo("D"));
    h.info->Ago->trigger(); // the address field holds the page shown
    EXPECT_EQ(h.Liste(), foer) << "the page shown, opened again, is no new visit";
    EXPECT_EQ(h.info->urlIndex, 2);
}

// Text naming a page opens it. Any other text becomes a web search, and the page shown stays.
TEST(Information, AddressFieldOpensAPageOrSearchesTheWeb) {
    Hjaelp h;
    h.Bogstaver();
    // Bogstaver opened no page, so the address field is still empty, and Ago is disabled while it
    // is.
    EXPECT_FALSE(h.info->Ago->isEnabled());
    h.info->Adresse->setText("C.html");
    EXPECT_TRUE(h.info->Ago->isEnabled());
    h.info->Ago->trigger();
    EXPECT_EQ(h.Vist(), "C.html");
    h.info->Adresse->setText("fem ens & mere");
    // Return in the field does the same as Ago.
    QTest::keyClick(h.info->Adresse, Qt::Key_Return);
    ASSERT_EQ(h.ekstern.size(), 1);
    EXPECT_EQ(h.ekstern[0].scheme(), "https");
    // The typed text comes back unchanged as the q parameter once decoded, so the blanks and the
    // ampersand are escaped and not split into separate parameters.
    EXPECT_EQ(h.ekstern[0].query(QUrl::FullyDecoded), "q=fem ens & mere");
    EXPECT_EQ(h.Vist(), "C.html");
    // no other scheme leaves the program from a page link
    emit h.info->Visning->anchorClicked(QUrl("file:///bin/sh"));
    emit h.info->Visning->anchorClicked(QUrl("mailto:x@y"));
    EXPECT_EQ(h.ekstern.size(), 1);
    EXPECT_EQ(h.Vist(), "C.html");
    EXPECT_TRUE(h.beskeder.isEmpty());
    // without a browser the user is told, with the address to open by hand
    h.browser = false;
    h.info->Adresse->setText("kvint");
    h.info->Ago->trigger();
    ASSERT_EQ(h.beskeder.size(), 1);
    // The message puts a carriage return before the address it could not open.
    EXPECT_EQ(h.beskeder[0], QString::fromUtf8("Der blev ikke fundet nogen webbrowser, der kunne "
                                               "åbne adressen:\rhttps://duckduckgo.com/?q=kvint"));
    EXPECT_EQ(h.Vist(), "C.html");
}

// A link wrapping only a picture must still be detected under the mouse, and its absolute address
// must appear in the status line.
TEST(Information, LinkUnderTheMouseAlsoForAPictureInALink) {
    Hjaelp h;
    Skriv(h.mappe + "struktur.txt", "Velkommen\n");
    Skriv(h.mappe + "data.txt", "0Velkommen\n");
    // The picture is 60 by 60 pixels, so a point 10 pixels right of its left edge is inside it.
    QImage billede(60, 60, QImage::Format_RGB32);
    billede.fill(Qt::red);
    QDir().mkpath(h.mappe + "Billeder");
    ASSERT_TRUE(billede.save(h.mappe + "Billeder/p.png"));
    h.Side("Velkommen", "<a href=\"Tur.html\"><img src=\"../Billeder/p.png\"></a>");
    h.Side("Tur");
    h.Aabn();
    h.info->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h.info.get()));
    ASSERT_EQ(h.Vist(), "Velkommen.html");
    QWidget* vp = h.info->Visning->viewport();
    // Just inside the picture: find its character in the page.
    QTextDocument* doc = h.info->Visning->document();
    QTextCursor c(doc);
    // charFormat gives the format of the character before the cursor, so the loop stops just after
    // the picture. Stepping back one character puts the cursor at the picture's left edge.
    while (!c.atEnd() && !c.charFormat().isImageFormat())
        c.movePosition(QTextCursor::NextCharacter);
    c.movePosition(QTextCursor::PreviousCharacter);
    ASSERT_FALSE(c.atEnd());
    const QPoint over = h.info->Visning->cursorRect(c).center() + QPoint(10, 0);
    // Confirms that the layout puts a link at the point before any mouse event is relied on.
    ASSERT_FALSE(h.info->Visning->anchorAt(over).isEmpty());
    QTest::mouseMove(vp, over);
    EXPECT_TRUE(h.info->status->currentMessage().endsWith("/tekstfiler/Tur.html"))
        << h.info->status->currentMessage().toStdString();
    // globalUrl holds the same address the status line shows.
    EXPECT_EQ(h.info->globalUrl, h.info->status->currentMessage());
    // The page is short, so the bottom-right corner of the viewport is away from any link, and
    // leaving the link clears both.
    QTest::mouseMove(vp, QPoint(vp->width() - 5, vp->height() - 5));
    EXPECT_TRUE(h.info->status->currentMessage().isEmpty());
    EXPECT_TRUE(h.info->globalUrl.isEmpty());
}

// Missing files give an empty tree and no page. A title without a data line is found but opens
// nothing.
TEST(Information, MissingFiles) {
    Hjaelp h;
    // There is no struktur.txt or data.txt yet.
    h.Aabn();
    EXPECT_EQ(h.info->Struktur->topLevelItemCount(), 0);
    EXPECT_FALSE(h.info->goToInfo("Velkommen"));
    EXPECT_TRUE(h.Vist().isEmpty());
    EXPECT_TRUE(h.Liste().isEmpty());
    // titles without their data file: the tree stands, no page opens
    Skriv(h.mappe + "struktur.txt", "Velkommen\n Tur\n");
    h.Side("Velkommen");
    // LoadStruktur rereads both files into the already open window.
    h.info->LoadStruktur();
    EXPECT_EQ(h.info->Struktur->DybdeFoerst().size(), 2);
    // The title is found, so the call succeeds, but with no data file there is no page to show.
    EXPECT_TRUE(h.info->goToInfo("Tur"));
    EXPECT_TRUE(h.Vist().isEmpty());
    // a data file shorter than the tree
    Skriv(h.mappe + "data.txt", "0Velkommen\n");
    h.info->LoadStruktur();
    // Tur is the second title and the data file has only one line, so Tur has no page. Velkommen's
    // first line still opens its page.
    EXPECT_TRUE(h.info->goToInfo("Tur"));
    EXPECT_TRUE(h.Vist().isEmpty());
    EXPECT_TRUE(h.info->goToInfo("Velkommen"));
    EXPECT_EQ(h.Vist(), "Velkommen.html");
}

// The window reads information.txt from the settings folder and writes it back on close. Bad or
// extreme values are replaced or clamped.
TEST(Information, SettingsFileOfTheWindow) {
    Hjaelp h;
    h.Bogstaver();
    // The test checks the third line as the width, the fourth as the height and the fifth as the
    // first size of the splitter.
    Skriv(h.dir.path() + "/information.txt", "30\n40\n780\n540\n250\n");
    h.Aabn();
    EXPECT_EQ(h.info->formWidth, 780);
    h.info->show();
    EXPECT_EQ(h.info->size(), QSize(780, 540));
    EXPECT_EQ(h.info->deler->sizes().value(0), 250);
    h.info->resize(800, 520);
    h.info->close();
    QFile f(h.dir.path() + "/information.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is written with CRLF line ends. SkipEmptyParts drops the empty piece after the
    // final one, leaving five lines.
    const QStringList linjer = QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(linjer.size(), 5);
    EXPECT_EQ(linjer[2], "800");
    EXPECT_EQ(linjer[3], "520");
    // a broken file keeps the defaults; a foreign one cannot make the window huge or lose it
    Skriv(h.dir.path() + "/information.txt", "30\nx\n");
    h.Aabn();
    EXPECT_EQ(h.info->formWidth, 760);
    // Values at the limits of int must be clamped so that the window fits the available screen
    // area and still overlaps it.
    Skriv(h.dir.path() + "/information.txt", "-2147483648\n2147483647\n2147483647\n99999\n-5\n");
    h.Aabn();
    const QRect skaerm = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(h.info->formWidth, skaerm.width());
    EXPECT_LE(h.info->formHeight, skaerm.height());
    EXPECT_TRUE(skaerm.intersects(
        QRect(h.info->formLeft, h.info->formTop, h.info->formWidth, h.info->formHeight)));
}

// Cleaning compares entries ignoring case and keeps the first of each. urlIndex moves to the row
// of the first occurrence of its entry.
TEST(Urlboks, RensListeKeepsFirstOccurrences) {
    Hjaelp h;
    h.Bogstaver();
    QListWidget* l = h.url->urlListe;
    // Deleting all needs at least one entry, and cleaning needs at least two.
    EXPECT_FALSE(h.url->AsletAlle->isEnabled());
    l->addItem("R");
    EXPECT_FALSE(h.url->ArensDobbelt->isEnabled()) << "one entry";
    EXPECT_TRUE(h.url->AsletAlle->isEnabled());
    // The list is now R, T, r, R. Both "r" and the second "R" repeat row 0, so 2 rows go.
    l->addItems({"T", "r", "R"});
    // Row 3 is the last "R", whose first occurrence is row 0, so the index must end up at 0.
    h.info->urlIndex = 3;
    h.url->ArensDobbelt->trigger();
    EXPECT_EQ(h.Liste(), (QStringList{"R", "T"}));
    EXPECT_EQ(h.url->status->currentMessage(),
              QString::fromUtf8("Der blev slettet 2 dobbeltgængere"));
    EXPECT_EQ(h.info->urlIndex, 0);
    l->addItem("t");
    // "t" repeats T, so exactly one row goes and the message uses the singular form.
    h.url->RensDobbelt();
    EXPECT_EQ(h.url->status->currentMessage(),
              QString::fromUtf8("Der blev slettet 1 dobbeltgænger"));
    h.url->RensDobbelt();
    EXPECT_EQ(h.url->status->currentMessage(), "Der var ingen dobbeltgængere");
    h.url->AsletAlle->trigger();
    EXPECT_TRUE(h.Liste().isEmpty());
    // An empty list has no current entry, which is shown as -1.
    EXPECT_EQ(h.info->urlIndex, -1);
}

TEST(Urlboks, CleaningAndDeletingUpdateTheHelpWindowsNavigation) {
    Hjaelp h;
    h.Bogstaver();
    // The list is A, B, A, C, A, with urlIndex at 4.
    for (const char* s : {"A", "B", "A", "C", "A"}) ASSERT_TRUE(h.info->goToInfo(s));
    h.info->Afirst->trigger();
    h.info->Aforward->trigger();
    ASSERT_EQ(h.info->urlIndex, 1); // B
    ASSERT_TRUE(h.info->Aback->isEnabled());
    h.url->urlListe->item(0)->setText("B.html"); // so B's first occurrence is at 0
    // The list becomes B, B, A, C, A, and cleaning leaves B, A, C. The index follows B to row 0,
    // so back and first must turn off while forward stays on.
    h.url->ArensDobbelt->trigger();
    ASSERT_EQ(h.info->urlIndex, 0);
    EXPECT_FALSE(h.info->Aback->isEnabled());
    EXPECT_FALSE(h.info->Afirst->isEnabled());
    EXPECT_TRUE(h.info->Aforward->isEnabled());
    // With no rows there is nowhere to move, so all four navigation actions are disabled.
    h.url->AsletAlle->trigger();
    for (const QAction* a : {h.info->Afirst, h.info->Aback, h.info->Aforward, h.info->Alast})
        EXPECT_FALSE(a->isEnabled()) << a->toolTip().toStdString() << " with an empty list";
}

// Space on a tree item opens its page. Escape closes either window, and its settings file is still
// written.
TEST(Information, SpaceOpensTheNodeAndEscapeKeepsTheSettings) {
    Hjaelp h;
    h.Bogstaver();
    h.info->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h.info.get()));
    h.info->Struktur->setFocus();
    h.info->Struktur->setCurrentItem(h.info->Struktur->topLevelItem(2)); // B
    QTest::keyClick(h.info->Struktur, Qt::Key_Space);
    EXPECT_EQ(h.Vist(), "B.html");

    const QString infoFil = h.dir.path() + "/information.txt";
    const QString urlFil = h.dir.path() + "/urlboks.txt";
    // The files are removed first, so their existence afterwards proves that the Escape path wrote
    // them.
    QFile::remove(infoFil);
    QFile::remove(urlFil);
    h.url->show();
    QTest::keyClick(h.url.get(), Qt::Key_Escape);
    EXPECT_FALSE(h.url->isVisible());
    EXPECT_TRUE(QFile::exists(urlFil)) << "closed by Escape, written all the same";
    QTest::keyClick(h.info.get(), Qt::Key_Escape);
    EXPECT_FALSE(h.info->isVisible());
    EXPECT_TRUE(QFile::exists(infoFil));
}

// urlboks.txt keeps the box's size, but the visited list is not saved.
TEST(Urlboks, SizeIsKeptButNotTheList) {
    Hjaelp h;
    h.Bogstaver();
    h.info->goToInfo("A");
    h.url->show();
    h.url->resize(420, 333);
    h.url->close();
    // New windows read the size that close wrote. The visit to A is not carried over.
    h.Aabn();
    EXPECT_EQ(h.url->size(), QSize(420, 333));
    EXPECT_TRUE(h.Liste().isEmpty());
}

// The shipped help: every page of the data file exists, and every local link and picture resolves.
TEST(Hjaelpesider, EveryPageLinkAndPictureResolves) {
    // KVINT_HJAELP must be defined as a string literal at compile time, naming the folder that
    // holds the shipped Kvint help.
    const QString mappe = QStringLiteral(KVINT_HJAELP "/Kvint/");
    TStruktur t;
    t.Strukturfile = mappe + "struktur.txt";
    t.Datafile = mappe + "data.txt";
    ASSERT_TRUE(t.HentStruktur());
    const QList<QTreeWidgetItem*> noder = t.DybdeFoerst();
    QStringList titler;
    for (const QTreeWidgetItem* n : noder) titler << n->text(0);
    // These three titles must be present in the shipped tree.
    for (const char* kaldt : {"Velkommen", "Vælg deltagere", "Spilleregenskaber"})
        EXPECT_TRUE(titler.contains(QString::fromUtf8(kaldt))) << kaldt;
    // Captures the value of every href and src attribute in double quotes.
    const QRegularExpression ref(QStringLiteral(R"((href|src)\s*=\s*"([^"]*)\")"));
    // Collects the anchors a fragment can point to, written as <a name="...">.
    const QRegularExpression navn(QStringLiteral(R"(<a name="([^"]+)\")"));
    int sider = 0;
    for (const QTreeWidgetItem* n : noder) {
        const QString side = TStruktur::Side(n);
        ASSERT_FALSE(side.isEmpty()) << n->text(0).toStdString();
        const QString fil = mappe + "tekstfiler/" + side + ".html";
        QFile f(fil);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fil.toStdString();
        const QString html = QString::fromUtf8(f.readAll());
        ++sider;
        for (auto it = ref.globalMatch(html); it.hasNext();) {
            const QUrl u(it.next().captured(2));
            // Addresses with a scheme, such as https, are not local files and are skipped.
            if (!u.scheme().isEmpty()) continue;
            // A pure fragment such as "#x" has an empty path and points into the same page. Any
            // other path is resolved against tekstfiler/.
            const QString maal = u.path().isEmpty() ? fil : QFileInfo(fil).dir().filePath(u.path());
            EXPECT_TRUE(QFileInfo(maal).isFile())
                << side.toStdString() << " → " << u.toString().toStdString();
            if (!u.hasFragment()) continue;
            QFile m(maal);
            ASSERT_TRUE(m.open(QIODevice::ReadOnly));
            QStringList ankre;
            for (auto a = navn.globalMatch(QString::fromUtf8(m.readAll())); a.hasNext();)
                ankre << a.next().captured(1);
            EXPECT_TRUE(ankre.contains(u.fragment())) << u.toString().toStdString();
        }
    }
    // A lower bound on the number of pages, so that a data file that lost most of its lines still
    // fails.
    EXPECT_GE(sider, 9);
}

// A reader finds every page three ways: in the tree, in the row of links at the foot of every
// page, and from "Velkommen"; every picture is shown somewhere.
TEST(Hjaelpesider, EveryPageIsInTheTreeTheFooterAndVelkommen) {
    const QString mappe = QStringLiteral(KVINT_HJAELP "/Kvint/");
    TStruktur t;
    t.Strukturfile = mappe + "struktur.txt";
    t.Datafile = mappe + "data.txt";
    ASSERT_TRUE(t.HentStruktur());
    // Page file names the tree yields, for example "Velkommen.html".
    QStringList iTraeet;
    for (const QTreeWidgetItem* n : t.DybdeFoerst()) iTraeet << TStruktur::Side(n) + ".html";
    const QStringList filer = QDir(mappe + "tekstfiler").entryList({"*.html"}, QDir::Files);
    ASSERT_FALSE(filer.isEmpty());
    // Takes the file part of a link, stopping before any fragment, so "D.html#x" counts as D.html.
    const QRegularExpression link(QStringLiteral(R"re(<a href="([^"#]+\.html)[^"]*")re"));
    // Leftmost match with a greedy body: the footer runs from the first <hr><p> to the final </p>
    // before </body>.
    const QRegularExpression fod(QStringLiteral(R"(<hr><p>(.*)</p>\s*</body>)"),
                                 QRegularExpression::DotMatchesEverythingOption);
    // Names of pictures a page shows from ../Billeder/.
    const QRegularExpression billede(QStringLiteral(R"re(src="\.\./Billeder/([^"]+)")re"));
    QStringList vist;
    for (const QString& side : filer) {
        EXPECT_TRUE(iTraeet.contains(side)) << side.toStdString() << " is not in the tree";
        QFile f(mappe + "tekstfiler/" + side);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        for (auto it = billede.globalMatch(html); it.hasNext();) vist << it.next().captured(1);
        const QRegularExpressionMatch m = fod.match(html);
        ASSERT_TRUE(m.hasMatch()) << side.toStdString() << " has no footer";
        QStringList iFoden{side}; // the page itself stands there unlinked
        for (auto it = link.globalMatch(m.captured(1)); it.hasNext();)
            iFoden << it.next().captured(1);
        for (const QString& s : filer) {
            EXPECT_TRUE(iFoden.contains(s))
                << side.toStdString() << "'s footer lacks " << s.toStdString();
            // Velkommen must link to every other page before its footer as well, not only in it.
            if (side == "Velkommen.html" && s != side) {
                const QString foer = html.left(m.capturedStart(0));
                EXPECT_TRUE(foer.contains("href=\"" + s + "\""))
                    << "Velkommen lacks " << s.toStdString();
            }
        }
    }
    for (const QString& b : QDir(mappe + "Billeder").entryList({"*.png"}, QDir::Files))
        EXPECT_TRUE(vist.contains(b)) << b.toStdString() << " is on no page";
}

// A tree 120 pixels wide must keep the whole title in its column and scroll instead of shortening
// it.
TEST(Hjaelpesider, LongTitlesAreNotCutShort) {
    TStruktur t;
    t.resize(120, 200);
    t.Strukturfile = QStringLiteral(KVINT_HJAELP "/Kvint/struktur.txt");
    // Only the titles are loaded. The data file is not read.
    t.DataOn = false;
    ASSERT_TRUE(t.HentStruktur());
    t.expandAll();
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    const QFontMetrics fm(t.font());
    EXPECT_GE(t.header()->sectionSize(0),
              fm.horizontalAdvance(QString::fromUtf8("Serier, konkurrencer og autospil")))
        << "the column is as wide as its longest title, scrolled when the tree is narrower";
}

// The real help, with settings in an empty temporary folder, must show on first display and open a
// page by title.
TEST(Hjaelpesider, TheGalleryPagesOpenInTheWindow) {
    QTemporaryDir opt;
    Turlform url(opt.path() + "/");
    Tinfoform info(&url, QStringLiteral(KVINT_HJAELP), opt.path() + "/");
    info.show();
    EXPECT_EQ(QFileInfo(info.Visning->Fil()).fileName(), "Velkommen.html");
    // The title differs from the file name, because the page name comes from the data line and not
    // from the title.
    EXPECT_TRUE(info.goToInfo(QStringLiteral("Spilleregenskaber")));
    EXPECT_EQ(QFileInfo(info.Visning->Fil()).fileName(), "Egenskaber.html");
    EXPECT_TRUE(info.Visning->toPlainText().contains("Kvint vild"));
}

// A reader gets the page as a document named by its page, reads it by the caret, and finds its
// links as children it can open; the middle dots between links are pauses, not words.
TEST(Hjaelpelaesning, ThePageIsANamedDocumentWithItsLinks) {
    // Accessibility of the page view: its role, name, state, text and link children.
    Hjaelp h;
    h.Bogstaver();
    // Page A is rewritten after Bogstaver. It is read only when goToInfo opens it, so the new
    // content is what gets shown.
    h.Side("A", "<p><a href=\"D.html\">til D</a> &middot; <a href=\"B.html\"><img src=\"x.png\"> "
                "til B</a> &middot; <a href=\"C.html\"><img src=\"x.png\"></a></p>");
    h.info->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h.info.get()));
    ASSERT_TRUE(h.info->goToInfo("A"));
    QAccessibleInterface* side = QAccessible::queryAccessibleInterface(h.info->Visning);
    ASSERT_TRUE(side);
    EXPECT_EQ(side->role(), QAccessible::Document);
    // The name is the page's title in the tree, not its file name.
    EXPECT_EQ(side->text(QAccessible::Name).toStdString(), "A");
    EXPECT_EQ(h.info->windowTitle().toStdString(), "Kvint hjælp: A");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(h.info->Struktur)->text(QAccessible::Name),
              "Sider");
    EXPECT_TRUE(side->state().focusable);
    EXPECT_TRUE(side->state().readOnly);

    QAccessibleTextInterface* tekst = side->textInterface();
    ASSERT_TRUE(tekst);
    const QString alt = tekst->text(0, tekst->characterCount());
    // Each middle dot reaches the reader as a comma with spaces around it.
    EXPECT_TRUE(alt.contains("til D , ")) << alt.toStdString();
    EXPECT_FALSE(alt.contains(QChar(0xB7))) << alt.toStdString();
    EXPECT_FALSE(alt.contains(QChar::ObjectReplacementCharacter)) << "a picture is no sign";

    QStringList navne;
    for (int i = 0; i < side->childCount(); ++i) {
        QAccessibleInterface* link = side->child(i);
        ASSERT_TRUE(link);
        EXPECT_EQ(link->role(), QAccessible::Link);
        EXPECT_EQ(link->parent(), side);
        EXPECT_EQ(side->indexOfChild(link), i);
        navne << link->text(QAccessible::Name);
    }
    // A picture and its caption are one link; a picture alone is named by where it leads.
    EXPECT_EQ(navne, (QStringList{"til D", "til B", "C"}));
    QAccessibleActionInterface* handling = side->child(1)->actionInterface();
    ASSERT_TRUE(handling);
    // Pressing child 1, "til B", follows its link like a click.
    handling->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(h.Vist(), "B.html");
    EXPECT_EQ(side->text(QAccessible::Name).toStdString(), "B") << "the name follows the page";
    // Page B is plain, so the new page has no links, and asking for a missing child returns null.
    EXPECT_EQ(side->childCount(), 0);
    EXPECT_FALSE(side->child(0));

    // A page outside the tree is named by its title.
    Skriv(h.tekst + "E.html", "<html><head><title>Side E</title></head><body>E</body></html>");
    // Naviger opens a local file that is not in the tree.
    h.info->Visning->Naviger(QUrl::fromLocalFile(h.tekst + "E.html"));
    EXPECT_EQ(side->text(QAccessible::Name).toStdString(), "Side E");
}

// The caret moves by the arrows and a reader gets the line as the screen shows it; Enter opens
// the link at the caret, whose address the status line shows; Tab leaves a page of many links
// at once, and Shift+Tab too.
TEST(Hjaelpelaesning, CaretLinesEnterAndTab) {
    // Caret movement, line reading, Enter on a link and Tab leaving the page.
    Hjaelp h;
    h.Bogstaver();
    // 200 repetitions of "ord " make an 800-character paragraph that must wrap across several
    // lines.
    QString mange = "<p>" + QString("ord ").repeated(200) + "</p><p>";
    for (int i = 0; i < 20; ++i) mange += "<a href=\"D.html\">link " + QString::number(i) + "</a> ";
    h.Side("A", mange + "</p>");
    h.info->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h.info.get()));
    ASSERT_TRUE(h.info->goToInfo("A"));
    THtmlVisning* v = h.info->Visning;
    h.info->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(h.info.get()));
    v->setFocus();
    ASSERT_TRUE(v->hasFocus());
    QAccessibleTextInterface* tekst = QAccessible::queryAccessibleInterface(v)->textInterface();
    ASSERT_TRUE(tekst);

    v->moveCursor(QTextCursor::Start);
    // The first Down leaves the paragraph holding the page's name, which Side put first. The
    // second lands in the long paragraph.
    QTest::keyClick(v, Qt::Key_Down); // past the page's name, into the long paragraph
    QTest::keyClick(v, Qt::Key_Down);
    const int c = tekst->cursorPosition();
    EXPECT_EQ(c, v->textCursor().position());
    int s = -1, e = -1;
    const QString linje = tekst->textAtOffset(c, QAccessible::LineBoundary, &s, &e);
    EXPECT_LE(s, c);
    EXPECT_GT(e, c);
    EXPECT_TRUE(linje.startsWith("ord ")) << linje.toStdString();
    // The whole paragraph is 800 characters, so a shorter result shows that one wrapped line was
    // returned.
    EXPECT_LT(linje.size(), 800) << "one line of the screen, not the whole paragraph";
    int s2 = -1, e2 = -1;
    tekst->textAfterOffset(c, QAccessible::LineBoundary, &s2, &e2);
    EXPECT_EQ(s2, e) << "the next line starts where this one ends";

    // The caret into the fifth link: the status line shows it, Enter opens it.
    const THtmlVisning::TLink link = v->Links().at(5);
    QTextCursor k = v->textCursor();
    k.setPosition(link.Start + 1);
    v->setTextCursor(k);
    // Moving the caret alone, without the mouse, updates the status line.
    EXPECT_TRUE(h.info->status->currentMessage().endsWith("/D.html"))
        << h.info->status->currentMessage().toStdString();
    QTest::keyClick(v, Qt::Key_Return);
    EXPECT_EQ(h.Vist(), "D.html");

    // From before the first link forwards, and from after the last backwards: QTextBrowser
    // would stop at each of them.
    ASSERT_TRUE(h.info->goToInfo("A"));
    v->setFocus();
    v->moveCursor(QTextCursor::Start);
    QTest::keyClick(v, Qt::Key_Tab);
    EXPECT_FALSE(v->hasFocus()) << "Tab left the page";
    v->setFocus();
    v->moveCursor(QTextCursor::End);
    QTest::keyClick(v, Qt::Key_Backtab);
    EXPECT_FALSE(v->hasFocus()) << "Shift+Tab left the page";
}

// A reader hears nothing of the visited pages' box while it is hidden: Qt 6.4's list sends its
// current item as focused even then (an offscreen run has no reader for Qt to send to, so the
// event is made here as Qt makes it), and a reader would name the hidden box.
TEST(Hjaelpelaesning, TheHiddenUrlBoxSaysNothing) {
    Hjaelp h;
    h.Bogstaver();
    h.info->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h.info.get()));
    for (const char* s : {"A", "B"}) ASSERT_TRUE(h.info->goToInfo(s));
    QListWidget* liste = h.url->urlListe;
    ASSERT_EQ(liste->currentRow(), 1);
    // Builds the focus or selection event for the list's current row in the same form the list
    // itself sends.
    const auto tavs = [liste](QAccessible::Event type) {
        QAccessibleEvent e(liste, type);
        e.setChild(liste->currentRow());
        return SkjulteVinduer::Tavs(e);
    };
    EXPECT_TRUE(tavs(QAccessible::Focus));
    EXPECT_TRUE(tavs(QAccessible::SelectionAdd));
    // A name change still passes while the box is hidden.
    EXPECT_FALSE(tavs(QAccessible::NameChanged)) << "what it is called stays known";
    h.url->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h.url.get()));
    liste->setFocus();
    EXPECT_FALSE(tavs(QAccessible::Focus)) << "a shown box is heard";
    EXPECT_FALSE(tavs(QAccessible::SelectionAdd));
    // The help window's own controls are heard while it is shown, and not once it is hidden.
    QAccessibleEvent side(h.info->Visning, QAccessible::Focus);
    EXPECT_FALSE(SkjulteVinduer::Tavs(side));
    h.info->hide();
    EXPECT_TRUE(SkjulteVinduer::Tavs(side));
}

// A link followed on the page moves the tree's current item, not the reader: the tree's focus
// is heard only while the tree has the keyboard's.
TEST(Hjaelpelaesning, FollowingALinkLeavesTheReaderOnThePage) {
    Hjaelp h;
    h.Bogstaver();
    h.info->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h.info.get()));
    h.info->activateWindow();
    h.info->Visning->setFocus();
    ASSERT_TRUE(h.info->goToInfo("B"));
    // This is the event the tree would send for its current item.
    QAccessibleEvent trae(h.info->Struktur, QAccessible::Focus);
    trae.setChild(0);
    EXPECT_TRUE(SkjulteVinduer::Tavs(trae));
    // Once the tree holds the keyboard focus, the same event passes.
    h.info->Struktur->setFocus();
    ASSERT_TRUE(h.info->Struktur->hasFocus());
    EXPECT_FALSE(SkjulteVinduer::Tavs(trae));
}
