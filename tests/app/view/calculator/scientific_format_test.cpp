// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/view/calculator/scientific_format.h"

namespace numbrix {
namespace {

// Pins how a double becomes the text a user reads, and how rounding noise is stripped from it. One
// table drives formatResult, while sanitizeValue and substitutedValueText are checked directly.
// The helpers treat special values differently: NaN reads "Error" from the first and "NaN" from
// the last, and infinity loses its sign in formatResult but keeps it in sanitizeValue.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct FormatCase {
    double value;
    const char* expected;
};

class FormatResultTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatResultTest, WritesTheShownText) {
    EXPECT_EQ(formatResult(GetParam().value), GetParam().expected) << GetParam().value;
}

// Values come in pairs around each limit: 1e-10 still fits ten decimals while 9.9e-11 needs an
// exponent, and 1e-12 survives while 9.99e-13 becomes "0". Negative zero must lose its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatResultTest,
    ::testing::Values(FormatCase{kNaN, "Error"}, FormatCase{kInf, "Infinity"},
                      FormatCase{-kInf, "Infinity"}, FormatCase{0.0, "0"}, FormatCase{-0.0, "0"},
                      FormatCase{-7.0, "-7"}, FormatCase{-2.5, "-2.5"},
                      FormatCase{0.1 + 0.2, "0.3"}, FormatCase{1.0 / 3.0, "0.3333333333"},
                      FormatCase{2.0 / 3.0, "0.6666666667"},
                      // Exponent notation from 1e12 up, eight significant digits, zeros trimmed.
                      FormatCase{999999999999.0, "999999999999"}, FormatCase{1e12, "1e+12"},
                      FormatCase{-1e12, "-1e+12"}, FormatCase{1.23e13, "1.23e+13"},
                      FormatCase{123456789.0e10, "1.2345679e+18"}, FormatCase{1e21, "1e+21"},
                      // 15 significant digits first: this rounds up to 1e12.
                      FormatCase{999999999999.9999, "1e+12"},
                      // Exponent notation below 1e-10; below 1e-12 the value is noise.
                      FormatCase{1e-10, "0.0000000001"}, FormatCase{9.9e-11, "9.9e-11"},
                      FormatCase{-1.5e-11, "-1.5e-11"}, FormatCase{1e-12, "1e-12"},
                      FormatCase{9.99e-13, "0"}, FormatCase{123456789012.5, "123456789012.5"},
                      FormatCase{0.00000000004, "4e-11"},
                      FormatCase{std::numeric_limits<double>::max(), "1.7976931e+308"}));

TEST(SanitizeValueTest, RemovesNoiseAndKeepsFifteenDigits) {
    EXPECT_EQ(sanitizeValue(0.1 + 0.2), 0.3);
    // The sine of this double is about 1.2e-16 rather than 0, which is under the 1e-12 noise
    // limit.
    EXPECT_EQ(sanitizeValue(std::sin(3.141592653589793)), 0.0);
    // The largest double below 0.5 needs 17 digits; at 15 it rounds up to 0.5.
    EXPECT_EQ(sanitizeValue(0.49999999999999994), 0.5);
    EXPECT_EQ(sanitizeValue(0.12345678901234567), 0.123456789012346);
    EXPECT_EQ(sanitizeValue(-0.12345678901234567), -0.123456789012346);
    EXPECT_EQ(sanitizeValue(1e-12), 1e-12);
    EXPECT_EQ(sanitizeValue(-9.99e-13), 0.0);
    // Rounding the largest doubles up to 15 digits leaves the double range:
    // they must stay finite rather than turn into infinity.
    EXPECT_EQ(sanitizeValue(std::numeric_limits<double>::max()),
              std::numeric_limits<double>::max());
    // NaN is unequal even to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(sanitizeValue(kNaN)));
    EXPECT_EQ(sanitizeValue(-kInf), -kInf);
}

TEST(SubstitutedValueTextTest, NeverUsesExponentNotationForFiniteValues) {
    EXPECT_EQ(substitutedValueText(120.0), "120.0");
    EXPECT_EQ(substitutedValueText(1e-7), "0.0000001");
    // The 17 digits that identify the double are padded with five zeros to its full length of 22.
    EXPECT_EQ(substitutedValueText(1.1240007277776077e21), "1124000727777607700000");
    EXPECT_EQ(substitutedValueText(kInf), "Infinity");
    EXPECT_EQ(substitutedValueText(kNaN), "NaN");
}

}  // namespace
}  // namespace numbrix
