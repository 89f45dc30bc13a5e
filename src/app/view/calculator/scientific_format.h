// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace numbrix {

// x without the noise of floating-point trigonometry: 0 when |x| < 1e-12,
// otherwise the double nearest to x rounded to 15 significant digits. NaN and
// the infinities pass through.
double sanitizeValue(double x);

// The scientific calculator's text for a value: "Error" for NaN, "Infinity"
// for either infinity, eight significant digits in exponent notation from 1e12
// up and below 1e-10, integral values as integer digits, and otherwise at most
// ten fraction digits without trailing zeros.
std::string formatResult(double x);

// The text a substitution puts into the engine text for a value: doubleToText,
// except that finite values it would write in exponent notation are written in
// plain decimal digits (the engine has no exponent syntax).
std::string substitutedValueText(double x);

}  // namespace numbrix
