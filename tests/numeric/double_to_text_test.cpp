// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "numeric/number_text.h"

namespace numbrix {
namespace {

// Pins down the texts that three functions write for a double, and checks that the texts of two of
// them read back to the same bits. The functions differ in when they use an exponent, whether a
// whole number ends in ".0" and what becomes of negative zero, so several values appear in more
// than one table.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct TextCase {
    double value;
    std::string expected;
};

// The rows fix both limits of plain notation. 1e-6 is still written as 0.000001 but 9.99e-7 takes
// an exponent, and 999999999999999900000.0 is plain while 1e21 becomes 1e+21. Whole numbers in
// plain notation end in ".0".
TEST(DoubleToText, WritesShortestDigitsInPlainOrExponentialNotation) {
    const TextCase cases[] = {
        {3.0, "3.0"},
        {-0.0, "-0.0"},
        {0.0, "0.0"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"},
        {-123.456, "-123.456"},
        {1500.0, "1500.0"},
        {9007199254740992.0, "9007199254740992.0"},
        {1e20, "100000000000000000000.0"},
        {999999999999999900000.0, "999999999999999900000.0"},
        {1e21, "1e+21"},
        {1.5e22, "1.5e+22"},
        {1e-6, "0.000001"},
        {1.5e-6, "0.0000015"},
        {9.99e-7, "9.99e-7"},
        {1.5e-7, "1.5e-7"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {-1.5e300, "-1.5e+300"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
        {kNaN, "NaN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(doubleToText(c.value), c.expected);
    }
}

// Uses zeros where doubleToText() would use an exponent: 1.5e-7 becomes 0.00000015. Negative zero
// keeps its sign here.
TEST(ToPlainDecimalText, WritesDigitsWithoutExponentOrPointZero) {
    const TextCase cases[] = {
        {1e21, "1000000000000000000000"},
        {1.5e-7, "0.00000015"},
        {3.0, "3"},
        {-0.0, "-0"},
        {12.5, "12.5"},
        {-2.5e-10, "-0.00000000025"},
        {kNaN, "NaN"},
        {-kInf, "-Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(toPlainDecimalText(c.value), c.expected);
    }
}

// Negative zero loses its sign here. Whole values inside the signed 64-bit range show their exact
// digits; at 2^63 the shortest digits are filled up with zeros, so ...775808 is written as
// ...776000. Values with a fraction keep the shortest form, which may have an exponent, as 1e-7
// does.
TEST(WholeNumberText, WritesIntegralValuesAsIntegerDigits) {
    const TextCase cases[] = {
        {6.0, "6"},
        {-0.0, "0"},
        {-42.0, "-42"},
        {123456789012.0, "123456789012"},
        {4611686018427387904.0, "4611686018427387904"},
        {9223372036854774784.0, "9223372036854774784"},  // largest double below 2^63
        {9223372036854775808.0, "9223372036854776000"},  // 2^63: shortest digits
        {-9223372036854775808.0, "-9223372036854776000"},
        {1e21, "1000000000000000000000"},
        {2.5, "2.5"},
        {1e-7, "1e-7"},
        {kInf, "Infinity"},
        {kNaN, "NaN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(wholeNumberText(c.value), c.expected);
    }
    // Whole numbers stay free of an exponent far beyond 1e21: a 1 followed by 300 zeros.
    EXPECT_EQ(wholeNumberText(1e300), "1" + std::string(300, '0'));
}

// Compares the bytes because == treats -0.0 and 0.0 as equal and would miss a lost sign.
bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(NumberTexts, ShortestTextsReadBackToTheSameDouble) {
    // Includes the smallest subnormal, the smallest normal and the largest finite double.
    // 9007199254740993.0 is 2^53 + 1, which a double cannot hold; it is stored as
    // 9007199254740992, and that stored value is what must come back.
    const double values[] = {0.1,
                             -0.0,
                             1.0 / 3.0,
                             2.0 / 3.0,
                             1e21,
                             1e-7,
                             123.456e200,
                             5e-324,
                             2.2250738585072014e-308,
                             1.7976931348623157e308,
                             9007199254740993.0,
                             0.30000000000000004,
                             -7e-7,
                             4.35};
    for (double value : values) {
        SCOPED_TRACE(doubleToText(value));
        EXPECT_TRUE(sameBits(*textToDouble(doubleToText(value)), value));
        EXPECT_TRUE(sameBits(*textToDouble(toPlainDecimalText(value)), value));
    }
}

}  // namespace
}  // namespace numbrix
