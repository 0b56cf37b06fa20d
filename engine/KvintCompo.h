#pragma once

// The game component and every layer below it.
#include "FilMetoder.h"
#include "GrundElement.h"
#include "KastFunk.h"
#include "KvintRec.h"
#include "KvintTyper.h"
#include "PointVurder.h"
#include "SelectElement.h"
#include "SlutVurdering.h"
#include "SpilGang.h"
#include "TerningElement.h"
#include "Vurdering.h"

// Auto-play, competition series, status texts and access to participant types and styles.
class TKvint : public TSpilGang {
public:
    explicit TKvint(QWidget* parent = nullptr);

    TNotifyEvent OnPaint;
    TStatistikEvent OnStatistik;
    TAutoSpilEvent OnAutoSpil;

protected:
    void Paint() override;
};
