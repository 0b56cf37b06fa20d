// SPDX-License-Identifier: GPL-3.0-or-later
#include "KvintCompo.h"

#include "ModalForm.h"

#include <QAccessible>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

// Builds three frames: the panel's border, the frame around each die and the raised 3D edge inside
// each face. It also builds a single-shot timer whose timeout runs TagTrin.
TKvint::TKvint(QWidget* parent)
    : TCustomControl(parent), ramme_(std::make_unique<TRamme>()),
      rammeTern_(std::make_unique<TRamme>()), tern3D_(std::make_unique<TRamme>()),
      trinUr_(new QTimer(this)) {
    trinUr_->setSingleShot(true);
    connect(trinUr_, &QTimer::timeout, this, [this] { TagTrin(); });
    // Each planned step waits at least LaeserTid() when that is set. While a modal window is open,
    // the pause is kept in restTid_ instead, and ModalLukket starts the timer.
    SetTrinPlan([this](std::int32_t pause) {
        if (LaeserTid) pause = std::max(pause, LaeserTid());
        if (TModalForm::AabenModal())
            restTid_ = pause; // the timer starts when the window closes
        else
            trinUr_->start(pause);
    });
    // The shared modal watcher pauses the step timer when a window opens and resumes it when one
    // closes.
    connect(&TModalVagt::Instans(), &TModalVagt::Aabnet, this, [this] { ModalAabnet(); });
    connect(&TModalVagt::Instans(), &TModalVagt::Lukket, this, [this] { ModalLukket(); });
    SetColor(Colors::clBlack);
    ramme_->SetBredde(2);
    ramme_->SetArt(TRammeType::rtInd);
    // A change to either frame repaints the panel.
    ramme_->OnChange = [this](TRamme*) { Invalidate(); };
    rammeTern_->SetBredde(2);
    rammeTern_->SetFarve(Colors::clOlive);
    rammeTern_->OnChange = [this](TRamme*) { Invalidate(); };
    tern3D_->SetArt(TRammeType::rtUd);
    tern3D_->SetBredde(dim3Dybde_);
    SetTegning(this, this);
}

// The plan is emptied first, then any pending step is stopped, then the drawing hooks are cleared.
TKvint::~TKvint() {
    SetTrinPlan({});
    AfbrydTrin();
    SetTegning(nullptr, nullptr);
}

// Paint order: border, layout, background, pictures rebuilt when missing or made for another pixel
// ratio, then the dice unless AutoSpil is on.
void TKvint::Paint() {
    TCustomControl::Paint();
    ramme_->MakeRamme(Canvas(), Rect(0, 0, width() - 1, height() - 1));
    BeregnLayout();
    if (!bitmapGrund_.Empty()) Canvas().StretchDraw(grundRekt_, bitmapGrund_.Image());
    // Moved to a screen of another resolution: the pictures follow.
    if (bitmapListe_.Count() == 0 || bitmapListe_.Get(1).devicePixelRatio() != devicePixelRatioF())
        FordelBitmap();
    if (!AutoSpil) {
        // Forget what was drawn so every die frame is drawn again.
        for (int nr = 1; nr <= AntalTern; ++nr) selected_[nr] = !selected_[nr];
        PaintTerninger();
    }
    if (OnPaint) OnPaint(this);
}

void TKvint::VisTerning(int nr, int eye) {
    // New dice: the advice was for the old ones.
    MarkerRaad(0);
    // Only a face that differs from the one shown is announced to accessibility tools.
    const bool ny = vistOeje_[static_cast<std::size_t>(nr)] != eye;
    TegnTerning(nr, eye);
    if (ny) MeldTerning(nr, false);
}

