// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tilgaengelig.h"

#include "Knabber.h"
#include "Oplaeser.h"
#include "Skema.h"
#include "SpilPic.h"
#include "TekstFelter.h"
#include "ValgPic.h"

#include <QWidget>
#include <QWindow>

// Each child interface made by Barn is removed from Qt's registry with its owner; id 0 marks a
// slot never filled.
TBoern::~TBoern() {
    for (const QAccessible::Id id : id_)
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
}

// Children are made lazily. The slot vector grows to i+1 with zeros, lav runs only on the first
// request, and later calls return the same registered interface, so a reader keeps one object per
// index.
QAccessibleInterface* TBoern::Barn(int i, const std::function<QAccessibleInterface*()>& lav) const {
    if (i < 0) return nullptr;
    if (static_cast<std::size_t>(i) >= id_.size()) id_.resize(static_cast<std::size_t>(i) + 1, 0);
    QAccessible::Id& id = id_[static_cast<std::size_t>(i)];
    if (id == 0) id = QAccessible::registerAccessibleInterface(lav());
    return QAccessible::accessibleInterface(id);
}

// A linear search over the filled slots; it returns -1 for a child not made here.
int TBoern::Indeks(const QAccessibleInterface* barn) const {
    for (std::size_t i = 0; i < id_.size(); ++i)
        if (id_[i] != 0 && QAccessible::accessibleInterface(id_[i]) == barn)
            return static_cast<int>(i);
    return -1;
}

// The widget is held as a guarded pointer, so the interface turns invalid once the widget is
// destroyed.
bool TDelTilg::isValid() const {
    return !widget_.isNull();
}

QWindow* TDelTilg::window() const {
    return widget_ ? widget_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TDelTilg::parent() const {
    return QAccessible::queryAccessibleInterface(widget_.data());
}

// Rekt is in widget coordinates; it is moved to screen coordinates as rect() must report.
QRect TDelTilg::rect() const {
    if (!widget_) return {};
    const QRect r = Rekt();
    return QRect(widget_->mapToGlobal(r.topLeft()), r.size());
}

// Only the action interface is offered here; subclasses add their own before falling back to this.
void* TDelTilg::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

// An empty Handling means no action, giving an empty list rather than one empty name.
QStringList TDelTilg::actionNames() const {
    const QString h = widget_ ? Handling() : QString();
    return h.isEmpty() ? QStringList() : QStringList{h};
}

// The action runs only when the name matches the current Handling, so a name the cell no longer
// offers does nothing.
void TDelTilg::doAction(const QString& navn) {
    if (widget_ && !navn.isEmpty() && navn == Handling()) Udfoer();
}

namespace {

// The width is Right minus Left: with Left 10 and Right 30, the width is 20.
QRect SomQRect(const TRect& r) {
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

class TSkemaCelleTilg : public TDelTilg, public QAccessibleTableCellInterface {
public:
    TSkemaCelleTilg(TSkema* s, int i) : TDelTilg(s, i) {}

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) return S().CelleNavn(Indeks());
        if (t == QAccessible::Description) return TPropVar::Af(S().TilgHints(), Indeks());
        return {};
    }
    // A header cell in row 0 of a sheet with a header row is a column header; any other header
    // cell is a row header.
    QAccessible::Role role() const override {
        if (!isValid() || !S().HovedCelle(Indeks())) return QAccessible::Cell;
        return S().HovedRaekke() && S().Raekke(Indeks()) == 0 ? QAccessible::ColumnHeader
                                                              : QAccessible::RowHeader;
    }
    // In an ark the ark is the table.
    QAccessibleInterface* parent() const override {
        if (isValid())
            if (TSkemaArk* ark = S().Ark()) return QAccessible::queryAccessibleInterface(ark);
        return TDelTilg::parent();
    }
    // Inside an ark, focus follows the ark's marker rather than the hover state, and no cell is
    // reported disabled.
    QAccessible::State state() const override {
        QAccessible::State st;
        if (!isValid() || Indeks() >= S().AntalFelter()) {
            st.invalid = true;
            return st;
        }
        const std::uint8_t sit = S().Tilstand(Indeks());
        st.pressed = Sit::ErAktiv(sit);
        st.invisible = !S().isVisible();
        if (const TSkemaArk* ark = S().Ark()) {
            // Read at any time: a sheet that takes no clicks now is not dimmed to a reader.
            st.focusable = true;
            st.focused = ark->hasFocus() && S().Markoer() == Indeks();
            return st;
        }
        st.disabled = !S().isEnabled() || sit == Sit::Inaktiv;
        st.focused = Sit::ErOver(sit);
        return st;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return TDelTilg::interface_cast(t);
    }

    bool isSelected() const override { return false; }
    // Every sheet of an ark shares its columns, so the headers come from the top sheet's row 0.
    // Row 0 of the whole has none.
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        if (!isValid() || rowIndex() == 0) return {};
        const TSkemaArk* ark = S().Ark();
        TSkema* top = ark ? ark->Dele().first() : &S();
        if (!top->HovedRaekke()) return {};
        return Celler(top, top->Celle(0, columnIndex()));
    }
    // A sheet named in RaekkeHoved supplies the row names from its first column, in place of this
    // sheet's own.
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        if (!isValid()) return {};
        const int r = S().Raekke(Indeks());
        if (const TSkema* hoved = S().Laesning.RaekkeHoved)
            return hoved->HovedSoejle() ? Celler(hoved, hoved->Celle(r, 0))
                                        : QList<QAccessibleInterface*>{};
        if (!S().HovedSoejle() || columnIndex() == 0) return {};
        return Celler(&S(), S().Celle(r, 0));
    }
    int columnIndex() const override { return isValid() ? S().Kolonne(Indeks()) : -1; }
    // In an ark, the row is the sheet's start row plus the row within it: a sheet starting at row
    // 5, cell in its row 2, gives row 7.
    int rowIndex() const override {
        if (!isValid()) return -1;
        const TSkemaArk* ark = S().Ark();
        return (ark ? ark->Start(&S()) : 0) + S().Raekke(Indeks());
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

protected:
    QRect Rekt() const override {
        if (Indeks() >= S().CelleAntal()) return {};
        const TXFelt& f = S().Felt(Indeks());
        return SomQRect(f.YR);
    }
    // Press is offered only while the cell stands for some click cell. Udfoer presses that cell,
    // which need not be this one.
    QString Handling() const override {
        return S().TrykCelle(Indeks()) >= 0 ? QAccessibleActionInterface::pressAction() : QString();
    }
    void Udfoer() override { S().Tryk(S().TrykCelle(Indeks())); }

private:
    TSkema& S() const { return *static_cast<TSkema*>(Widget()); }
    // The cell is fetched through the sheet's own table interface, so the same registered child
    // object is returned.
    static QList<QAccessibleInterface*> Celler(const TSkema* s, int celle) {
        QAccessibleInterface* tabel = QAccessible::queryAccessibleInterface(const_cast<TSkema*>(s));
        QAccessibleInterface* c = tabel && celle >= 0 ? tabel->child(celle) : nullptr;
        return c ? QList<QAccessibleInterface*>{c} : QList<QAccessibleInterface*>{};
    }
};

