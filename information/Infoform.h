#pragma once

#include "ModalForm.h"

// The information window; its pages come with the help.
class Tinfoform : public TModalForm {
public:
    explicit Tinfoform(QWidget* parent = nullptr) : TModalForm(parent) {
        setWindowTitle(QStringLiteral("Strukturer"));
        setWindowFlag(Qt::WindowStaysOnTopHint);
        resize(760, 540);
    }
};
