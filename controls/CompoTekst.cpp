// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompoTekst.h"

namespace {

// Wrapped text is cut to this many characters before any line is laid out.
constexpr int MaxOpdeltTegn = 255;

// States 1 and 3 count as pressed, the same two for which TilstandsFont gives fontAktiv_; Skriv
// shifts the text only for them.
bool ErAktiv(std::uint8_t sit) {
    return sit == 1 || sit == 3;
}

} // namespace

TCanvasFont PixelFont(int pixels, TColor farve, bool fed) {
    TCanvasFont f;
    f.Font = QFont(QStringLiteral("Liberation Sans"));
    // The size is set in pixels, so the text keeps to the pixel layout whatever the screen's
    // resolution.
    f.Font.setPixelSize(pixels);
    f.Font.setBold(fed);
    f.Color = farve;
    return f;
}

TCompoTekst::TCompoTekst() {
    // All four state fonts start as PixelFont(11).
    for (TCanvasFont* f : {&fontAktiv_, &fontOver_, &fontInAktiv_, &fontDybde_}) *f = PixelFont(11);
}

TCompoTekst::~TCompoTekst() {
    // Bindings still attached get a null style, so their later Slip does nothing.
    for (TStilBinding* b : bindinger_) b->stil_ = nullptr;
}

// A copy starts with no bindings and takes only the other object's settings.
TCompoTekst::TCompoTekst(const TCompoTekst& a) {
    *this = a;
}

TCompoTekst& TCompoTekst::operator=(const TCompoTekst& a) {
    if (this == &a) return *this;
    // Bindings stay with this object: they are set aside while the settings are copied and put
    // back afterwards, so grids bound here are told of the change by Aendret and are never
    // attached to a.
    std::vector<TStilBinding*> egne = std::move(bindinger_);
    alignVandret_ = a.alignVandret_;
    alignLodret_ = a.alignLodret_;
    margenOppe_ = a.margenOppe_;
    margenNede_ = a.margenNede_;
    margenVenstre_ = a.margenVenstre_;
    margenHojre_ = a.margenHojre_;
    linieAfstand_ = a.linieAfstand_;
    opdelTekst_ = a.opdelTekst_;
    aktivVandret_ = a.aktivVandret_;
    aktivLodret_ = a.aktivLodret_;
    genkey_ = a.genkey_;
    lodretTekst_ = a.lodretTekst_;
    fontAktiv_ = a.fontAktiv_;
    fontOver_ = a.fontOver_;
    fontInAktiv_ = a.fontInAktiv_;
    fontDybde_ = a.fontDybde_;
    typeTekst_ = a.typeTekst_;
    type_ = a.type_;
    dybdeLodret_ = a.dybdeLodret_;
    dybdeVandret_ = a.dybdeVandret_;
    hojreStillet_ = a.hojreStillet_;
    bindinger_ = std::move(egne);
    Aendret();
    return *this;
}

void TCompoTekst::Aendret() const {
    // By index: a grid told of the change may bind another.
    for (std::size_t i = 0; i < bindinger_.size(); ++i)
        if (bindinger_[i]->aendret_) bindinger_[i]->aendret_();
}

void TCompoTekst::SetAlleTyper(TTekstType v) {
    type_.fill(v);
    Aendret();
}

// Slip runs first, so a binding is listed by at most one style; a null stil leaves it unbound,
// though the callback is still stored.
void TStilBinding::Bind(TCompoTekst* stil, std::function<void()> aendret) {
    Slip();
    aendret_ = std::move(aendret);
    stil_ = stil;
    if (stil_) stil_->bindinger_.push_back(this);
}

void TStilBinding::Slip() {
    if (!stil_) return;
    // std::erase removes every entry of this binding from the list.
    std::erase(stil_->bindinger_, this);
    stil_ = nullptr;
}

// 1 and 3 use the active font, 2 the over font and 4 the inactive one; any other state, such as 0,
// uses the caller's font.
const TCanvasFont& TCompoTekst::TilstandsFont(std::uint8_t sit, const TCanvasFont& ctFont) const {
    switch (sit) {
    case 1:
    case 3:
        return fontAktiv_;
    case 2:
        return fontOver_;
    case 4:
        return fontInAktiv_;
    default:
        return ctFont;
    }
}

