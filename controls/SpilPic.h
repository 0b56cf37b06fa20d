// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BitmapFelter.h"

// The participant picture panel: one framed picture per participant, the one whose turn it is
// marked by its frame.
class TSpilPic : public TBitmapFelter {
public:
    explicit TSpilPic(QWidget* parent = nullptr);

    void AktivtFelt(int feltNr);
    void FjernAktiv();

protected:
    TLinje Linje() const override { return TLinje::Strimmel; }

private:
    // Sets a cell's state and draws only its frame: the picture stays as it is.
    void TegnRammeSom(int feltNr, std::uint8_t sit);
};
