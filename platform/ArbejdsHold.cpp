// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArbejdsHold.h"

#include <algorithm>

TArbejdsHold::TArbejdsHold(std::vector<TArbejde> arbejder, std::int32_t vaekFrekvens,
                           std::function<void()> nyt)
    : arbejder_(std::move(arbejder)), vaekFrekvens_(std::max<std::int32_t>(1, vaekFrekvens)),
      nyt_(std::move(nyt)) {
    aktive_.store(static_cast<int>(arbejder_.size()));
    traade_.reserve(arbejder_.size());
    for (const TArbejde& a : arbejder_) traade_.emplace_back([this, &a] { Arbejd(a); });
}

TArbejdsHold::~TArbejdsHold() {
    Stop();
}

void TArbejdsHold::Arbejd(const TArbejde& a) {
    try {
        for (std::int32_t i = 0; i < a.antal && !stop_.load(std::memory_order_relaxed); ++i) {
            a.gang();
            const std::int32_t n = udfoert_.fetch_add(1, std::memory_order_acq_rel) + 1;
            if (n % vaekFrekvens_ == 0) Vaek();
        }
    } catch (...) {
        // Nothing may leave a thread: the run ends, and its owner learns why.
        fejlet_.store(true, std::memory_order_release);
        stop_.store(true, std::memory_order_relaxed);
    }
    aktive_.fetch_sub(1, std::memory_order_acq_rel);
    Vaek();
}

void TArbejdsHold::Vaek() {
    // Passing through the lock orders the news before a waiter's check: no wake-up is lost.
    { const std::lock_guard l(laas_); }
    vaekning_.notify_all();
    try {
        if (nyt_) nyt_();
    } catch (...) {
        // Nothing may leave a thread; the counts stay for the owner's next look.
    }
}

void TArbejdsHold::Vent(std::int32_t maal, std::chrono::milliseconds vent) {
    std::unique_lock l(laas_);
    vaekning_.wait_for(l, vent, [&] { return Udfoert() >= maal || Faerdig(); });
}

void TArbejdsHold::Stop() {
    stop_.store(true, std::memory_order_relaxed);
    for (std::thread& t : traade_)
        if (t.joinable()) t.join();
}
