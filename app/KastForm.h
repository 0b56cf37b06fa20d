#pragma once

#include "ModalForm.h"

// A participant's last throw; its contents come with the throw aids.
class TKastForm : public TModalForm {
public:
    explicit TKastForm(QWidget* parent = nullptr) : TModalForm(parent) {
        setWindowTitle(QStringLiteral("Information"));
        setWindowFlag(Qt::WindowStaysOnTopHint);
        resize(260, 140);
    }
};
