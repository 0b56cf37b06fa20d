#pragma once

#include "SlutVurdering.h"

// Throw evaluation of computer participants.
class TVurdering : public TSlutVurdering {
public:
    explicit TVurdering(QWidget* parent = nullptr) : TSlutVurdering(parent) {}

    std::int32_t FunkNr = 0;
    TFunktionEvent OnEfterKast;

protected:
    bool SelectDone = false;
};
