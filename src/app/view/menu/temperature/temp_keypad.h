// SPDX-License-Identifier: MIT
#pragma once

#include "app/keys/keypad_layout.h"

namespace numbrix {

// The temperature converter's keypad: 4 columns of round keys in 4 rows (the
// last row one cell short), 12 apart from 260 pixels high, else 8; cells no
// narrower than 0.7. Its height is that of the shared keypad.
inline constexpr KeyGridRules kTempKeypadRules{4, 4, 260, 12, 8, 0.7};

}  // namespace numbrix
