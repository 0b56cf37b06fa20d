// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stile.h"

// Gives 13-pixel text for every state: navy under the mouse and gray when inactive. Margins are 4
// pixels on the left and 8 on the right, and the active offsets are 1.
void SaetSkemaTekst(TCompoTekst& s) {
    s.SetAlignVandret(TAlignVandret::tvVenstre);
    s.SetMargenVenstre(4);
    s.SetMargenHojre(8);
    s.SetAktivVandret(1);
    s.SetAktivLodret(1);
    s.SetFontAktiv(PixelFont(13));
    s.SetFontOver(PixelFont(13, Colors::clNavy));
    s.SetFontInAktiv(PixelFont(13, Colors::clGray));
    s.SetFontDybde(PixelFont(13));
}

// Like the score-sheet style, but with equal 4-pixel margins, no active offsets and blue for the
// active state.
void SaetPointTekst(TCompoTekst& s) {
    s.SetAlignVandret(TAlignVandret::tvVenstre);
    s.SetMargenVenstre(4);
    s.SetMargenHojre(4);
    s.SetAktivVandret(0);
    s.SetAktivLodret(0);
    s.SetFontAktiv(PixelFont(13, Colors::clBlue));
    s.SetFontOver(PixelFont(13, Colors::clNavy));
    s.SetFontInAktiv(PixelFont(13, Colors::clGray));
    s.SetFontDybde(PixelFont(13));
}

// dybde is cast to an unsigned byte, so values outside 0 to 255 wrap around. The same depth is
// used vertically and horizontally for the ttInd text type.
void SaetNytTekst(TCompoTekst& s, int pixels, int dybde) {
    s.SetFontAktiv(PixelFont(pixels, Colors::clYellow, true));
    s.SetFontOver(PixelFont(pixels, Colors::clWhite, true));
    s.SetFontInAktiv(PixelFont(pixels, Colors::clGray, true));
    s.SetFontDybde(PixelFont(pixels, Colors::clBlack, true));
    s.SetTypeTekst(true);
    s.SetAlleTyper(TTekstType::ttInd);
    s.SetDybdeLodret(static_cast<std::uint8_t>(dybde));
    s.SetDybdeVandret(static_cast<std::uint8_t>(dybde));
}
