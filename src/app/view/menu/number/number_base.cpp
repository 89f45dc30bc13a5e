// SPDX-License-Identifier: MIT
#include "app/view/menu/number/number_base.h"

#include <algorithm>
#include <limits>

namespace numbrix {
namespace {

// Converts between digit text and signed 64-bit integers in bases 2 to 16. Parsing asks digitValue
// for each character's value, where -1 marks a character that is no digit in any of these bases,
// and accumulates in unsigned arithmetic with the limit checked before each step. Writing takes
// digits off the magnitude from the low end, adds the sign last and reverses the text.
int digitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

}  // namespace

std::optional<std::int64_t> parseInBase(std::string_view text, int base) {
    if (text.empty() || base < 2 || base > 16) {
        return std::nullopt;
    }
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    const auto radix = static_cast<std::uint64_t>(base);
    std::uint64_t value = 0;
    for (const char c : text) {
        const int digit = digitValue(c);
        if (digit < 0 || digit >= base) {
            return std::nullopt;
        }
        // value * radix + digit must stay within the signed range.
        if (value > (kMax - static_cast<std::uint64_t>(digit)) / radix) {
            // In base 16, 7FFFFFFFFFFFFFFF still passes, while 8000000000000000 stops at its last
            // digit: the value is then 2^59 and the quotient 2^59 - 1.
            return std::nullopt;
        }
        value = value * radix + static_cast<std::uint64_t>(digit);
    }
    return static_cast<std::int64_t>(value);
}

std::string writeInBase(std::int64_t value, int base) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // A base out of range is pulled to 2 or 16 here, whereas parseInBase refuses it.
    base = std::clamp(base, 2, 16);
    const auto radix = static_cast<std::uint64_t>(base);
    // The magnitude in unsigned arithmetic, so the most negative value is safe.
    std::uint64_t magnitude = value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                        : static_cast<std::uint64_t>(value);
    std::string digits;
    // The body runs at least once, so 0 gives "0" and not an empty text.
    do {
        digits.push_back(kDigits[magnitude % radix]);
        magnitude /= radix;
    } while (magnitude != 0);
    if (value < 0) {
        digits.push_back('-');
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

}  // namespace numbrix
