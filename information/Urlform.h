#pragma once

#include "ModalForm.h"

// The box of visited help pages; its contents come with the help.
class Turlform : public TModalForm {
public:
    explicit Turlform(QWidget* parent = nullptr) : TModalForm(parent) {
        setWindowTitle(QStringLiteral("Urlboks"));
        setWindowFlag(Qt::WindowStaysOnTopHint);
        resize(360, 300);
    }
};
