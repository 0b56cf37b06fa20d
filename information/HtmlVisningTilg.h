// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <vector>

class THtmlVisning;

// Installs the page view's interface; before the first view is made, as Qt keeps the first
// interface it makes for a widget. More than once does nothing.
void InstallerHjaelpTilg();

// A help page as a reader gets it: a document named by its page, read by the caret line by line,
// with its links as children that name their text and open on their action.
class THtmlVisningTilg : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit THtmlVisningTilg(THtmlVisning* v);
    ~THtmlVisningTilg() override;

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* barn) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    THtmlVisning* Visning() const;

private:
    // The screen line holding offset; false before the page is laid out.
    bool Linje(int offset, int* start, int* slut) const;

    mutable std::vector<QAccessible::Id> links_;
};
