// SPDX-License-Identifier: MIT
#include "numeric/decimal_digits.h"

#include <charconv>
#include <cmath>

namespace numbrix::detail {

// Splits a double into shortest digits and exponent by parsing the scientific text of
// std::to_chars, then lays those digits out without an exponent. 1500 prints as "1.5e+03", giving
// digits "15" and exponent 3; four integer digits are due, so two zeros follow. The sign is kept
// apart, and signbit also catches -0.
ShortestDigits shortestDigits(double x) {
    ShortestDigits d;
    d.negative = std::signbit(x);
    // Scientific shortest form: "d[.ddd]e[+-]xx".
    char buf[40];
    auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    const char* p = buf;
    const char* end = result.ptr;
    while (p != end && *p != 'e') {
        if (*p != '.') {
            d.digits[d.count++] = *p;
        }
        ++p;
    }
    int exponent = 0;
    if (p != end) {
        ++p;  // 'e'
        // std::from_chars accepts a minus sign but no plus.
        if (*p == '+') {
            ++p;
        }
        std::from_chars(p, end, exponent);
    }
    d.exponent = exponent;
    return d;
}

void appendPlainDigits(std::string& out, const ShortestDigits& d) {
    if (d.exponent >= 0) {
        const int integerDigits = d.exponent + 1;
        if (d.count <= integerDigits) {
            out.append(d.digits, d.count);
            out.append(integerDigits - d.count, '0');
        } else {
            out.append(d.digits, integerDigits);
            out.push_back('.');
            out.append(d.digits + integerDigits, d.count - integerDigits);
        }
    } else {
        out.append("0.");
        // 0.00015 has exponent -4, so three zeros go between the point and "15".
        out.append(-d.exponent - 1, '0');
        out.append(d.digits, d.count);
    }
}

std::string nonFiniteText(double x) {
    // NaN goes first: it fails x < 0 and would read "Infinity".
    if (std::isnan(x)) {
        return "NaN";
    }
    return x < 0 ? "-Infinity" : "Infinity";
}

}  // namespace numbrix::detail
