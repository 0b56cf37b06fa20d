// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader gets of the drawn controls: Qt's accessibility interfaces, made by
// factories that Qt asks for every widget.
//
// A new drawn control class gets its interface in one of two ways:
// - in controls/: a class here (or QAccessibleWidget with a role) and one line in
//   KontrolTilgFabrik, most derived class first;
// - outside controls/: a factory function of its own in its library, installed by an
//   Installer...Tilg() that first calls InstallerKontrolTilg() (see compo/KvintTilg.h).
// Qt asks the factory installed last first, so the fallback for any drawn control, installed
// first, is asked last. Cells without a widget of their own are kept by TBoern.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <functional>
#include <vector>

class TFelter;
class TOplaeser;
class TPropVar;
class TSkema;
class TSkemaArk;

// Installs the controls' factories; more than once does nothing.
void InstallerKontrolTilg();
QAccessibleInterface* KontrolTilgFabrik(const QString& klasse, QObject* objekt);
// Any other drawn control: a named picture.
QAccessibleInterface* TegnetTilgFabrik(const QString& klasse, QObject* objekt);

// The interfaces of a control's parts, made on demand and registered with Qt, which hands them
// out by id; they go with the control's own interface.
class TBoern {
public:
    TBoern() = default;
    TBoern(const TBoern&) = delete;
    TBoern& operator=(const TBoern&) = delete;
    ~TBoern();
    QAccessibleInterface* Barn(int i, const std::function<QAccessibleInterface*()>& lav) const;
    // The index of a part made here, -1 for another interface.
    int Indeks(const QAccessibleInterface* barn) const;

private:
    mutable std::vector<QAccessible::Id> id_;
};

// A part of a drawn control: a cell, a button of a strip, a die. Its widget is the control's.
class TDelTilg : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TDelTilg(QWidget* w, int i) : widget_(w), i_(i) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    QStringList actionNames() const override;
    void doAction(const QString& navn) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int Indeks() const { return i_; }

protected:
    QWidget* Widget() const { return widget_; }
    // The part's rectangle in the control's coordinates.
    virtual QRect Rekt() const = 0;
    // The action a press runs, empty when the part takes none now.
    virtual QString Handling() const { return {}; }
    virtual void Udfoer() {}

private:
    QPointer<QWidget> widget_;
    int i_;
};

// A drawn control: named by its accessible name, else by its hint.
class TTegnetTilg : public QAccessibleWidget {
public:
    TTegnetTilg(QWidget* w, QAccessible::Role rolle) : QAccessibleWidget(w, rolle) {}
    QString text(QAccessible::Text t) const override;
};

// A drawn table a reader never selects in: nothing is selected and nothing can be.
class TTegnetTabelTilg : public TTegnetTilg, public QAccessibleTableInterface {
public:
    explicit TTegnetTabelTilg(QWidget* w) : TTegnetTilg(w, QAccessible::Table) {}

    void* interface_cast(QAccessible::InterfaceType t) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

// A score sheet as a table: rows and columns as drawn, header cells with their roles.
class TSkemaTilg : public TTegnetTabelTilg {
public:
    explicit TSkemaTilg(TSkema* skema);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* barn) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* cellAt(int row, int column) const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override;
    int rowCount() const override;

    TSkema* Skema() const;

private:
    TBoern boern_;
};

// Sheets stacked as one table: the sheets' own cells, their rows counted from the top sheet,
// the top sheet's header row the column headers.
class TSkemaArkTilg : public TTegnetTabelTilg {
public:
    explicit TSkemaArkTilg(TSkemaArk* ark);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* barn) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* cellAt(int row, int column) const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override;
    int rowCount() const override;

    TSkemaArk* Ark() const;
};

// A strip of buttons, a box of pictures to choose from or the participants' picture panel: a
// tool bar of buttons or a list of items.
class TFelterTilg : public TTegnetTilg {
public:
    explicit TFelterTilg(TFelter* felter);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* barn) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    TFelter* Felter() const;

private:
    TBoern boern_;
};

// The screen reader's voice: a notification whose one label says the text.
class TOplaeserTilg : public QAccessibleWidget {
public:
    explicit TOplaeserTilg(TOplaeser* o);
};
