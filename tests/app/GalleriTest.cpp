// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnalyseForm.h"
#include "BilForm.h"
#include "Billeder.h"
#include "FastePaneler.h"
#include "Filform.h"
#include "FordelingForm.h"
#include "HtmlVisning.h"
#include "ImagePic.h"
#include "Infoform.h"
#include "KastForm.h"
#include "Katalog.h"
#include "MeldForm.h"
#include "NavnForm.h"
#include "Program.h"
#include "Skema.h"
#include "StillingForm.h"
#include "Struktur.h"
#include "UdviklingForm.h"
#include "ValgPic.h"

#include <QAccessible>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>
#include <csignal>
#include <sys/resource.h>

namespace {

// The fixture holds the gallery (g) and the picture chooser (bil) from Vinduer(). It shows the
// main window, copies the main window's KviDel into the gallery, and calls NytPanel, so each test
// starts adding participants to an empty panel.
struct Galleri : Program {
    TSpillerForm& g = *Vinduer().SpillerForm;
    TBilForm& bil = *Vinduer().BilForm;
    Galleri() {
        Vis();
        g.Del = m().KviDel;
        g.NytPanel();
    }
    QString Celle(TSkema* s, int c) const { return Program::Celle(s, c); }
    // A JPEG photo of w x h: a red left half and a blue right half.
    QString Foto(const QString& navn, int w, int h) {
        // The image is filled blue, and then its left half is painted red. For 120 x 90, columns 0
        // to 59 are red. Because JPEG is lossy, later checks use colour thresholds and not exact
        // values.
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QPainter(&img).fillRect(0, 0, w / 2, h, Qt::red);
        const QString sti = data.path() + "/" + navn;
        EXPECT_TRUE(img.save(sti, "JPG"));
        return sti;
    }
};

} // namespace

TEST(Galleri, AddingParticipantsAndTheirRules) {
    Galleri p;
    // Adding person 3 a second time is refused with a message, and DelAntal stays 1. A computer
    // player added next takes slot 2, is selected, and gets its name and properties from catalogue
    // entry 5.
    p.g.TilfoejPerson(3);
    p.g.TilfoejPerson(3);
    EXPECT_EQ(p.g.Del.DelAntal, 1);
    EXPECT_EQ(p.beskeder.last(), "Spilleren Spiller\ner allerede med i deltager opsætningen!");
    p.g.TilfoejComputer(5);
    EXPECT_EQ(p.g.Del.DelAntal, 2);
    EXPECT_EQ(p.g.DelNr, 2) << "a computer player becomes the selected one";
    EXPECT_EQ(FromAnsi(p.g.Del.Navn[2]), GetCompNavn(5));
    EXPECT_EQ(p.g.Del.Egenskaber[2], GetEgenskaber(5));
    // an own picture frees the person's stock picture, but not a computer player's index
    p.g.Del.Filnavn[1] = "eget.bmp";
    // Once slot 1 has a picture of its own, stock person 3 can be added again.
    p.g.TilfoejPerson(3);
    EXPECT_EQ(p.g.Del.DelAntal, 3);
    p.g.Del.Filnavn[2] = "robot.bmp";
    p.g.TilfoejComputer(5);
    // Computer 5 is still refused although slot 2 now has its own picture file, so for computer
    // players the catalogue index alone decides.
    EXPECT_EQ(p.g.Del.DelAntal, 3);
    p.g.TilfoejComputer(6);
    EXPECT_EQ(p.g.Del.DelAntal, 4);
    EXPECT_EQ(p.g.DelListe.Count(), 4);
    EXPECT_EQ(p.g.DelBox->AntalFelter(), 4);
    // The panel is full with four slots, so even a new person is refused with the "Nyt panel"
    // message.
    p.g.TilfoejPerson(9);
    EXPECT_EQ(p.beskeder.last(),
              QString::fromUtf8("Der er ikke plads til flere spillere i deltagerpanelet!\nTryk "
                                "Nyt panel for at vælge nye spillere."));
    EXPECT_EQ(p.g.Del.DelAntal, 4);
}

TEST(Galleri, FixedPanels) {
    Galleri p;
    // FastPanel(2) fills all four slots. Slot 1 is person 1, slot 2 has catalogue name 0, and slot
    // 4 has index 2. The zero-based DelListe entry 3 (slot 4) must equal the RGB32 form of
    // computer picture 2.
    p.g.FastPanel(2);
    EXPECT_EQ(p.g.Del.DelAntal, 4);
    EXPECT_EQ(p.g.DelBox->AntalFelter(), 4);
    EXPECT_FALSE(p.g.Del.CompSpiller[1]);
    EXPECT_EQ(p.g.Del.Index[1], 1);
    EXPECT_EQ(p.g.Del.Index[4], 2);
    EXPECT_EQ(FromAnsi(p.g.Del.Navn[2]), GetCompNavn(0));
    EXPECT_EQ(p.g.DelListe.Get(3), CompBillede(2).convertToFormat(QImage::Format_RGB32));
}

