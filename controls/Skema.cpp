// SPDX-License-Identifier: GPL-3.0-or-later
#include "Skema.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <utility>

TXBitmap::TXBitmap(QWidget* parent) : TXFelter(parent) {
    // Any change of the cell pictures schedules a repaint.
    feltBitmap_.OnChange = [this](TFeltBit*) { Invalidate(); };
}

void TXBitmap::TegnBillede(int i) {
    const TXFelt& f = felt_[static_cast<std::size_t>(i)];
    const TSkemaBitType regel = SkemaRamme().SkemaBitType();
    // sbIngen leaves header cells without a picture, and sbKun draws pictures only on header
    // cells. Header cells use SIR and the others IR.
    if (regel == TSkemaBitType::sbIngen && f.SkemaFelt) return;
    if (regel == TSkemaBitType::sbKun && !f.SkemaFelt) return;
    feltBitmap_.PutBitmapListe(i, Canvas(), f.SkemaFelt ? f.SIR : f.IR, f.FSit);
}

void TXBitmap::TegnBilleder() {
    // The picture list gets the current cell count before drawing, since cells may have been added
    // or removed since the last draw.
    feltBitmap_.Antal = AntalFelter();
    for (int i = 0; i < AntalFelter(); ++i) TegnBillede(i);
}

void TXBitmap::TegnCelleIndhold(int i) {
    feltBitmap_.Antal = AntalFelter();
    TegnBillede(i);
}

void TXTekst::SetCompoTekst(TCompoTekst* stil) {
    compoTekst_ = stil;
    // The binding repaints whenever the shared style changes later, not only now.
    stilBinding_.Bind(stil, [this] { Invalidate(); });
    Invalidate();
}

void TXTekst::TekstFelt(int nr, const QString& s) {
    // Negative numbers are ignored. The list is padded with empty texts, so cells can be given
    // texts in any order, and texts are cut to 255 characters.
    if (nr < 0) return;
    while (tekstListe_.size() <= nr) tekstListe_.append(QString());
    const QString ny = s.left(255);
    const bool nyTekst = tekstListe_.at(nr) != ny;
    tekstListe_[nr] = ny;
    // Before the layout the text is only stored. A reader is told only when the text really
    // changed, so the same name is not announced twice.
    if (CompoMade) TegnCelle(nr);
    if (nyTekst) MeldNavn(nr);
}

void TXTekst::TegnTekst(int i) {
    // Without a style nothing is written, and cells past the end of the text list stay without
    // text.
    if (!compoTekst_ || i >= tekstListe_.size()) return;
    const TXFelt& f = felt_[static_cast<std::size_t>(i)];
    if (f.SkemaFelt) {
        // Header cells are always left-aligned in the header font. The other cells use the cell
        // font, right-aligned when display_ is set.
        compoTekst_->SetHojreStillet(false);
        compoTekst_->SkrivTekst(Canvas(), f.SIR, skemaFont_, tekstListe_.at(i), f.FSit);
    } else {
        compoTekst_->SetHojreStillet(display_);
        compoTekst_->SkrivTekst(Canvas(), f.IR, font_, tekstListe_.at(i), f.FSit);
    }
}

void TXTekst::TegnTekster() {
    for (int i = 0; i < AntalFelter(); ++i) TegnTekst(i);
}

void TXTekst::TegnCelleIndhold(int i) {
    TXBitmap::TegnCelleIndhold(i);
    TegnTekst(i);
}

// The widest text of all cells in the cell font, header cells included.
int TXTekst::TekstBredde() const {
    const QFontMetrics fm(font_.Font);
    int bredest = 0;
    for (const QString& t : tekstListe_) bredest = std::max(bredest, fm.horizontalAdvance(t));
    return bredest;
}

int TXTekst::TekstHojde() const {
    return tekstListe_.isEmpty() ? 0 : QFontMetrics(font_.Font).height();
}

