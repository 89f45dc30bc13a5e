// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace numbrix {

// Rewrites every number written in exponent notation ("3.5e-7", "1e+21": digits
// and points, "e" or "E", an optional sign, digits) into plain decimal digits of
// the same value. The engine has no exponent syntax and would read the "e" as
// its exponential function. A candidate that does not read as a number is left
// as it is. One pass over the text.
std::string rewriteExponentNumbers(std::string_view text);

// The plain decimal digits of the number `text` denotes ("1e+12" gives
// "1000000000000"), or `text` itself when it is not a finite number.
std::string plainDecimalOf(std::string_view text);

}  // namespace numbrix
