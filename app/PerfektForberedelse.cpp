// SPDX-License-Identifier: GPL-3.0-or-later
#include "PerfektForberedelse.h"

#include "KvintSpil.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <thread>
#include <utility>

// Owns two stores of optimal-play tables, one for Kvint value 100 and one for 50, each also
// deriving the chance and spread tables, and shows their progress in the status bar. The public
// getters find the store by Kvint value; most of them order its work through Forbered and return
// only what is ready now, null otherwise. Each store reports from its own threads, and every
// report is queued back to this object's thread. There Vis updates the bar, raises NaarKlar and
// NaarSnit, and posts one closing message once no store computes any longer.
TPerfektForberedelse::TPerfektForberedelse(QStatusBar* bar, const QString& mappe, QObject* parent)
    : QObject(parent), bar_(bar), tekst_(new QLabel(bar)), maaler_(new QProgressBar(bar)) {
    // Both cores work: the window only paints meanwhile.
    const int traade = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    // Both stores derive the same two tables, and Gemt checks for both files on disk.
    const std::vector<const TAfledtRegel*> regler{&ChanceRegel(), &SpredningRegel()};
    lagre_[0] = std::make_unique<TPerfektLager>(mappe, 100, traade, regler,
                                                TPerfektLager::TBeregning{}, SpilPerfektSnit);
    lagre_[1] = std::make_unique<TPerfektLager>(mappe, 50, traade, regler,
                                                TPerfektLager::TBeregning{}, SpilPerfektSnit);
    // The stores tell from their threads; the window looks on its own.
    for (const auto& l : lagre_)
        l->SaetNyt([this] {
            // Queued, so Vis and the widgets it touches run on this object's thread rather than on
            // a store's worker thread.
            QMetaObject::invokeMethod(
                this, [this] { Vis(); }, Qt::QueuedConnection);
        });
    // Progress counts in tenths of a percent, so Vis divides by 10 for the text: 537 shows as 53
    // %.
    maaler_->setRange(0, 1000);
    maaler_->setTextVisible(false);
    maaler_->setFixedWidth(120);
    bar_->addPermanentWidget(tekst_);
    bar_->addPermanentWidget(maaler_);
    // Both stay hidden until Vis finds a store computing.
    tekst_->hide();
    maaler_->hide();
}

TPerfektForberedelse::~TPerfektForberedelse() {
    // Stops and joins every store's computing before the members and their widgets are destroyed.
    Stop();
}

bool TPerfektForberedelse::Gemt(std::int32_t bonusKvi) {
    const TPerfektLager* l = Lager(bonusKvi);
    // Counts as saved only when the main file and both derived files exist; a Kvint value with no
    // store gives false.
    return l && QFileInfo::exists(l->Fil()) && QFileInfo::exists(l->Fil(ChanceRegel())) &&
           QFileInfo::exists(l->Fil(SpredningRegel()));
}

QString TPerfektForberedelse::StandardMappe() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

TPerfektLager* TPerfektForberedelse::Lager(std::int32_t bonusKvi) {
    for (const auto& l : lagre_)
        if (l->BonusKvi() == bonusKvi) return l.get();
    return nullptr;
}

void TPerfektForberedelse::Forbered(std::int32_t bonusKvi) {
    TPerfektLager* l = Lager(bonusKvi);
    if (!l) return;
    l->Bestil();
    // Vis runs at once, so work that is already done or has just started shows without waiting for
    // the first report.
    Vis();
}

const TPerfektTabel* TPerfektForberedelse::Klar(std::int32_t bonusKvi) {
    TPerfektLager* l = Lager(bonusKvi);
    if (!l) return nullptr;
    Forbered(bonusKvi);
    return l->Tabel();
}

const TPerfektTabel* TPerfektForberedelse::Faerdig(std::int32_t bonusKvi) {
    TPerfektLager* l = Lager(bonusKvi);
    return l ? l->Tabel() : nullptr;
}

const TAfledtTabel* TPerfektForberedelse::Faerdig(std::int32_t bonusKvi,
                                                  const TAfledtRegel& regel) {
    TPerfektLager* l = Lager(bonusKvi);
    return l ? l->Afledt(regel) : nullptr;
}