// Only header texts count. With 2 columns and 6 texts, reLodret measures texts 0, 2 and 4,
// reVandret texts 0 and 1, and reBegge all three of 0, 1 and 2 plus 4.
int TXTekst::SkemaTekstBredde() const {
    using R = TXRamme::TRetning;
    const R ret = SkemaRamme().Retning();
    if (ret == R::reIngen || tekstListe_.isEmpty() || AntalVandret() <= 0) return 0;
    const QFontMetrics fm(skemaFont_.Font);
    int bredest = 0;
    for (int i = 0; i < tekstListe_.size(); ++i) {
        const bool soejle = i % AntalVandret() == 0;
        const bool raekke = i < AntalVandret();
        const bool hoved = ret == R::reLodret    ? soejle
                           : ret == R::reVandret ? raekke
                                                 : soejle || raekke;
        if (hoved) bredest = std::max(bredest, fm.horizontalAdvance(tekstListe_.at(i)));
    }
    return bredest;
}

int TXTekst::SkemaTekstHojde() const {
    return tekstListe_.isEmpty() ? 0 : QFontMetrics(skemaFont_.Font).height();
}

void TXMusOver::AktivFelt(int feltNr, bool aktiv) {
    // In tool mode the hover highlight leaves the cell first. The old cell goes off before the new
    // one goes on, so at most one cell shows as active, and -1 is stored when switching off.
    if (ToolFunktion()) FeltOver(feltNr, false);
    FeltAktiv(OldNr, false);
    FeltAktiv(feltNr, aktiv);
    NewNr = OldNr = aktiv ? feltNr : -1;
}

void TXMusOver::FjernAktiv() {
    FeltInaktiv(NewNr, false);
    NewNr = OldNr = -1;
}

void TXMusOver::FjernOver() {
    FeltOver(OverNr, false);
    OverNr = -1;
}

void TXMusOver::MouseMove(TShiftState, int x, int y) {
    if (KnapNede)
        MusFlytNede(x, y);
    else if (MusOver())
        MusHover(x, y);
}

// Two columns by four rows, with the first column as the header. The sheet takes no focus itself,
// so a TSkemaArk can take the keys for it.
TSkema::TSkema(QWidget* parent) : TXKey(parent) {
    resize(200, 100);
    SetAntalVandret(2);
    SetAntalLodret(4);
    SetAntalFelter(8);
    TXCompoRamme& g = GrundRamme();
    g.SetBredde(1);
    g.SetArt(TRammeType::rtUd);
    g.SetAfstandLodret(4);
    g.SetAfstandVandret(4);
    TXFeltRamme& f = FeltRamme();
    f.SetArt(TRammeType::rtIngen);
    f.SetBredde(1);
    f.SetAfstandLodret(4);
    f.SetAfstandVandret(2);
    f.SetFarveFelt(true);
    f.SetFeltFarve(Colors::clWhite);
    TXListeRamme& s = SkemaRamme();
    s.SetBredde(1);
    s.SetFarve(Colors::clBtnFace);
    s.SetFarveFelt(true);
    s.SetFeltFarve(Colors::clBtnFace);
    s.SetRetning(TXRamme::TRetning::reLodret);
    s.SetKlikType(TKlikType::ktLodret);
    SetReaktion(TRammeType::rtInd);
    SetOverReaktion(TRammeType::rtUd);
    SetAutoDim(true);
    SetMusOver(true);
    SetTabStop(false);
}

int TSkema::Raekke(int i) const {
    if (Kolonner() <= 0 || Raekker() <= 0) return -1;
    // With NumLodret the cells are numbered down the columns. Example: 4 rows, 2 columns, cell 5
    // lies in row 1, column 1, and without NumLodret in row 2, column 1.
    return NumLodret() ? i % Raekker() : i / Kolonner();
}

int TSkema::Kolonne(int i) const {
    if (Kolonner() <= 0 || Raekker() <= 0) return -1;
    return NumLodret() ? i / Raekker() : i % Kolonner();
}