// What kind of grid a TFelter is, as a screen reader should take it.
enum class TFelterArt { Knapper, Valg, Billeder };

// Buttons are checked first, so a grid that passes both casts counts as buttons.
TFelterArt Art(const TFelter* f) {
    if (dynamic_cast<const TKnabber*>(f)) return TFelterArt::Knapper;
    if (dynamic_cast<const TMusOver*>(f)) return TFelterArt::Valg;
    return TFelterArt::Billeder;
}

class TFeltTilg : public TDelTilg {
public:
    TFeltTilg(TFelter* f, int i) : TDelTilg(f, i) {}

    // Names are tried in order: the given name, then the trimmed cell text, then a number counted
    // from 1 by item. With StartNr 4, cell 0 falls back to "Billede 5".
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const int item = Indeks() + F().StartNr();
        if (t == QAccessible::Description) return TPropVar::Af(F().TilgHints(), item);
        if (t != QAccessible::Name) return {};
        if (QString navn = TPropVar::Af(F().TilgNavne(), item); !navn.isEmpty()) return navn;
        if (const auto* tf = dynamic_cast<const TTekstFelter*>(&F()))
            if (QString tekst = TPropVar::Af(tf->TekstListe(), item).trimmed(); !tekst.isEmpty())
                return tekst;
        return QStringLiteral("Billede %1").arg(item + 1);
    }
    QAccessible::Role role() const override {
        return isValid() && Art(&F()) == TFelterArt::Knapper ? QAccessible::Button
                                                             : QAccessible::ListItem;
    }
    // Button grids report the active state as pressed; other grids report it as selected.
    QAccessible::State state() const override {
        QAccessible::State st;
        if (!isValid() || Indeks() >= F().AntalFelter()) {
            st.invalid = true;
            return st;
        }
        const std::uint8_t sit = F().Tilstand(Indeks());
        st.disabled = !F().isEnabled() || sit == Sit::Inaktiv;
        st.focused = Sit::ErOver(sit);
        st.invisible = !F().isVisible();
        if (Art(&F()) == TFelterArt::Knapper) {
            st.pressed = Sit::ErAktiv(sit);
        } else {
            st.selectable = Art(&F()) == TFelterArt::Valg;
            // The chosen picture, or on the participants' panel the one whose turn it is.
            st.selected = Sit::ErAktiv(sit);
        }
        return st;
    }