bool TPerfektForberedelse::Beregnes(std::int32_t bonusKvi) {
    TPerfektLager* l = Lager(bonusKvi);
    // True only while computing and before the main table exists; the derived tables may still be
    // computing after this turns false.
    return l && l->Beregner() && !l->Tabel();
}

void TPerfektForberedelse::Stop() {
    for (const auto& l : lagre_) l->Stop();
}

const TAfledtTabel* TPerfektForberedelse::Chancer(std::int32_t bonusKvi) {
    TPerfektLager* l = Lager(bonusKvi);
    if (!l) return nullptr;
    Forbered(bonusKvi);
    return l->Afledt(ChanceRegel());
}

const TAfledtTabel* TPerfektForberedelse::Spredning(std::int32_t bonusKvi) {
    TPerfektLager* l = Lager(bonusKvi);
    if (!l) return nullptr;
    Forbered(bonusKvi);
    return l->Afledt(SpredningRegel());
}

const TPerfektSnit* TPerfektForberedelse::Snit(std::int32_t bonusKvi) {
    TPerfektLager* l = Lager(bonusKvi);
    if (!l) return nullptr;
    Forbered(bonusKvi);
    const TPerfektSnit* s = l->Snit();
    // Index 1 is the Kvint-50 store. A null answer marks its average as awaited so that Vis can
    // raise NaarSnit once it arrives, and a ready answer clears the mark.
    snitVenter_[static_cast<std::size_t>(l == lagre_[1].get())] = !s;
    return s;
}

void TPerfektForberedelse::Vis() {
    // The optimal-play table is told as soon as it is there; the chances follow.
    for (std::size_t i = 0; i < lagre_.size(); ++i)
        if (lagre_[i]->Beregner() && lagre_[i]->Tabel() && !std::exchange(tabelMeldt_[i], true) &&
            NaarKlar)
            NaarKlar();
    // An average asked for is moved on: once its table is there it starts, then it is ready.
    for (std::size_t i = 0; i < lagre_.size(); ++i)
        if (snitVenter_[i] && lagre_[i]->Snit()) {
            snitVenter_[i] = false;
            if (NaarSnit) NaarSnit();
        }
    for (const auto& l : lagre_) {
        // Only the first store still computing is shown. The return keeps the closing branch below
        // for a report in which no store computes.
        if (!l->Beregner()) continue;
        const QString hvorfor = l->Beskadiget()
                                    ? QString::fromUtf8("igen, den gemte tabel var beskadiget")
                                    : QString::fromUtf8("kun første gang");
        tekst_->setText(QString::fromUtf8("Perfekt spil forberedes (%1): %2 %")
                            .arg(hvorfor)
                            .arg(l->Fremdrift() / 10));
        maaler_->setValue(l->Fremdrift());
        tekst_->show();
        maaler_->show();
        return;
    }
    // A visible bar marks the first report after all computing has stopped, so the closing message
    // appears once per run of work.
    if (maaler_->isVisible()) {
        maaler_->hide();
        tekst_->hide();
        bool gemt = true, fejlet = false;
        for (const auto& l : lagre_) {
            // A store without a table does not count as unsaved, and a failure in either store
            // replaces the ready message.
            if (l->Tabel() && !l->Gemt()) gemt = false;
            fejlet = fejlet || l->Fejlet();
        }
        if (fejlet)
            bar_->showMessage(QString::fromUtf8("Perfekt spil kunne ikke forberedes; de perfekte "
                                                "spillere spiller efter deres andre egenskaber."),
                              15000);
        else
            bar_->showMessage(gemt ? QStringLiteral("Perfekt spil er klar.")
                                   : QString::fromUtf8("Perfekt spil er klar, men kunne ikke "
                                                       "gemmes; det forberedes igen ved næste "
                                                       "start."),
                              5000);
        // NaarKlar is raised here once more, so listeners also hear when the derived tables have
        // finished.
        if (NaarKlar) NaarKlar();
    }
}
