// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FeltBit.h"
#include "Felter.h"

#include <QPointer>
#include <QTimer>
#include <functional>

// A grid whose cells show pictures from an image list, optionally animated by a timer.
class TBitmapFelter : public TFelter {
public:
    using TAniEvent = std::function<void(QObject* sender, int feltNr, int timerNr)>;

    explicit TBitmapFelter(QWidget* parent = nullptr);

    TFeltBit& FeltBitmap() { return feltBitmap_; }
    const TFeltBit& FeltBitmap() const { return feltBitmap_; }

    QTimer* Timer() const { return timer_; }
    // Stops the timer and makes this grid its tick handler.
    void SetTimer(QTimer* timer);
    TTimerTYpe TimerType() const { return timerType_; }
    void SetTimerType(TTimerTYpe v);
    int TimerSekvenser = 0;
    TAniEvent OnAni;

    void StartTimer();
    void SlutTimer();

protected:
    void TegnIndhold() override;
    void TegnCelleIndhold(int i) override;
    void TegnBillede(int i);
    void Tik();

private:
    TFeltBit feltBitmap_;
    QPointer<QTimer> timer_;
    QMetaObject::Connection tikForbindelse_;
    TTimerTYpe timerType_ = TTimerTYpe::ttIngen;
};
