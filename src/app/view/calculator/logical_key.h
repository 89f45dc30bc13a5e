// SPDX-License-Identifier: MIT
#pragma once

#include <QKeyEvent>

#include "app/view/calculator/calculator_key_table.h"

namespace numbrix {

// The unshifted key of a key event in the current layout. Qt's key() follows
// the modifiers (Shift+8 reports the asterisk on a US layout), so where the
// platform can tell, the layout's base character of the physical key is used
// instead; elsewhere (synthetic events, other platforms) key() stands.
LogicalKey baseLayoutKey(const QKeyEvent& event);

}  // namespace numbrix
