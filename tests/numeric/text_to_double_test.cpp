// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "numeric/number_text.h"

namespace numbrix {
namespace {

// Runs texts through textToDouble and checks the optional it returns. Decimal numbers and the
// words Infinity and NaN, signed or not, must give a value, and other texts must give none. A
// number outside the range of double is still a number: it reads as infinity or zero instead of
// being rejected.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct ReadCase {
    std::string text;
    double expected;
};

TEST(TextToDouble, ReadsDecimalTexts) {
    // Digits and exponent have to be combined before the range is judged: 0.0001e309 is the finite
    // 1e305, and 1000e-326 is 1e-323, not zero.
    const ReadCase cases[] = {
        {"5", 5.0},
        {"5.", 5.0},
        {".5", 0.5},
        {"  -2.5e3 ", -2500.0},
        {"+1E-2", 0.01},
        {"\t7\n", 7.0},
        {"\xc2\xa0"
         "8\xe3\x80\x80",
         8.0},  // no-break and ideographic spaces
        {"007.250", 7.25},
        {"0.1", 0.1},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"2.2250738585072011e-308", 2.2250738585072011e-308},
        {"4.9406564584124654e-324", 5e-324},
        {"Infinity", kInf},
        {"-Infinity", -kInf},
        {"+Infinity", kInf},
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"0.0001e309", 1e305},
        {"1e-400", 0.0},
        {"1000e-326", 1e-323},
        {"0e99999999999999999999", 0.0},
        {std::string("1") + std::string(400, '0'), kInf},
        {"0." + std::string(400, '0') + "1", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = textToDouble(c.text);
        ASSERT_TRUE(value.has_value());
        // The comparison is exact, with no tolerance, but it cannot tell -0.0 from 0.0.
        EXPECT_EQ(*value, c.expected);
    }
}

TEST(TextToDouble, KeepsTheSignOfZeroAndReadsNaN) {
    // Only signbit shows the sign of a zero, even one reached by underflow as in -1e-999.
    EXPECT_TRUE(std::signbit(*textToDouble("-0")));
    EXPECT_FALSE(std::signbit(*textToDouble("0.0")));
    EXPECT_TRUE(std::signbit(*textToDouble("-1e-999")));
    EXPECT_TRUE(std::isnan(*textToDouble("NaN")));
    EXPECT_TRUE(std::isnan(*textToDouble(" -NaN ")));
}

TEST(TextToDouble, RejectsTextsThatAreNotNumbers) {
    // Case matters for the special words, and spaces may surround a number but not split it.
    const char* const cases[] = {"",     " ",   ".",     "+",       "-",   "e5",    "5e",
                                 "5e+",  ".e1", "1.2.3", "0x10",    "inf", "nan",   "infinity",
                                 "1,5",  "1 5", "++1",   "+-1",     "5f",  "5e1.5", "Infinity5",
                                 "NaN0", "- 1", "1e 5",  "\xd9\xa1"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(textToDouble(text).has_value());
    }
}

}  // namespace
}  // namespace numbrix
