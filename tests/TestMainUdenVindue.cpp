// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// No application object at all: the game must work without one. A data folder of its own and
// the same dice every run.
int main(int argc, char** argv) {
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    RandSeed(20261216);
    return RUN_ALL_TESTS();
}
