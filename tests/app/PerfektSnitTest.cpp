// SPDX-License-Identifier: GPL-3.0-or-later
#include "FordelingForm.h"
#include "PerfektForberedelse.h"
#include "Program.h"

#include <QDir>
#include <QFile>

// The perfect player's averages are played once its table is there; Pointfordeling, already
// open, shows them when the store tells that they are ready, without being opened again.
TEST(PerfektSnit, TheOpenWindowIsToldWhenTheAveragesAreReady) {
    const QByteArray tabeller = qgetenv("KVINT_TEST_TABELLER");
    ASSERT_FALSE(tabeller.isEmpty()) << "run through ctest: the run's tables are needed";
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    const QString mappe = TPerfektForberedelse::StandardMappe();
    ASSERT_TRUE(QDir().mkpath(mappe));
    const QDir kilde(QString::fromLocal8Bit(tabeller));
    for (const char* navn :
         {"perfekt-spil-100.tabel", "perfekt-chancer-100.tabel", "perfekt-momenter-100.tabel"})
        ASSERT_TRUE(QFile::copy(kilde.filePath(QString::fromLatin1(navn)),
                                QDir(mappe).filePath(QString::fromLatin1(navn))))
            << navn;
    {
        Program p;
        p.Vis();
        Tmainform& m = p.m();
        ASSERT_TRUE(Autospil(m, 1));
        m.VisFordeling();
        const TFordelingForm* w = TMainformProbe(m).FordelingForm();
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->HarPerfekt()) << "no kept averages: they are played first";
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->HarPerfekt(); }, 600000));
        EXPECT_TRUE(QFile::exists(QDir(mappe).filePath("perfekt-spil-100.snit"))) << "and kept";
    }
    qunsetenv("XDG_CACHE_HOME");
}