TEST(Galleri, RadioGroupsCoupleAndWriteTheFlags) {
    Galleri p;
    TSpillerForm& g = p.g;
    // The groups are coupled through clicks. "Små" with no rounds sets rounds to 0 and the special
    // group to 2. Rounds 3 sets the value to 3, rounds 2 sets it back to "Små", and special 0 sets
    // value and rounds to 3.
    g.ValueGruppe->button(0)->click(); // "Små" while rounds are "Ingen"
    EXPECT_EQ(g.RunderGruppe->checkedId(), 0) << "7 runder";
    EXPECT_EQ(g.SpecialGruppe->checkedId(), 2);
    g.RunderGruppe->button(3)->click();
    EXPECT_EQ(g.ValueGruppe->checkedId(), 3);
    g.RunderGruppe->button(2)->click();
    EXPECT_EQ(g.ValueGruppe->checkedId(), 0) << "Små";
    g.SpecialGruppe->button(0)->click();
    EXPECT_EQ(g.ValueGruppe->checkedId(), 3);
    EXPECT_EQ(g.RunderGruppe->checkedId(), 3);

    // Catalogue computer 12, unmodified, shows "Nej" as modified and 281 as its test result.
    g.TilfoejComputer(12);
    g.VaelgDeltager(0);
    EXPECT_EQ(p.Celle(g.ModiSkema, 1), "Nej");
    EXPECT_EQ(p.Celle(g.DataSkema, 5), "281");
    // "Dynamiske" stores ProgressivTR and no value or round flag, whatever the other groups show
    g.SpecialGruppe->button(0)->setChecked(true);
    g.ValueGruppe->button(2)->setChecked(true);
    g.RunderGruppe->button(1)->setChecked(true);
    for (QCheckBox* c : g.resBox) c->setChecked(false);
    g.FleksibelBox->setChecked(false);
    g.ModificerEgenskaber();
    EXPECT_EQ(g.Del.Egenskaber[1], TKviEgenskaber{TKviStil::ProgressivTR});
    EXPECT_EQ(p.Celle(g.ModiSkema, 1), "Ja");
    EXPECT_EQ(p.Celle(g.DataSkema, 5), "???");
    // a value without rounds writes MinR
    g.SpecialGruppe->button(2)->setChecked(true);
    g.ValueGruppe->button(1)->setChecked(true);
    g.RunderGruppe->button(3)->setChecked(true);
    g.ModificerEgenskaber();
    EXPECT_EQ(g.Del.Egenskaber[1], (TKviEgenskaber{TKviStil::NormT, TKviStil::MinR}));
    // GendanEgenskaber restores catalogue entry 12's properties, and the radio groups and boxes
    // are set from those flags again.
    g.GendanEgenskaber();
    EXPECT_EQ(g.Del.Egenskaber[1], GetEgenskaber(12));
    EXPECT_EQ(p.Celle(g.ModiSkema, 1), "Nej");
    EXPECT_EQ(g.SpecialGruppe->checkedId(), 0) << "shown again from the flags";
    EXPECT_TRUE(g.FleksibelBox->isChecked());

    // A person has no test result, and the type field names slot 2 as "2. Spiller".
    g.TilfoejPerson(0);
    g.VaelgDeltager(1);
    EXPECT_EQ(p.Celle(g.DataSkema, 5), "???") << "a person";
    EXPECT_EQ(g.sTypeEdit->text(), "2. Spiller");
}

TEST(Galleri, NameEntry) {
    Galleri p;
    p.g.TilfoejComputer(1);
    p.g.VaelgDeltager(0);
    // A one-character name keeps aNytNavn disabled, and "Albert" enables it. Return enters the
    // name into slot 1 and clears the field.
    p.g.NavnEdit->setText("A");
    EXPECT_FALSE(p.g.aNytNavn->isEnabled());
    p.g.NavnEdit->setText("Albert");
    EXPECT_TRUE(p.g.aNytNavn->isEnabled());
    QTest::keyClick(p.g.NavnEdit, Qt::Key_Return);
    EXPECT_EQ(FromAnsi(p.g.Del.Navn[1]), "Albert");
    EXPECT_TRUE(p.g.NavnEdit->text().isEmpty());
}

// The picture lists by keys and a screen reader: Tab reaches them, their pictures are named by
// who they are, and the arrows and Enter put a computer player into the panel.
TEST(Galleri, TheListsWorkByKeysAndAreReadByName) {
    Galleri p;
    p.g.sider->setCurrentIndex(1);
    p.g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.g));
    // All three picture boxes must accept focus by Tab.
    for (QWidget* boks : {static_cast<QWidget*>(p.g.SpilBox), static_cast<QWidget*>(p.g.CompBox),
                          static_cast<QWidget*>(p.g.DelBox)})
        EXPECT_NE(boks->focusPolicy() & Qt::TabFocus, 0);
    QAccessibleInterface* comp = QAccessible::queryAccessibleInterface(p.g.CompBox);
    ASSERT_GE(comp->childCount(), 2);
    EXPECT_EQ(comp->child(1)->text(QAccessible::Name).toStdString(), "Bente, computerspiller");
    p.g.CompBox->setFocus();
    // Each Right moves the mark. GetOverNr gives the marked index, which the reader's focus child
    // must match.
    QTest::keyClick(p.g.CompBox, Qt::Key_Right);
    QTest::keyClick(p.g.CompBox, Qt::Key_Right);
    const int markeret = p.g.CompBox->GetOverNr();
    ASSERT_GE(markeret, 0);
    EXPECT_EQ(comp->focusChild(), comp->child(markeret)) << "a reader follows the mark";
    QTest::keyClick(p.g.CompBox, Qt::Key_Return);
    ASSERT_EQ(p.g.Del.DelAntal, 1) << "Enter put the marked computer player in";
    const QString navn = FromAnsi(p.g.Del.Navn[1]);
    EXPECT_EQ(navn, GetCompNavn(markeret));
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(p.g.DelBox);
    ASSERT_EQ(panel->childCount(), 1);
    EXPECT_EQ(panel->child(0)->text(QAccessible::Name), navn + ", computerspiller");
    // After the computer in slot 1, a person in slot 2 is read as "Spiller, person".
    p.g.TilfoejPerson(2);
    EXPECT_EQ(panel->child(1)->text(QAccessible::Name).toStdString(), "Spiller, person");
    // Space chooses as Enter does.
    QTest::keyClick(p.g.CompBox, Qt::Key_Right);
    const int naeste = p.g.CompBox->GetOverNr();
    QTest::keyClick(p.g.CompBox, Qt::Key_Space);
    ASSERT_EQ(p.g.Del.DelAntal, 3);
    EXPECT_EQ(FromAnsi(p.g.Del.Navn[3]), GetCompNavn(naeste));
    p.g.hide();
}

// A long name is cut in the participant's data sheet; its hint has it whole, while the figures
// keep the sheet's own hint.
TEST(Galleri, ALongNameIsWholeInItsHint) {
    Galleri p;
    // "Sejrsjægerind" is entered as slot 1's name. The sheet's cell 4 keeps it whole even where it
    // is drawn cut.
    p.g.TilfoejComputer(1);
    p.g.VaelgDeltager(0);
    p.g.NavnEdit->setText(QString::fromUtf8("Sejrsjægerind"));
    QTest::keyClick(p.g.NavnEdit, Qt::Key_Return);
    p.g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.g));
    TSkema* s = p.g.DataSkema;
    ASSERT_EQ(p.Celle(s, 4), QString::fromUtf8("Sejrsjægerind"));
    // The hint is asked for by a ToolTip help event at the cell's centre. It is hidden again after
    // reading, so the next call cannot return the earlier text.
    const auto hint = [s](int c) {
        const TRect r = s->CelleIR(c);
        const QPoint midt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QHelpEvent e(QEvent::ToolTip, midt, s->mapToGlobal(midt));
        QApplication::sendEvent(s, &e);
        const QString t = QToolTip::text();
        QToolTip::hideText();
        return t.toStdString();
    };
    EXPECT_EQ(hint(4), "Sejrsjægerind");
    EXPECT_EQ(hint(5), s->toolTip().toStdString());
    p.g.hide();
}

