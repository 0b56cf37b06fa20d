// SPDX-License-Identifier: GPL-3.0-or-later
#include "CustomControl.h"

#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

TShiftState ShiftFrom(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
    TShiftState s;
    s.Shift = mods.testFlag(Qt::ShiftModifier);
    s.Alt = mods.testFlag(Qt::AltModifier);
    s.Ctrl = mods.testFlag(Qt::ControlModifier);
    s.Left = buttons.testFlag(Qt::LeftButton);
    s.Right = buttons.testFlag(Qt::RightButton);
    s.Middle = buttons.testFlag(Qt::MiddleButton);
    return s;
}

std::uint16_t VirtualKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        break;
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<std::uint16_t>(qtKey);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<std::uint16_t>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return static_cast<std::uint16_t>(112 + (qtKey - Qt::Key_F1));
    return 0;
}

namespace {

TMouseButton ButtonFrom(Qt::MouseButton b) {
    if (b == Qt::RightButton) return TMouseButton::mbRight;
    if (b == Qt::MiddleButton) return TMouseButton::mbMiddle;
    return TMouseButton::mbLeft;
}

} // namespace

TCustomControl::TCustomControl(QWidget* parent) : QWidget(parent), canvas_(&image_) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCustomControl::SetColor(TColor c) {
    if (c == color_) return;
    color_ = c;
    Invalidate();
}

void TCustomControl::EnsureImage() {
    // The image has the screen's resolution, which changes when the window moves to another
    // screen; the canvas keeps drawing in the control's own coordinates.
    const qreal forhold = devicePixelRatioF();
    const QSize enheder(static_cast<int>(std::ceil(width() * forhold - 1e-9)),
                        static_cast<int>(std::ceil(height() * forhold - 1e-9)));
    if (image_.size() == enheder && image_.devicePixelRatio() == forhold) return;
    image_ = QImage(enheder, QImage::Format_RGB32);
    image_.setDevicePixelRatio(forhold);
    image_.fill(ToQColor(color_));
    canvas_.SetTarget(&image_);
    Resized();
    dirty_ = true;
}

void TCustomControl::Paint() {
    canvas_.Brush.Color = color_;
    canvas_.Brush.Style = TBrushStyle::bsSolid;
    canvas_.FillRect(ClientRect());
}

void TCustomControl::Repaint() {
    EnsureImage();
    Paint();
    dirty_ = false;
    update();
}

void TCustomControl::Invalidate() {
    dirty_ = true;
    update();
}

void TCustomControl::SetBounds(int x, int y, int w, int h) {
    setGeometry(x, y, w, h);
    EnsureImage();
}

std::function<void(QAccessibleEvent*)> TCustomControl::TilgLytter;

void TCustomControl::MeldTilg(QAccessibleEvent& e) {
    if (TilgLytter) TilgLytter(&e);
    QAccessible::updateAccessibility(&e);
}

void TCustomControl::paintEvent(QPaintEvent*) {
    EnsureImage();
    if (dirty_) {
        Paint();
        dirty_ = false;
    }
    QPainter p(this);
    p.drawImage(0, 0, image_);
    // The focus mark goes on the screen only: the image keeps what the control drew, and a
    // redraw of one part never leaves half a mark.
    // Dotted as the toolkit's own focus rectangle, and drawn however the focus came, since a
    // control reached by a click is then worked with the keys.
    if (hasFocus() && focusPolicy() != Qt::NoFocus) {
        p.setPen(QPen(palette().color(QPalette::WindowText), 0, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void TCustomControl::resizeEvent(QResizeEvent*) {
    EnsureImage();
    Invalidate();
}

void TCustomControl::ApplyCursor(int x, int y) {
    if (const auto c = CursorAt(x, y))
        setCursor(*c);
    else
        unsetCursor();
}

void TCustomControl::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    MouseDown(ButtonFrom(e->button()), ShiftFrom(e->modifiers(), e->buttons()), p.x(), p.y());
}

void TCustomControl::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    // The move decides what lies under the pointer; the cursor follows from that.
    MouseMove(ShiftFrom(e->modifiers(), e->buttons()), p.x(), p.y());
    ApplyCursor(p.x(), p.y());
}

void TCustomControl::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    MouseUp(ButtonFrom(e->button()), ShiftFrom(e->modifiers(), e->buttons()), p.x(), p.y());
}

void TCustomControl::keyPressEvent(QKeyEvent* e) {
    std::uint16_t key = VirtualKey(e->key());
    // A handler that used the key sets it to 0; the key then goes no further.
    bool handteret = false;
    if (key != 0) {
        KeyDown(key, ShiftFrom(e->modifiers(), Qt::NoButton));
        handteret = key == 0;
    }
    const QString text = e->text();
    if (!text.isEmpty()) {
        char16_t ch = text.at(0).unicode();
        KeyPress(ch);
    }
    if (handteret)
        e->accept();
    else
        QWidget::keyPressEvent(e);
}

void TCustomControl::leaveEvent(QEvent*) {
    MouseLeave();
}
