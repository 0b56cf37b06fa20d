#pragma once

#include "Ansi.h"
#include "Bitmap.h"
#include "ModalForm.h"
#include "Panel.h"

// The participant gallery. Now it keeps the panel and the participants' pictures; its window
// comes with the gallery.
class TSpillerForm : public TModalForm, public TPanel {
public:
    explicit TSpillerForm(QWidget* parent = nullptr);

    // The pictures of the panel's participants, 70 x 100, in slot order.
    TImageList BilListe{70, 100};
    // The folder of the participants' own pictures, ending in a separator.
    QString billedDir;

    // Loads participant delNr's picture into BilListe: its own picture file, else its stock
    // picture (persons and computer players have their own lists).
    void SetDelBillede(int delNr);
};
