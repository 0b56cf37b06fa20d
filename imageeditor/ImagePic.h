// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bitmap.h"
#include "CustomControl.h"
#include "Jpeg.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

enum class TFocusType { ftNormal, ftInvers, ftMove };

// The kinds of picture file the editor reads.
enum class TBilledArt { Jpeg, Png, Bmp, Ikon };

struct TBilledEndelse {
    const char* endelse; // lower case, without the dot
    TBilledArt art;
};

// Every file extension the editor reads, in any case, in the order the picture chooser names them.
inline constexpr std::array<TBilledEndelse, 7> BilledEndelser = {{
    {"jpg", TBilledArt::Jpeg},
    {"jpeg", TBilledArt::Jpeg},
    {"jpe", TBilledArt::Jpeg},
    {"jfif", TBilledArt::Jpeg},
    {"png", TBilledArt::Png},
    {"bmp", TBilledArt::Bmp},
    {"ico", TBilledArt::Ikon},
}};

// The kind of picture a file is by its extension; none for an extension the editor does not read.
std::optional<TBilledArt> BilledArt(const QString& sti);

// The picture editing control, a chain in which each class adds one concern.

// Tool number and its cursor, automatic sizing, the mouse-down flag and the position report.
class TImageCurs : public TCustomControl {
public:
    explicit TImageCurs(QWidget* parent = nullptr);
    int ToolNr() const { return toolNr_; }
    void SetToolNr(int nr);
    bool AutoDim() const { return autoDim_; }
    void SetAutoDim(bool v) { autoDim_ = v; }
    std::function<void(QObject*, int x, int y)> OnMusPos;

protected:
    bool MusNede = false;

private:
    int toolNr_ = 0;
    bool autoDim_ = false;
};

// The picture, its paper colour and the pen and brush settings of its canvas.
class TCanvasProp : public TImageCurs {
public:
    explicit TCanvasProp(QWidget* parent = nullptr) : TImageCurs(parent) {}
    const TBitmap& Picture() const { return picture_; }
    void SetPicture(const TBitmap& b);
    TColor Papirfarve() const { return papirfarve_; }
    void SetPapirfarve(TColor c) { papirfarve_ = c; }
    void AutoDimensioner();

protected:
    TBitmap picture_;
    TColor papirfarve_ = Colors::clWhite;
    virtual void Transfer() {}
};

// The focus rectangle and its drawing.
class TImageFocus : public TCanvasProp {
public:
    explicit TImageFocus(QWidget* parent = nullptr) : TCanvasProp(parent) {}
    TFocusType FocusType() const { return focusType_; }
    void SetFocusType(TFocusType t) { focusType_ = t; }
    std::function<void(QObject*, const TRect&)> OnFocusEnd;
    bool Selected() const { return fSelected_; }
    const TRect& FR() const { return fr_; }
    int Bredde = 0, Hojde = 0;

protected:
    void TegnFokus();
    void FjernFokus();
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    TRect fr_;
    TRect NytR;
    bool fSelected_ = false;

private:
    TFocusType focusType_ = TFocusType::ftMove;
};

// Reading picture files.
class TImageMetoder : public TImageFocus {
public:
    explicit TImageMetoder(QWidget* parent = nullptr) : TImageFocus(parent) {}
    const QString& Filnavn() const { return filnavn_; }
    // Why the last load gave no picture.
    TBilledFejl Fejl() const { return fejl_; }
    // The largest picture side taken; a larger picture is refused from its header.
    int MaksSide() const { return maksSide_; }
    void SetMaksSide(int v) { maksSide_ = v; }

protected:
    // The picture of a file of one of BilledEndelser by its extension; null, with the reason
    // in Fejl(), when it cannot be read or is too large.
    QImage LaesFil(const QString& sti);
    QString filnavn_;
    TBilledFejl fejl_ = TBilledFejl::Ingen;

private:
    QImage LaesMedQt(const QString& sti, const char* format);
    int maksSide_ = MaksBilledSide;
};

// Showing the picture.
class TImagePreEdit : public TImageMetoder {
public:
    explicit TImagePreEdit(QWidget* parent = nullptr) : TImageMetoder(parent) {}

protected:
    void Transfer() override;
};

// Loading.
class TImageFile : public TImagePreEdit {
public:
    explicit TImageFile(QWidget* parent = nullptr) : TImagePreEdit(parent) {}
    // Replaces the picture by a file's; false leaves an empty picture.
    bool LoadBitmap(const QString& fNavn);
};

// Cropping and proportional scaling.
class TImageMani : public TImageFile {
public:
    explicit TImageMani(QWidget* parent = nullptr) : TImageFile(parent) {}
    void CutToFocus();
    bool ScaleHeight(int newWidth);
    bool ScaleWidth(int newHeight);

private:
    bool Skaler(double faktor);
};

// The control as the picture chooser places it: mouse, painting and selecting all.
class TImagePic : public TImageMani {
public:
    explicit TImagePic(QWidget* parent = nullptr) : TImageMani(parent) {}
    void SelectAlt();

protected:
    void Paint() override;
    void MouseDown(TMouseButton knap, TShiftState, int x, int y) override;
    void MouseMove(TShiftState, int x, int y) override;
    void MouseUp(TMouseButton knap, TShiftState, int x, int y) override;

private:
    bool traek_ = false; // the press started a focus rectangle
};

// The cross of the focus tool.
QCursor FokusCursor();

// A small picture of a file for a file dialog, no larger than `plads`; null for a file that is
// no picture or is larger than the editor takes. Never decodes the picture at full size.
QImage Forhaandsvisning(const QString& sti, const QSize& plads);
