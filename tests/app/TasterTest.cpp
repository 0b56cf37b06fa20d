// SPDX-License-Identifier: GPL-3.0-or-later
#include "Oplaeser.h"
#include "Program.h"
#include "Random.h"
#include "Skema.h"
#include "TraenerTekst.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <functional>

namespace {

struct Taster : Program {
    Tmainform& w = m();
    const TMainformProbe probe{w};
    Taster() { Vis(); }

    void Tast(int key) {
        QWidget* modtager = w.focusWidget() ? w.focusWidget() : &w;
        QTest::keyClick(modtager, static_cast<Qt::Key>(key), Qt::NoModifier);
    }
    int Flest() const {
        std::array<int, 7> antal{};
        for (int i = 1; i <= 5; ++i) ++antal[w.Kvi->Rec().Tern[static_cast<std::size_t>(i)]];
        return static_cast<int>(std::max_element(antal.begin() + 1, antal.end()) - antal.begin());
    }
    // The person's turn by keys: throw, hold the commonest face, throw twice, mark, enter.
    void TurMedTaster() {
        Tast(Qt::Key_Return);
        Tast(Qt::Key_0 + Flest());
        Tast(Qt::Key_Return);
        Tast(Qt::Key_Enter); // the keypad's
        Tast(Qt::Key_Down);
        Tast(Qt::Key_Space);
        EXPECT_TRUE(VentPaaComputere(w));
    }
    // The same turn by clicks.
    void TurMedKlik() {
        QTest::mouseClick(probe->Kastknap[1], Qt::LeftButton);
        const int v = Flest();
        for (int i = 1; i <= 5; ++i)
            if (w.Kvi->Rec().Tern[static_cast<std::size_t>(i)] == v) {
                const TTernFelt& t = w.Kvi->TF(i);
                QTest::mouseClick(w.Kvi, Qt::LeftButton, Qt::NoModifier,
                                  QPoint((t.X1 + t.X2) / 2, (t.Y1 + t.Y2) / 2));
            }
        QTest::mouseClick(probe->Kastknap[2], Qt::LeftButton);
        QTest::mouseClick(probe->Kastknap[3], Qt::LeftButton);
        const int c = probe.ForslagTilMaerke();
        // a click on the row's name, as a person clicks
        Klik(c <= 6 ? probe->Skema1 : probe->Skema3, 5 * (c <= 6 ? c : c - 7));
    }
    std::array<std::int32_t, 5> Spil(bool taster) {
        RandSeed(31);
        while (w.Kvi->Rec().SpilOn) {
            EXPECT_EQ(w.Kvi->SpillerNr(), 1);
            const int runde = w.Kvi->GetRundeNr();
            taster ? TurMedTaster() : TurMedKlik();
            if (w.Kvi->Rec().SpilOn && w.Kvi->GetRundeNr() == runde) {
                ADD_FAILURE() << "the turn did not end in round " << runde;
                break;
            }
        }
        std::array<std::int32_t, 5> sum{};
        for (int i = 1; i <= 4; ++i) sum[static_cast<std::size_t>(i)] = w.Kvi->Rec().SUM[i];
        return sum;
    }
};

} // namespace

// A whole game played by keys ends as the same game played by clicks.
TEST(Taster, AWholeGameByKeysIsTheGameByClicks) {
    std::array<std::int32_t, 5> klik{}, taster{};
    QString vinderKlik, vinderTaster;
    {
        Taster p;
        klik = p.Spil(false);
        vinderKlik = p.Celle(p.probe->konSkema, 2);
    }
    {
        Taster p;
        taster = p.Spil(true);
        vinderTaster = p.Celle(p.probe->konSkema, 2);
    }
    EXPECT_EQ(klik, taster);
    EXPECT_GT(taster[1], 0);
    EXPECT_EQ(vinderKlik, vinderTaster);
    EXPECT_FALSE(vinderTaster.isEmpty());
}

