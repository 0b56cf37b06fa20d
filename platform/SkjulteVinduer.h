// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <functional>

// A window that is not shown says nothing to a screen reader. Qt 6.4's lists announce their
// current item as focused even in a hidden dialog (the help window's visited pages, the file
// chooser filled before it opens), and a reader then names that dialog as if it had come up.
namespace SkjulteVinduer {

// Whether an event would make a reader speak of a control that is not on the screen: the focus
// or a selection in a widget that is hidden, or whose window is; or the focus of a list or tree
// that has not got the keyboard focus.
bool Tavs(const QAccessibleEvent& e);

// Lets every other event through to `videre`, by default to the desktop. More than once replaces
// the receiver.
void Installer(std::function<void(QAccessibleEvent*)> videre = {});

} // namespace SkjulteVinduer