// Picks the font and any shadow, then draws through Skriv. Right alignment is forced only for
// horizontal text, and the brush colour is put back at the end.
void TCompoTekst::SkrivTekst(TCanvas& can, const TRect& rekt, const TCanvasFont& ctFont,
                             const QString& tekst, std::uint8_t sit) {
    if (tekst.isEmpty()) return;
    const TColor brush = can.Brush.Color;
    const TAlignVandret align =
        hojreStillet_ && !lodretTekst_ ? TAlignVandret::tvHojre : alignVandret_;

    TRect r = rekt;
    bool skygge = false;
    if (typeTekst_) {
        // A state above 4 takes the type stored for state 0.
        const TTekstType type = type_[sit <= 4 ? sit : 0];
        if (type == TTekstType::ttUd || type == TTekstType::ttInd) {
            // ttUd moves the shadow up and left, and ttInd down and right: with dybdeLodret_ 2 and
            // dybdeVandret_ 1, ttUd shifts the rectangle 2 left and 1 up.
            const int fortegn = type == TTekstType::ttUd ? -1 : 1;
            can.Font = fontDybde_;
            r = TRect{r.Left + fortegn * dybdeLodret_, r.Top + fortegn * dybdeVandret_,
                      r.Right + fortegn * dybdeLodret_, r.Bottom + fortegn * dybdeVandret_};
            skygge = true;
        } else {
            // Unlike TilstandsFont, state 2 here also uses fontAktiv_, not fontOver_.
            can.Font = sit == 0 ? ctFont : sit == 4 ? fontInAktiv_ : fontAktiv_;
        }
    } else {
        can.Font = TilstandsFont(sit, ctFont);
    }

    // The face reuses the text the shadow pass actually showed, so a cut shadow and its face show
    // the same characters, and the face is drawn in the unshifted rectangle.
    const QString vist = Skriv(can, r, tekst, sit, align);
    if (skygge) {
        // The face over the shadow, in the state's own font.
        can.Font = TilstandsFont(sit, ctFont);
        Skriv(can, rekt, vist, sit, align);
    }
    can.Brush.Style = TBrushStyle::bsSolid;
    can.Brush.Color = brush;
}

// Shrinks the rectangle by the margins, shifts it for the pressed states, draws, and returns the
// text actually shown.
QString TCompoTekst::Skriv(TCanvas& can, TRect r, const QString& tekst, std::uint8_t sit,
                           TAlignVandret align) {
    r.Left += margenVenstre_;
    r.Top += margenOppe_;
    r.Right -= margenHojre_;
    r.Bottom -= margenNede_;
    if (ErAktiv(sit))
        r = TRect{r.Left + aktivVandret_, r.Top + aktivLodret_, r.Right + aktivVandret_,
                  r.Bottom + aktivLodret_};
    const int fv = r.Right - r.Left;
    const int fl = r.Bottom - r.Top;
    const TColor brush = can.Brush.Color;

    if (lodretTekst_) {
        // Vertical text is drawn only when the rectangle is at least as wide as an "A", and the
        // whole text is always returned.
        if (fv >= can.TextWidth(QStringLiteral("A"))) {
            can.Brush.Style = TBrushStyle::bsClear;
            SkrivLodret(can, r, tekst, align);
        }
        can.Brush.Style = TBrushStyle::bsSolid;
        can.Brush.Color = brush;
        return tekst;
    }
    const int hojde = can.TextHeight(tekst);
    // Text taller than the rectangle is not drawn at all, but it is returned whole.
    if (hojde > fl) return tekst;
    can.Brush.Style = TBrushStyle::bsClear;
    QString vist = tekst;
    if (opdelTekst_) {
        SkrivOpdelt(can, r, tekst);
    } else {
        if (can.TextWidth(vist) > fv) {
            // The longest prefix that fits, no ellipsis.
            QString kort;
            // With fv 30 and characters 8 wide, three characters fit (24) and a fourth would make
            // 32, so three are kept.
            for (const QChar ch : tekst) {
                if (can.TextWidth(kort) + can.TextWidth(QString(ch)) > fv) break;
                kort += ch;
            }
            vist = kort;
        }
        const int w = can.TextWidth(vist);
        // Centering splits the spare width: fv 100 and w 40 give r.Left + 30.
        const int x = align == TAlignVandret::tvCenter    ? r.Left + (fv - w) / 2
                      : align == TAlignVandret::tvVenstre ? r.Left
                                                          : r.Right - w;
        const int y = alignLodret_ == TAlignLodret::tlCenter ? r.Top + (fl - hojde) / 2
                      : alignLodret_ == TAlignLodret::tlOppe ? r.Top
                                                             : r.Bottom - hojde;
        if (genkey_)
            SkrivGenvej(can, x, y, vist);
        else
            can.TextOut(x, y, vist);
    }
    can.Brush.Style = TBrushStyle::bsSolid;
    can.Brush.Color = brush;
    return vist;
}

