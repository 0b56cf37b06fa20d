// SPDX-License-Identifier: GPL-3.0-or-later
#include "PerfektLager.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace {

// Waits for the store's thread; the work given to it ends by itself.
void Afvent(const TPerfektLager& l) {
    while (l.Beregner()) std::this_thread::yield();
}

} // namespace

// A computing that throws or ends without a table leaves the store failed, with nothing kept,
// and is not tried again; nothing reaches std::terminate.
TEST(PerfektLager, AComputingWithoutATableMarksTheTableFailed) {
    const std::vector<std::pair<const char*, TPerfektLager::TBeregning>> tilfaelde = {
        {"throws",
         [](TPerfektTabel&, int, const std::function<void(int)>&,
            const std::atomic<bool>*) -> bool { throw std::bad_alloc(); }},
        {"stops", [](TPerfektTabel&, int, const std::function<void(int)>&,
                     const std::atomic<bool>*) { return false; }},
    };
    for (const auto& [navn, beregning] : tilfaelde) {
        QTemporaryDir mappe;
        int forsoeg = 0;
        TPerfektLager l(mappe.path(), 100, 1, {&ChanceRegel()},
                        [&, b = beregning](TPerfektTabel& t, int n,
                                           const std::function<void(int)>& f,
                                           const std::atomic<bool>* stop) {
                            ++forsoeg;
                            return b(t, n, f, stop);
                        });
        l.Bestil();
        Afvent(l);
        EXPECT_TRUE(l.Fejlet()) << navn;
        EXPECT_EQ(l.Tabel(), nullptr) << navn;
        EXPECT_FALSE(QDir(mappe.path()).exists(l.Fil())) << navn;
        l.Bestil();
        EXPECT_FALSE(l.Beregner()) << navn;
        EXPECT_EQ(forsoeg, 1) << navn;
    }
}

TEST(PerfektLager, ProgressNeverGoesBack) {
    QTemporaryDir mappe;
    TPerfektLager l(
        mappe.path(), 100, 1, {},
        [](TPerfektTabel&, int, const std::function<void(int)>& f, const std::atomic<bool>*) {
            f(600);
            f(300); // a slower computing thread reports late
            return false;
        });
    l.Bestil();
    Afvent(l);
    EXPECT_EQ(l.Fremdrift(), 600);
}

// Stopping waits for the thread and leaves no file behind.
TEST(PerfektLager, StopEndsTheComputingAndJoinsIt) {
    QTemporaryDir mappe;
    std::atomic<bool> begyndt{false};
    TPerfektLager l(
        mappe.path(), 50, 1, {&ChanceRegel()},
        [&](TPerfektTabel&, int, const std::function<void(int)>&, const std::atomic<bool>* stop) {
            begyndt = true;
            while (!stop->load()) std::this_thread::yield();
            return false;
        });
    l.Bestil();
    while (!begyndt) std::this_thread::yield();
    EXPECT_TRUE(l.Beregner());
    l.Stop();
    EXPECT_FALSE(l.Beregner());
    EXPECT_TRUE(l.Fejlet());
    EXPECT_FALSE(QDir(mappe.path()).exists(l.Fil()));
}
