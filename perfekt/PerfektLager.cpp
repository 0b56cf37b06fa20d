// SPDX-License-Identifier: GPL-3.0-or-later
#include "PerfektLager.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A derived table takes some six times as long as the optimal-play table: the share of the
// progress bar each gets.
constexpr int kAfledtVaegt = 6;

} // namespace

TPerfektLager::TPerfektLager(QString mappe, std::int32_t bonusKvi, int traade,
                             std::vector<const TAfledtRegel*> regler, TBeregning beregning,
                             TSnitSpil snitSpil)
    : mappe_(std::move(mappe)), bonusKvi_(bonusKvi), traade_(std::max(1, traade)),
      beregning_(std::move(beregning)), snitSpil_(std::move(snitSpil)) {
    for (const TAfledtRegel* r : regler)
        afledte_.push_back(std::make_unique<TAfledtTabel>(*r, bonusKvi));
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
    if (snitTraad_.joinable()) snitTraad_.join();
}

QString TPerfektLager::Fil() const {
    return QDir(mappe_).filePath(QStringLiteral("perfekt-spil-%1.tabel").arg(bonusKvi_));
}

QString TPerfektLager::Fil(const TAfledtRegel& regel) const {
    return QDir(mappe_).filePath(
        QStringLiteral("%1-%2.tabel").arg(QString::fromLatin1(regel.navn)).arg(bonusKvi_));
}

void TPerfektLager::Bestil() {
    // The worker owns what it works on until it is joined.
    if (traad_.joinable() || klar_) return;
    if (!tabel_) {
        auto laest = std::make_unique<TPerfektTabel>(bonusKvi_);
        if (laest->Hent(Fil())) {
            tabel_ = std::move(laest);
            tabelKlar_ = true;
        }
    }
    std::vector<TAfledtTabel*> mangler;
    for (const auto& a : afledte_)
        if (!a->Beregnet() && !a->Hent(Fil(a->Regel()))) mangler.push_back(a.get());
    if (tabel_ && mangler.empty()) {
        klar_ = true;
        gemt_ = true;
        return;
    }
    if (stop_) return;
    // A file that is there but was not taken was damaged; a missing one is simply made.
    beskadiget_ = !tabel_ && QFileInfo::exists(Fil());
    for (const TAfledtTabel* a : mangler)
        beskadiget_ = beskadiget_ || QFileInfo::exists(Fil(a->Regel()));
    fremdrift_ = 0;
    const int alt = (tabel_ ? 0 : 1) + kAfledtVaegt * static_cast<int>(mangler.size());
    traad_ = std::thread([this, mangler, alt] {
        try {
            Beregn(mangler, alt);
        } catch (...) {
            // Nothing may leave the thread: what was not made is missing below.
        }
        faerdig_ = true;
        Nyt();
    });
}

void TPerfektLager::Beregn(const std::vector<TAfledtTabel*>& mangler, int alt) {
    int gjort = 0;
    // Each part reports its share of the whole; the computing threads report out of order, so
    // the progress only goes forward.
    const auto del = [this, &gjort, alt](int vaegt) {
        return [this, gjort, alt, vaegt](int promille) {
            const int nu = (gjort * 1000 + vaegt * promille) / alt;
            int foer = fremdrift_.load();
            while (nu > foer && !fremdrift_.compare_exchange_weak(foer, nu)) {
            }
            if (nu > foer) Nyt();
        };
    };
    bool gemt = true;
    if (!tabel_) {
        auto ny = std::make_unique<TPerfektTabel>(bonusKvi_);
        if (!beregning_(*ny, traade_, del(1), &stop_)) return;
        gemt = QDir().mkpath(mappe_) && ny->Gem(Fil());
        tabel_ = std::move(ny);
        tabelKlar_ = true;
        gjort += 1;
        Nyt();
    }
    for (TAfledtTabel* a : mangler) {
        if (!a->Beregn(*tabel_, traade_, del(kAfledtVaegt), &stop_)) return;
        gemt = QDir().mkpath(mappe_) && a->Gem(Fil(a->Regel())) && gemt;
        gjort += kAfledtVaegt;
    }
    fremdrift_ = 1000;
    gemt_ = gemt;
    klar_ = true;
}

void TPerfektLager::Nyt() const {
    try {
        if (nyt_) nyt_();
    } catch (...) {
        // Nothing may leave a thread; what is new is still there at the next look.
    }
}

const TPerfektTabel* TPerfektLager::Tabel() {
    return tabelKlar_.load() ? tabel_.get() : nullptr;
}

const TAfledtTabel* TPerfektLager::Afledt(const TAfledtRegel& regel) {
    if (!klar_.load()) return nullptr;
    // The thread has written the table; joined, it is ours.
    if (traad_.joinable()) traad_.join();
    for (const auto& a : afledte_)
        if (&a->Regel() == &regel && a->Beregnet()) return a.get();
    return nullptr;
}

QString TPerfektLager::SnitFil() const {
    return QDir(mappe_).filePath(QStringLiteral("perfekt-spil-%1.snit").arg(bonusKvi_));
}

const TPerfektSnit* TPerfektLager::Snit() {
    if (snitKlar_.load()) {
        if (snitTraad_.joinable()) snitTraad_.join();
        return snit_.get();
    }
    if (snitTraad_.joinable()) return nullptr;
    Bestil();
    const TPerfektTabel* tabel = Tabel();
    if (!tabel) return nullptr;
    if (std::optional<TPerfektSnit> laest = TPerfektSnit::Hent(SnitFil(), bonusKvi_)) {
        snit_ = std::make_unique<TPerfektSnit>(*laest);
        snitKlar_ = true;
        return snit_.get();
    }
    if (!snitSpil_) return nullptr;
    snitTraad_ = std::thread([this, tabel] {
        try {
            std::optional<TPerfektSnit> s = snitSpil_(*tabel, stop_);
            if (!s) return;
            // Kept when it can be; used all the same.
            if (QDir().mkpath(mappe_)) s->Gem(SnitFil());
            snit_ = std::make_unique<TPerfektSnit>(*s);
            snitKlar_ = true;
            Nyt();
        } catch (...) {
            // Nothing may leave the thread: without an average the window says none.
        }
    });
    return nullptr;
}
