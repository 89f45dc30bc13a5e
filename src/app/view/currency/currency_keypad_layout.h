// SPDX-License-Identifier: MIT
#pragma once

#include "app/keys/keypad_layout.h"

namespace numbrix {

// The currency converter's own keypad: a 3 by 4 grid of white round keys and
// a side column with "AC" over backspace, 14 apart, inside an inset of 10.
// Its sizes step up on tall keypads (spacing 12 instead of 8 from a height
// of 300) and on wide ones (side column 72 instead of 60 and a gap of 20
// instead of 14 above a width of 600).
inline constexpr double kCurrencyKeypadInset = 10;

// Lays the keypad out in a region of width x height, the inset included. The
// steps are read from the region's size; the grid's width (at least 120) and
// the cells' shape (width over height, at least 0.55) from the box inside
// the inset, so that the four rows of keys always fit in it. A size that is
// not finite counts as 0.
SideKeypadLayout currencyKeypadLayout(double width, double height);

// The keypad region's height: 48 % of the page body, 230 to 360 pixels.
inline constexpr KeypadHeightRule kCurrencyKeypadHeight{0.48, 230, 360};

}  // namespace numbrix
