#pragma once

#include "CustomControl.h"
#include "KvintRec.h"
#include "Ramme.h"

#include <memory>
#include <string>

// Bottom of the game component: the panel frame, the stop flag and the game record.
class TGrundElement : public TCustomControl {
public:
    explicit TGrundElement(QWidget* parent = nullptr);
    ~TGrundElement() override;

    TRamme& Ramme() { return *ramme_; }
    const TRamme& Ramme() const { return *ramme_; }

    // A cooperative request to stop a computer turn or auto-play.
    bool KillTheGame = false;
    std::string designName = "Sky";
    TKvintRec Kvi;

protected:
    void Paint() override;
    // Frames and pictures of the component repaint it when they change.
    void Changed();

private:
    std::unique_ptr<TRamme> ramme_;
};