void TCompoTekst::SkrivGenvej(TCanvas& can, int x, int y, const QString& tekst) {
    // Text with shortcut marks starts half an "&" width to the right.
    x += can.TextWidth(QStringLiteral("&")) / 2;
    bool understreg = false;
    for (const QChar ch : tekst) {
        // An "&" marks the next character for underlining and is not drawn itself; a second "&"
        // right after it is drawn underlined.
        if (ch == QLatin1Char('&') && !understreg) {
            understreg = true;
            continue;
        }
        const QFont font = can.Font.Font;
        if (understreg) can.Font.Font.setUnderline(true);
        can.TextOut(x, y, QString(ch));
        x += can.TextWidth(QString(ch));
        // The font is restored after each character, so the underline touches only the one marked
        // character.
        can.Font.Font = font;
        understreg = false;
    }
}

void TCompoTekst::SkrivLodret(TCanvas& can, const TRect& r, const QString& tekst,
                              TAlignVandret align) {
    const int fv = r.Right - r.Left;
    const int fl = r.Bottom - r.Top;
    const int bredA = can.TextWidth(QStringLiteral("A"));
    const int h = can.TextHeight(tekst);
    int x = align == TAlignVandret::tvCenter    ? r.Left + (fv - bredA) / 2
            : align == TAlignVandret::tvVenstre ? r.Left
                                                : r.Right - bredA;
    // The column never starts left of the rectangle.
    x = std::max(x, r.Left);
    int soejle = 0;
    // A space takes half a line: "AB C" with h 12 gives 12+12+6+12 = 42.
    for (const QChar ch : tekst) soejle += ch == QLatin1Char(' ') ? h / 2 : h;
    int y = alignLodret_ == TAlignLodret::tlCenter ? r.Top + (fl - soejle) / 2
            : alignLodret_ == TAlignLodret::tlOppe ? r.Top
                                                   : r.Bottom - static_cast<int>(tekst.size()) * h;
    // The column never starts above the rectangle.
    y = std::max(y, r.Top);
    if (genkey_) y += can.TextHeight(QStringLiteral("&")) / 2;
    bool understreg = false;
    for (const QChar ch : tekst) {
        // Drawing stops at the first character that would pass the bottom; the rest is not drawn.
        if (y + h > r.Bottom) return;
        if (ch == QLatin1Char(' ')) {
            y += h / 2;
            continue;
        }
        // Vertical text always takes "&" as the mark of a shortcut letter.
        if (ch == QLatin1Char('&') && !understreg) {
            understreg = true;
            continue;
        }
        const QFont font = can.Font.Font;
        if (understreg) can.Font.Font.setUnderline(true);
        can.TextOut(x, y, QString(ch));
        can.Font.Font = font;
        understreg = false;
        y += h;
    }
}

void TCompoTekst::SkrivOpdelt(TCanvas& can, const TRect& r, const QString& helTekst) {
    const int fv = r.Right - r.Left;
    // Text that fits on one line is drawn at the top left, whatever the alignment.
    if (can.TextWidth(helTekst) <= fv) {
        can.TextOut(r.Left, r.Top, helTekst);
        return;
    }
    const QString tekst = helTekst.left(MaxOpdeltTegn);
    const int h = can.TextHeight(tekst);
    // A negative line spacing must still move down, or the loop would never leave the cell.
    const int skridt = std::max(1, h + linieAfstand_);
    QString linie;
    int y = r.Top;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar ch = tekst.at(i);
        bool brud = false;
        // At a space, the next word (up to the following space or the end) is measured with the
        // line; if the two do not fit, the line breaks here and the space is dropped.
        if (ch == QLatin1Char(' ')) {
            qsizetype slut = tekst.indexOf(QLatin1Char(' '), i + 1);
            if (slut < 0) slut = tekst.size();
            brud = can.TextWidth(linie + tekst.mid(i, slut - i)) > fv;
        }
        // A word longer than the line is broken character by character.
        if (!brud && can.TextWidth(linie) + can.TextWidth(QString(ch)) <= fv) {
            linie += ch;
            continue;
        }
        can.TextOut(r.Left, y, linie);
        y += skridt;
        // Lines that would reach below the rectangle are not drawn.
        if (y + h > r.Bottom) return;
        linie.clear();
        if (ch != QLatin1Char(' ')) --i; // taken again as the first character of the new line
    }
    // The last, unfinished line is drawn after the loop.
    can.TextOut(r.Left, y, linie);
}
