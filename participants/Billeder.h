// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The stock pictures of the participants, 70 x 100, drawn by the program: 16 persons and 16
// computer players. An index outside 0..15 gives the first picture.
// `skala` draws them for a finer screen: the picture then has that device pixel ratio and
// `skala` times the pixels; files always get the pictures at 1.
QImage PersonBillede(int index, qreal skala = 1);
QImage CompBillede(int index, qreal skala = 1);
// The device pixel ratio of the finest screen, for pictures shown on screen.
qreal SkaermSkala();
inline constexpr int BilledBredde = 70;
inline constexpr int BilledHojde = 100;
