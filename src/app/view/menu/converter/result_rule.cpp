// SPDX-License-Identifier: MIT
#include "app/view/menu/converter/result_rule.h"

#include <cmath>

#include "numeric/number_text.h"

namespace numbrix {
namespace {

// Writes a converted number as plain or exponential text. resultText chooses the form by
// magnitude, and the rule passed in sets the lower bound, the plain style and the exponential
// digits, while this upper bound is shared by all rules.
constexpr double kPlainUpperBound = 1e8;

void dropTrailingZerosAndPoint(std::string& digits) {
    // Zeros without a point are part of the number: "100" must not become "1".
    if (digits.find('.') == std::string::npos) {
        return;
    }
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
    if (!digits.empty() && digits.back() == '.') {
        digits.pop_back();
    }
}

std::string plainText(double x, ResultRule::Plain style) {
    switch (style) {
        case ResultRule::Plain::FixedEightTrimmed: {
            std::string text = toFixedText(x, 8);
            dropTrailingZerosAndPoint(text);
            return text;
        }
        case ResultRule::Plain::Pattern:
            return decimalPatternText(x, false);
        case ResultRule::Plain::GroupedPattern:
            return decimalPatternText(x, true);
    }
    // Reached only when style holds none of the enumerators.
    return decimalPatternText(x, false);
}

std::string exponentialText(double x, const ResultRule& rule) {
    std::string text = toExponentialText(x, rule.exponentDigits);
    // Infinities have no mantissa to trim.
    if (!rule.trimExponentialMantissa || !std::isfinite(x)) {
        return text;
    }
    const auto e = text.find('e');
    if (e == std::string::npos) {
        return text;
    }
    // Trim only the part before "e", so that "1.500000e-7" becomes "1.5e-7" and an exponent such
    // as "e-10" keeps its zero.
    std::string mantissa = text.substr(0, e);
    dropTrailingZerosAndPoint(mantissa);
    return mantissa + text.substr(e);
}

}  // namespace

std::string resultText(double x, const ResultRule& rule) {
    if (x == 0.0) {
        return "0";  // either sign
    }
    const double magnitude = std::fabs(x);
    // NaN fails both comparisons and so takes the exponential path.
    if (magnitude >= rule.plainLowerBound && magnitude <= kPlainUpperBound) {
        return plainText(x, rule.plain);
    }
    return exponentialText(x, rule);
}

}  // namespace numbrix
