// SPDX-License-Identifier: MIT
#pragma once

#include <QQuickItem>
#include <QQuickWindow>

namespace numbrix {

// The item of the sheet, dialog, drawer or menu open on top of the window
// (Qt Quick Controls' popups live in the window's overlay): the one with
// the keyboard focus, else the topmost shown; nullptr when none is open.
QQuickItem* openPopupItem(const QQuickWindow& window);

}  // namespace numbrix
