// SPDX-License-Identifier: GPL-3.0-or-later
#include "LagvisBeregning.h"

#include "PerfektTerninger.h"

#include <algorithm>
#include <array>
#include <bit>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

bool BeregnLagvis(int traade, std::int64_t alt, const std::function<TSideArbejder()>& nyArbejder,
                  const std::function<void(int)>& fremdrift, const std::atomic<bool>* stop) {
    // Every sheet mask 0..Alle-1 goes into the layer of its number of set bits (categories used),
    // so mask 5, binary 101, lands in lag[2]. Within a layer the masks stay in rising order.
    std::array<std::vector<std::uint16_t>, AntalMeld + 1> lag;
    for (int m = 0; m < PerfektTerninger::Alle; ++m)
        lag[static_cast<std::size_t>(std::popcount(unsigned(m)))].push_back(
            static_cast<std::uint16_t>(m));
    std::atomic<bool> fejl{false};
    // A worker's failure and the caller's stop end the work alike; `stop` may be null.
    const auto slut = [&] { return fejl.load() || (stop && stop->load()); };
    // Summed over every layer and thread, so progress is measured against `alt` for the whole run,
    // not per layer.
    std::atomic<std::int64_t> klar{0};
    std::atomic<int> sider{0};
    std::mutex meldLaas;
    int meldt = 0;
    // Per mille of `alt`: 2500 done of 10000 gives 250. The max keeps an `alt` of 0 from dividing
    // by zero.
    const auto meld = [&](std::int64_t gjort) {
        // Threads come out of order: a share is told under the lock, and only a larger one, so
        // one thread's report never overtakes another's.
        const int nu = static_cast<int>(gjort * 1000 / std::max<std::int64_t>(1, alt));
        const std::lock_guard laas(meldLaas);
        if (nu <= meldt) return;
        meldt = nu;
        fremdrift(nu);
    };

    // The layer of the full sheet, lag[AntalMeld], is never worked out.
    for (int n = AntalMeld - 1; n >= 0; --n) {
        const auto& masker = lag[static_cast<std::size_t>(n)];
        // A shared cursor, fresh for each layer: each thread takes the next index with naeste++,
        // so each mask is worked by exactly one thread.
        std::atomic<std::size_t> naeste{0};
        const auto arbejd = [&] {
            try {
                const TSideArbejder side = nyArbejder();
                for (std::size_t i = naeste++; i < masker.size() && !slut(); i = naeste++) {
                    // The += yields the new total, so `gjort` includes this row.
                    const std::int64_t gjort = klar += side(masker[i]);
                    if (fremdrift && ++sider % 512 == 0) meld(gjort);
                }
            } catch (...) {
                // Sets `fejl`, which makes every other thread stop at its next mask.
                fejl = true;
            }
        };
        std::vector<std::thread> hjaelp;
        // Starts traade-1 helpers, and the calling thread works as well, so traade of 1 or less
        // uses the caller alone.
        for (int i = 1; i < traade; ++i) {
            try {
                hjaelp.emplace_back(arbejd);
            } catch (const std::system_error&) {
                break; // the threads there are do the work
            }
        }
        arbejd();
        // Joining before the next layer starts is what lets that layer read this one's finished
        // rows.
        for (std::thread& h : hjaelp) h.join();
        if (slut()) return false;
    }
    // With `alt` above 0 this reports 1000, even when the shares summed short of it.
    if (fremdrift) meld(alt);
    return true;
}