// Enter in the name field enters the name and nothing else, shown as the user sees the window:
// neither the help nor "Bevar og luk" comes with it, also when "Indfør" is disabled.
TEST(Galleri, EnterInTheNameFieldOnlyEntersTheName) {
    Galleri p;
    QStringList hjaelp;
    // The Information hook records every help request. The test expects none.
    p.g.Information = [&](const QString& side) { hjaelp << side; };
    p.g.TilfoejPerson(2);
    p.g.TilfoejComputer(1);
    p.g.VaelgDeltager(0);
    p.g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.g));
    p.g.NavnEdit->setFocus();
    p.g.NavnEdit->setText("Karoline");
    QTest::keyClick(p.g.NavnEdit, Qt::Key_Return);
    EXPECT_EQ(FromAnsi(p.g.Del.Navn[1]), "Karoline");
    // With "K", aNytNavn is disabled. Keypad Enter must then do nothing: no help, no closing, and
    // the name stays "Karoline".
    p.g.NavnEdit->setText("K");
    ASSERT_FALSE(p.g.aNytNavn->isEnabled());
    QTest::keyClick(p.g.NavnEdit, Qt::Key_Enter);
    EXPECT_TRUE(hjaelp.isEmpty()) << hjaelp.join(", ").toStdString();
    EXPECT_TRUE(p.g.isVisible()) << "not closed";
    EXPECT_EQ(FromAnsi(p.g.Del.Navn[1]), "Karoline");
    // An Information button that was default or autoDefault could be pressed by Enter, which would
    // open help.
    for (QPushButton* b : p.g.findChildren<QPushButton*>()) {
        if (b->text().startsWith("Information")) {
            EXPECT_FALSE(b->isDefault() || b->autoDefault()) << b->text().toStdString();
        }
    }
    p.g.hide();
}

// F1 opens the help where the window's own Information button or "?" does, "Velkommen" in a
// window without one.
TEST(Galleri, F1OpensTheHelpInEveryWindow) {
    Galleri p;
    QStringList hjaelp;
    // Each window's help hook records its page with a prefix, so the list shows which window
    // answered. The static TModalForm::Hjaelp is saved first and restored afterwards.
    p.g.Information = [&](const QString& side) { hjaelp << "galleri " + side; };
    p.bil.Information = [&](const QString& side) { hjaelp << "billede " + side; };
    const auto foer = TModalForm::Hjaelp;
    TModalForm::Hjaelp = [&](const QString& side) { hjaelp << "andet " + side; };
    // Each window in front, as the user has it when pressing F1. The main window's own F1 is
    // a shortcut of its window only; offscreen the shortcut map still counts the main window
    // as the active one, so it is hidden here (on a desktop F1 was tried with it shown).
    p.m().hide();
    // The helper shows the window, activates it, waits until it is active, presses F1 on each
    // widget given, and hides the window again. The gallery is asked from both its name field and
    // its panel, so it appears twice in the list.
    const auto f1 = [&](QWidget* vindue, std::initializer_list<QWidget*> modtagere) {
        vindue->show();
        vindue->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(vindue));
        for (QWidget* w : modtagere) QTest::keyClick(w, Qt::Key_F1);
        vindue->hide();
    };
    f1(&p.g, {p.g.NavnEdit, p.g.DelBox});
    f1(&p.bil, {p.bil.navnEdit});
    f1(Vinduer().boxform, {Vinduer().boxform});
    f1(Vinduer().spform, {Vinduer().spform});
    TModalForm::Hjaelp = foer;
    EXPECT_EQ(hjaelp, QStringList({QString::fromUtf8("galleri Vælg deltagere"),
                                   QString::fromUtf8("galleri Vælg deltagere"),
                                   QString::fromUtf8("billede Vælg billede"), "andet Gem og hent",
                                   "andet Velkommen"}));
}

// A window about one thing opens the help at that thing's page, a page of the tree.
TEST(Galleri, F1InAWindowAboutOneThingOpensItsPage) {
    Program p;
    p.Vis();
    Tinfoform& info = *Vinduer().infoform;
    info.strukturdir = QStringLiteral(KVINT_HJAELP);
    info.LoadStruktur();
    p.m().hide(); // its own F1 would answer first offscreen, see above
    // Each window is a temporary passed by rvalue reference and lives until the end of its call.
    // F1 selects a node in the help tree, and that node's title is returned. The help window is
    // hidden again before the next window.
    const auto side = [&](TModalForm&& vindue) {
        vindue.show();
        vindue.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&vindue));
        QTest::keyClick(&vindue, Qt::Key_F1);
        const QTreeWidgetItem* node = info.Struktur->currentItem();
        const QString titel = node ? node->text(0) : QString();
        info.hide();
        return titel.toStdString();
    };
    EXPECT_EQ(side(TAnalyseForm()), "Spilanalyse");
    EXPECT_EQ(side(TStillingForm()), "Spilanalyse");
    EXPECT_EQ(side(TUdviklingForm()), "Din udvikling");
    EXPECT_EQ(side(TFordelingForm()), "Pointfordeling");
    EXPECT_EQ(side(TMeldForm()), "Træneren");
    EXPECT_EQ(side(Tfilform()), "Gem og hent");
    EXPECT_EQ(side(TKastForm()), "Sådan spiller du en tur");
    EXPECT_EQ(side(TNavnForm()), "Velkommen") << "a window of no page of its own";
}

