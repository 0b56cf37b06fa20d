// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalForm.h"

#include <algorithm>

#include <QApplication>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStatusTipEvent>
#include <QVariant>

// Empty unless set from outside; while set, KoerModal calls it in place of exec() and hands its
// result to done().
std::function<int(TModalForm*)> TModalForm::Svar;
std::function<void(const QString&)> TModalForm::HintVisning;
std::function<void(const QString&)> TModalForm::Hjaelp;

void TModalForm::VisHjaelp() {
    // Without a Hjaelp handler, F1 does nothing.
    if (Hjaelp) Hjaelp(hjaelpSide_);
}

void TModalForm::keyPressEvent(QKeyEvent* e) {
    // Only a bare F1 opens the help; F1 with any modifier goes on to QDialog's own key handling.
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        VisHjaelp();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

namespace {

int aabne = 0; // modal showings under way, nested ones counted

// Counts one modal showing for as long as it lives. The first one in emits Aabnet and the last one
// out emits Lukket, so nested dialogs give one pair of signals. Example: A opens B, and aabne goes
// 0→1 (Aabnet), 1→2, 2→1, 1→0 (Lukket).
struct TAaben {
    TAaben() {
        if (aabne++ == 0) emit TModalVagt::Instans().Aabnet();
    }
    ~TAaben() {
        if (--aabne == 0) emit TModalVagt::Instans().Lukket();
    }
    TAaben(const TAaben&) = delete;
    TAaben& operator=(const TAaben&) = delete;
};

} // namespace

TModalVagt& TModalVagt::Instans() {
    static TModalVagt vagt;
    return vagt;
}

bool TModalForm::AabenModal() {
    // activeModalWidget also counts a modal widget that was opened without going through
    // KoerModal.
    return aabne > 0 || QApplication::activeModalWidget() != nullptr;
}

bool TModalForm::event(QEvent* e) {
    // Status tips are taken over only while a hint handler is set. Returning true keeps the tip
    // from QDialog. An empty tip clears the hint and marks this window as no longer showing one.
    if (e->type() == QEvent::StatusTip && HintVisning) {
        const QString hint = static_cast<QStatusTipEvent*>(e)->tip();
        HintVisning(hint);
        visteHint_ = !hint.isEmpty();
        return true;
    }
    return QDialog::event(e);
}

void TModalForm::hideEvent(QHideEvent* e) {
    // Clears the shared hint only when this window put it there, so hiding one window does not
    // wipe another's hint.
    if (visteHint_ && HintVisning) HintVisning(QString());
    visteHint_ = false;
    QDialog::hideEvent(e);
}

// hjem_ keeps the creating parent so CentrerPaaHjem still finds it while KoerModal has lent the
// dialog to another owner. QPointer turns null if that parent is destroyed.
TModalForm::TModalForm(QWidget* parent) : QDialog(parent), hjem_(parent) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void TModalForm::Centrer() {
    const QWidget* over = parentWidget();
    // Example: a parent frame at (100,100) of 800×600 has its centre at (499,399), so a 400×300
    // dialog moves to (299,249).
    const QRect omraade = over ? over->frameGeometry() : screen()->availableGeometry();
    move(omraade.center() - QPoint(width() / 2, height() / 2));
}

void TModalForm::CentrerPaaHjem() {
    // A missing or hidden home falls back to Centrer rather than placing the dialog against a
    // window that is not seen.
    if (!hjem_ || !hjem_->isVisible()) {
        Centrer();
        return;
    }
    move(hjem_->frameGeometry().center() - QPoint(width() / 2, height() / 2));
}

namespace {

// The window in front that `w` is opened from: the open modal window, else the active one.
QWidget* Aabner(const QWidget& w) {
    QWidget* a = QApplication::activeModalWidget();
    if (!a) a = QApplication::activeWindow();
    // There is no owner when nothing is in front, or when the front window is the dialog itself or
    // lies inside it. This way a dialog never becomes its own parent or its descendant's child.
    if (!a || a == &w || w.isAncestorOf(a)) return nullptr;
    return a;
}

// For as long as it lives, `w` belongs to `ejer`, with its stays-on-top flag.
class TLaantEjer {
public:
    // Parent and flags are saved first so the destructor can put them back. With no owner, or the
    // owner already the parent, nothing changes and the destructor does nothing.
    TLaantEjer(QWidget& w, QWidget* ejer) : w_(w), foer_(w.parentWidget()), flag_(w.windowFlags()) {
        if (!ejer || ejer == foer_) return;
        Qt::WindowFlags f = flag_;
        if (ejer->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) f |= Qt::WindowStaysOnTopHint;
        w.setParent(ejer, f);
        laant_ = true;
    }
    ~TLaantEjer() {
        if (laant_) w_.setParent(foer_, flag_);
    }
    TLaantEjer(const TLaantEjer&) = delete;
    TLaantEjer& operator=(const TLaantEjer&) = delete;

private:
    QWidget& w_;
    QWidget* foer_;
    Qt::WindowFlags flag_;
    bool laant_ = false;
};

} // namespace

int KoerModal(QDialog& d) {
    // The declaration order matters. On return, over is destroyed first and gives the parent back,
    // before aaben lowers the count and emits Lukket.
    const TAaben aaben;
    const TLaantEjer over(d, Aabner(d));
    if (auto* f = dynamic_cast<TModalForm*>(&d)) {
        if (TModalForm::Svar) {
            // A test's answer still gets a show event, so showEvent overrides run as if the window
            // had appeared.
            QShowEvent vist;
            QCoreApplication::sendEvent(f, &vist);
            const int svar = TModalForm::Svar(f);
            f->done(svar);
            return svar;
        }
        // Centrer reads parentWidget(), which at this point is the borrowed owner if there is one.
        f->Centrer();
    }
    return d.exec();
}

int TModalForm::Vis() {
    return KoerModal(*this);
}

void TModalForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A show event sent by KoerModal for a test's answer arrives while the window is hidden, and
    // then nothing is raised.
    if (!isVisible()) return;
    raise();
    activateWindow();
}