// The mark: placed at the guide's suggestion, moved over open categories only, in the sheet's
// hover look; Escape removes it, Space without a mark does nothing.
TEST(Taster, TheMarkMovesOverOpenCategories) {
    Taster p;
    p.Tast(Qt::Key_Down);
    EXPECT_EQ(p.probe.TastMaerke(), 0) << "no mark before the first throw";
    p.Tast(Qt::Key_Return);
    EXPECT_EQ(p.w.Kvi->KastNummer(), 1);
    QCoreApplication::processEvents(); // the throw is said
    const QString info = p.probe->infoLabel->text();
    const int start = p.probe.ForslagTilMaerke();
    p.Tast(Qt::Key_Up);
    EXPECT_EQ(p.probe.TastMaerke(), start);
    EXPECT_EQ(p.probe->infoLabel->text().toStdString(), info.toStdString())
        << "the mark is no advice on what to collect for";
    QCoreApplication::processEvents();
    const TOplaeser* oplaeser = Stemme(p.w.centralWidget());
    ASSERT_NE(oplaeser, nullptr);
    EXPECT_EQ(oplaeser->Sagt().toStdString(),
              QStringLiteral("%1: %2 point.")
                  .arg(TraenerTekst::Navn(start))
                  .arg(p.w.Kvi->Rec().YM[static_cast<std::size_t>(start)])
                  .toStdString())
        << "a screen reader hears what the marked entry gives";
    const TSkema* skema = start <= 6 ? p.probe->Skema1 : p.probe->Skema3;
    EXPECT_EQ(skema->Tilstand(5 * (start <= 6 ? start : start - 7)), Sit::Over) << "the hover look";
    for (int i = 0; i < 20; ++i) p.Tast(Qt::Key_Up);
    EXPECT_EQ(p.probe.TastMaerke(), 1) << "stops at the first";
    p.Tast(Qt::Key_Escape);
    EXPECT_EQ(p.probe.TastMaerke(), 0);
    EXPECT_NE(p.probe->Skema1->Tilstand(5), Sit::Over);
    p.Tast(Qt::Key_Space);
    EXPECT_EQ(p.w.Kvi->SpillerNr(), 1) << "nothing entered";
    // Enter Enere by keys; the next mark skips it.
    p.Tast(Qt::Key_Down);
    for (int i = 0; i < 20; ++i) p.Tast(Qt::Key_Up);
    p.Tast(Qt::Key_Space);
    EXPECT_TRUE(p.w.Kvi->Rec().YMBrugt[1][1]);
    ASSERT_TRUE(VentPaaComputere(p.w));
    p.Tast(Qt::Key_Return);
    p.Tast(Qt::Key_Down);
    for (int i = 0; i < 20; ++i) p.Tast(Qt::Key_Up);
    EXPECT_EQ(p.probe.TastMaerke(), 2);
}

// Entering by keys leaves the computers' plans where they were: each is in the label and said,
// in every round.
TEST(Taster, TheComputersPlansStayAfterAnEntryByKeys) {
    Taster p;
    RandSeed(5);
    QStringList planer;
    TFunktionEvent vindue = std::move(p.w.Kvi->OnEfterKast);
    p.w.Kvi->OnEfterKast = [&](QObject* s, std::int32_t tur, std::int32_t f) {
        vindue(s, tur, f);
        planer << p.probe->infoLabel->text();
    };
    struct THoerer : QObject {
        QStringList sagt;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Show) sagt << static_cast<const TOplaeser*>(o)->Sagt();
            return false;
        }
    } hoerer;
    for (QWidget* w : p.w.findChildren<QWidget*>())
        if (dynamic_cast<TOplaeser*>(w)) w->installEventFilter(&hoerer);
    for (int runde = 1; runde <= 4; ++runde) {
        planer.clear();
        p.TurMedTaster();
        QCoreApplication::processEvents();
        EXPECT_FALSE(planer.isEmpty()) << "no computer's plan in round " << runde;
        const QString alt = hoerer.sagt.join(QLatin1Char(' '));
        for (QString plan : planer) {
            // Said within the turn's message: "samler femmere", "holder 5 5".
            plan.replace(QStringLiteral("Der samles "), QStringLiteral("samler "));
            plan.replace(QStringLiteral("kaster alle terninger igen"),
                         QStringLiteral("holder ingen"));
            plan =
                plan.mid(plan.indexOf(QRegularExpression(QStringLiteral("samler|holder|kaster"))));
            EXPECT_TRUE(alt.contains(plan)) << plan.toStdString() << " not said";
        }
    }
    p.w.Kvi->OnEfterKast = std::move(vindue);
}