TEST(Galleri, KeepAndCloseNeedsTwoAndAPerson) {
    Galleri p;
    p.g.TilfoejComputer(1);
    p.g.TilfoejComputer(2);
    // Two computer players alone are refused for lacking a person. After NytPanel, one person
    // alone is refused for being fewer than two.
    p.g.BevarOgLuk();
    EXPECT_EQ(p.beskeder.last(),
              QString::fromUtf8("Der skal være mindst 1 spiller, der ikke er computerspiller."));
    p.g.NytPanel();
    p.g.TilfoejPerson(0);
    p.g.BevarOgLuk();
    EXPECT_EQ(p.beskeder.last(),
              QString::fromUtf8("Der skal være mindst to spillere for at kunne spille spillet."));
    // through the main window's command: the new panel comes into the window
    p.galleri = TrePanel;
    p.k()->AGaleri->trigger();
    EXPECT_EQ(p.m().KviDel.DelAntal, 3);
    EXPECT_EQ(p.k()->Bil->AntalFelter(), 3);
    EXPECT_EQ(p.Celle(p.k()->MeldSkema, 3), GetCompNavn(7));
    EXPECT_TRUE(p.m().NavnForandret);
}

TEST(Galleri, SaveAndLoadAPanelThroughTheDialogues) {
    Galleri p;
    // p.filnavn and p.svar answer the file chooser and the yes/no question. p.beskeder records
    // each message shown.
    p.g.LoadParty();
    EXPECT_EQ(p.beskeder.last(),
              QString::fromUtf8(
                  "Der er ikke gemt nogen spilleropsætninger,\nså der er ikke nogen at hente!"));
    p.g.SaveParty();
    EXPECT_TRUE(p.beskeder.last().startsWith("Der er ikke valgt nogen deltagere til spillet!"));
    p.g.FastPanel(3);
    p.filnavn = "mit hold";
    p.g.SaveParty();
    EXPECT_TRUE(QFile::exists(p.m().Filer().partyDir + "mit hold.par"));
    // "mit hold.par" exists, so saving again asks about overwriting, and the answer is no.
    p.svar = false;
    p.g.SaveParty();
    EXPECT_EQ(
        p.spoergsmaal.last(),
        "Der findes allerede et panel med filnavnet:\nmit hold.par!\nSkal filen overskrives?");
    p.filnavn = "";
    p.g.SaveParty();
    EXPECT_EQ(
        p.beskeder.last(),
        QString::fromUtf8("Der er ikke indført et filnavn!\nPrøv igen og indfør et filnavn."));
    // A name that reaches out of partyDir is refused, and no file is written above it.
    p.filnavn = "../udenfor";
    p.g.SaveParty();
    EXPECT_TRUE(p.beskeder.last().startsWith("Filnavnet \"../udenfor\" kan ikke bruges."));
    EXPECT_FALSE(QFile::exists(p.m().Filer().partyDir + "../udenfor.par"));
    p.g.NytPanel();
    p.filnavn = "mit hold";
    // The panel saved from FastPanel(3) loads back with four participants, and index 6 is in slot
    // 1.
    p.g.LoadParty();
    EXPECT_EQ(p.g.Del.DelAntal, 4);
    EXPECT_EQ(p.g.Del.Index[1], 6);
    EXPECT_EQ(p.g.DelListe.Count(), 4);
    p.filnavn = "findes ikke";
    p.g.LoadParty();
    EXPECT_EQ(p.beskeder.last(), "Filen blev ikke fundet!");
}

TEST(Galleri, AMissingOwnPictureShowsTheStockPicture) {
    Galleri p;
    p.g.TilfoejPerson(2);
    // A file name for a picture that does not exist makes SetDelBillede fall back to person 2's
    // stock picture.
    p.g.Del.Filnavn[1] = "forsvundet.bmp";
    p.g.SetDelBillede(1);
    EXPECT_EQ(p.g.DelListe.Count(), 1);
    EXPECT_EQ(p.g.DelListe.Get(0), PersonBillede(2).convertToFormat(QImage::Format_RGB32));
}

TEST(Galleri, FittingPictures) {
    Galleri p;
    struct Case {
        int w, h;
        QSize skaleret;
        bool baggrundForneden;
    };
    p.bil.VaelgFarve(6); // yellow
    // Each case checks the scaled picture size and two pixels of the 70 x 100 result. 100 x 200
    // and 100 x 100 are scaled by 0.7, to 70 x 140 and 70 x 70. Only the 70 x 70 picture leaves
    // rows below it, which are filled yellow and outlined in black at the left column and the
    // bottom row.
    for (const Case c : {Case{200, 100, {200, 100}, false}, Case{100, 200, {70, 140}, false},
                         Case{100, 100, {70, 70}, true}}) {
        TBitmap b;
        b.SetSize(c.w, c.h, Colors::clBlue);
        p.bil.Image->SetPicture(b);
        p.bil.TilpasStoerrelse();
        EXPECT_EQ(p.bil.Image->Picture().Image().size(), c.skaleret) << c.w << "x" << c.h;
        const QImage& e = p.bil.Endelig.Image();
        ASSERT_EQ(e.size(), QSize(70, 100));
        EXPECT_EQ(e.pixel(35, 10), QColor(Qt::blue).rgb());
        EXPECT_EQ(e.pixel(35, 90),
                  c.baggrundForneden ? QColor(Qt::yellow).rgb() : QColor(Qt::blue).rgb());
        if (c.baggrundForneden) {
            EXPECT_EQ(e.pixel(0, 90), QColor(Qt::black).rgb()) << "the outline at the left";
            EXPECT_EQ(e.pixel(35, 99), QColor(Qt::black).rgb()) << "and at the bottom";
        }
        EXPECT_TRUE(p.bil.BilledTilpasset);
    }
}

