/*
 * Provides the optimal-play table with its spread, and the averages measured by playing it, for
 * one Kvint value. Each is loaded from files in a folder or else built on a background thread.
 * Bestil starts that work once. Tabel gives nothing until the worker sets klar_, then joins it and
 * hands out the table. Snit needs the table first, then loads the averages or plays them on a
 * second thread. The destructor sets stop_ and joins both threads.
 */
#include "PerfektLager.h"

#include "KvintSpil.h"
#include "PerfektSpredning.h"

#include <QDir>
#include <QFileInfo>

TPerfektLager::TPerfektLager(QString mappe, std::int32_t bonusKvi, int traade)
    : mappe_(std::move(mappe)), bonusKvi_(bonusKvi), traade_(std::max(1, traade)) {}

TPerfektLager::~TPerfektLager() {
    // stop_ is set before joining, so a worker in the middle of a computation can return early.
    stop_ = true;
    if (traad_.joinable()) traad_.join();
    if (snitTraad_.joinable()) snitTraad_.join();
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
    // Both files must load. A table that loads without its spread goes to the worker, which then
    // computes only the spread.
    if (harTabel && spredning->Hent(SpredningFil())) {
        laest->SaetSpredning(std::move(spredning));
        tabel_ = std::move(laest);
        klar_ = true;
        gemt_ = true;
        return;
    }
    // Set when the table file exists even though loading did not give both tables.
    beskadiget_ = QFileInfo::exists(Fil());
    fremdrift_ = 0;
    traad_ = std::thread([this, harTabel, ny = std::move(laest),
                          spredning = std::move(spredning)]() mutable {
        // The variances take about as long as the table: each has half of the progress.
        const int start = harTabel ? 0 : 500;
        bool gemt = true;
        if (!harTabel) {
            // The table's progress fills 0 to 500 of 1000, half of `gjort`. A stop returns without
            // setting klar_, so Tabel keeps giving nothing.
            if (!ny->Beregn(
                    traade_, [this](int gjort) { fremdrift_ = gjort / 2; }, &stop_))
                return;
            // A table that fails to save is still used; gemt_ only records that it was not saved.
            gemt = QDir().mkpath(mappe_) && ny->Gem(Fil());
        }
        // The spread fills the rest of the progress. From 500, a `gjort` of 400 gives 500 + 400 *
        // 500 / 1000 = 700. With a table already loaded it spans 0 to 1000.
        if (!spredning->Beregn(
                *ny, traade_,
                [this, start](int gjort) { fremdrift_ = start + gjort * (1000 - start) / 1000; },
                &stop_))
            return;
        gemt_ = gemt && QDir().mkpath(mappe_) && spredning->Gem(SpredningFil());
        ny->SaetSpredning(std::move(spredning));
        tabel_ = std::move(ny);
        // klar_ is set last, after tabel_ is in place.
        klar_ = true;
    });
}

const TPerfektTabel* TPerfektLager::Tabel() {
    if (!klar_.load()) return nullptr;
    // Joining before returning ends the worker's ownership of the table.
    if (traad_.joinable()) traad_.join();
    return tabel_.get();
}

QString TPerfektLager::SnitFil() const {
    return QDir(mappe_).filePath(QStringLiteral("perfekt-spil-%1.snit").arg(bonusKvi_));
}

const TPerfektSnit* TPerfektLager::Snit() {
    // Once the averages are ready, their thread is joined and they are returned. While that thread
    // runs, nothing is returned.
    if (snitKlar_.load()) {
        if (snitTraad_.joinable()) snitTraad_.join();
        return snit_.get();
    }
    if (snitTraad_.joinable()) return nullptr;
    Bestil();
    const TPerfektTabel* tabel = Tabel();
    if (!tabel) return nullptr;
    // Averages saved for this Kvint value are used without playing any games.
    if (std::optional<TPerfektSnit> laest = TPerfektSnit::Hent(SnitFil(), bonusKvi_)) {
        snit_ = std::make_unique<TPerfektSnit>(*laest);
        snitKlar_ = true;
        return snit_.get();
    }
    // Plays with the finished table. A stop through stop_ leaves snitKlar_ unset, so later calls
    // give nothing.
    snitTraad_ = std::thread([this, tabel] {
        std::optional<TPerfektSnit> s = SpilPerfektSnit(*tabel, stop_);
        if (!s) return;
        // Kept when it can be; used all the same.
        if (QDir().mkpath(mappe_)) s->Gem(SnitFil());
        snit_ = std::make_unique<TPerfektSnit>(*s);
        snitKlar_ = true;
    });
    return nullptr;
}

std::optional<TPerfektSnit> SpilPerfektSnit(const TPerfektTabel& tabel,
                                            const std::atomic<bool>& stop) {
    constexpr int kArbejdere = 4;
    TRandom generator;
    generator.Seed(TPerfektSnit::Froe);
    TKvintSpil spil;
    spil.SetGenerator(generator);
    spil.SetBonusKvi(tabel.BonusKvi());
    spil.SetAntalSpillere(1);
    spil.SetSpilleType(1, true);
    spil.SetSpilleStil(1, TKviEgenskaber{TKviStil::Perfekt});
    spil.SetPerfektTabel(&tabel);
    bool faerdig = false;
    spil.OnAutoSpil = [&spil, &stop](QObject*, std::int32_t) {
        if (stop.load()) spil.KillTheGame = true;
    };
    spil.OnSpilSlut = [&faerdig](QObject*, std::uint8_t, std::int32_t, double) { faerdig = true; };
    spil.SpilAutoSpil(TPerfektSnit::Spil, TPerfektSnit::Spil / 100, kArbejdere);
    if (!faerdig) return std::nullopt;
    return TPerfektSnit::Fra(spil.Fordeling(), tabel.BonusKvi());
}
