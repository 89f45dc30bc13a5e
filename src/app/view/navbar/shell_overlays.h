// SPDX-License-Identifier: MIT
#pragma once

class QQuickWindow;

namespace numbrix {

// A dialog, bottom sheet, drawer or menu is open: the window's overlay
// shows a dimmer (modal popups) or a popup holding the keyboard focus. A
// passing notice (non-modal, without focus) does not count.
bool popupOpen(const QQuickWindow& window);

// Something lies over the navigation shell: a page pushed above it, or an
// open popup. The shell's keys are then not the calculator's.
bool openOverShell(const QQuickWindow& window);

}  // namespace numbrix
