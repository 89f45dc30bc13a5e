// SPDX-License-Identifier: MIT
#include <charconv>
#include <cmath>
#include <cstdint>

#include "numeric/decimal_digits.h"
#include "numeric/number_text.h"

namespace numbrix {

using detail::ShortestDigits;

// Turns doubles into text in three styles that share the digits of shortestDigits: with a visible
// fraction or exponent, plain, and as a whole number. Non-finite values are answered first,
// because the digit split holds for finite values only. wholeNumberText falls back on the other
// two for values that are not integral or do not fit 64 bits.
std::string doubleToText(double x) {
    if (!std::isfinite(x)) {
        return detail::nonFiniteText(x);
    }
    const ShortestDigits d = detail::shortestDigits(x);
    std::string out;
    out.reserve(32);
    if (d.negative) {
        out.push_back('-');
    }
    const double magnitude = std::fabs(x);
    if (magnitude == 0.0 || (magnitude >= 1e-6 && magnitude < 1e21)) {
        detail::appendPlainDigits(out, d);
        // True when no digit falls after the point: 1500 has exponent 3 and two digits, while 12.5
        // has exponent 1 and three digits.
        if (d.exponent >= d.count - 1) {
            out.append(".0");  // integral values keep a visible fraction
        }
        return out;
    }
    out.push_back(d.digits[0]);
    if (d.count > 1) {
        out.push_back('.');
        out.append(d.digits + 1, d.count - 1);
    }
    // The sign is written here and the exponent as an absolute value, since std::to_chars writes
    // no plus.
    out.append(d.exponent < 0 ? "e-" : "e+");
    char exponent[8];
    auto end = std::to_chars(exponent, exponent + sizeof exponent, std::abs(d.exponent)).ptr;
    out.append(exponent, end);
    return out;
}

// Negative zero keeps its sign here and gives "-0".
std::string toPlainDecimalText(double x) {
    if (!std::isfinite(x)) {
        return detail::nonFiniteText(x);
    }
    const ShortestDigits d = detail::shortestDigits(x);
    std::string out;
    out.reserve(d.exponent > 0 ? d.exponent + 4 : d.count - d.exponent + 4);
    if (d.negative) {
        out.push_back('-');
    }
    detail::appendPlainDigits(out, d);
    return out;
}

std::string wholeNumberText(double x) {
    if (!std::isfinite(x) || std::trunc(x) != x) {
        return doubleToText(x);
    }
    // 2^63: from here on the value cannot be held in a 64-bit integer, and every
    // double this large is integral already, so its shortest digits say it all.
    constexpr double kInt64Limit = 9223372036854775808.0;
    // Converting a double outside the 64-bit range to std::int64_t is undefined, so such values
    // must leave before the cast below.
    if (std::fabs(x) >= kInt64Limit) {
        return toPlainDecimalText(x);
    }
    char buf[24];
    // The cast also turns -0 into plain 0.
    auto end = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(x)).ptr;
    return std::string(buf, end);
}

}  // namespace numbrix