void TKvint::VisHoldt(int nr, bool held) {
    // An unchanged hold state draws nothing and announces nothing.
    if (selected_[static_cast<std::size_t>(nr)] == held) return;
    TegnHoldt(nr, held);
    selected_[static_cast<std::size_t>(nr)] = held;
    // A full paint draws every frame again and a press shows the look to come: neither holds.
    const bool holdt = TernSelected(static_cast<std::uint8_t>(nr));
    // meldtHoldt_ holds the state last announced. Announcement and OnHoldSkift follow only when
    // TernSelected differs from it, not when the drawn frame alone changes.
    if (std::exchange(meldtHoldt_[static_cast<std::size_t>(nr)], holdt) == holdt) return;
    MeldTerning(nr, true);
    if (OnHoldSkift) OnHoldSkift(this);
}

void TKvint::MeldTerning(int nr, bool holdt) {
    // nr is 1-based, while the accessibility child index is nr - 1. Other numbers are ignored.
    if (nr < 1 || nr > AntalTern) return;
    QAccessibleEvent navn(this, QAccessible::NameChanged);
    navn.setChild(nr - 1);
    MeldTilg(navn);
    // A face change sends only the name event; a hold change also sends a checked-state event.
    if (!holdt) return;
    QAccessible::State skift;
    skift.checked = true;
    QAccessibleStateChangeEvent tilstand(this, skift);
    tilstand.setChild(nr - 1);
    MeldTilg(tilstand);
}

void TKvint::VisPanel(bool nyeBilleder) {
    if (nyeBilleder)
        NulstilBilleder();
    else
        Invalidate();
}

void TKvint::TagTrin() {
    // The timer fired: the step runs only if one still waits and is ready.
    if (!TrinVenter() || !TrinKlar()) return;
    if (TModalForm::AabenModal()) {
        // A restTid_ of 0 makes ModalLukket start the step at once when the window closes.
        restTid_ = 0; // a window not counted as it opened: taken when one closes
        return;
    }
    UdfoerTrin();
}

void TKvint::Fortryd(const TBillede& billede) {
    // A pending step and any saved resume (restTid_ -1 means none) are dropped before rewinding.
    // That way no step from before the undo runs afterwards.
    trinUr_->stop();
    restTid_ = -1;
    TilbageTil(billede);
    MarkerRaad(0);
    for (int i = 1; i <= AntalTern; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // With no throw made yet, every die shows the blank picture.
        TegnTerning(i, Kvi.KastNr == 0 ? BlankTern : Kvi.Tern[k]);
        TegnHoldt(i, Kvi.TernSelect[k]);
        selected_[k] = Kvi.TernSelect[k];
        // meldtHoldt_ is synced here so the restored holds are not announced as changes.
        meldtHoldt_[k] = Kvi.TernSelect[k];
    }
}

bool TKvint::TrinUrKoerer() const {
    return trinUr_->isActive();
}

void TKvint::ModalAabnet() {
    if (!trinUr_->isActive()) return;
    // Stops the pending step and keeps its remaining time, never below 0, for ModalLukket.
    restTid_ = std::max(0, trinUr_->remainingTime());
    trinUr_->stop();
}

void TKvint::ModalLukket() {
    // -1 means nothing is saved. exchange resets it, so one close resumes the step once.
    if (restTid_ < 0) return;
    const int rest = std::exchange(restTid_, -1);
    if (TrinVenter()) trinUr_->start(rest);
}

void TKvint::TabelKlar() {
    // Starts a step at once only when one waits, the timer is idle, no resume is saved for a modal
    // close, and the step is ready.
    if (TrinVenter() && !trinUr_->isActive() && restTid_ < 0 && TrinKlar()) trinUr_->start(0);
}

void TKvint::NulstilBilleder() {
    bitmapListe_.Clear();
    Invalidate();
}

void TKvint::SetAfstand(int v) {
    afstand_ = v;
    Invalidate();
}

void TKvint::SetDim3Dybde(int v) {
    // The same depth keeps the built pictures; a new one rebuilds them.
    if (v == dim3Dybde_) return;
    dim3Dybde_ = v;
    tern3D_->SetBredde(v);
    NulstilBilleder();
}

