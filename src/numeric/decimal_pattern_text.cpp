// SPDX-License-Identifier: MIT
#include <algorithm>
#include <charconv>
#include <cmath>

#include "numeric/decimal_digits.h"
#include "numeric/number_text.h"

namespace numbrix {
namespace {

constexpr double kFractionScale = 1e8;  // eight fraction digits

void appendGrouped(std::string& out, std::string_view integerDigits) {
    const std::size_t count = integerDigits.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) {
            out.push_back(',');
        }
        out.push_back(integerDigits[i]);
    }
}

}  // namespace

std::string decimalPatternText(double x, bool keepGroupSeparators) {
    if (!std::isfinite(x)) {
        return detail::nonFiniteText(x);
    }
    const double magnitude = std::fabs(x);
    double integerPart = std::trunc(magnitude);
    // std::round rounds halves away from zero, as the pattern does.
    double fraction = std::round((magnitude - integerPart) * kFractionScale);
    if (fraction >= kFractionScale) {
        integerPart += 1.0;
        fraction = 0.0;
    }
    // The integer part is integral, so its plain shortest digits are exact
    // enough for any size ("1e21" gives all 22 digits).
    const std::string integerDigits = toPlainDecimalText(integerPart);

    std::string out;
    out.reserve(integerDigits.size() * 4 / 3 + 12);
    if (x < 0 && (integerPart != 0.0 || fraction != 0.0)) {
        out.push_back('-');  // a value that rounds to zero reads "0", not "-0"
    }
    if (keepGroupSeparators) {
        appendGrouped(out, integerDigits);
    } else {
        out += integerDigits;
    }
    if (fraction != 0.0) {
        char digits[9] = {'0', '0', '0', '0', '0', '0', '0', '0', '0'};
        // fraction is a whole number in [1, 1e8): write it right-aligned in eight places.
        char scratch[12];
        auto end =
            std::to_chars(scratch, scratch + sizeof scratch, static_cast<long>(fraction)).ptr;
        const auto length = end - scratch;
        std::copy(scratch, end, digits + 8 - length);
        int used = 8;
        while (digits[used - 1] == '0') {
            --used;
        }
        out.push_back('.');
        out.append(digits, used);
    }
    return out;
}

}  // namespace numbrix
