// SPDX-License-Identifier: MIT
#include "app/view/menu/number/number_base.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace numbrix {
namespace {

// Tables of cases pin down how signed 64-bit integers are read from text and written to it in
// bases 2, 8, 10 and 16. Reading gives an empty optional for anything but digits of the base
// within range. It refuses a sign, while writing puts a minus before negative values, so the two
// are not inverses below zero.
struct ParseCase {
    const char* text;
    int base;
    std::optional<std::int64_t> value;
};

TEST(NumberBase, ParsesDigitsOfTheBaseWithinTheSignedRange) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // In binary, 63 ones are 2^63 - 1, the largest value, and a one with 63 zeros is one more.
    // Both strings need names because the cases keep only their c_str() pointers, which must stay
    // valid through the loop.
    const std::string ones63(63, '1');
    const std::string twoTo63 = "1" + std::string(63, '0');
    const ParseCase cases[] = {
        {"FF", 16, 255},
        {"ff", 16, 255},
        {"11111111", 2, 255},
        {"17", 8, 15},
        {"0", 2, 0},
        {"000123", 10, 123},
        {ones63.c_str(), 2, kMax},
        {"7FFFFFFFFFFFFFFF", 16, kMax},
        {"9223372036854775807", 10, kMax},
        {"777777777777777777777", 8, kMax},
        // Out of range, by one and by far.
        {twoTo63.c_str(), 2, std::nullopt},
        {"8000000000000000", 16, std::nullopt},
        {"9223372036854775808", 10, std::nullopt},
        {"1000000000000000000000", 8, std::nullopt},
        {"99999999999999999999999999999999999999", 10, std::nullopt},
        // Not digits of the base.
        {"2", 2, std::nullopt},
        {"8", 8, std::nullopt},
        {"A", 10, std::nullopt},
        {"G", 16, std::nullopt},
        {".", 10, std::nullopt},
        {"1.", 10, std::nullopt},
        {"-1", 10, std::nullopt},
        {"+1", 10, std::nullopt},
        {"", 10, std::nullopt},
        {" 1", 10, std::nullopt},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(parseInBase(c.text, c.base), c.value) << c.text << " in base " << c.base;
    }
}

TEST(NumberBase, WritesUpperCaseDigitsAndASign) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct WriteCase {
        std::int64_t value;
        int base;
        const char* text;
    };
    // The magnitude of kMin is 2^63, which the signed type cannot hold, so negating the value
    // before writing its digits would overflow.
    const WriteCase cases[] = {
        {255, 16, "FF"},
        {255, 2, "11111111"},
        {15, 10, "15"},
        {0, 2, "0"},
        {-255, 16, "-FF"},
        {kMax, 16, "7FFFFFFFFFFFFFFF"},
        {kMin, 16, "-8000000000000000"},
        {kMin, 10, "-9223372036854775808"},
    };
    for (const WriteCase& c : cases) {
        EXPECT_EQ(writeInBase(c.value, c.base), c.text);
    }
}

}  // namespace
}  // namespace numbrix
