#pragma once

#include "ModalForm.h"

// The entry guide; its contents come with the throw aids.
class TMeldForm : public TModalForm {
public:
    explicit TMeldForm(QWidget* parent = nullptr) : TModalForm(parent) {
        setWindowTitle(QStringLiteral("Kvint"));
        setWindowFlag(Qt::WindowStaysOnTopHint);
        resize(420, 460);
    }
};