int TSkema::Celle(int r, int c) const {
    if (r < 0 || c < 0 || r >= Raekker() || c >= Kolonner()) return -1;
    // The inverse of Raekke and Kolonne. A short last row or column gives -1 for the missing
    // places. Example: 3 x 3 numbered by rows with 7 cells gives Celle(2,1) = 7, so -1.
    const int i = NumLodret() ? c * Raekker() + r : r * Kolonner() + c;
    return i < AntalFelter() ? i : -1;
}

bool TSkema::HovedRaekke() const {
    using R = TXRamme::TRetning;
    const R ret = SkemaRamme().Retning();
    return ret == R::reVandret || ret == R::reBegge;
}

bool TSkema::HovedSoejle() const {
    using R = TXRamme::TRetning;
    const R ret = SkemaRamme().Retning();
    return ret == R::reLodret || ret == R::reBegge;
}

bool TSkema::HovedCelle(int i) const {
    // When row names come from Laesning.RaekkeHoved, the first column here is an ordinary column,
    // not a header.
    return (HovedRaekke() && Raekke(i) == 0) ||
           (HovedSoejle() && !Laesning.RaekkeHoved && Kolonne(i) == 0);
}

// A cell that takes no press is sent on only in the turn column, which must be above 0. With
// ktLodret it goes to its row's header cell and with ktVandret to its column's header, if that one
// takes a press. Example: turn column 2 and ktLodret: cell (3,2) presses Celle(3,0).
int TSkema::TrykCelle(int i) const {
    if (KanTrykkes(i)) return i;
    const int tur = Laesning.TurKolonne;
    if (tur <= 0 || Kolonne(i) != tur || HovedCelle(i)) return -1;
    const TKlikType klik = SkemaRamme().KlikType();
    const int h = klik == TKlikType::ktLodret    ? Celle(Raekke(i), 0)
                  : klik == TKlikType::ktVandret ? Celle(0, Kolonne(i))
                                                 : -1;
    return KanTrykkes(h) ? h : -1;
}

QString TSkema::KolonneNavn(int c) const {
    const QString navn = Af(Laesning.Kolonner, c);
    // An explicit column name wins. Only a header row may supply one from the texts.
    if (!navn.isEmpty() || !HovedRaekke()) return navn;
    return Af(TekstListe(), Celle(0, c)).trimmed();
}

QString TSkema::RaekkeNavn(int r) const {
    if (Laesning.RaekkeHoved) return Laesning.RaekkeHoved->RaekkeNavn(r);
    // Without a header column or a column naming the rows, rows have no name.
    if (!HovedSoejle() && !Laesning.SoejleNavngiver) return {};
    return Af(TekstListe(), Celle(r, 0)).trimmed();
}

// Example: the column name "Column 2", the row name "Ones", the text "3" and the unit " points",
// with the column first, give "Column 2, Ones: 3 points". An empty text reads as Laesning.Tom.
QString TSkema::CelleNavn(int i) const {
    if (i < 0 || i >= AntalFelter()) return {};
    if (const QString navn = Af(TilgNavne(), i); !navn.isEmpty()) return navn;
    const QString tekst = Af(TekstListe(), i).trimmed();
    const int r = Raekke(i);
    const int c = Kolonne(i);
    if (HovedCelle(i)) {
        const QString kolonne = Af(Laesning.Kolonner, c);
        // Header cells of the header row read the column name when one is set, so a reader hears
        // it instead of a short drawn label.
        return r == 0 && HovedRaekke() && !kolonne.isEmpty() ? kolonne : tekst;
    }
    // A column that names the rows reads its plain text, without a place.
    if (Laesning.SoejleNavngiver && c == 0) return tekst;
    const QString vaerdi = tekst.isEmpty() ? Laesning.Tom : tekst + Laesning.Enhed;
    QStringList sted{KolonneNavn(c), RaekkeNavn(r)};
    if (!Laesning.KolonneFoerst) std::swap(sted[0], sted[1]);
    // Empty names are dropped, so a missing row or column name leaves no stray comma.
    sted.removeAll(QString());
    const QString hvor = sted.join(QStringLiteral(", "));
    if (hvor.isEmpty()) return vaerdi;
    return vaerdi.isEmpty() ? hvor : hvor + QStringLiteral(": ") + vaerdi;
}