TEST(Galleri, PictureChooserWholePath) {
    Galleri p;
    p.g.TilfoejPerson(0);
    p.g.TilfoejComputer(1);
    p.g.VaelgDeltager(0);
    // The 120 x 90 photo is red in its left 60 columns. AabenFil answers the open dialog with this
    // file and checks its title.
    const QString foto = p.Foto("foto.jpg", 120, 90);
    p.bil.AabenFil = [&](const QString& titel, const QString&) {
        EXPECT_EQ(titel, "Hent billede");
        return foto;
    };
    p.bil.HentBillede();
    EXPECT_TRUE(p.bil.BilledHentet);
    EXPECT_EQ(p.beskeder.last(),
              QString::fromUtf8("Vælg fokusområde i billedet!\nVælg eventuelt en baggrundsfarve, "
                                "der bliver anvendt, hvis billedet ikke passer præcist."));
    // After a load, a focus area can be chosen, but there is nothing to fit until one is chosen.
    EXPECT_TRUE(p.bil.aSelBil->isEnabled());
    EXPECT_FALSE(p.bil.aTilpasBil->isEnabled());
    // crop the left (red) half by a drag, then fit and save
    p.bil.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.bil));
    // Dragging from (5,5) to (55,85) crops to 50 x 80, which lies wholly inside the red half.
    QTest::mousePress(p.bil.Image, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(p.bil.Image, QPoint(55, 85));
    QTest::mouseRelease(p.bil.Image, Qt::LeftButton, Qt::NoModifier, QPoint(55, 85));
    EXPECT_EQ(p.bil.Image->Picture().Image().size(), QSize(50, 80));
    EXPECT_TRUE(p.bil.aTilpasBil->isEnabled());
    p.bil.TilpasStoerrelse();
    // A one-character name and a name with a backslash keep saving disabled.
    p.bil.navnEdit->setText("M");
    EXPECT_FALSE(p.bil.aGemBil->isEnabled()) << "one character";
    p.bil.navnEdit->setText("mig\\selv");
    EXPECT_FALSE(p.bil.aGemBil->isEnabled()) << "a backslash";
    p.bil.navnEdit->setText("mig");
    ASSERT_TRUE(p.bil.aGemBil->isEnabled());
    // Saving writes billedDir/mig.bmp and puts that name on slot 1, whose picture is now red at
    // (30,50).
    p.bil.GemBillede();
    EXPECT_TRUE(QFile::exists(p.m().Filer().billedDir + "mig.bmp"));
    EXPECT_EQ(p.g.Del.Filnavn[1], "mig.bmp");
    const QRgb rod = p.g.DelListe.Get(0).pixel(30, 50);
    EXPECT_GT(qRed(rod), 200);
    EXPECT_LT(qBlue(rod), 60);
    // the picture is found again through the slot's file name
    p.g.SetDelBillede(1);
    EXPECT_GT(qRed(p.g.DelListe.Get(0).pixel(30, 50)), 200);
}

TEST(Galleri, BrokenOrCancelledLoads) {
    Galleri p;
    // A broken file of a kind read, and a picture of a kind not read: the message names those read.
    for (const auto& [navn, data] :
         {std::pair{"kaput.jpg", QByteArray("\xFF\xD8\xFF\xE0 ikke mere")},
          std::pair{"kaput.PNG", QByteArray("\x89PNG\r\n\x1a\n ikke mere")},
          std::pair{"foto.tiff", QByteArray("II*\0")}}) {
        // Each file is written and offered through AabenFil. Each load must fail with the same
        // message and leave the editor empty, whether the file is broken or of an unread kind.
        QFile f(p.data.path() + "/" + navn);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        f.close();
        p.bil.AabenFil = [sti = f.fileName()](const QString&, const QString&) { return sti; };
        p.bil.HentBillede();
        EXPECT_FALSE(p.bil.BilledHentet) << navn;
        EXPECT_EQ(p.beskeder.last(),
                  QString::fromUtf8("Fejl: Filen kunne ikke læses som billede!\nDer læses JPEG-, "
                                    "PNG-, BMP- og ikonfiler (.jpg, .jpeg, .jpe, .jfif, .png, "
                                    ".bmp, .ico)."))
            << navn;
        EXPECT_TRUE(p.bil.Image->Picture().Empty());
    }
    const QString foto = p.Foto("ok.jpg", 40, 40);
    p.bil.AabenFil = [&](const QString&, const QString&) { return foto; };
    p.bil.HentBillede();
    EXPECT_TRUE(p.bil.aSelBil->isEnabled());
    // An empty path from AabenFil is a cancelled load. It disables choosing a focus but keeps the
    // last picture shown.
    p.bil.AabenFil = [](const QString&, const QString&) { return QString(); };
    p.bil.HentBillede();
    EXPECT_FALSE(p.bil.aSelBil->isEnabled()) << "a cancelled load";
    EXPECT_FALSE(p.bil.Image->Picture().Empty()) << "the picture is still shown";

    // A failed load after a chosen focus leaves nothing to fit, and says why when it is the size.
    p.bil.AabenFil = [&](const QString&, const QString&) { return foto; };
    // VaelgAlt chooses the whole picture as focus, which enables fitting.
    p.bil.HentBillede();
    p.bil.VaelgAlt();
    ASSERT_TRUE(p.bil.aTilpasBil->isEnabled());
    // The file built here is expected, by the message checked below, to be refused as too large.
    // After that refusal, neither fitting nor choosing a focus may stay enabled.
    QByteArray stor = "BM" + QByteArray(8, '\0');
    QFile b(p.data.path() + "/stor.bmp");
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    const unsigned char hoved[] = {54, 0, 0,    0,    40, 0, 0, 0, 0x60, 0xEA,
                                   0,  0, 0x60, 0xEA, 0,  0, 1, 0, 24,   0};
    b.write(stor + QByteArray(reinterpret_cast<const char*>(hoved), sizeof hoved) +
            QByteArray(24, '\0'));
    b.close();
    p.bil.AabenFil = [&](const QString&, const QString&) { return b.fileName(); };
    p.bil.HentBillede();
    EXPECT_EQ(p.beskeder.last(),
              QString::fromUtf8("Fejl: Billedet er for stort!\nEt billede må højst være 12.000 x "
                                "12.000 punkter."));
    EXPECT_FALSE(p.bil.aTilpasBil->isEnabled()) << "no focus on an empty editor";
    EXPECT_FALSE(p.bil.aSelBil->isEnabled());
}

