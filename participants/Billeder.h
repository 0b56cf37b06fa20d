#pragma once

#include <QImage>

// The stock pictures of the participants, 70 x 100, drawn by the program: 16 persons and 16
// computer players. An index outside 0..15 gives the first picture.
QImage PersonBillede(int index);
QImage CompBillede(int index);
inline constexpr int BilledBredde = 70;
inline constexpr int BilledHojde = 100;
