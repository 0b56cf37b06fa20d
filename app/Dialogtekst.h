// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QLabel>

// What the question and the message dialog share: a wrapping text of size 8 while hidden and 10
// while shown, the dialog as high as the text plus 80 pixels.
namespace Dialogtekst {

void Nulstil(QLabel* label);
void Tilpas(QDialog* dialog, QLabel* label);
// Texts of the program use "\r" for a line break.
QString Linjer(const QString& tekst);

} // namespace Dialogtekst