protected:
    QRect Rekt() const override {
        return Indeks() < F().CelleAntal() ? SomQRect(F().Felt(Indeks()).YR) : QRect();
    }
    // Picture grids never offer a press, and neither does a cell that KanTrykkes rejects.
    QString Handling() const override {
        if (Art(&F()) == TFelterArt::Billeder || !F().KanTrykkes(Indeks())) return {};
        return QAccessibleActionInterface::pressAction();
    }
    void Udfoer() override { F().Tryk(Indeks()); }

private:
    TFelter& F() const { return *static_cast<TFelter*>(Widget()); }
};

} // namespace

// A drawn control with no accessible name is named by its tooltip.
QString TTegnetTilg::text(QAccessible::Text t) const {
    const QString s = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && s.isEmpty()) return widget()->toolTip();
    return s;
}

TSkemaTilg::TSkemaTilg(TSkema* skema) : TTegnetTabelTilg(skema) {}

TSkema* TSkemaTilg::Skema() const {
    return static_cast<TSkema*>(widget());
}

int TSkemaTilg::childCount() const {
    return Skema()->AntalFelter();
}

QAccessibleInterface* TSkemaTilg::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    TSkema* s = Skema();
    return boern_.Barn(index, [s, index] { return new TSkemaCelleTilg(s, index); });
}

int TSkemaTilg::indexOfChild(const QAccessibleInterface* barn) const {
    return boern_.Indeks(barn);
}

// Hit testing compares against each child's screen rectangle and creates children as it goes.
QAccessibleInterface* TSkemaTilg::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i)
        if (QAccessibleInterface* c = child(i); c->rect().contains(x, y)) return c;
    return nullptr;
}

// The hovered cell counts as focus, whether or not the sheet has keyboard focus.
QAccessibleInterface* TSkemaTilg::focusChild() const {
    const int over = Skema()->GetOverNr();
    return over >= 0 ? child(over) : nullptr;
}

void* TTegnetTabelTilg::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return TTegnetTilg::interface_cast(t);
}

// Celle gives -1 outside the sheet, and child turns that into nullptr.
QAccessibleInterface* TSkemaTilg::cellAt(int row, int column) const {
    return child(Skema()->Celle(row, column));
}

QString TSkemaTilg::columnDescription(int column) const {
    return Skema()->KolonneNavn(column);
}

QString TSkemaTilg::rowDescription(int row) const {
    return Skema()->RaekkeNavn(row);
}

int TSkemaTilg::columnCount() const {
    return Skema()->Kolonner();
}

int TSkemaTilg::rowCount() const {
    return Skema()->Raekker();
}

TSkemaArkTilg::TSkemaArkTilg(TSkemaArk* ark) : TTegnetTabelTilg(ark) {}

TSkemaArk* TSkemaArkTilg::Ark() const {
    return static_cast<TSkemaArk*>(widget());
}

int TSkemaArkTilg::childCount() const {
    return Ark()->Raekker() * Ark()->Kolonner();
}

// Children are numbered row by row: with 5 columns, index 12 is row 2, column 2. With no columns,
// childCount is 0, so the range check returns before dividing.
QAccessibleInterface* TSkemaArkTilg::child(int index) const {
    const int n = Ark()->Kolonner();
    if (index < 0 || index >= childCount()) return nullptr;
    return cellAt(index / n, index % n);
}

// Each sheet's own index is turned into the whole's index as (start row + row) × columns + column.
int TSkemaArkTilg::indexOfChild(const QAccessibleInterface* barn) const {
    for (TSkema* s : Ark()->Dele()) {
        const int i = QAccessible::queryAccessibleInterface(s)->indexOfChild(barn);
        if (i >= 0) return (Ark()->Start(s) + s->Raekke(i)) * Ark()->Kolonner() + s->Kolonne(i);
    }
    return -1;
}

