// SPDX-License-Identifier: GPL-3.0-or-later
#include "BilledFil.h"
#include "Fordeling.h"
#include "Historik.h"
#include "Indstillinger.h"
#include "KvintSpil.h"
#include "Panel.h"
#include "PerfektTabel.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Every kind of file the program writes, written by the program's own writer with one of two
// contents. A writer killed at any moment, or stopped by a full disk, must leave the old file
// or the new one whole: never a shortened, empty or missing file.
namespace {

struct TSlags {
    const char* navn;
    QString fil;                            // where the writer puts it
    std::function<bool(int indhold)> skriv; // writes content 0 or 1
    int runder;                             // kills of a writer at random moments
    // For a file that grows by a line a write (a history): whether a content is whole. Without
    // it a content is whole when it is one of the two contents.
    std::function<bool(const QByteArray&)> hel = {};
};

QByteArray Laes(const QString& sti) {
    QFile f(sti);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(mangler)");
}

QImage Billede(int indhold) {
    QImage b(70, 100, QImage::Format_RGB32);
    b.fill(indhold == 0 ? Qt::red : Qt::darkGreen);
    return b;
}

std::vector<float> Tabel(int indhold) {
    std::vector<float> e(static_cast<std::size_t>(TPerfektTabel::AntalTilstande));
    for (std::size_t i = 0; i < e.size(); ++i) e[i] = static_cast<float>(i % 97) + indhold;
    return e;
}

// One writer of each kind, all writing into `mappe`.
std::vector<TSlags> Slagsene(const QString& mappe) {
    std::vector<TSlags> s;
    // A game keeps its starting time: the same two games are written every time.
    std::array<std::shared_ptr<TKvintSpil>, 2> spil;
    for (int i = 0; i < 2; ++i) {
        auto& k = spil[static_cast<std::size_t>(i)] = std::make_shared<TKvintSpil>();
        k->SetPauseTid(i == 0 ? 100 : 700);
        k->designName = i == 0 ? "Sky" : "Fusion";
        k->SetAutoKast(i == 1);
        k->SetTernIndex(i == 0 ? 1 : 5);
    }
    s.push_back({"spil", mappe + "/spil.kvi",
                 [spil, f = mappe + "/spil.kvi"](int i) {
                     return spil[static_cast<std::size_t>(i)]->GemSpil(f);
                 },
                 100});
    s.push_back({"egenskaber", mappe + "/" + KviOptFilnavn,
                 [spil, mappe](int i) {
                     return spil[static_cast<std::size_t>(i)]->GemOptions(mappe + "/");
                 },
                 100});
    s.push_back({"panel", mappe + "/hold.par",
                 [mappe](int i) {
                     TPanel p;
                     p.partyDir = mappe + "/";
                     p.Del.DelAntal = i == 0 ? 2 : 4;
                     p.Del.Navn[1] = i == 0 ? "Dorthe" : "Karoline";
                     return p.GemParty("hold.par");
                 },
                 100});
    s.push_back({"indstillinger", mappe + "/mainegenskaber.txt",
                 [f = mappe + "/mainegenskaber.txt"](int i) {
                     TIndstillinger ind;
                     for (int n = 0; n < 40; ++n) ind << (i == 0 ? n : 1000 + n);
                     return ind.Gem(f, TIndstillinger::TLinjeslut::Lf);
                 },
                 100});
    s.push_back({"billede", mappe + "/Karoline.bmp",
                 [f = mappe + "/Karoline.bmp"](int i) { return GemBillede(f, Billede(i), "BMP"); },
                 100});
    // A person's history grows by a game a write: whole is the header and whole lines.
    std::array<THistorikSpil, 2> spillet;
    for (int i = 0; i < 2; ++i) {
        auto& h = spillet[static_cast<std::size_t>(i)];
        h.tid = QDateTime(QDate(2026, 12, 17), QTime(20, i));
        h.total = i == 0 ? 231 : 287;
        h.deltagere = 4;
        h.placering = 2 + i;
        h.tab = 12.5 + i;
    }
    const THistorik historik(mappe + "/Historik");
    s.push_back({"historik", historik.Fil("Mette"),
                 [historik, spillet](int i) {
                     return historik.Tilfoej("Mette", spillet[static_cast<std::size_t>(i)]);
                 },
                 100,
                 [spillet](const QByteArray& b) {
                     QList<QByteArray> linjer = b.split('\n');
                     if (linjer.size() < 3 || linjer.takeFirst() != THistorik::Hoved ||
                         !linjer.takeLast().isEmpty())
                         return false;
                     for (const QByteArray& l : linjer)
                         if (l != THistorik::Linje(spillet[0]) && l != THistorik::Linje(spillet[1]))
                             return false;
                     return true;
                 }});
    // The perfect player's averages, kept beside the tables.
    std::array<TPerfektSnit, 2> snit;
    snit[1].gennemsnit = 248.5;
    snit[1].kategori[16] = 11.25;
    s.push_back({"snit", mappe + "/perfekt-snit-100.txt",
                 [snit, f = mappe + "/perfekt-snit-100.txt"](int i) {
                     return snit[static_cast<std::size_t>(i)].Gem(f);
                 },
                 100});
    // The table is 16 MB: fewer rounds keep the run short, each still cuts a write anywhere.
    // Made on its first write, so that the forks for the other kinds need not copy it.
    auto tabeller = std::make_shared<std::array<std::unique_ptr<TPerfektTabel>, 2>>();
    s.push_back({"tabel", mappe + "/perfekt-spil-100.tabel",
                 [tabeller, f = mappe + "/perfekt-spil-100.tabel"](int i) {
                     auto& t = (*tabeller)[static_cast<std::size_t>(i)];
                     if (!t) {
                         t = std::make_unique<TPerfektTabel>(100);
                         if (!t->SaetData(Tabel(i))) return false;
                     }
                     return t->Gem(f);
                 },
                 10});
    return s;
}

// In memory where the system has such a folder: each write is synced to disk, which would make
// hundreds of rounds slow, and a kill tests the replacing of the file, not the disk.
std::unique_ptr<QTemporaryDir> Mappe() {
    if (QDir(QStringLiteral("/dev/shm")).exists())
        return std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/kvint-gem-XXXXXX"));
    return std::make_unique<QTemporaryDir>();
}

// The two contents a writer makes, each read back after one whole write.
std::array<QByteArray, 2> Indhold(const TSlags& s) {
    std::array<QByteArray, 2> b;
    for (int i = 1; i >= 0; --i) {
        EXPECT_TRUE(s.skriv(i)) << s.navn;
        b[static_cast<std::size_t>(i)] = Laes(s.fil);
    }
    EXPECT_NE(b[0], b[1]) << s.navn;
    return b;
}

} // namespace