// After a failed load the editor holds nothing: no scrollbars of the last picture, no crop of
// blank paper, and nothing to fit or save until a picture is held again.
TEST(Galleri, AFailedLoadOffersNoBlankPaper) {
    Galleri p;
    p.g.TilfoejPerson(0);
    p.g.VaelgDeltager(0);
    p.bil.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.bil));
    auto* rul = p.bil.findChild<QScrollArea*>();
    ASSERT_TRUE(rul);
    // The 1500 x 1200 photo is loaded, fitted and named, so saving is enabled.
    const QString foto = p.Foto("stort.jpg", 1500, 1200);
    p.bil.AabenFil = [&](const QString&, const QString&) { return foto; };
    p.bil.HentBillede();
    p.bil.VaelgAlt();
    p.bil.TilpasStoerrelse();
    p.bil.navnEdit->setText("mig");
    ASSERT_TRUE(p.bil.aGemBil->isEnabled());
    // The photo is loaded again without fitting, so the editor shows it whole and the scroll area
    // has a range before the failed load.
    p.bil.HentBillede();
    ASSERT_GT(rul->horizontalScrollBar()->maximum(), 0) << "a large photo scrolls";

    QFile f(p.data.path() + "/kaput.jpg");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xFF\xD8\xFF\xE0 ikke mere");
    f.close();
    p.bil.AabenFil = [&](const QString&, const QString&) { return f.fileName(); };
    // The broken file must clear the scroll range and the fitted picture. A drag and SelectAlt
    // must not turn empty paper into a picture to fit.
    p.bil.HentBillede();
    EXPECT_EQ(rul->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(rul->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(p.bil.aGemBil->isEnabled()) << "the picture fitted before is gone";
    QTest::mousePress(p.bil.Image, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(p.bil.Image, QPoint(55, 85));
    QTest::mouseRelease(p.bil.Image, Qt::LeftButton, Qt::NoModifier, QPoint(55, 85));
    EXPECT_TRUE(p.bil.Image->Picture().Empty()) << "no crop of blank paper";
    EXPECT_FALSE(p.bil.aTilpasBil->isEnabled());
    p.bil.Image->SelectAlt();
    EXPECT_TRUE(p.bil.Image->Picture().Empty());
    EXPECT_FALSE(p.bil.aTilpasBil->isEnabled());
    p.bil.hide();
}

// A disk that is full (a file-size limit: a read-only folder does not stop root) when a picture
// is saved: the user is told, the old picture stays whole, and the window goes on.
TEST(Galleri, AFullDiskKeepsTheOldPictureAndSaysSo) {
    Galleri p;
    p.g.TilfoejPerson(0);
    p.g.VaelgDeltager(0);
    // The helper loads a photo, chooses the whole picture, fits it, names it "mig" and saves it to
    // billedDir.
    const auto gem = [&](const QString& foto) {
        p.bil.AabenFil = [foto](const QString&, const QString&) { return foto; };
        p.bil.HentBillede();
        p.bil.VaelgAlt();
        p.bil.TilpasStoerrelse();
        p.bil.navnEdit->setText("mig");
        ASSERT_TRUE(p.bil.aGemBil->isEnabled());
        p.bil.GemBillede();
    };
    gem(p.Foto("foerste.jpg", 80, 100));
    QFile fil(p.m().Filer().billedDir + "mig.bmp");
    ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
    const QByteArray gammel = fil.readAll();
    fil.close();
    ASSERT_FALSE(gammel.isEmpty());

    // SIGXFSZ is ignored so that writing past the file-size limit fails with an error and does not
    // end the process. The old handler is restored at the end.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit graense{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &graense), 0);
    rlimit lille = graense;
    // The limit is set to 1000 bytes, less than an 80 x 100 BMP needs. The first save of the blue
    // image must fail, which shows the limit works under this user.
    lille.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lille), 0);
    QImage blaa(80, 100, QImage::Format_RGB32);
    blaa.fill(Qt::blue);
    const QString andet = p.data.path() + "/andet.bmp";
    const bool fotoSkrevet = blaa.save(andet, "BMP"); // stopped by the limit as well
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &graense), 0);
    ASSERT_FALSE(fotoSkrevet);
    // The limit is lifted to write the source file, set again only around the save being tested,
    // and then lifted.
    ASSERT_TRUE(blaa.save(andet, "BMP"));
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lille), 0);
    gem(andet);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &graense), 0);
    std::signal(SIGXFSZ, signal);
    // The save fails with a message. mig.bmp keeps its old bytes, no other file is left in
    // billedDir, and saving stays enabled.
    EXPECT_EQ(p.beskeder.last(), "Billedet kunne ikke gemmes.");
    ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
    EXPECT_EQ(fil.readAll(), gammel);
    EXPECT_EQ(QDir(p.m().Filer().billedDir).entryList(QDir::Files), QStringList({"mig.bmp"}));
    EXPECT_TRUE(p.bil.aGemBil->isEnabled()) << "the user can try again";
}

TEST(Galleri, PictureSettingsFile) {
    Galleri p;
    // Choosing colour 17 writes the settings file at once: four CRLF lines, the first being the
    // colour number, and BgFarve becomes 0x0000FF.
    p.bil.VaelgFarve(17);
    QFile f(p.bil.optFilnavn);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linjer = QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(linjer.size(), 4);
    EXPECT_EQ(linjer[0], "17");
    EXPECT_EQ(p.bil.BgFarve, 0x0000FFu);
    // the main window's right panel travels through it
    p.k().VisSkjul();
    EXPECT_EQ(p.m().width(), Tmainform::SmalBredde);
    p.m().close();
    QFile g(p.bil.optFilnavn);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    const QStringList efter = QString::fromUtf8(g.readAll()).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(efter[1], "15");
    EXPECT_EQ(efter[2], "593");
    EXPECT_EQ(efter[3], "Vis højre panel");
}

