// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalForm.h"

#include <gtest/gtest.h>

// The main window's default corner on screens of several sizes: kept where the whole window
// fits, moved up or left onto the screen where it would run past an edge, and to the top or
// the left edge where the window is larger than the screen.
TEST(PaaSkaermen, TheDefaultCornerBringsTheWholeWindowOntoTheScreen) {
    struct Case {
        const char* skaerm;
        QRect omraade;
        QPoint forventet;
    };
    const QSize klient(822, 584);
    constexpr int titel = 24;
    const Case cases[] = {
        {"large", QRect(0, 0, 1920, 1050), QPoint(200, 200)},
        {"1080p at 150 %, a panel above", QRect(0, 30, 1280, 690), QPoint(200, 720 - 584 - 8)},
        {"1800 x 1200 at 200 %", QRect(0, 0, 900, 600), QPoint(900 - 822 - 8, titel)},
        {"too narrow for it", QRect(0, 0, 800, 800), QPoint(8, 200)},
        {"a second screen to the right", QRect(1920, 0, 1280, 690),
         QPoint(1920 + 8, 720 - 584 - 8 - 30)},
    };
    for (const Case& c : cases) {
        const QPoint p = HeltPaaSkaermen(QPoint(200, 200), klient, c.omraade, titel);
        EXPECT_EQ(p.x(), c.forventet.x()) << c.skaerm;
        EXPECT_EQ(p.y(), c.forventet.y()) << c.skaerm;
    }
}