bool TSkema::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        const auto* h = static_cast<QHelpEvent*>(e);
        // Only the cells listed in HeleTekstHint show their whole text as a tooltip. The first one
        // under the pointer wins, and every other event goes to the base class.
        for (const int c : HeleTekstHint) {
            if (c < 0 || c >= TekstListe().size() || TekstListe().at(c).isEmpty()) continue;
            if (!CelleIR(c).Contains(h->pos().x(), h->pos().y())) continue;
            QToolTip::showText(h->globalPos(), TekstListe().at(c), this);
            return true;
        }
    }
    return TXKey::event(e);
}

TSkemaArk* TSkema::Ark() const {
    auto* ark = dynamic_cast<TSkemaArk*>(parentWidget());
    // The parent counts as the ark only when it lists this sheet.
    return ark && ark->Start(this) >= 0 ? ark : nullptr;
}

void TSkema::SetMarkoer(int i) {
    // Repaints only when the marker moves to another cell.
    if (std::exchange(markoer_, i) != i) update();
}

void TSkema::paintEvent(QPaintEvent* e) {
    TXKey::paintEvent(e);
    // -1 or a number past the cells hides the marker.
    if (markoer_ < 0 || markoer_ >= CelleAntal()) return;
    // Drawn on the screen only, over whatever look the cell has, thick enough to be found.
    const TRect& r = Felt(markoer_).YR;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.setBrush(Qt::NoBrush);
    // Pulled in by one pixel so the 2-pixel pen stays within the cell's rectangle.
    p.drawRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top).adjusted(1, 1, -1, -1));
}

TSkemaArk::TSkemaArk(QWidget* parent) : QWidget(parent) {
    // Tab reaches the ark, and a click alone does not give it the focus.
    setFocusPolicy(Qt::TabFocus);
}

// The sheets are stacked top to bottom, as wide as the widest, and the ark is fixed at that size.
// The marker starts at the first cell that is not a header: row 1 if the first sheet has a header
// row, column 1 if it has a header column.
void TSkemaArk::SaetDele(const QList<TSkema*>& dele) {
    dele_ = dele;
    int y = 0, bredde = 0;
    for (TSkema* s : dele_) {
        s->setParent(this);
        s->move(0, y);
        y += s->height();
        bredde = std::max(bredde, s->width());
    }
    setFixedSize(bredde, y);
    const int foerste = dele_.isEmpty() ? 0 : 1;
    raekke_ = foerste && dele_.first()->HovedRaekke() ? 1 : 0;
    kolonne_ = foerste && dele_.first()->HovedSoejle() ? 1 : 0;
}

int TSkemaArk::Raekker() const {
    int n = 0;
    // Row numbers run on from one sheet to the next.
    for (const TSkema* s : dele_) n += s->Raekker();
    return n;
}

int TSkemaArk::Kolonner() const {
    if (dele_.isEmpty()) return 0;
    const TSkema& s = *dele_.first();
    // The columns of no participant are left out: a game of two is read as two.
    const QStringList& navne = s.Laesning.Kolonner;
    // With fewer than two names every column counts. Otherwise column 0 always counts and counting
    // stops at the first empty name. Example: the names "", "A", "B", "" over 5 columns give 3.
    if (navne.size() < 2) return s.Kolonner();
    int n = 1;
    while (n < s.Kolonner() && n < navne.size() && !navne[n].isEmpty()) ++n;
    return n;
}

void TSkemaArk::KlemMarkoer() {
    // A game of fewer participants may have taken the column the keys stood on.
    kolonne_ = std::clamp(kolonne_, 0, std::max(0, Kolonner() - 1));
}

