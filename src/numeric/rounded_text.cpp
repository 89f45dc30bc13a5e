// SPDX-License-Identifier: MIT
#include <algorithm>
#include <charconv>
#include <cmath>

#include "numeric/decimal_digits.h"
#include "numeric/number_text.h"

namespace numbrix {
namespace {

// The exact decimal expansion of a double needs at most 1074 fraction digits
// and 767 significant digits; asking std::to_chars for this many digits gives
// the exact value, so the rounding below is done once, on exact digits.
constexpr int kExactFractionDigits = 1074;
constexpr int kExactSignificantDigits = 770;

// Adds one unit in the last place of a digit string (digits and at most one
// point); returns true when the carry ran off the front ("99.9" -> "00.0").
bool incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it == '.') {
            continue;
        }
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

int clampDigits(int fractionDigits) {
    return std::clamp(fractionDigits, 0, kExactFractionDigits);
}

}  // namespace

std::string toFixedText(double x, int fractionDigits) {
    if (!std::isfinite(x) || std::fabs(x) >= 1e21) {
        return doubleToText(x);
    }
    fractionDigits = clampDigits(fractionDigits);
    // |x| < 1e21: at most 21 integer digits, a point and the exact fraction.
    char exact[24 + kExactFractionDigits];
    auto end = std::to_chars(exact, exact + sizeof exact, std::fabs(x), std::chars_format::fixed,
                             kExactFractionDigits)
                   .ptr;
    const std::string_view all(exact, end - exact);
    const std::size_t point = all.find('.');
    std::string kept(all.substr(0, point + (fractionDigits > 0 ? fractionDigits + 1 : 0)));
    // Halves go away from zero: a next digit of 5 or more rounds up.
    const char next = all[point + 1 + fractionDigits];
    if (next >= '5' && incrementDigits(kept)) {
        kept.insert(kept.begin(), '1');
    }
    return x < 0 ? "-" + kept : kept;
}

std::string toExponentialText(double x, int fractionDigits) {
    if (!std::isfinite(x)) {
        return doubleToText(x);
    }
    fractionDigits = std::clamp(fractionDigits, 0, kExactSignificantDigits - 2);
    char exact[kExactSignificantDigits + 16];
    auto end = std::to_chars(exact, exact + sizeof exact, std::fabs(x),
                             std::chars_format::scientific, kExactSignificantDigits)
                   .ptr;
    const std::string_view all(exact, end - exact);
    const std::size_t e = all.find('e');
    int exponent = 0;
    const char* exponentStart = all.data() + e + 1 + (all[e + 1] == '+' ? 1 : 0);
    std::from_chars(exponentStart, end, exponent);

    // all = "d.ddd...e+xx": keep the first digit and `fractionDigits` more.
    std::string mantissa(all.substr(0, fractionDigits > 0 ? fractionDigits + 2 : 1));
    const char next = all[fractionDigits + 2];
    if (next >= '5' && incrementDigits(mantissa)) {
        // 9.99 rounded up: every digit is now 0, so the value is 1.00 times ten.
        mantissa[0] = '1';
        ++exponent;
    }
    if (x == 0) {
        exponent = 0;
    }
    std::string out;
    out.reserve(mantissa.size() + 8);
    if (x < 0) {
        out.push_back('-');
    }
    out += mantissa;
    out.append(exponent < 0 ? "e-" : "e+");
    char digits[8];
    auto digitsEnd = std::to_chars(digits, digits + sizeof digits, std::abs(exponent)).ptr;
    out.append(digits, digitsEnd);
    return out;
}

}  // namespace numbrix
