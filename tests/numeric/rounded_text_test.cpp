// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "numeric/number_text.h"

namespace numbrix {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct RoundCase {
    double value;
    int digits;
    std::string expected;
};

TEST(ToFixedText, RoundsTheExactValueHalvesAwayFromZero) {
    const RoundCase cases[] = {
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {1.125, 2, "1.13"},  // an exact half
        {1.005, 2, "1.00"},  // stored just below the half
        {1.45, 1, "1.4"},    // stored just below the half
        {0.045, 2, "0.04"},  // stored just below the half
        {8.345, 2, "8.35"},  // stored just above the half
        {99.5, 0, "100"},
        {9.999, 2, "10.00"},
        {0.0, 2, "0.00"},
        {-0.001, 2, "-0.00"},
        {123.456, 0, "123"},
        {0.000001, 8, "0.00000100"},
        {0.1, 20, "0.10000000000000000555"},
        {5e-324, 3, "0.000"},
        {1e20, 2, "100000000000000000000.00"},
        {1e21, 2, "1e+21"},
        {-2e21, 2, "-2e+21"},
        {kInf, 2, "Infinity"},
        {kNaN, 2, "NaN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(toFixedText(c.value, c.digits), c.expected);
    }
}

TEST(ToExponentialText, RoundsTheExactSignificandHalvesAwayFromZero) {
    const RoundCase cases[] = {
        {1e-6, 2, "1.00e-6"},
        {1e8, 6, "1.000000e+8"},
        {1.125e15, 2, "1.13e+15"},  // an exact half
        {1.25, 1, "1.3e+0"},        // an exact half
        {2.5, 0, "3e+0"},
        {9.995, 2, "9.99e+0"},   // stored just below the half
        {9.9951, 2, "1.00e+1"},  // carries into the exponent
        {99999.0, 2, "1.00e+5"},
        {-1234.5, 0, "-1e+3"},
        {123456.0, 2, "1.23e+5"},
        {0.0, 2, "0.00e+0"},
        {5e-324, 3, "4.941e-324"},
        {1.7976931348623157e308, 2, "1.80e+308"},
        {3.1536e19, 8, "3.15360000e+19"},
        {-kInf, 2, "-Infinity"},
        {kNaN, 0, "NaN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(toExponentialText(c.value, c.digits), c.expected);
    }
}

}  // namespace
}  // namespace numbrix