std::pair<TSkema*, int> TSkemaArk::Celle(int r, int c) const {
    // The row is counted across all sheets and the column is limited by the first sheet. Example:
    // sheets of 3 and 5 rows take row 4 as row 1 of the second sheet.
    if (r < 0 || c < 0 || c >= Kolonner()) return {nullptr, -1};
    for (TSkema* s : dele_) {
        if (r < s->Raekker()) {
            const int i = s->Celle(r, c);
            return i >= 0 ? std::pair{s, i} : std::pair<TSkema*, int>{nullptr, -1};
        }
        r -= s->Raekker();
    }
    return {nullptr, -1};
}

// The ark row where s begins, or -1 when s is not one of its sheets.
int TSkemaArk::Start(const TSkema* s) const {
    int r = 0;
    for (const TSkema* d : dele_) {
        if (d == s) return r;
        r += d->Raekker();
    }
    return -1;
}

void TSkemaArk::SaetMarkoer(int r, int c) {
    // The marker leaves its old cell before moving. It is shown, and the cell announced, only
    // while the ark has the focus.
    if (!Celle(r, c).first) return;
    VisMarkoer(false);
    raekke_ = r;
    kolonne_ = c;
    if (hasFocus()) {
        VisMarkoer(true);
        MeldFokus();
    }
}

void TSkemaArk::VisMarkoer(bool vis) {
    const auto [s, i] = Celle(raekke_, kolonne_);
    if (s) s->SetMarkoer(vis ? i : -1);
}

void TSkemaArk::MeldFokus() {
    if (!hasFocus() || !Celle(raekke_, kolonne_).first) return;
    QAccessibleEvent e(this, QAccessible::Focus);
    // The accessible children number the cells by rows over the whole ark. TilgLytter gets the
    // event before Qt passes it on.
    e.setChild(raekke_ * Kolonner() + kolonne_);
    if (TCustomControl::TilgLytter) TCustomControl::TilgLytter(&e);
    QAccessible::updateAccessibility(&e);
}

void TSkemaArk::keyPressEvent(QKeyEvent* e) {
    // Clamped first, so a column that no longer exists is not used as the starting point.
    KlemMarkoer();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    int r = raekke_, c = kolonne_;
    switch (e->key()) {
    case Qt::Key_Up:
        --r;
        break;
    case Qt::Key_Down:
        ++r;
        break;
    case Qt::Key_Left:
        --c;
        break;
    case Qt::Key_Right:
        ++c;
        break;
    case Qt::Key_Home:
        c = 0;
        // Home and End alone stay in the row. With Ctrl they go to the first or last row as well.
        if (ctrl) r = 0;
        break;
    case Qt::Key_End:
        c = Kolonner() - 1;
        if (ctrl) r = Raekker() - 1;
        break;
    // Space presses the cell or the header it is sent on to. A cell that takes no press is
    // reported through OnForgaeves, and the key is used up either way.
    case Qt::Key_Space: {
        const auto [s, i] = Celle(raekke_, kolonne_);
        const int tryk = s ? s->TrykCelle(i) : -1;
        if (tryk >= 0)
            s->Tryk(tryk);
        else if (s && OnForgaeves)
            OnForgaeves(s, i);
        e->accept();
        return;
    }
    default:
        // Any other key goes to QWidget's own handler.
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
    // At an edge the cell stays, and a reader is not told the same cell again.
    if ((r != raekke_ || c != kolonne_) && Celle(r, c).first) SaetMarkoer(r, c);
}

void TSkemaArk::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    KlemMarkoer();
    // The marker shows at once, while the announcement waits until the event loop comes round
    // again.
    VisMarkoer(true);
    // Qt tells a reader of the ark's own focus after this: the cell comes after it.
    QMetaObject::invokeMethod(
        this, [this] { MeldFokus(); }, Qt::QueuedConnection);
}

void TSkemaArk::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    // The marker is hidden, but its row and column are kept for the next focus.
    VisMarkoer(false);
}