// The dice are never focused, so a hold made by a key is said: the held dice by their values,
// or none; a throw that releases them says only the throw.
TEST(Taster, HoldsMadeByKeysAreSaid) {
    Taster p;
    p.Tast(Qt::Key_Return);
    p.w.Kvi->InitKast(6, 2, 6, 5, 1);
    const TOplaeser* oplaeser = Stemme(p.w.centralWidget());
    ASSERT_NE(oplaeser, nullptr);
    const auto sagt = [&](const std::function<void()>& tast) {
        QCoreApplication::processEvents();
        tast();
        QCoreApplication::processEvents();
        return oplaeser->Sagt().toStdString();
    };
    EXPECT_EQ(sagt([&] { p.Tast(Qt::Key_6); }), "Holdt: 6 6.");
    EXPECT_EQ(sagt([&] {
                  QTest::keyClick(p.w.focusWidget() ? p.w.focusWidget() : &p.w, Qt::Key_4,
                                  Qt::ControlModifier);
              }),
              "Holdt: 6 6 5.");
    EXPECT_EQ(sagt([&] { p.Tast(Qt::Key_D); }), "Ingen terninger holdt.");
    const std::string kast = sagt([&] { p.Tast(Qt::Key_Return); });
    EXPECT_EQ(kast.rfind("Mette, kast 2: ", 0), 0u) << kast;
    EXPECT_EQ(kast.find("holdt"), std::string::npos) << kast;
}

// During a computer's turn, during auto-play and in an edit field the keys are not the game's.
TEST(Taster, KeysAreNotTheGamesWhenTheyMustNotBe) {
    Taster p;
    p.w.Kvi->SetAutoKast(false); // the computers wait for their throw buttons
    p.Tast(Qt::Key_Return);
    p.Tast(Qt::Key_Down);
    p.Tast(Qt::Key_Space);
    ASSERT_EQ(p.w.Kvi->SpillerNr(), 2);
    ASSERT_EQ(p.w.Kvi->SpillerTyp(), CompSpiller);
    p.Tast(Qt::Key_Return);
    p.Tast(Qt::Key_Down);
    EXPECT_EQ(p.w.Kvi->KastNummer(), 0) << "a computer's throw is not thrown by Enter";
    EXPECT_EQ(p.probe.TastMaerke(), 0);

    Taster q;
    q.probe->spilBog->setCurrentIndex(1);
    QLineEdit* edit = q.probe->SpilnavnEdit;
    edit->setFocus();
    edit->setReadOnly(false); // a field one can type in
    QTest::keyClicks(edit, "ab");
    QTest::keyClick(edit, Qt::Key_Space);
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), "ab ");
    EXPECT_EQ(edit->cursorPosition(), 2);
    EXPECT_EQ(q.w.Kvi->KastNummer(), 0) << "Enter stayed in the field";

    // A focused slider keeps the arrows, but Enter still throws.
    QSlider* slider = q.probe->ternBar;
    const int foer = slider->value();
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Return);
    EXPECT_EQ(q.w.Kvi->KastNummer(), 1);
    QTest::keyClick(slider, Qt::Key_Down);
    EXPECT_EQ(q.probe.TastMaerke(), 0);
    EXPECT_NE(slider->value(), foer);
    QTest::keyClick(slider, Qt::Key_Up);

    bool sendt = false;
    int kastUnder = -1;
    QTimer::singleShot(0, &q.w, [&] {
        sendt = true;
        const int foer = q.w.Kvi->KastNummer();
        QTest::keyClick(&q.w, Qt::Key_Return);
        kastUnder = q.w.Kvi->KastNummer() - foer;
    });
    ASSERT_TRUE(Autospil(q.w, 1));
    EXPECT_TRUE(sendt) << "the key came during the auto-play";
    EXPECT_EQ(kastUnder, 0);
}