TEST(Galleri, TheChooserOpensAboveTheGalleryAndHelpStaysUsable) {
    Galleri p;
    // The gallery open as the user has it: modal, staying on top.
    p.g.setWindowModality(Qt::ApplicationModal);
    p.g.show();
    p.g.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.g));
    ASSERT_EQ(QApplication::activeModalWidget(), &p.g);
    QWidget* ejer = nullptr;
    bool oeverst = false;
    // The hook records the picture chooser's parent and its stay-on-top flag while it is shown,
    // then rejects. After Vis returns, the parent is the main window again and the flag is
    // cleared.
    TModalForm::Svar = [&](TModalForm* f) {
        if (f == &p.bil) {
            ejer = f->parentWidget();
            oeverst = f->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        }
        return int(QDialog::Rejected);
    };
    p.bil.Vis();
    EXPECT_EQ(ejer, &p.g) << "opened from the gallery, it belongs to it while shown";
    EXPECT_TRUE(oeverst) << "and stays on top as the gallery does";
    EXPECT_EQ(p.bil.parentWidget(), &p.m()) << "home again afterwards";
    EXPECT_FALSE(p.bil.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // Help from the gallery: in front, and its tree answers the pointer.
    Tinfoform& i = *Vinduer().infoform;
    i.strukturdir = QStringLiteral(KVINT_HJAELP);
    i.LoadStruktur();
    // Asked from the main window while the modal gallery is open, the help window takes the
    // gallery as parent. A click on its first tree item must change the page shown to
    // Velkommen.html.
    p.m().Information(QStringLiteral("Spilleregenskaber"));
    ASSERT_TRUE(i.isVisible());
    EXPECT_EQ(i.parentWidget(), &p.g);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&i));
    QTreeWidgetItem* velkommen = i.Struktur->topLevelItem(0);
    ASSERT_NE(velkommen, nullptr);
    const QString foer = i.Visning->Fil();
    const QRect r = i.Struktur->visualItemRect(velkommen);
    QTest::mouseClick(i.Struktur->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_NE(i.Visning->Fil(), foer) << "a click on the tree is not blocked by the gallery";
    EXPECT_TRUE(i.Visning->Fil().endsWith("Velkommen.html"));
    i.close();
    p.g.hide();
    // Once the gallery is hidden and no longer modal, help opened from the main window belongs to
    // the main window.
    p.g.setWindowModality(Qt::NonModal);
    p.m().Information(QStringLiteral("Velkommen"));
    EXPECT_EQ(i.parentWidget(), &p.m()) << "opened from the main window it belongs there";
    i.close();
}

TEST(Galleri, TestResultsAreForTheGamesKvintPoints) {
    Galleri p;
    // The test results depend on the main window's bonus choice. With button 0, BonusKvi is 50 and
    // catalogue entry 0 gives 258. With button 1, the same entry gives 281.
    p.k()->RadioGroupBonus->button(0)->setChecked(true); // 50 points
    ASSERT_EQ(p.m().Kvi->BonusKvi(), 50);
    p.g.UdskrivRes(0); // Anders, hovered among the computer players
    EXPECT_EQ(p.Celle(p.g.SkemaData, 5), "258");
    p.g.TilfoejComputer(0);
    p.g.VaelgDeltager(0);
    EXPECT_EQ(p.Celle(p.g.DataSkema, 5), "258") << "the selected participant's sheet";
    // A click on the fixed-panels choice fills SkemaPaneler. Its result must equal what TestRes
    // gives for the first fixed panel's first computer at 50 points.
    p.g.ValgPic[1]->OnMus(p.g.ValgPic[1], TMouseButton::mbLeft, 1);
    std::string point, bonus, kvint;
    TestRes(kFastePaneler[0].comp[0], 50, point, bonus, kvint);
    EXPECT_EQ(p.Celle(p.g.SkemaPaneler, 5).toStdString(), point) << "the fixed panels' sheet";
    p.k()->RadioGroupBonus->button(1)->setChecked(true);
    p.g.UdskrivRes(0);
    EXPECT_EQ(p.Celle(p.g.SkemaData, 5), "281");
}

TEST(Galleri, TheModifiedSheetShowsItsTextsBesideTheType) {
    Galleri p;
    p.g.TilfoejComputer(3);
    p.g.VaelgDeltager(0);
    EXPECT_EQ(p.Celle(p.g.ModiSkema, 0), "Modificeret");
    EXPECT_EQ(p.Celle(p.g.ModiSkema, 1), "Nej");
    // After Repaint, the pixel just inside a cell's top-left corner is taken as the background.
    // More than 20 pixels that differ from it show that text is drawn.
    p.g.ModiSkema->Repaint();
    const auto blaek = [&p](int c) {
        const TRect r = p.g.ModiSkema->CelleIR(c);
        const QRgb bund = p.g.ModiSkema->Image().pixel(r.Left + 1, r.Top + 1);
        int n = 0;
        for (int y = r.Top; y <= r.Bottom; ++y)
            for (int x = r.Left; x <= r.Right; ++x) n += p.g.ModiSkema->Image().pixel(x, y) != bund;
        return n;
    };
    EXPECT_GT(blaek(0), 20) << "the text is drawn, not only kept";
    const TRect r0 = p.g.ModiSkema->CelleIR(0);
    // Cell 0, less 8 pixels, must be at least as wide as "Modificeret" in the 13-pixel font, so
    // the word is not cut.
    EXPECT_GE(r0.Right - r0.Left - 8,
              QFontMetrics(PixelFont(13).Font).horizontalAdvance("Modificeret"))
        << "and whole";
    EXPECT_GT(blaek(1), 20);
    EXPECT_EQ(p.g.sTypeEdit->parentWidget(), p.g.ModiSkema) << "inside the sheet's left part";
    // The type field sits in the sheet's left part and ends where cell 0 begins.
    EXPECT_LE(p.g.sTypeEdit->geometry().right(), p.g.ModiSkema->CelleIR(0).Left);
    p.g.FleksibelBox->setChecked(!p.g.FleksibelBox->isChecked());
    p.g.ModificerEgenskaber();
    EXPECT_EQ(p.Celle(p.g.ModiSkema, 1), "Ja");
}

