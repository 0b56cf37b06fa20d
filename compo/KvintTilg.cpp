// SPDX-License-Identifier: GPL-3.0-or-later
#include "KvintTilg.h"

#include "KvintCompo.h"

namespace {

// One accessible child for one die: it stands for die Indeks() + 1 and reads everything live from
// the TKvint it was made for, so it never holds a copy of the game's values.
class TTerningTilg : public TDelTilg {
public:
    TTerningTilg(TKvint* k, int i) : TDelTilg(k, i) {}

    QString text(QAccessible::Text t) const override {
        // While isValid() is false every text kind is empty and K() is not reached.
        if (!isValid()) return {};
        if (t == QAccessible::Name) return TerningNavn(K(), Nr());
        // The description is offered only while SelectRet() is true; in every other case the
        // description is empty, like all text kinds but Name.
        if (t == QAccessible::Description && K().SelectRet())
            return QString::fromUtf8("Holdes eller slippes før næste kast");
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State st;
        // An invalid child reports only the invalid flag; none of the other flags are worked out.
        if (!isValid()) {
            st.invalid = true;
            return st;
        }
        st.checkable = true;
        st.checked = K().TernSelected(static_cast<std::uint8_t>(Nr()));
        // Disabled under the same two conditions under which Handling offers no action: the widget
        // is disabled, or SelectRet() is false.
        st.disabled = !K().isEnabled() || !K().SelectRet();
        st.invisible = !K().isVisible();
        return st;
    }

protected:
    QRect Rekt() const override {
        // The bounds are the die's frame rectangle, not its inner face, turned from
        // Left/Top/Right/Bottom into Qt's x, y, width, height: a frame from (10,20) to (60,70)
        // gives QRect(10,20,50,50).
        const TRect& r = K().TF(Nr()).TernRammeRekt;
        return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    }
    QString Handling() const override {
        return K().isEnabled() && K().SelectRet() ? QAccessibleActionInterface::toggleAction()
                                                  : QString();
    }
    // The toggle action hands this die's 1-based number to SelectTerning.
    void Udfoer() override { K().SelectTerning(static_cast<std::uint8_t>(Nr())); }

private:
    TKvint& K() const { return *static_cast<TKvint*>(Widget()); }
    // Accessible indexes count from 0 while the dice count from 1, so child 0 is die 1.
    int Nr() const { return Indeks() + 1; }
};

} // namespace

QString TerningNavn(const TKvint& kvint, int nr) {
    // The game's own value: what the next paint shows, even before it has been painted.
    const int oeje = kvint.Rec().Tern[static_cast<std::size_t>(nr)];
    QString s = QStringLiteral("Terning %1: ").arg(nr);
    // Any value outside 1..6 reads as not thrown: die 2 holding 0 gives "Terning 2: ikke kastet",
    // with no held mark even if the die is selected.
    if (oeje < 1 || oeje > 6) return s + QStringLiteral("ikke kastet");
    s += QString::number(oeje);
    // The held mark follows the face, so die 3 showing 5 and held reads "Terning 3: 5, holdt".
    if (kvint.TernSelected(static_cast<std::uint8_t>(nr))) s += QStringLiteral(", holdt");
    return s;
}

TTerningerTilg::TTerningerTilg(TKvint* kvint) : TTegnetTilg(kvint, QAccessible::Grouping) {}

QString TTerningerTilg::text(QAccessible::Text t) const {
    const QString s = TTegnetTilg::text(t);
    // A name the base class supplies wins; only an empty one falls back to the fixed group name.
    if (t == QAccessible::Name && s.isEmpty()) return QStringLiteral("Terninger");
    return s;
}

int TTerningerTilg::childCount() const {
    return AntalTern;
}

QAccessibleInterface* TTerningerTilg::child(int index) const {
    if (index < 0 || index >= AntalTern) return nullptr;
    auto* k = static_cast<TKvint*>(widget());
    // boern_ is handed a factory that builds the TTerningTilg for this index.
    return boern_.Barn(index, [k, index] { return new TTerningTilg(k, index); });
}

int TTerningerTilg::indexOfChild(const QAccessibleInterface* barn) const {
    return boern_.Indeks(barn);
}

QAccessibleInterface* TTerningerTilg::childAt(int x, int y) const {
    // Each die's rectangle is asked in order and the first one containing the point wins; child(i)
    // is never null here because i stays in range.
    for (int i = 0; i < AntalTern; ++i)
        if (QAccessibleInterface* c = child(i); c->rect().contains(x, y)) return c;
    return nullptr;
}

QAccessibleInterface* KvintTilgFabrik(const QString&, QObject* objekt) {
    // Only a TKvint gets this interface; returning null for any other object lets Qt try its other
    // factories.
    if (auto* k = dynamic_cast<TKvint*>(objekt)) return new TTerningerTilg(k);
    return nullptr;
}

void InstallerKvintTilg() {
    // The controls' factories are installed before the dice panel's.
    InstallerKontrolTilg();
    QAccessible::installFactory(KvintTilgFabrik);
}
