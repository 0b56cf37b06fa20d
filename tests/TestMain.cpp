// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Headless, with a data folder of its own, and the same dice every run.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef KVINT_TEST_SKALA
    // A display scale of its own for the tests of drawing at device resolution.
    qputenv("QT_SCALE_FACTOR", KVINT_TEST_SKALA);
#endif
    QTemporaryDir data, cache;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    RandSeed(20261216);
    return RUN_ALL_TESTS();
}