void VisForrest(QWidget& w) {
    static const char* const kHjem = "kvintHjem";
    static const char* const kFlag = "kvintHjemFlag";
    // The first call stores the parent and flags as properties, so later calls still know the home
    // after the window has been lent to a modal owner.
    if (!w.property(kHjem).isValid()) {
        w.setProperty(kHjem, QVariant::fromValue(static_cast<QObject*>(w.parentWidget())));
        w.setProperty(kFlag, static_cast<int>(w.windowFlags()));
    }
    auto* hjem = qobject_cast<QWidget*>(w.property(kHjem).value<QObject*>());
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* ejer = modal && modal != &w && !w.isAncestorOf(modal) ? modal : hjem;
    // setParent can lose the window's position, so the geometry is saved and put back.
    if (ejer != w.parentWidget()) {
        const QRect sted = w.geometry();
        auto f = Qt::WindowFlags::fromInt(w.property(kFlag).toInt());
        // Home gets its stored flags back unchanged. The ejer != hjem test also ensures that ejer
        // is the non-null modal window before its flags are read.
        if (ejer != hjem && ejer->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            f |= Qt::WindowStaysOnTopHint;
        w.setParent(ejer, f);
        w.setGeometry(sted);
    }
    w.show();
    w.raise();
    w.activateWindow();
}

QRect PaaSkaermen(int x, int y, int w, int h) {
    const QScreen* s = QGuiApplication::primaryScreen();
    const QRect skaerm = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    // The size is clamped first, so the position limits below use the clamped width and height.
    w = std::clamp(w, 0, skaerm.width());
    h = std::clamp(h, 0, skaerm.height());
    // Enough of the window stays on the screen to take hold of it.
    constexpr int kGreb = 100;
    // Example: on a screen spanning x 0..1919 with w 800, x may range over -700..1819, so at least
    // kGreb pixels stay visible on either side.
    const int venstre = std::min(skaerm.left() - w + kGreb, skaerm.left());
    x = std::clamp(x, venstre, std::max(venstre, skaerm.right() - kGreb));
    // The top edge never goes above the screen, and at least kGreb/2 pixels stay above the bottom
    // edge.
    y = std::clamp(y, skaerm.top(), std::max(skaerm.top(), skaerm.bottom() - kGreb / 2));
    return {x, y, w, h};
}

QPoint HeltPaaSkaermen(QPoint hjoerne, QSize klient, const QRect& skaerm, int titel) {
    // The frame's sides and bottom, before the window manager has told their width.
    constexpr int kKant = 8;
    // Where the window is larger than the screen, its top and left are what is kept in view.
    const int venstre = skaerm.left() + kKant;
    const int top = skaerm.top() + titel;
    // Example: on a 1920×1080 screen at (0,0) with titel 30, a 1000×700 client at (1000,500) moves
    // to (912,372). max() makes the top and left edges win when the window is too large.
    hjoerne.setX(std::clamp(hjoerne.x(), venstre,
                            std::max(venstre, skaerm.right() + 1 - klient.width() - kKant)));
    hjoerne.setY(
        std::clamp(hjoerne.y(), top, std::max(top, skaerm.bottom() + 1 - klient.height() - kKant)));
    return hjoerne;
}
