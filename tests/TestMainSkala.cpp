#include "Random.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Headless at display scale 2, with a data folder of its own and the same dice every run.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    RandSeed(20261216);
    return RUN_ALL_TESTS();
}
