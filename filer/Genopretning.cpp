// SPDX-License-Identifier: GPL-3.0-or-later
#include "Genopretning.h"

#include "Indstillinger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

TGenopretning::TGenopretning() = default;

TGenopretning::~TGenopretning() = default;

void TGenopretning::Aabn(const QString& mappe) {
    mappe_ = mappe;
    QDir().mkpath(mappe_);
    laas_ = std::make_unique<QLockFile>(mappe_ + QStringLiteral("kvint.lock"));
    // A lock is stale only when its run is gone: a run that has lived long keeps its lock.
    laas_->setStaleLockTime(0);
    laast_ = laas_->tryLock(0);
    // A killed run may still be listed by its number (a process nobody has reaped yet), which
    // keeps its lock from looking stale. The system lock on the file went with the process: the
    // file is removed only when that lock is free.
    if (!laast_ && laas_->error() == QLockFile::LockFailedError && laas_->removeStaleLockFile())
        laast_ = laas_->tryLock(0);
}

bool TGenopretning::Findes() const {
    return laast_ && QFileInfo::exists(SpilFil());
}

bool TGenopretning::GemNavn(const QString& navn) const {
    if (!laast_) return false;
    TIndstillinger fil;
    fil << navn;
    return fil.Gem(NavnFil(), TIndstillinger::TLinjeslut::Lf);
}

QString TGenopretning::Navn() const {
    return TIndstillinger::Laes(NavnFil()).Tekst(0);
}

void TGenopretning::Fjern() const {
    if (!laast_) return;
    // The game file first: without it nothing is offered, whatever else is left.
    for (const QString& fil : {SpilFil(), NavnFil(), PanelFil()}) QFile::remove(fil);
}
