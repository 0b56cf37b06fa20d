#include "PerfektLager.h"

#include "KvintSpil.h"

#include <QDir>
#include <QFileInfo>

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
    if (snitTraad_.joinable()) snitTraad_.join();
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
    beskadiget_ = QFileInfo::exists(Fil());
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
