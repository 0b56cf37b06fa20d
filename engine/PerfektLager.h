#pragma once

#include "PerfektTabel.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

// The optimal-play table of one Kvint value with its variances, worked out once and kept in a
// folder (the user's cache): a later start reads them back. A missing or damaged file is worked out again in the
// background; the caller asks how far it has come and takes the table when it is ready.
// Used from one thread; only the computing runs on others.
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

private:
    QString mappe_;
    std::int32_t bonusKvi_;
    int traade_;
    std::unique_ptr<TPerfektTabel> tabel_;
    std::thread traad_;
    std::atomic<bool> klar_{false}, stop_{false}, gemt_{false};
    std::atomic<int> fremdrift_{0};
};