namespace {

// What the game's voice says, each text as it is shown.
struct THoerer : QObject {
    QStringList sagt;
    explicit THoerer(Tmainform& w) {
        for (QWidget* o : w.findChildren<QWidget*>())
            if (dynamic_cast<TOplaeser*>(o)) o->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) sagt << static_cast<const TOplaeser*>(o)->Sagt();
        return false;
    }
    // What one key says, once the event loop has turned.
    QString Efter(const std::function<void()>& tast) {
        QCoreApplication::processEvents();
        sagt.clear();
        tast();
        QCoreApplication::processEvents();
        return sagt.join(QLatin1Char('|'));
    }
};

std::vector<std::pair<QObject*, int>>& Fokus() {
    static std::vector<std::pair<QObject*, int>> f;
    return f;
}
void OpfangFokus(QAccessibleEvent* e) {
    if (e->type() == QAccessible::Focus) Fokus().emplace_back(e->object(), e->child());
}

struct SkemaTaster : Taster {
    TSkemaArk* ark = probe->PointArk;
    SkemaTaster() {
        Fokus().clear();
        TCustomControl::TilgLytter = OpfangFokus;
    }
    ~SkemaTaster() { TCustomControl::TilgLytter = nullptr; }
    // Tab from the first control of the window until the sheet has the focus.
    bool TabTilSkema() {
        w.centralWidget()->setFocus();
        for (int i = 0; i < 40 && !ark->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        return ark->hasFocus();
    }
    void Gaa(int r, int c) {
        while (ark->MarkoerRaekke() > r) QTest::keyClick(ark, Qt::Key_Up);
        while (ark->MarkoerRaekke() < r) QTest::keyClick(ark, Qt::Key_Down);
        while (ark->MarkoerKolonne() > c) QTest::keyClick(ark, Qt::Key_Left);
        while (ark->MarkoerKolonne() < c) QTest::keyClick(ark, Qt::Key_Right);
    }
    QString Fokuseret() const {
        QAccessibleInterface* c = QAccessible::queryAccessibleInterface(ark)->focusChild();
        return c ? c->text(QAccessible::Name) : QStringLiteral("(none)");
    }
};

} // namespace

