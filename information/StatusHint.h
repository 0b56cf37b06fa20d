// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QStatusBar>
#include <QStatusTipEvent>

// Shows the hints of a window's own controls in its own status bar; true when e was a hint.
inline bool VisHint(QEvent* e, QStatusBar* bar) {
    if (e->type() != QEvent::StatusTip) return false;
    bar->showMessage(static_cast<QStatusTipEvent*>(e)->tip());
    return true;
}
