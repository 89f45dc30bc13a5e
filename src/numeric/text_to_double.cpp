// SPDX-License-Identifier: MIT
#include <charconv>
#include <limits>
#include <system_error>

#include "numeric/number_text.h"
#include "numeric/white_space.h"

namespace numbrix {
namespace {

// Reads a decimal text in two passes: a hand-written scan settles whether the grammar is met, then
// std::from_chars computes the value. textToDouble trims white space and takes off the sign first,
// so the scan sees an unsigned text and a second sign is refused. The scan also records the size
// of the number, which decides between infinity and zero when the conversion runs out of range.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The shape of a validated mantissa-and-exponent text, enough to tell an
// overflow from an underflow when the exact conversion is out of range.
struct NumberShape {
    long long firstDigitPower = 0;  // decimal power of the first non-zero digit
};

// Checks digits [. digits] [e [sign] digits]; fills `shape` on success.
bool scanNumber(std::string_view text, NumberShape& shape) {
    std::size_t i = 0;
    long long integerDigits = 0;
    long long leadingFractionZeros = 0;
    bool sawDigit = false;
    bool seenNonZero = false;
    while (i < text.size() && isDigit(text[i])) {
        sawDigit = true;
        // Leading zeros do not count: "007" has one integer digit.
        if (text[i] != '0' || seenNonZero) {
            seenNonZero = true;
            ++integerDigits;
        }
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            sawDigit = true;
            if (!seenNonZero) {
                if (text[i] == '0') {
                    ++leadingFractionZeros;
                } else {
                    seenNonZero = true;
                }
            }
            ++i;
        }
    }
    // Refuses an empty text, a lone "." and "e5", while "5." and ".5" pass.
    if (!sawDigit) {
        return false;
    }
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i == text.size()) {
            return false;
        }
        while (i < text.size() && isDigit(text[i])) {
            // Saturate: any exponent beyond this bound is out of range anyway.
            if (exponent < 1'000'000'000LL) {
                exponent = exponent * 10 + (text[i] - '0');
            }
            ++i;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    // Whatever is left over, such as the "x" in "12x", makes the text no number.
    if (i != text.size()) {
        return false;
    }
    // "123.4e5" has three integer digits, so 2 + 5 = 7. "0.00012e-3" has three zeros after the
    // point, so -4 - 3 = -7.
    shape.firstDigitPower =
        (integerDigits > 0 ? integerDigits - 1 : -leadingFractionZeros - 1) + exponent;
    return true;
}

}  // namespace

std::optional<double> textToDouble(std::string_view text) {
    text = trimWhiteSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    double magnitude = 0.0;
    if (text == "Infinity") {
        magnitude = std::numeric_limits<double>::infinity();
    } else if (text == "NaN") {
        // A sign before "NaN" is accepted and dropped.
        return std::numeric_limits<double>::quiet_NaN();
    } else {
        NumberShape shape;
        // The scan must come first: std::from_chars by itself would also take "inf" and "nan", and
        // would stop quietly at trailing characters.
        if (!scanNumber(text, shape)) {
            return std::nullopt;
        }
        const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude,
                                            std::chars_format::general);
        if (result.ec == std::errc::result_out_of_range) {
            // "1e400" has power 400 and becomes infinity; "1e-400" has power -400 and becomes
            // zero.
            magnitude = shape.firstDigitPower > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        } else if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
            return std::nullopt;
        }
    }
    // Negating afterwards keeps the sign of zero, so "-0" gives -0.0.
    return negative ? -magnitude : magnitude;
}

}  // namespace numbrix
