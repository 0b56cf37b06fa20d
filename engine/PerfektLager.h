#pragma once

#include "Fordeling.h"
#include "PerfektTabel.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

// The optimal-play table of one Kvint value with its variances, worked out once and kept in a
// folder (the user's cache): a later start reads them back. A missing or damaged file is worked out
// again in the background; the caller asks how far it has come and takes the table when it is
// ready. Used from one thread; only the computing runs on others.
class TPerfektLager {
public:
    TPerfektLager(QString mappe, std::int32_t bonusKvi, int traade = 1);
    ~TPerfektLager();
    TPerfektLager(const TPerfektLager&) = delete;
    TPerfektLager& operator=(const TPerfektLager&) = delete;

    std::int32_t BonusKvi() const { return bonusKvi_; }
    QString Fil() const;
    QString SpredningFil() const;

    // Reads the kept table, or starts working it out when there is none to trust. Once the
    // table is ready, a second call does nothing.
    void Bestil();
    // The table, with its variances, when both are ready, else null.
    const TPerfektTabel* Tabel();
    bool Beregner() const { return traad_.joinable() && !klar_.load(); }
    // How far the computing has come, 0..1000.
    int Fremdrift() const { return fremdrift_.load(); }
    // False when a worked-out table could not be kept (it is used all the same).
    bool Gemt() const { return gemt_.load(); }
    // A kept file was found but could not be trusted, so the table is worked out again.
    bool Beskadiget() const { return beskadiget_; }

    // What a perfect player averages alone, kept beside the table: read back, or played in the
    // background (one seeded run) once the table is ready. Null until then; each call moves it
    // on, ordering the table first.
    const TPerfektSnit* Snit();
    QString SnitFil() const;

private:
    QString mappe_;
    std::int32_t bonusKvi_;
    int traade_;
    std::unique_ptr<TPerfektTabel> tabel_;
    std::thread traad_;
    std::atomic<bool> klar_{false}, stop_{false}, gemt_{false};
    std::atomic<int> fremdrift_{0};
    bool beskadiget_ = false;
    std::unique_ptr<TPerfektSnit> snit_;
    std::thread snitTraad_;
    std::atomic<bool> snitKlar_{false};
};

// Plays TPerfektSnit::Spil games of a perfect player alone with a fixed seed, on a fixed number
// of workers so that every machine gets the same figures. Nothing when `stop` was set.
std::optional<TPerfektSnit> SpilPerfektSnit(const TPerfektTabel& tabel,
                                            const std::atomic<bool>& stop);
