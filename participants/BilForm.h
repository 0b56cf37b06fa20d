#pragma once

#include "ModalForm.h"

// The picture chooser; its contents come with the gallery.
class TBilForm : public TModalForm {
public:
    explicit TBilForm(QWidget* parent = nullptr) : TModalForm(parent) {
        setWindowTitle(QStringLiteral("Vælg billede"));
        setWindowFlag(Qt::WindowStaysOnTopHint);
        resize(560, 440);
    }
};