void TKvint::SetBitmapTern(const TBitmap& b) {
    // The guard avoids assigning the bitmap to itself when passed its own member.
    if (&b != &bitmapTern_) bitmapTern_ = b;
    NulstilBilleder();
}

void TKvint::SetBitmapGrund(const TBitmap& b) {
    if (&b != &bitmapGrund_) bitmapGrund_ = b;
    Invalidate();
}

void TKvint::SetTernListe(TImageList* liste) {
    ternListe_ = liste;
    // A list always gets size 96 × 64.
    if (ternListe_) ternListe_->SetSize(96, 64);
    NulstilBilleder();
}

// Fits five square dice into the panel, with the side limited by the width or the height. For
// example, with w 400, h 100, border b 2 and gap a 5: ts1 = (396−30)/5 = 73 and ts2 = 86. So the
// side is 73, the side gap is 5, and afsV = (96−73)/2 = 11. That gives startX = 7 and startY = 13.
void TKvint::BeregnLayout() {
    const int b = Ramme().Bredde();
    const int a = afstand_;
    const int w = width();
    const int h = height();
    const int f = rammeTern_->Bredde();
    grundRekt_ = Rect(b, b, w - b, h - b);

    const int ts1 = (w - 2 * b - 6 * a) / 5;
    const int ts2 = h - 2 * b - 2 * a;
    int afsL = 0;
    int afsV = 0;
    if (ts1 < ts2) {
        ternSide_ = ts1;
        afsL = a;
        afsV = (h - 2 * b - ternSide_) / 2;
    } else {
        ternSide_ = ts2;
        afsV = a;
        afsL = (w - 2 * b - 5 * ternSide_) / 6;
    }
    // At a fractional scale (1.25, 1.5) the dice lie a whole number of device pixels apart, so
    // that the rule from logical to device pixels gives all five the same size and frame.
    const qreal forhold = devicePixelRatioF();
    // For example, at 1.25 with side 73 and gap 5, the step 78 gives 97.5 device pixels and 77
    // gives 96.25. The step 76 gives 95, so the gap becomes 3. The loop stops at the side itself,
    // so the gap never goes negative.
    if (forhold != std::floor(forhold)) {
        int skridt = ternSide_ + afsL;
        while (skridt > ternSide_ &&
               std::abs(skridt * forhold - std::round(skridt * forhold)) > 1e-9)
            --skridt;
        afsL = skridt - ternSide_;
    }
    // The dice row is centred; the integer division drops an odd leftover pixel.
    int startX = b + afsL + (w - 2 * b - 5 * ternSide_ - 6 * afsL) / 2;
    const int startY = b + afsV + (h - 2 * b - ternSide_ - 2 * afsV) / 2;
    for (int i = 1; i <= AntalTern; ++i) {
        TTernFelt& t = tf_[static_cast<std::size_t>(i)];
        t.TernRammeRekt = Rect(startX, startY, startX + ternSide_, startY + ternSide_);
        t.X1 = t.TernRammeRekt.Left + f;
        t.Y1 = t.TernRammeRekt.Top + f;
        t.X2 = t.TernRammeRekt.Right - f + 2;
        t.Y2 = t.TernRammeRekt.Bottom - f + 2;
        t.TernRekt = Rect(t.X1, t.Y1, t.X2, t.Y2);
        startX += ternSide_ + afsL;
    }
}

namespace {

// Pip cells of each face, numbered 1..9 from the top left.
constexpr std::array<std::initializer_list<int>, 7> kOejne = {
    {{}, {5}, {1, 9}, {1, 5, 9}, {1, 3, 7, 9}, {1, 3, 5, 7, 9}, {1, 3, 4, 6, 7, 9}}};

} // namespace

// Splits the face, less its 3D edge, into 7 equal parts. A pip fills an odd part (1, 3 or 5),
// widened by g on each side. For example, with billedSide_ 70 and depth 2: a = 66, c = 9, g = 3
// and m = 3. Cell row 0, column 0 gives Rect(9, 9, 24, 24).
TRect TKvint::OejeFelt(int r, int k) const {
    const int d = dim3Dybde_;
    const int a = billedSide_ - 2 * d;
    const int c = a / 7;
    const int g = a / 20;
    const int m = (a - 7 * c) / 2 + d;
    return Rect(m + (2 * k + 1) * c - g, m + (2 * r + 1) * c - g, m + (2 * k + 2) * c + g,
                m + (2 * r + 2) * c + g);
}

