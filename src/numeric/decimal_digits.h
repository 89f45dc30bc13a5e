// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Internal helpers shared by the number-text functions.
namespace numbrix::detail {

// A finite double split into its shortest round-trip significant digits and
// the decimal exponent of the first digit: value = 0.d1d2d3... * 10^(exponent+1).
// Zero has the digits "0" and exponent 0.
struct ShortestDigits {
    bool negative = false;
    char digits[20] = {};  // at most 17 significant digits
    int count = 0;
    int exponent = 0;
};

ShortestDigits shortestDigits(double x);

// The digits written in plain notation (no exponent, no sign), e.g. "1500",
// "0.00015", "12.5". Integral values carry no fraction part.
void appendPlainDigits(std::string& out, const ShortestDigits& d);

// "Infinity", "-Infinity" or "NaN" for a non-finite x.
std::string nonFiniteText(double x);

}  // namespace numbrix::detail
