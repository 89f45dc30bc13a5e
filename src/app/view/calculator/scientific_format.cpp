// SPDX-License-Identifier: MIT
#include "app/view/calculator/scientific_format.h"

#include <cmath>

#include "numeric/number_text.h"

namespace numbrix {
namespace {

// Removes the zeros that end a fraction, then a point left without digits.
// Texts without a point are integral digits and keep their zeros.
std::string trimFraction(std::string text) {
    if (text.find('.') == std::string::npos) {
        return text;
    }
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// "1.2300000e+13" -> "1.23e+13", "1.0000000e+12" -> "1e+12".
std::string trimExponentialText(const std::string& text) {
    const std::size_t e = text.find('e');
    if (e == std::string::npos) {
        return text;
    }
    return trimFraction(text.substr(0, e)) + text.substr(e);
}

}  // namespace

double sanitizeValue(double x) {
    if (!std::isfinite(x)) {
        return x;
    }
    if (x == 0.0 || std::fabs(x) < 1e-12) {
        return 0.0;
    }
    // Near the top of the double range the rounded text can exceed it; the
    // value is kept then instead of becoming infinite.
    const std::optional<double> rounded = textToDouble(toExponentialText(x, 14));
    return rounded && std::isfinite(*rounded) ? *rounded : x;
}

std::string formatResult(double x) {
    if (std::isnan(x)) {
        return "Error";
    }
    if (std::isinf(x)) {
        return "Infinity";
    }
    const double v = sanitizeValue(x);
    const double magnitude = std::fabs(v);
    if (v != 0.0 && (magnitude >= 1e12 || magnitude < 1e-10)) {
        return trimExponentialText(toExponentialText(v, 7));
    }
    if (v == std::trunc(v)) {
        return wholeNumberText(v);  // |v| < 1e12 here, so the digits are exact
    }
    return trimFraction(toFixedText(v, 10));
}

std::string substitutedValueText(double x) {
    std::string text = doubleToText(x);
    if (std::isfinite(x) && text.find('e') != std::string::npos) {
        return toPlainDecimalText(x);
    }
    return text;
}

}  // namespace numbrix
