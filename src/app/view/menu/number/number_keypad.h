// SPDX-License-Identifier: MIT
#pragma once

#include "app/keys/keypad_layout.h"

namespace numbrix {

// The number-system converter's keypad: 4 columns in 5 rows, 12 apart from
// 280 pixels high, else 8; cells no narrower than 0.7. Half the body high,
// 240 to 400 pixels.
inline constexpr KeyGridRules kNumberKeypadRules{4, 5, 280, 12, 8, 0.7};
inline constexpr KeypadHeightRule kNumberKeypadHeight{0.5, 240, 400};

}  // namespace numbrix
