// SPDX-License-Identifier: MIT
#include "app/view/calculator/plain_exponent_numbers.h"

#include <cmath>

#include "numeric/number_text.h"

namespace numbrix {
namespace {

// Scans text for runs of digits and points that are followed by a complete exponent and swaps each
// for plain digits, copying the rest through. It judges by form alone, so "2e+3" is one number
// here even if the "e" was typed as a constant.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isMantissaChar(char c) {
    return isDigit(c) || c == '.';
}

// Length of the exponent part ("e-7") starting at `at`, or 0 when none is there.
std::size_t exponentLength(std::string_view text, std::size_t at) {
    if (at >= text.size() || (text[at] != 'e' && text[at] != 'E')) {
        return 0;
    }
    std::size_t pos = at + 1;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        ++pos;
    }
    const std::size_t digitsStart = pos;
    while (pos < text.size() && isDigit(text[pos])) {
        ++pos;
    }
    // An "e" without digits after it is no exponent: "2e+" gives 0, and the caller copies "e" and
    // "+" unchanged.
    return pos == digitsStart ? 0 : pos - at;
}

}  // namespace

std::string plainDecimalOf(std::string_view text) {
    const std::optional<double> value = textToDouble(text);
    if (!value || !std::isfinite(*value)) {
        return std::string(text);
    }
    return toPlainDecimalText(*value);
}

std::string rewriteExponentNumbers(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (!isMantissaChar(text[pos])) {
            out.push_back(text[pos++]);
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && isMantissaChar(text[end])) {
            ++end;
        }
        // In "5+3.5e-7" the run "3.5" ends at 5, the exponent is 3 long, and the scan resumes at
        // 8.
        const std::size_t exponent = exponentLength(text, end);
        const std::string_view number = text.substr(pos, end - pos + exponent);
        out += exponent == 0 ? std::string(number) : plainDecimalOf(number);
        pos = end + exponent;
    }
    return out;
}

}  // namespace numbrix
