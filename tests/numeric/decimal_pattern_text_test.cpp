// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "numeric/number_text.h"

namespace numbrix {
namespace {

// Checks decimalPatternText() against a table, writing each value once with commas between groups
// of three digits and once without. The rows cover rounding to eight fraction digits, carries,
// lost signs, very large values and the values that are not finite.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct PatternCase {
    double value;
    std::string grouped;
    std::string ungrouped;
};

TEST(DecimalPatternText, WritesAtMostEightFractionDigits) {
    // Trailing zeros are dropped, so 1180.0 has no point at all, while 0.45359237 uses all eight
    // digits and stays as it is. Large values are written out in full: 1e21 gets 21 zeros and no
    // exponent.
    const PatternCase cases[] = {
        {1180.0, "1,180", "1180"},
        {90.0, "90", "90"},
        {123.0, "123", "123"},
        {1234.0, "1,234", "1234"},
        {104.9895, "104.9895", "104.9895"},
        {1234567.5, "1,234,567.5", "1234567.5"},
        {0.0015, "0.0015", "0.0015"},
        {0.45359237, "0.45359237", "0.45359237"},
        {1.0 / 3.0, "0.33333333", "0.33333333"},
        {2.0 / 3.0, "0.66666667", "0.66666667"},
        {100000000.0, "100,000,000", "100000000"},
        {-1234.5, "-1,234.5", "-1234.5"},
        {0.000000005, "0.00000001", "0.00000001"},  // a half rounds away from zero
        {0.999999996, "1", "1"},                    // carries into the integer part
        {999999.999999999, "1,000,000", "1000000"},
        {-0.0, "0", "0"},
        {-0.000000001, "0", "0"},  // rounds to zero: no sign
        {1e21, "1,000,000,000,000,000,000,000", "1000000000000000000000"},
        {kInf, "Infinity", "Infinity"},
        {-kInf, "-Infinity", "-Infinity"},
        {kNaN, "NaN", "NaN"},
    };
    for (const auto& c : cases) {
        // Names the failing row in the output, as all rows share the same two checks.
        SCOPED_TRACE(c.grouped);
        EXPECT_EQ(decimalPatternText(c.value, true), c.grouped);
        EXPECT_EQ(decimalPatternText(c.value, false), c.ungrouped);
    }
}

}  // namespace
}  // namespace numbrix
