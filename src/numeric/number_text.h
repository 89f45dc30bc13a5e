// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Number texts. Every function here is exact and ignores the process locale.
namespace numbrix {

// The double a decimal text denotes, or nothing when the text is not a number.
// Surrounding white space is ignored; then an optional sign and "Infinity",
// "NaN" or digits with an optional point (at least one digit) and exponent.
std::optional<double> textToDouble(std::string_view text);

// Shortest round-trip digits; plain notation for zero and 1e-6 <= |x| < 1e21
// (integral values end in ".0"), exponential otherwise ("1e+21", "1.5e-7");
// "Infinity", "-Infinity", "NaN".
std::string doubleToText(double x);

// x rounded exactly to `fractionDigits` digits, halves away from zero. For
// |x| >= 1e21 and for non-finite x the doubleToText form.
std::string toFixedText(double x, int fractionDigits);

// One digit, a point, `fractionDigits` digits, "e+"/"e-" and the exponent
// (1.00e-6). No point when fractionDigits is 0. Non-finite x as doubleToText.
std::string toExponentialText(double x, int fractionDigits);

// Shortest round-trip digits written without an exponent and without a ".0"
// on integral values: 1e21 gives "1000000000000000000000", 1.5e-7 gives
// "0.00000015". Non-finite x as doubleToText. Reads back to the same double.
std::string toPlainDecimalText(double x);

// The calculators' whole-number text: an integral value as its integer digits
// ("6", "0" for -0, never an exponent), anything else as doubleToText.
std::string wholeNumberText(double x);

// The decimal patterns "#,###.########" / "#,##0.########" (en_US): sign, the
// integer part with at least one digit (grouped by threes with "," when
// `keepGroupSeparators`), then "." and at most eight fraction digits without
// trailing zeros. The fraction is the fractional part times 1e8 rounded half
// away from zero, carrying into the integer part. Non-finite x gives
// "Infinity", "-Infinity" or "NaN".
std::string decimalPatternText(double x, bool keepGroupSeparators);

}  // namespace numbrix