void TKvint::FordelBitmap() {
    // ternSide_ itself shrinks to the inside of the die frame; the next BeregnLayout sets it
    // again.
    const int s = ternSide_ - 2 * rammeTern_->Bredde();
    if (s <= 0) return;
    ternSide_ = s;
    billedSide_ = s;
    // The pictures have the screen's resolution; they are drawn in the panel's coordinates.
    const qreal forhold = devicePixelRatioF();
    // The side in device pixels. For example, 60 logical pixels at ratio 1.5 give 90.
    const int e = std::max(1, static_cast<int>(std::lround(s * forhold)));
    const auto udsnit = [forhold](QImage billede) {
        billede.setDevicePixelRatio(forhold);
        return billede;
    };
    bitmapListe_.Clear();
    bitmapListe_.SetSize(s, s);

    // The design: a picture of 3 x 2 faces, or a plain colour.
    QImage g(3 * e, 2 * e, QImage::Format_RGB32);
    g.fill(ToQColor(ColorTern()));
    if (TernIndex() != -1) {
        if (ternListe_) {
            const QImage design = ternListe_->Get(TernIndex());
            if (!design.isNull())
                bitmapTern_ = TBitmap(design); // an unknown design leaves plain dice
        }
        if (!bitmapTern_.Empty()) {
            // Over the whole work picture in device pixels: in logical ones, 3 x 1.5 faces of an
            // odd side end inside it and leave a strip of plain colour on the right and lower
            // faces.
            QPainter gc(&g);
            gc.setRenderHint(QPainter::SmoothPixmapTransform, forhold != 1.0);
            gc.drawImage(g.rect(), bitmapTern_.Image());
        }
    }
    g = udsnit(g);
    const QImage blank = udsnit(g.scaled(e, e, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    for (int f = 1; f <= 6; ++f) {
        // Face f is cut from column (f−1) % 3 and row (f−1) / 3 of the design, so face 5 comes
        // from column 1, row 1. Faces enter the list as 1 to 6, and the blank follows them.
        QImage face = udsnit(g.copy(((f - 1) % 3) * e, ((f - 1) / 3) * e, e, e));
        TCanvas c(&face);
        // The face carries the screen's pixel ratio, so the edge and pips are drawn in logical
        // coordinates.
        if (dim3Dybde_ > 0) tern3D_->MakeRamme(c, Rect(0, 0, s - 1, s - 1));
        c.Pen.Color = ColorEye();
        c.Brush.Color = ColorEye();
        c.Brush.Style = TBrushStyle::bsSolid;
        for (const int celle : kOejne[static_cast<std::size_t>(f)]) {
            const TRect r = OejeFelt((celle - 1) / 3, (celle - 1) % 3);
            c.Ellipse(r.Left, r.Top, r.Right, r.Bottom);
        }
        bitmapListe_.Add(face);
    }
    bitmapListe_.Add(blank);
    for (int i = 1; i <= AntalTern; ++i) {
        TTernFelt& t = tf_[static_cast<std::size_t>(i)];
        t.TernRekt =
            Rect(t.TernRekt.Left, t.TernRekt.Top, t.TernRekt.Right - 1, t.TernRekt.Bottom - 1);
    }
}

void TKvint::TegnTerning(int nr, int eye) {
    if (nr < 1 || nr > AntalTern) return;
    vistOeje_[static_cast<std::size_t>(nr)] = eye;
    // The face is remembered in vistOeje_ so MarkerRaad can draw it again.
    Canvas().StretchDraw(TF(nr).TernRekt, bitmapListe_.Get(eye));
    // raad_ is a bit mask: bit nr−1 set means this die is advised.
    if (raad_ >> (nr - 1) & 1) {
        // A green band inside the face: unlike the held frame around it, it holds nothing.
        TCanvas& c = Canvas();
        const TColor foer = c.Brush.Color;
        c.Brush.Color = Colors::clGreen;
        TRect r = TF(nr).TernRekt;
        for (int i = 0; i < 3; ++i) {
            c.FrameRect(r);
            r = Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
        }
        c.Brush.Color = foer;
    }
    update();
}

void TKvint::MarkerRaad(int hold) {
    // hold is a mask of advised dice, and 0 clears the advice. All five dice are redrawn with
    // their last faces, and only when the mask changes.
    if (hold == raad_) return;
    raad_ = hold;
    for (int nr = 1; nr <= AntalTern; ++nr)
        TegnTerning(nr, vistOeje_[static_cast<std::size_t>(nr)]);
}

void TKvint::TegnHoldt(int nr, bool held) {
    if (nr < 1 || nr > AntalTern) return;
    const TRamme& r = *rammeTern_;
    if (held)
        r.TempRammeCol(Canvas(), TF(nr).TernRammeRekt, SelectRespons(), ColorSelect());
    else
        r.TempRammeCol(Canvas(), TF(nr).TernRammeRekt, r.Art(), r.Farve());
    update();
}

int TKvint::TernVed(int x, int y) const {
    for (int i = 1; i <= AntalTern; ++i) {
        const TTernFelt& t = TF(i);
        // Strictly inside X1..X2 and Y1..Y2. A point on an edge hits no die, and 0 means none.
        if (t.X1 < x && x < t.X2 && t.Y1 < y && y < t.Y2) return i;
    }
    return 0;
}

void TKvint::MouseDown(TMouseButton knap, TShiftState, int x, int y) {
    if (!SelectRet() || knap != TMouseButton::mbLeft) return;
    const int nr = TernVed(x, y);
    if (nr == 0) return;
    musTrykket_ = true;
    musTernNr_ = static_cast<std::uint8_t>(nr);
    // The toggled look shows at once; the hold itself changes only on release over the same die.
    Select(nr, !Kvi.TernSelect[nr]);
}

void TKvint::MouseMove(TShiftState, int x, int y) {
    if (musTrykket_) {
        // Dice before the one under the pointer in their real state; the pressed one, when under
        // the pointer, in the state it would get.
        const int under = TernVed(x, y);
        for (int i = 1; i <= AntalTern; ++i) {
            const bool vend = i == under && i == musTernNr_;
            Select(i, vend ? !Kvi.TernSelect[i] : Kvi.TernSelect[i]);
            if (i == under) break;
        }
        return;
    }
    if (!musOver_ || !SelectRet()) return;
    int nr = 0;
    for (int i = 1; i <= AntalTern && nr == 0; ++i)
        if (TF(i).TernRekt.Contains(x, y)) nr = i;
    if (nr == ternOverNr_) return;
    ternOverNr_ = static_cast<std::uint8_t>(nr);
    // Reported only on a change, with 0 when the pointer leaves every die.
    if (OnMusOver) OnMusOver(this, nr);
}

void TKvint::MouseUp(TMouseButton, TShiftState, int x, int y) {
    if (!musTrykket_) return;
    musTrykket_ = false;
    // A release over the pressed die commits the toggle; elsewhere its real state is drawn back.
    if (TernVed(x, y) == musTernNr_)
        SelectTerning(musTernNr_);
    else
        Select(musTernNr_, Kvi.TernSelect[musTernNr_]); // the look of the press goes again
}

std::optional<QCursor> TKvint::CursorAt(int x, int y) {
    // The hover cursor is offered only while dice can be selected and the pointer is on a face.
    if (!SelectRet()) return std::nullopt;
    for (int i = 1; i <= AntalTern; ++i)
        if (TF(i).TernRekt.Contains(x, y)) return QCursor(cursorOver_);
    return std::nullopt;
}
