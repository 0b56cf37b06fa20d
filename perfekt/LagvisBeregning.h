// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

// One worker's part of a table: works out the row of one sheet state (the categories used) and
// says how much of the whole that was.
using TSideArbejder = std::function<std::int64_t(std::uint16_t brugt)>;

// Works out a table's row for every sheet state but the full sheet, the sheets with the most
// categories used first (a row needs the rows of the sheets one entry further), on `traade`
// threads. `nyArbejder` gives each thread its worker, with scratch space of its own. `fremdrift`
// is told the share done of `alt`, 0..1000, from any of the threads, and only ever more.
// False when `stop` was set or a worker threw, which stops the others too: the rows are then
// incomplete. Nothing thrown leaves a thread.
bool BeregnLagvis(int traade, std::int64_t alt, const std::function<TSideArbejder()>& nyArbejder,
                  const std::function<void(int)>& fremdrift, const std::atomic<bool>* stop);
