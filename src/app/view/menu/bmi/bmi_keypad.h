// SPDX-License-Identifier: MIT
#pragma once

#include "app/keys/keypad_layout.h"

namespace numbrix {

// The BMI keypad: the shared arrangement with three side keys ("AC",
// backspace, "GO"); side column 56 and spacing 8 from 260 pixels high,
// else 50 and 6 (the side keys share the cells' spacing).
inline constexpr SideKeypadRules kBmiKeypadRules{260, 56, 50, 8, 6, 8, 6, 3};

}  // namespace numbrix