// Tab reaches the sheet; the arrows go over every cell of its four parts, each cell read with its
// participant and row, a reader told of each, and the cell framed on the screen.
TEST(Taster, TheArrowsReadEveryCellOfTheSheet) {
    SkemaTaster p;
    RandSeed(7);
    Tur(p.w); // the computers have sums now
    ASSERT_TRUE(p.TabTilSkema());
    EXPECT_TRUE(p.Fokuseret().startsWith(QStringLiteral("Mette, Enere: "))) << "the first figure";
    ASSERT_FALSE(Fokus().empty()) << "a reader hears the cell it lands on";
    EXPECT_EQ(Fokus().back(), (std::pair<QObject*, int>{p.ark, 1 * 5 + 1}));

    struct Celle {
        int r, c;
        QString navn;
    };
    const TKvintRec& rec = p.w.Kvi->Rec();
    ASSERT_GT(rec.SUM[2], 0);
    const QString oevreSum = p.Celle(p.probe->Skema2, 3);
    for (const Celle& f :
         {Celle{19, 2, QStringLiteral("Bente, Sum: %1 point").arg(rec.SUM[2])},
          Celle{7, 3,
                oevreSum.isEmpty() ? QStringLiteral("Anders, Sum")
                                   : QStringLiteral("Anders, Sum: %1 point").arg(oevreSum)},
          Celle{0, 4, QStringLiteral("Dorthe")}, Celle{18, 0, QStringLiteral("Kvint")}}) {
        p.Gaa(f.r, f.c);
        EXPECT_EQ(p.Fokuseret().toStdString(), f.navn.toStdString()) << f.r << "," << f.c;
        EXPECT_EQ(Fokus().back(), (std::pair<QObject*, int>{p.ark, f.r * 5 + f.c}));
    }
    p.Gaa(19, 0);
    Fokus().clear();
    QTest::keyClick(p.ark, Qt::Key_Down);
    EXPECT_TRUE(Fokus().empty()) << "the last row: the same cell is not said again";

    // The frame is on the cell, drawn by the part that holds it.
    TSkema* s4 = p.probe->Skema4;
    p.Gaa(19, 2);
    ASSERT_EQ(s4->Markoer(), 2);
    const QImage bild = s4->grab().toImage();
    const TRect& r = s4->Felt(2).YR;
    EXPECT_EQ(bild.pixelColor(r.Left + 1, (r.Top + r.Bottom) / 2),
              s4->palette().color(QPalette::Highlight));
    p.w.centralWidget()->setFocus();
    EXPECT_EQ(s4->Markoer(), -1) << "no frame without the focus";
}

// Space in the sheet enters an open category of the person in turn, as a click does, and
// nothing through another participant's cell or a sum; the arrows there move no mark.
TEST(Taster, SpaceInTheSheetEntersOnlyThePersonsOpenCategory) {
    SkemaTaster p;
    THoerer hoerer(p.w);
    ASSERT_TRUE(p.TabTilSkema());
    p.Gaa(17, 1); // Mette, Chance
    EXPECT_EQ(hoerer.Efter([&] { QTest::keyClick(p.ark, Qt::Key_Space); }).toStdString(),
              "Kast først.");
    QTest::keyClick(p.ark, Qt::Key_Return); // Enter still throws
    ASSERT_EQ(p.w.Kvi->KastNummer(), 1);
    EXPECT_EQ(p.probe.TastMaerke(), 0);
    for (const auto& [r, c] : {std::pair{17, 2}, {19, 1}}) { // Bente's Chance, Mette's sum
        p.Gaa(r, c);
        EXPECT_EQ(hoerer.Efter([&] { QTest::keyClick(p.ark, Qt::Key_Space); }).toStdString(),
                  "Her kan der ikke meldes.")
            << r << "," << c;
        EXPECT_FALSE(p.w.Kvi->Rec().YMBrugt[1][mChance]);
        EXPECT_FALSE(p.w.Kvi->Rec().YMBrugt[2][mChance]);
    }
    p.Gaa(17, 0); // the category's name enters it, as a click does
    QTest::keyClick(p.ark, Qt::Key_Space);
    EXPECT_TRUE(p.w.Kvi->Rec().YMBrugt[1][mChance]);
    EXPECT_FALSE(p.w.Kvi->Rec().YMBrugt[2][mChance]);
    ASSERT_TRUE(VentPaaComputere(p.w));
    EXPECT_EQ(p.w.Kvi->SpillerNr(), 1);
    ASSERT_TRUE(p.ark->hasFocus()) << "the throws and the turns leave the focus in the sheet";
    // Through Mette's own cell, the next turn.
    QTest::keyClick(p.ark, Qt::Key_Return);
    p.Gaa(18, 1);
    const std::int32_t point = p.w.Kvi->Rec().YM[mKvint];
    QTest::keyClick(p.ark, Qt::Key_Space);
    EXPECT_TRUE(p.w.Kvi->Rec().YMBrugt[1][mKvint]);
    EXPECT_EQ(p.Fokuseret().toStdString(),
              QStringLiteral("Mette, Kvint: %1 point").arg(point).toStdString());
}

