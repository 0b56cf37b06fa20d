// SPDX-License-Identifier: GPL-3.0-or-later
#include "HtmlVisningTilg.h"

#include "HtmlVisning.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>

namespace {

// A link of the page: named by its text, described by where it goes, opened by its action.
class TLinkTilg : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Stores only the view and an index, never the link itself, so each query reads the view's
    // current Links() list. After a page change the same index may name another link, or none.
    TLinkTilg(THtmlVisning* v, int i) : visning_(v), i_(i) {}

    // The QPointer turns null once the view is destroyed. An index past the end of the current
    // list makes every query below answer empty.
    bool isValid() const override { return visning_ && i_ < visning_->Links().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return visning_ ? visning_->window()->windowHandle() : nullptr;
    }
    // The view's own interface, which the factory below makes a THtmlVisningTilg.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(visning_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const THtmlVisning::TLink& l = visning_->Links().at(i_);
        if (t == QAccessible::Name) return l.Tekst;
        if (t == QAccessible::Description) return l.Adresse.toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Focused only while the view holds keyboard focus and the caret lies in [Start, Slut). A link
    // of a hidden view, or one whose index no longer exists, is reported invisible.
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.linked = true;
        if (!isValid() || !visning_->isVisible()) {
            s.invisible = true;
            return s;
        }
        const int c = visning_->textCursor().position();
        const THtmlVisning::TLink& l = visning_->Links().at(i_);
        s.focused = visning_->hasFocus() && c >= l.Start && c < l.Slut;
        return s;
    }
    // Unites the caret rectangles at the link's two ends. A link wrapping from x=300 on one line
    // to x=50 on the next gives a box from 50 to 300 spanning both lines. The box is then moved
    // from viewport coordinates to the screen.
    QRect rect() const override {
        if (!isValid()) return {};
        const THtmlVisning::TLink& l = visning_->Links().at(i_);
        QTextCursor c(visning_->document());
        c.setPosition(l.Start);
        QRect r = visning_->cursorRect(c);
        c.setPosition(l.Slut);
        r = r.united(visning_->cursorRect(c));
        return QRect(visning_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    // A link offers one action, the press, and none once its index no longer exists.
    QStringList actionNames() const override {
        return isValid() ? QStringList{pressAction()} : QStringList{};
    }
    // Goes through AabenLink, so a screen reader's press opens the link exactly as a click or
    // Enter does.
    void doAction(const QString& navn) override {
        if (navn == pressAction() && isValid()) visning_->AabenLink(i_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<THtmlVisning> visning_;
    int i_;
};

// Answers only for THtmlVisning objects. Every other class gets nullptr, which leaves it to Qt's
// other factories.
QAccessibleInterface* HjaelpTilgFabrik(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String("THtmlVisning"))
        if (auto* v = qobject_cast<THtmlVisning*>(objekt)) return new THtmlVisningTilg(v);
    return nullptr;
}

} // namespace

// The static flag keeps repeated calls from installing the factory more than once.
void InstallerHjaelpTilg() {
    static bool installeret = false;
    if (installeret) return;
    installeret = true;
    QAccessible::installFactory(HjaelpTilgFabrik);
}

THtmlVisningTilg::THtmlVisningTilg(THtmlVisning* v) : QAccessibleWidget(v, QAccessible::Document) {}

THtmlVisningTilg::~THtmlVisningTilg() {
    for (const QAccessible::Id id : links_) QAccessible::deleteAccessibleInterface(id);
}

// The cast holds because the constructor only ever receives a THtmlVisning.
THtmlVisning* THtmlVisningTilg::Visning() const {
    return static_cast<THtmlVisning*>(widget());
}

// Example: with no accessible name and an untitled page /help/start.html, the name is "start".
QString THtmlVisningTilg::text(QAccessible::Text t) const {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    // The window names the page by its place in the tree; a page outside it by its title.
    if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
    const QString titel = Visning()->documentTitle().trimmed();
    return titel.isEmpty() ? QFileInfo(Visning()->Fil()).completeBaseName() : titel;
}

QAccessible::State THtmlVisningTilg::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    s.selectableText = true;
    s.focusable = true;
    return s;
}

