// SPDX-License-Identifier: MIT
#pragma once

#include <QQuickItem>

namespace numbrix {

// Presses a control as Space does: through its accessibility press action,
// which every control of the program runs its click through (with the guard
// AccessibleActions.allowed), or else its click(). False when the item has
// neither.
bool pressControl(QQuickItem* control);

// An item that takes typed text (a text field); Space and Enter are its own.
bool isTextInput(const QQuickItem* item);

}  // namespace numbrix