// With a category marked, Left and Right are not the tab bar's: the page stays.
TEST(Taster, LeftAndRightKeepThePageWhileACategoryIsMarked) {
    Taster p;
    QTabWidget* bog = p.probe->spilBog;
    bog->tabBar()->setFocus();
    QTest::keyClick(bog->tabBar(), Qt::Key_Right);
    ASSERT_EQ(bog->currentIndex(), 1) << "without a mark the tabs turn";
    p.Tast(Qt::Key_Return);
    p.Tast(Qt::Key_Down);
    ASSERT_NE(p.probe.TastMaerke(), 0);
    for (const Qt::Key k : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Left}) {
        QTest::keyClick(bog->tabBar(), k);
        EXPECT_EQ(bog->currentIndex(), 1);
    }
    EXPECT_NE(p.probe.TastMaerke(), 0);
}

// A key that does nothing says why; a mark is said once, by the game's voice alone.
TEST(Taster, AKeyThatDoesNothingSaysWhyAndAMarkIsSaidOnce) {
    SkemaTaster p;
    THoerer hoerer(p.w);
    const auto ctrl = [&](Qt::Key k) {
        return hoerer.Efter([&] { QTest::keyClick(p.w.focusWidget(), k, Qt::ControlModifier); });
    };
    const auto tast = [&](Qt::Key k) { return hoerer.Efter([&] { p.Tast(k); }); };
    p.w.centralWidget()->setFocus();
    EXPECT_EQ(tast(Qt::Key_Down).toStdString(), "Kast først.");
    EXPECT_EQ(tast(Qt::Key_Up).toStdString(), "Kast først.");
    EXPECT_EQ(ctrl(Qt::Key_1).toStdString(), "Kast først.");
    EXPECT_EQ(tast(Qt::Key_3).toStdString(), "Kast først.");

    p.Tast(Qt::Key_Return);
    p.w.Kvi->InitKast(6, 2, 6, 5, 1);
    EXPECT_EQ(tast(Qt::Key_4).toStdString(), "Ingen terning viser 4.");
    EXPECT_EQ(tast(Qt::Key_6).toStdString(), "Holdt: 6 6.");
    EXPECT_EQ(tast(Qt::Key_6).toStdString(), "De er allerede holdt.");

    Fokus().clear();
    const QString mark = tast(Qt::Key_Down);
    const int c = p.probe.TastMaerke();
    ASSERT_NE(c, 0);
    EXPECT_EQ(mark.toStdString(), QStringLiteral("%1: %2 point.")
                                      .arg(TraenerTekst::Navn(c))
                                      .arg(p.w.Kvi->Rec().YM[static_cast<std::size_t>(c)])
                                      .toStdString());
    EXPECT_TRUE(Fokus().empty()) << "no cell takes a reader's focus from the mark as well";
    for (int i = 0; i < 20; ++i) p.Tast(Qt::Key_Down);
    EXPECT_EQ(tast(Qt::Key_Down).toStdString(), "Ingen flere åbne kategorier nedad.");
    for (int i = 0; i < 20; ++i) p.Tast(Qt::Key_Up);
    EXPECT_EQ(tast(Qt::Key_Up).toStdString(), "Ingen flere åbne kategorier opad.");
    p.Tast(Qt::Key_Escape);
    EXPECT_EQ(tast(Qt::Key_Space).toStdString(), "Vælg først en kategori med op eller ned.");

    p.Tast(Qt::Key_Return);
    p.Tast(Qt::Key_Return);
    ASSERT_EQ(p.w.Kvi->KastNummer(), 3);
    EXPECT_EQ(ctrl(Qt::Key_2).toStdString(),
              "Der holdes ikke efter tredje kast. Meld en kategori.");
}