// Asking for the count may rebuild the view's link list after the page has changed.
int THtmlVisningTilg::childCount() const {
    return static_cast<int>(Visning()->Links().size());
}

// Link interfaces are made lazily and registered with Qt, which keeps them by id; 0 marks a slot
// not yet made. Example: child(3) on an empty links_ leaves [0, 0, 0, id]. Ids outlive page
// changes, so the interface for index 2 then answers for whatever link is at 2.
QAccessibleInterface* THtmlVisningTilg::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    if (static_cast<std::size_t>(index) >= links_.size())
        links_.resize(static_cast<std::size_t>(index) + 1, 0);
    QAccessible::Id& id = links_[static_cast<std::size_t>(index)];
    if (id == 0) id = QAccessible::registerAccessibleInterface(new TLinkTilg(Visning(), index));
    return QAccessible::accessibleInterface(id);
}

// Only interfaces already made can match. One whose index lies past the current link count gives
// -1.
int THtmlVisningTilg::indexOfChild(const QAccessibleInterface* barn) const {
    for (std::size_t i = 0; i < links_.size(); ++i)
        if (links_[i] != 0 && QAccessible::accessibleInterface(links_[i]) == barn)
            return i < static_cast<std::size_t>(childCount()) ? static_cast<int>(i) : -1;
    return -1;
}

// offsetAtPoint gives -1 outside the viewport, and no link starts below 0, so that case yields no
// child.
QAccessibleInterface* THtmlVisningTilg::childAt(int x, int y) const {
    const int i = Visning()->LinkVed(offsetAtPoint(QPoint(x, y)));
    return i >= 0 ? child(i) : nullptr;
}

void* THtmlVisningTilg::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

// The view has a single selection, index 0. Any other index, or no selection, gives both offsets
// 0.
void THtmlVisningTilg::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const QTextCursor c = Visning()->textCursor();
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !c.hasSelection()) return;
    *startOffset = c.selectionStart();
    *endOffset = c.selectionEnd();
}

int THtmlVisningTilg::selectionCount() const {
    return Visning()->textCursor().hasSelection() ? 1 : 0;
}

// Replaces the one selection rather than adding a second.
void THtmlVisningTilg::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void THtmlVisningTilg::removeSelection(int selectionIndex) {
    if (selectionIndex != 0) return;
    QTextCursor c = Visning()->textCursor();
    c.clearSelection();
    Visning()->setTextCursor(c);
}

// Both ends are clamped to [0, n]; the start becomes the anchor. Example: (5, 999) with n = 120
// selects 5 to 120. An end before the start gives a backward selection.
void THtmlVisningTilg::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) return;
    const int n = characterCount();
    QTextCursor c = Visning()->textCursor();
    c.setPosition(std::clamp(startOffset, 0, n));
    c.setPosition(std::clamp(endOffset, 0, n), QTextCursor::KeepAnchor);
    Visning()->setTextCursor(c);
}

int THtmlVisningTilg::cursorPosition() const {
    return Visning()->textCursor().position();
}

void THtmlVisningTilg::setCursorPosition(int position) {
    QTextCursor c = Visning()->textCursor();
    c.setPosition(std::clamp(position, 0, characterCount()));
    Visning()->setTextCursor(c);
}

// Each replacement swaps one character for one, so the text keeps the document's length.
QString THtmlVisningTilg::text(int startOffset, int endOffset) const {
    // Same length as the document, so every offset stays the caret's; the separators between
    // links become commas, as a reader pauses at them where it would name a middle dot.
    QString t = Visning()->document()->toPlainText();
    t.replace(QChar(0xB7), QLatin1Char(','));
    t.replace(QChar::ObjectReplacementCharacter, QLatin1Char(' ')); // a picture, not a sign
    t.replace(QChar::Nbsp, QLatin1Char(' '));
    // The end is never below the start, so (10, 5) returns an empty string.
    const int s = std::clamp(startOffset, 0, static_cast<int>(t.size()));
    const int e = std::clamp(endOffset, s, static_cast<int>(t.size()));
    return t.mid(s, e - s);
}