// The first sheet that reports a hit wins.
QAccessibleInterface* TSkemaArkTilg::childAt(int x, int y) const {
    for (TSkema* s : Ark()->Dele())
        if (QAccessibleInterface* c = QAccessible::queryAccessibleInterface(s)->childAt(x, y))
            return c;
    return nullptr;
}

// The marker is reported as focus only while the ark holds keyboard focus.
QAccessibleInterface* TSkemaArkTilg::focusChild() const {
    if (!Ark()->hasFocus()) return nullptr;
    return cellAt(Ark()->MarkoerRaekke(), Ark()->MarkoerKolonne());
}

QAccessibleInterface* TSkemaArkTilg::cellAt(int row, int column) const {
    const auto [s, i] = Ark()->Celle(row, column);
    return s ? QAccessible::queryAccessibleInterface(s)->child(i) : nullptr;
}

// Column names come from the top sheet, since every sheet shares the columns.
QString TSkemaArkTilg::columnDescription(int column) const {
    return Ark()->Dele().isEmpty() ? QString() : Ark()->Dele().first()->KolonneNavn(column);
}

// The row is named by the sheet that holds that row of the whole, using its row within that sheet.
QString TSkemaArkTilg::rowDescription(int row) const {
    const auto [s, i] = Ark()->Celle(row, 0);
    return s ? s->RaekkeNavn(s->Raekke(i)) : QString();
}

int TSkemaArkTilg::columnCount() const {
    return Ark()->Kolonner();
}

int TSkemaArkTilg::rowCount() const {
    return Ark()->Raekker();
}

// Button grids are presented as toolbars; choice and picture grids as lists.
TFelterTilg::TFelterTilg(TFelter* felter)
    : TTegnetTilg(felter,
                  Art(felter) == TFelterArt::Knapper ? QAccessible::ToolBar : QAccessible::List) {}

TFelter* TFelterTilg::Felter() const {
    return static_cast<TFelter*>(widget());
}

// AntalIalt 0 means there is no cap. With 10 items, StartNr 8 and 4 cells, there are 2 children.
int TFelterTilg::childCount() const {
    const TFelter* f = Felter();
    int n = f->AntalFelter();
    // A box scrolled to its last items may have more cells than items left.
    if (f->AntalIalt() > 0) n = std::min(n, f->AntalIalt() - f->StartNr());
    return std::max(0, n);
}

QAccessibleInterface* TFelterTilg::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    TFelter* f = Felter();
    return boern_.Barn(index, [f, index] { return new TFeltTilg(f, index); });
}

int TFelterTilg::indexOfChild(const QAccessibleInterface* barn) const {
    return boern_.Indeks(barn);
}

QAccessibleInterface* TFelterTilg::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i)
        if (QAccessibleInterface* c = child(i); c->rect().contains(x, y)) return c;
    return nullptr;
}

// Unlike a sheet, a grid reports its hovered cell as focus only while it has keyboard focus.
QAccessibleInterface* TFelterTilg::focusChild() const {
    const int over = Felter()->GetOverNr();
    return over >= 0 && Felter()->hasFocus() ? child(over) : nullptr;
}

TOplaeserTilg::TOplaeserTilg(TOplaeser* o) : QAccessibleWidget(o, QAccessible::Notification) {}

// The first matching cast decides which interface an object gets.
QAccessibleInterface* KontrolTilgFabrik(const QString&, QObject* objekt) {
    if (auto* o = dynamic_cast<TOplaeser*>(objekt)) return new TOplaeserTilg(o);
    if (auto* s = dynamic_cast<TSkema*>(objekt)) return new TSkemaTilg(s);
    if (auto* a = dynamic_cast<TSkemaArk*>(objekt)) return new TSkemaArkTilg(a);
    if (auto* f = dynamic_cast<TFelter*>(objekt)) return new TFelterTilg(f);
    return nullptr;
}

// Any other drawn control becomes a plain graphic.
QAccessibleInterface* TegnetTilgFabrik(const QString&, QObject* objekt) {
    if (auto* c = dynamic_cast<TCustomControl*>(objekt))
        return new TTegnetTilg(c, QAccessible::Graphic);
    return nullptr;
}

// Qt asks the most recently installed factory first, so KontrolTilgFabrik takes precedence and
// TegnetTilgFabrik handles the drawn controls left over.
void InstallerKontrolTilg() {
    QAccessible::installFactory(TegnetTilgFabrik);
    QAccessible::installFactory(KontrolTilgFabrik);
}
