// SPDX-License-Identifier: GPL-3.0-or-later
#include "PerfektLager.h"

#include <QDir>

TPerfektLager::TPerfektLager(QString mappe, std::int32_t bonusKvi, int traade)
    : mappe_(std::move(mappe)), bonusKvi_(bonusKvi), traade_(std::max(1, traade)) {}

TPerfektLager::~TPerfektLager() {
    stop_ = true;
    if (traad_.joinable()) traad_.join();
}

QString TPerfektLager::Fil() const {
    return QDir(mappe_).filePath(QStringLiteral("perfekt-spil-%1.tabel").arg(bonusKvi_));
}

void TPerfektLager::Bestil() {
    // The worker owns the table until it is joined.
    if (traad_.joinable() || tabel_) return;
    auto laest = std::make_unique<TPerfektTabel>(bonusKvi_);
    if (laest->Hent(Fil())) {
        tabel_ = std::move(laest);
        klar_ = true;
        gemt_ = true;
        return;
    }
    fremdrift_ = 0;
    traad_ = std::thread([this, ny = std::move(laest)]() mutable {
        if (!ny->Beregn(
                traade_, [this](int gjort) { fremdrift_ = gjort; }, &stop_))
            return;
        gemt_ = QDir().mkpath(mappe_) && ny->Gem(Fil());
        tabel_ = std::move(ny);
        klar_ = true;
    });
}

const TPerfektTabel* TPerfektLager::Tabel() {
    if (!klar_.load()) return nullptr;
    if (traad_.joinable()) traad_.join();
    return tabel_.get();
}
