#include "PerfektLager.h"

#include "PerfektSpredning.h"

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

QString TPerfektLager::SpredningFil() const {
    return QDir(mappe_).filePath(QStringLiteral("perfekt-spredning-%1.tabel").arg(bonusKvi_));
}

void TPerfektLager::Bestil() {
    // The worker owns the tables until it is joined.
    if (traad_.joinable() || tabel_) return;
    auto laest = std::make_unique<TPerfektTabel>(bonusKvi_);
    auto spredning = std::make_shared<TPerfektSpredning>(bonusKvi_);
    const bool harTabel = laest->Hent(Fil());
    if (harTabel && spredning->Hent(SpredningFil())) {
        laest->SaetSpredning(std::move(spredning));
        tabel_ = std::move(laest);
        klar_ = true;
        gemt_ = true;
        return;
    }
    fremdrift_ = 0;
    traad_ = std::thread([this, harTabel, ny = std::move(laest),
                          spredning = std::move(spredning)]() mutable {
        // The variances take about as long as the table: each has half of the progress.
        const int start = harTabel ? 0 : 500;
        bool gemt = true;
        if (!harTabel) {
            if (!ny->Beregn(
                    traade_, [this](int gjort) { fremdrift_ = gjort / 2; }, &stop_))
                return;
            gemt = QDir().mkpath(mappe_) && ny->Gem(Fil());
        }
        if (!spredning->Beregn(
                *ny, traade_,
                [this, start](int gjort) { fremdrift_ = start + gjort * (1000 - start) / 1000; },
                &stop_))
            return;
        gemt_ = gemt && QDir().mkpath(mappe_) && spredning->Gem(SpredningFil());
        ny->SaetSpredning(std::move(spredning));
        tabel_ = std::move(ny);
        klar_ = true;
    });
}

const TPerfektTabel* TPerfektLager::Tabel() {
    if (!klar_.load()) return nullptr;
    if (traad_.joinable()) traad_.join();
    return tabel_.get();
}
