// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"
#include "Color.h"
#include "Geometry.h"

#include <QAccessible>
#include <QCursor>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Shift state bits as the toolkit reports them with mouse and key input.
struct TShiftState {
    bool Shift = false;
    bool Alt = false;
    bool Ctrl = false;
    bool Left = false;
    bool Right = false;
    bool Middle = false;
};

// A control that draws itself into an off-screen image of its client size. Paint() fills the
// image; direct redraws of single parts go to the same image; Qt's paint event only shows it.
class TCustomControl : public QWidget {
public:
    explicit TCustomControl(QWidget* parent = nullptr);

    TCanvas& Canvas() { return canvas_; }
    const QImage& Image() const { return image_; }
    TRect ClientRect() const { return Rect(0, 0, width(), height()); }

    TColor Color() const { return color_; }
    void SetColor(TColor c);

    // Paints into the image now (the toolkit's Repaint), then shows it.
    void Repaint();
    // Paints at the next paint event.
    void Invalidate();
    // Gives the control a size without a window system, as the tests and the layout need.
    void SetBounds(int x, int y, int w, int h);

    // Hears every change a drawn control tells a screen reader. Qt passes the changes on only
    // while a reader listens, so a test sets this to hear them without one.
    static std::function<void(QAccessibleEvent*)> TilgLytter;

protected:
    virtual void Paint();
    virtual void MouseDown(TMouseButton, TShiftState, int, int) {}
    virtual void MouseMove(TShiftState, int, int) {}
    virtual void MouseUp(TMouseButton, TShiftState, int, int) {}
    virtual void KeyDown(std::uint16_t&, TShiftState) {}
    virtual void KeyPress(char16_t&) {}
    // The cursor to show at a point; nothing leaves the control's own cursor.
    virtual std::optional<QCursor> CursorAt(int, int) { return std::nullopt; }
    // Called after the image has been given the new size, before it is painted.
    virtual void Resized() {}
    // The pointer has left the control.
    virtual void MouseLeave() {}
    // Tells a screen reader of a change.
    void MeldTilg(QAccessibleEvent& e);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void EnsureImage();
    void ApplyCursor(int x, int y);

    QImage image_;
    TCanvas canvas_;
    TColor color_ = Colors::clBtnFace;
    bool dirty_ = true;
};

TShiftState ShiftFrom(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons);
// The Windows virtual key code of a Qt key, 0 when it has none.
std::uint16_t VirtualKey(int qtKey);
