// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AfledtTabel.h"
#include "PerfektSnit.h"
#include "PerfektTabel.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

// The optimal-play table of one Kvint value and the tables derived from it, worked out once and
// kept in a folder (the user's cache): a later start reads them back. Missing or damaged files
// are worked out again in one background step, the optimal-play table first; the caller asks
// how far it has come and takes each table when it is ready. Used from one thread; only the
// computing runs on others.
class TPerfektLager {
public:
    // How the optimal-play table is worked out: TPerfektTabel::Beregn unless a test gives another.
    using TBeregning = std::function<bool(TPerfektTabel& tabel, int traade,
                                          const std::function<void(int)>& fremdrift,
                                          const std::atomic<bool>* stop)>;

    // How a perfect player's averages are played: the game's SpilPerfektSnit, handed in by whoever
    // drives the store, as the solver knows nothing of the game.
    using TSnitSpil = std::function<std::optional<TPerfektSnit>(const TPerfektTabel& tabel,
                                                                const std::atomic<bool>& stop)>;

    // The derived tables are those of `regler` (by default the chance table).
    TPerfektLager(QString mappe, std::int32_t bonusKvi, int traade = 1,
                  std::vector<const TAfledtRegel*> regler = {&ChanceRegel()},
                  TBeregning beregning = {}, TSnitSpil snitSpil = {});
    ~TPerfektLager();
    TPerfektLager(const TPerfektLager&) = delete;
    TPerfektLager& operator=(const TPerfektLager&) = delete;

    std::int32_t BonusKvi() const { return bonusKvi_; }
    QString Fil() const;
    QString Fil(const TAfledtRegel& regel) const;

    // Reads the kept tables, or starts working out those there are none to trust. Once every
    // table is ready, a second call does nothing.
    void Bestil();
    // The optimal-play table when it is ready, else null; the derived ones may still be worked
    // out.
    const TPerfektTabel* Tabel();
    // A derived table when every table is ready, else null (also for a rule not kept here).
    const TAfledtTabel* Afledt(const TAfledtRegel& regel);
    bool Beregner() const { return traad_.joinable() && !faerdig_.load(); }
    // The computing ended without the optimal-play table (it threw or was stopped); it is not
    // tried again.
    bool Fejlet() const { return faerdig_.load() && !tabelKlar_.load(); }
    // Stops the computing and waits for its threads: nothing of it runs after this.
    void Stop();
    // Told, on a computing thread, when the progress has moved, a table has become ready, the
    // computing has ended or the average is there: the time to look. Set before Bestil.
    void SaetNyt(std::function<void()> nyt) { nyt_ = std::move(nyt); }
    // How far the computing has come, 0..1000; it never goes back.
    int Fremdrift() const { return fremdrift_.load(); }
    // False when a worked-out table could not be kept (it is used all the same).
    bool Gemt() const { return gemt_.load(); }
    // A kept file was found but could not be trusted, so the table is worked out again.
    bool Beskadiget() const { return beskadiget_; }

    // What a perfect player averages alone, kept beside the table: read back, or played in the
    // background (one seeded run, by `snitSpil`) once the table is ready. Null until then, and
    // for good without a file and without `snitSpil`; each call moves it on, ordering the table
    // first.
    const TPerfektSnit* Snit();
    QString SnitFil() const;

private:
    // The thread's work: the optimal-play table if it is missing, then the derived ones that
    // are; `alt` is their weight on the progress bar.
    void Beregn(const std::vector<TAfledtTabel*>& mangler, int alt);

    QString mappe_;
    std::int32_t bonusKvi_;
    int traade_;
    std::unique_ptr<TPerfektTabel> tabel_;
    std::vector<std::unique_ptr<TAfledtTabel>> afledte_;
    std::thread traad_;
    TBeregning beregning_;
    TSnitSpil snitSpil_;
    std::atomic<bool> tabelKlar_{false}, klar_{false}, faerdig_{false}, stop_{false}, gemt_{false};
    std::atomic<int> fremdrift_{0};
    bool beskadiget_ = false;
    std::unique_ptr<TPerfektSnit> snit_;
    std::thread snitTraad_;
    std::atomic<bool> snitKlar_{false};
    std::function<void()> nyt_;
    void Nyt() const;
};