// The screen line holding `offset`. It is false while the block has no laid-out lines, and callers
// then fall back to Qt's default. Example: a block at 100 of length 51, laid out as 100–130 and
// 130–150; offset 140 falls in the last line, so it ends at 151, then is capped at
// characterCount().
bool THtmlVisningTilg::Linje(int offset, int* start, int* slut) const {
    const QTextBlock b = Visning()->document()->findBlock(offset);
    const QTextLayout* l = b.isValid() ? b.layout() : nullptr;
    if (!l || l->lineCount() == 0) return false;
    const QTextLine linje = l->lineForTextPosition(offset - b.position());
    if (!linje.isValid()) return false;
    *start = b.position() + linje.textStart();
    *slut = *start + linje.textLength();
    // The block's last line ends with its break, as a line of a plain text does.
    if (linje.lineNumber() == l->lineCount() - 1) *slut = b.position() + b.length();
    *slut = std::min(*slut, characterCount());
    return true;
}

QString THtmlVisningTilg::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int* startOffset, int* endOffset) const {
    // Lines as the screen shows them: Qt's own lines are whole paragraphs.
    if (boundaryType == QAccessible::LineBoundary &&
        Linje(std::clamp(offset, 0, characterCount()), startOffset, endOffset))
        return text(*startOffset, *endOffset);
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

// s - 1 is the last character of the previous line, so asking there gives that whole line. On the
// first line there is nothing before it, and both offsets become 0.
QString THtmlVisningTilg::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
    int s = 0, e = 0;
    if (boundaryType == QAccessible::LineBoundary &&
        Linje(std::clamp(offset, 0, characterCount()), &s, &e)) {
        if (s == 0) {
            *startOffset = *endOffset = 0;
            return {};
        }
        return textAtOffset(s - 1, boundaryType, startOffset, endOffset);
    }
    return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
}

// e is the first character of the next line. At the end of the text there is none, and both
// offsets become characterCount().
QString THtmlVisningTilg::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
    int s = 0, e = 0;
    if (boundaryType == QAccessible::LineBoundary &&
        Linje(std::clamp(offset, 0, characterCount()), &s, &e)) {
        if (e >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return {};
        }
        return textAtOffset(e, boundaryType, startOffset, endOffset);
    }
    return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
}

// QTextDocument counts a final paragraph separator the caret cannot pass. Dropping it keeps
// offsets equal to caret positions, and never below 0.
int THtmlVisningTilg::characterCount() const {
    return std::max(0, Visning()->document()->characterCount() - 1);
}

// Height comes from the caret rectangle. Width comes from the font's advance of the one character,
// at least 1 so a zero-width character still has an area. At the end offset the caret rectangle is
// used as it is.
QRect THtmlVisningTilg::characterRect(int offset) const {
    QTextCursor c(Visning()->document());
    c.setPosition(std::clamp(offset, 0, characterCount()));
    QRect r = Visning()->cursorRect(c);
    if (offset < characterCount()) {
        c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        const QFontMetrics fm(c.charFormat().font());
        r.setWidth(std::max(1, fm.horizontalAdvance(c.selectedText())));
    }
    return QRect(Visning()->viewport()->mapToGlobal(r.topLeft()), r.size());
}

int THtmlVisningTilg::offsetAtPoint(const QPoint& point) const {
    const QPoint p = Visning()->viewport()->mapFromGlobal(point);
    if (!Visning()->viewport()->rect().contains(p)) return -1;
    return Visning()->cursorForPosition(p).position();
}

// Scrolls only when the start lies above or below the viewport, and then puts its line at the top.
// Example: value 200 with r.top() = 350 in a viewport 300 high gives 550. The end index is not
// used.
void THtmlVisningTilg::scrollToSubstring(int startIndex, int) {
    QTextCursor c(Visning()->document());
    c.setPosition(std::clamp(startIndex, 0, characterCount()));
    const QRect r = Visning()->cursorRect(c);
    QScrollBar* s = Visning()->verticalScrollBar();
    if (r.top() < 0 || r.bottom() > Visning()->viewport()->height())
        s->setValue(s->value() + r.top());
}

// One run covering the whole text, with an empty attribute string.
QString THtmlVisningTilg::attributes(int offset, int* startOffset, int* endOffset) const {
    // No attributes: the whole text is one run.
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