TEST(Galleri, CommandsFollowTheSlotSelectedInTheBox) {
    Galleri p;
    p.g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.g));
    // The pointer is moved over the cell before the click, as a user's pointer would be, so the
    // box sees the cell as hovered when it is clicked.
    const auto klik = [](TValgPic* b, int c) {
        const TRect r = b->CelleIR(c);
        const QPoint midt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QTest::mouseMove(b, midt);
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, midt);
    };
    p.g.TilfoejPerson(1);
    p.g.TilfoejComputer(2);
    klik(p.g.DelBox, 0);
    ASSERT_EQ(p.g.DelNr, 1);
    EXPECT_TRUE(p.g.aNytBillede->isEnabled());
    // NytPanel drops the selected slot: the picture command is disabled and the type and name
    // shown are cleared.
    p.g.NytPanel();
    EXPECT_FALSE(p.g.aNytBillede->isEnabled()) << "no slot after a new panel";
    EXPECT_TRUE(p.g.sTypeEdit->text().isEmpty()) << "and nothing of the old one shown";
    EXPECT_TRUE(p.Celle(p.g.DataSkema, 4).isEmpty());
    p.g.TilfoejPerson(1);
    p.g.TilfoejComputer(2);
    klik(p.g.DelBox, 0);
    EXPECT_EQ(p.g.DelNr, 1);
    EXPECT_TRUE(p.g.aNytBillede->isEnabled()) << "the first picture picked again";
    p.g.NavnEdit->setText("Karen");
    EXPECT_TRUE(p.g.aNytNavn->isEnabled());
    // A click on the slot already selected keeps it selected.
    klik(p.g.DelBox, 0); // the picture already selected
    EXPECT_TRUE(p.g.aNytBillede->isEnabled());

    // A panel loaded from a file keeps the picked slot shown and usable.
    ASSERT_TRUE(p.g.GemParty("to.par"));
    p.g.NytPanel();
    // VaelgFil answers the load dialog with "to". Loading twice checks that the slot picked in the
    // box stays selected and usable across a load.
    p.g.VaelgFil = [](const QString&, int) { return QStringLiteral("to"); };
    p.g.LoadParty();
    EXPECT_EQ(p.g.Del.DelAntal, 2);
    klik(p.g.DelBox, 1);
    EXPECT_EQ(p.g.DelNr, 2);
    EXPECT_TRUE(p.g.aNytBillede->isEnabled());
    p.g.LoadParty();
    EXPECT_EQ(p.g.DelNr, 2) << "the box's pick survives the load";
    EXPECT_TRUE(p.g.aNytBillede->isEnabled());
    EXPECT_EQ(p.g.sTypeEdit->text(), "2. Computerspiller");

    // Every click on a participant already in the panel is answered.
    p.g.NytPanel();
    p.beskeder.clear();
    // The first click adds participant 2. The two clicks after it must each give an "allerede med"
    // message, so there are two messages and one participant.
    klik(p.g.SpilBox, 2);
    klik(p.g.SpilBox, 2);
    klik(p.g.SpilBox, 2);
    EXPECT_EQ(p.g.Del.DelAntal, 1);
    EXPECT_EQ(p.beskeder.size(), 2);
    for (const QString& b : p.beskeder) EXPECT_TRUE(b.contains("allerede med"));
    p.g.hide();
}

TEST(Galleri, CaptionsKeepTheirDotsAndCtrlAChoosesAll) {
    Galleri p;
    bool fundet = false;
    for (const QToolButton* b : p.g.findChildren<QToolButton*>())
        if (b->defaultAction() == p.g.aNytBillede) {
            EXPECT_EQ(b->text(), "Skift billede...");
            fundet = true;
        }
    EXPECT_TRUE(fundet);

    // A picture is put in the editor directly with its flags set, and Opdater enables "Vælg alt".
    TBitmap b;
    b.SetSize(80, 60, Colors::clBlue);
    p.bil.Image->SetPicture(b);
    p.bil.BilledHentet = true;
    p.bil.BilledTilpasset = false;
    p.bil.Opdater();
    ASSERT_TRUE(p.bil.aSelBil->isEnabled());
    p.bil.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.bil));
    p.bil.activateWindow();
    // Window shortcuts only work in the active window, so the test waits for the chooser to become
    // active before pressing Ctrl+A.
    ASSERT_TRUE(QTest::qWaitFor([&p] { return QApplication::activeWindow() == &p.bil; }));
    p.bil.navnEdit->setText("Ida");
    p.bil.navnEdit->setFocus();
    int valgt = 0;
    QObject::connect(p.bil.aSelBil, &QAction::triggered, [&valgt] { ++valgt; });
    // Ctrl+A in the name field must trigger "Vælg alt" once and select no text in the field, and
    // FokusOprettet is then set.
    QTest::keyClick(p.bil.navnEdit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(valgt, 1) << "the window's \"Vælg alt\"";
    EXPECT_TRUE(p.bil.navnEdit->selectedText().isEmpty());
    EXPECT_TRUE(p.bil.FokusOprettet);
    p.bil.hide();
}

// "Perfekt spil" and "Spil for sejr" are style boxes like the others: written on modify, shown
// from the flags, and a player with one has no catalogue figures.
TEST(Galleri, APerfectOrWinPlayersBoxWritesTheFlag) {
    const std::pair<int, TKviStil> bokse[] = {{2, TKviStil::Perfekt}, {3, TKviStil::Sejr}};
    const std::pair<const char*, TKviStil> navne[] = {{"Perfekt spil", TKviStil::Perfekt},
                                                      {"Spil for sejr", TKviStil::Sejr}};
    // Each box gets a new gallery with computer 12. Checking the box adds exactly its flag to the
    // catalogue properties, marks the player as modified and removes its test result.
    for (std::size_t i = 0; i < 2; ++i) {
        const auto [nr, flag] = bokse[i];
        SCOPED_TRACE(navne[i].first);
        Galleri p;
        TSpillerForm& g = p.g;
        g.TilfoejComputer(12);
        g.VaelgDeltager(0);
        QCheckBox* boks = g.egenBox[static_cast<std::size_t>(nr)];
        EXPECT_EQ(boks->text(), QString::fromUtf8(navne[i].first));
        EXPECT_FALSE(boks->toolTip().isEmpty());
        EXPECT_FALSE(boks->isChecked());
        boks->setChecked(true);
        g.ModificerEgenskaber();
        EXPECT_TRUE(g.Del.Egenskaber[1].Har(flag));
        EXPECT_EQ(g.Del.Egenskaber[1], GetEgenskaber(12) | TKviEgenskaber{flag});
        EXPECT_EQ(p.Celle(g.ModiSkema, 1), "Ja");
        EXPECT_EQ(p.Celle(g.DataSkema, 5), "???");

        // Selecting another player shows that player's flags. GendanEgenskaber clears the box and
        // brings back the 281 result.
        g.TilfoejComputer(3);
        g.VaelgDeltager(1);
        EXPECT_FALSE(boks->isChecked()) << "shown from the other player's flags";
        g.VaelgDeltager(0);
        EXPECT_TRUE(boks->isChecked());
        g.GendanEgenskaber();
        EXPECT_FALSE(boks->isChecked());
        EXPECT_EQ(p.Celle(g.DataSkema, 5), "281");
    }
}