TEST(SikkerGem, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    const auto mappe = Mappe();
    std::mt19937 tilfaeldig(20261217);
    for (const TSlags& s : Slagsene(mappe->path())) {
        const auto indhold = Indhold(s); // leaves content 0 on disk
        // How long one write takes here, so that the kills fall across whole writes.
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(s.skriv(0));
        const auto varighed = std::chrono::duration_cast<std::chrono::microseconds>(
                                  std::chrono::steady_clock::now() - start)
                                  .count();
        std::uniform_int_distribution<long> ventetid(0, std::max<long>(300, 3 * varighed));
        int nye = 0;
        QByteArray foer = Laes(s.fil);
        for (int r = 0; r < s.runder; ++r) {
            std::array<int, 2> ror{};
            ASSERT_EQ(pipe(ror.data()), 0);
            const pid_t barn = fork();
            ASSERT_GE(barn, 0);
            if (barn == 0) {
                close(ror[0]);
                // Back and forth until killed, telling of each finished write; a failed write
                // is a fault of its own.
                for (int i = 1;; i = 1 - i) {
                    if (!s.skriv(i)) _exit(3);
                    if (write(ror[1], "x", 1) != 1) _exit(4);
                }
            }
            close(ror[1]);
            // On a loaded machine the writer may not even start before a short wait ends: every
            // other kill waits for its first finished write, so that kills also fall after one.
            char x = 0;
            if (r % 2 == 1) {
                ASSERT_EQ(read(ror[0], &x, 1), 1) << s.navn << ": the writer failed";
            }
            std::this_thread::sleep_for(std::chrono::microseconds(ventetid(tilfaeldig)));
            kill(barn, SIGKILL);
            int status = 0;
            ASSERT_EQ(waitpid(barn, &status, 0), barn);
            ASSERT_TRUE(WIFSIGNALED(status)) << s.navn << ": the writer stopped by itself";
            // The writes it told of before the kill; the writer is gone, so the pipe ends.
            int faerdige = r % 2;
            while (read(ror[0], &x, 1) == 1) ++faerdige;
            close(ror[0]);
            const QByteArray nu = Laes(s.fil);
            if (s.hel) {
                ASSERT_TRUE(s.hel(nu) && nu.size() >= foer.size())
                    << s.navn << " round " << r << ": " << nu.size() << " bytes";
                nye += nu != foer ? 1 : 0;
                foer = nu;
                continue;
            }
            ASSERT_TRUE(nu == indhold[0] || nu == indhold[1])
                << s.navn << " round " << r << ": " << nu.size() << " bytes, not "
                << indhold[0].size() << " or " << indhold[1].size();
            // Which of the two it is depends on how many writes the kill let through.
            nye += faerdige > 0 ? 1 : 0;
        }
        EXPECT_GT(nye, 0) << s.navn << ": no kill came after a finished write";
    }
}

// As root a read-only folder stops nothing; a limit on the file size stops a write the way a
// full disk does. The writer says it failed and the old file stays whole.
TEST(SikkerGem, AFullDiskKeepsTheOldFile) {
    const auto mappe = Mappe();
    const auto foer = std::signal(SIGXFSZ, SIG_IGN);
    rlimit graense{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &graense), 0);
    for (const TSlags& s : Slagsene(mappe->path())) {
        const auto indhold = Indhold(s);
        const QStringList filer = QDir(mappe->path()).entryList(QDir::Files);
        rlimit lille = graense;
        lille.rlim_cur = static_cast<rlim_t>(std::min(indhold[0].size(), indhold[1].size()) / 2);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lille), 0);
        const bool skrevet = s.skriv(1);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &graense), 0);
        EXPECT_FALSE(skrevet) << s.navn;
        EXPECT_EQ(Laes(s.fil), indhold[0]) << s.navn;
        EXPECT_EQ(QDir(mappe->path()).entryList(QDir::Files), filer)
            << s.navn << ": no half-written file is left beside it";
    }
    std::signal(SIGXFSZ, foer);
}
