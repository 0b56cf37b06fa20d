#pragma once

#include "ModalForm.h"

// The startup box; its contents come with the game commands.
class Tboxform : public TModalForm {
public:
    explicit Tboxform(QWidget* parent = nullptr) : TModalForm(parent) {
        setWindowTitle(QStringLiteral("Kvint"));
        setWindowFlag(Qt::WindowStaysOnTopHint);
        resize(560, 420);
    }
};
