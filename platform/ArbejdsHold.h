// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Workers that each repeat a task of their own a given number of times, side by side, counting
// the repetitions done together; they can be waited for and stopped between two repetitions.
class TArbejdsHold {
public:
    struct TArbejde {
        std::function<void()> gang; // one repetition
        std::int32_t antal = 0;
    };

    // Starts a thread per task; `vaekFrekvens`: a waiter is woken every that many repetitions,
    // and when a worker ends. `nyt` is told then too, on the worker's thread.
    TArbejdsHold(std::vector<TArbejde> arbejder, std::int32_t vaekFrekvens,
                 std::function<void()> nyt = {});
    // Stops and joins.
    ~TArbejdsHold();
    TArbejdsHold(const TArbejdsHold&) = delete;
    TArbejdsHold& operator=(const TArbejdsHold&) = delete;

    std::int32_t Udfoert() const { return udfoert_.load(std::memory_order_acquire); }
    // A repetition threw: its worker ended, and the others stop before their next one.
    bool Fejlet() const { return fejlet_.load(std::memory_order_acquire); }
    // Every worker has ended, done or stopped.
    bool Faerdig() const { return aktive_.load(std::memory_order_acquire) == 0; }
    // Waits at most `vent` until `maal` repetitions are done or every worker has ended.
    void Vent(std::int32_t maal, std::chrono::milliseconds vent);
    // The workers stop before their next repetition; returns when all have ended.
    void Stop();

private:
    void Arbejd(const TArbejde& a);
    void Vaek();

    std::vector<TArbejde> arbejder_;
    std::vector<std::thread> traade_;
    std::atomic<std::int32_t> udfoert_{0};
    std::atomic<int> aktive_{0};
    std::atomic<bool> stop_{false};
    std::atomic<bool> fejlet_{false};
    std::int32_t vaekFrekvens_ = 1;
    std::function<void()> nyt_;
    std::mutex laas_;
    std::condition_variable vaekning_;
};
