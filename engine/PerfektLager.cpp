#include "PerfektLager.h"

#include <QDir>

TPerfektLager::TPerfektLager(QString mappe, std::int32_t bonusKvi, int traade, TBeregning beregning)
    : mappe_(std::move(mappe)), bonusKvi_(bonusKvi), traade_(std::max(1, traade)),
      beregning_(std::move(beregning)) {
    if (!beregning_)
        beregning_ = [](TPerfektTabel& t, int n, const std::function<void(int)>& f,
                        const std::atomic<bool>* stop) { return t.Beregn(n, f, stop); };
}

TPerfektLager::~TPerfektLager() {
    Stop();
}

void TPerfektLager::Stop() {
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
    if (stop_) return;
    fremdrift_ = 0;
    traad_ = std::thread([this, ny = std::move(laest)]() mutable {
        // The computing threads report out of order: the progress only goes forward.
        const auto fremad = [this](int gjort) {
            int nu = fremdrift_.load();
            while (gjort > nu && !fremdrift_.compare_exchange_weak(nu, gjort)) {
            }
        };
        try {
            if (beregning_(*ny, traade_, fremad, &stop_)) {
                gemt_ = QDir().mkpath(mappe_) && ny->Gem(Fil());
                tabel_ = std::move(ny);
                klar_ = true;
            }
        } catch (...) {
            // Nothing may leave the thread: the table is marked failed below.
        }
        faerdig_ = true;
    });
}

const TPerfektTabel* TPerfektLager::Tabel() {
    if (!klar_.load()) return nullptr;
    // The thread has written the table; joined, it is ours.
    if (traad_.joinable()) traad_.join();
    return tabel_.get();
}
