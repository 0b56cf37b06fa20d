// SPDX-License-Identifier: GPL-3.0-or-later
#include "BitmapFelter.h"

TBitmapFelter::TBitmapFelter(QWidget* parent) : TFelter(parent) {
    // Any change to the picture settings repaints the whole grid.
    feltBitmap_.OnChange = [this](TFeltBit*) { Invalidate(); };
}

void TBitmapFelter::SetTimer(QTimer* timer) {
    // The old timer's timeout connection is dropped first, so a timer that is replaced no longer
    // drives this grid; the new timer is stopped, and it runs only after StartTimer.
    if (timer_) QObject::disconnect(tikForbindelse_);
    timer_ = timer;
    if (!timer_) return;
    timer_->stop();
    tikForbindelse_ = QObject::connect(timer_, &QTimer::timeout, this, [this] { Tik(); });
}

void TBitmapFelter::SetTimerType(TTimerTYpe v) {
    timerType_ = v;
    // Animation is switched on for every type except ttIngen, even while the timer is not yet
    // running.
    feltBitmap_.CompoColor = FeltRamme().FeltFarve();
    feltBitmap_.Animation = v != TTimerTYpe::ttIngen;
}

void TBitmapFelter::StartTimer() {
    if (!timer_ || timer_->isActive()) return;
    timer_->start();
    feltBitmap_.Animation = true;
}

void TBitmapFelter::SlutTimer() {
    if (!timer_ || !timer_->isActive()) return;
    timer_->stop();
    // TimerNr goes back to 0, so the next StartTimer begins again at the first step.
    feltBitmap_.TimerNr = 0;
    feltBitmap_.Animation = false;
}

void TBitmapFelter::TegnBillede(int i) {
    feltBitmap_.PutBitmapListe(i + StartNr(), Canvas(), felt_[static_cast<std::size_t>(i)].IR,
                               felt_[static_cast<std::size_t>(i)].FSit);
}

void TBitmapFelter::TegnIndhold() {
    feltBitmap_.Antal = AntalFelter();
    for (int i = 0; i < AntalFelter(); ++i) TegnBillede(i);
}

void TBitmapFelter::TegnCelleIndhold(int i) {
    feltBitmap_.Antal = AntalFelter();
    TegnBillede(i);
}

void TBitmapFelter::Tik() {
    int n = -1;
    // ttOver redraws only the cell under the pointer, and ttKonstant redraws every cell once
    // CompoMade is set; in any other case nothing is redrawn and n stays -1, but OnAni still
    // fires.
    if (timerType_ == TTimerTYpe::ttOver && OverNr >= 0 && OverNr < AntalFelter()) {
        n = OverNr;
        TegnBillede(n);
    } else if (timerType_ == TTimerTYpe::ttKonstant && CompoMade) {
        for (int i = 0; i < AntalFelter(); ++i) TegnBillede(i);
        n = AntalFelter() - 1;
    }
    update();
    // OnAni gets the step counted from 1, and TimerNr then wraps at TimerSekvenser: with 4 it runs
    // 0,1,2,3,0. With TimerSekvenser at 0 it resets on every tick.
    if (OnAni) OnAni(this, n, feltBitmap_.TimerNr + 1);
    if (++feltBitmap_.TimerNr >= TimerSekvenser) feltBitmap_.TimerNr = 0;
}
