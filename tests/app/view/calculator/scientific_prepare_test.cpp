// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/view/calculator/scientific_prepare.h"

namespace numbrix {
namespace {

// Pins the text rewriting that turns a typed expression into one the engine can read.
// solveFactorial replaces digit runs before a bang; prepareExpression also swaps display symbols
// and constants and replaces function calls by their values, in a fixed order of passes. The two
// kinds of failure differ: a malformed factorial throws PreparationError, while a function
// argument that cannot be computed puts the text NaN in place of the call.
struct RewriteCase {
    const char* text;
    const char* expected;
};

class SolveFactorialTest : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(SolveFactorialTest, ReplacesDigitRunsFollowedByBang) {
    EXPECT_EQ(solveFactorial(GetParam().text), GetParam().expected) << GetParam().text;
}

// Leading zeros do not change the value, so "00005!" is 5! = 120. From 171! on the product exceeds
// the double range and becomes Infinity, as does the long run of nines here, which still fits a
// 64-bit integer.
INSTANTIATE_TEST_SUITE_P(Cases, SolveFactorialTest,
                         ::testing::Values(RewriteCase{"5!", "120.0"}, RewriteCase{"3!+1", "6.0+1"},
                                           RewriteCase{"0!", "1.0"}, RewriteCase{"1!", "1.0"},
                                           RewriteCase{"00005!", "120.0"},
                                           // Other operands are left to the engine's factorial.
                                           RewriteCase{"(5)!", "(5)!"}, RewriteCase{"5.!", "5.!"},
                                           RewriteCase{"4!*3!", "24.0*6.0"},
                                           // Values doubleToText would write with an exponent go in
                                           // plain digits, so the engine never reads an "e".
                                           RewriteCase{"22!", "1124000727777607700000"},
                                           RewriteCase{"171!", "Infinity"},
                                           RewriteCase{"99999999999999999!", "Infinity"}));

// Digits after a decimal point fail whatever their factorial's size: written
// back as plain digits, a large one would join the point ("2.25!" as 2.155...).
TEST(SolveFactorialTest, FailsForOversizedRunsRepeatedBangsAndFractionDigits) {
    // The first run is too long for a 64-bit integer, so it throws instead of giving Infinity. A
    // bang straight after the point, as in "5.!", is left alone, but a digit between the two makes
    // it fail.
    for (const char* text : {"99999999999999999999!", "5!!", "1!!!", "2+22!!", "2.5!", "2.25!",
                             "0.22!", "1.22!", "3+.5!", "1.171!"}) {
        EXPECT_THROW(solveFactorial(text), PreparationError) << text;
    }
}

TEST(SolveFactorialTest, LargestFiniteFactorialReadsBackExactly) {
    double product = 1.0;
    for (int i = 2; i <= 170; ++i) {
        product *= i;
    }
    const std::string text = solveFactorial("170!");
    EXPECT_EQ(text.find('e'), std::string::npos);
    // Exact equality means the plain digits must identify one double; a text cut to fewer digits
    // would read back as a neighbour.
    EXPECT_EQ(std::stod(text), product);
}

struct PrepareCase {
    const char* text;
    bool isDegree;
    const char* expected;
};

class PrepareExpressionTest : public ::testing::TestWithParam<PrepareCase> {};

TEST_P(PrepareExpressionTest, RewritesForTheEngine) {
    const PrepareCase& c = GetParam();
    EXPECT_EQ(prepareExpression(c.text, c.isDegree), c.expected) << c.text;
}

// Calls are replaced in one pass per kind: "sqrt(sqrt(16))" has only its inner call computed. In
// "asin(sin(30))" the inverse pass comes before sin(30) is a number, so asin(0.5) remains.
// Constants go in as bare text, with no multiplication sign added. With isDegree false, angles are
// in radians.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrepareExpressionTest,
    ::testing::Values(
        PrepareCase{"12×3÷4", true, "12*3/4"}, PrepareCase{"2π", true, "23.141592653589793"},
        PrepareCase{"2e+1", true, "22.718281828459045+1"}, PrepareCase{"sqrt(16)", true, "4.0"},
        PrepareCase{"sqrt(-4)", true, "NaN"}, PrepareCase{"sqrt(1+)", true, "NaN"},
        PrepareCase{"sqrt(sqrt(16))", true, "sqrt(4.0)"},
        PrepareCase{"sqrt(0.00000000000001)", true, "0.0000001"},
        PrepareCase{"22!+1", true, "1124000727777607700000+1"}, PrepareCase{"ln(0)", true, "NaN"},
        PrepareCase{"log(-5)", true, "NaN"}, PrepareCase{"ln(1)", true, "0.0"},
        // Square roots and logarithms come before trigonometry.
        PrepareCase{"sin(sqrt(900))", true, "0.5"}, PrepareCase{"sin(30)", true, "0.5"},
        PrepareCase{"cos(90)", true, "0.0"}, PrepareCase{"tan(45)", true, "1.0"},
        PrepareCase{"asin(1)", true, "90.0"}, PrepareCase{"asin(1)", false, "1.5707963267949"},
        PrepareCase{"acos(-1.5)", true, "NaN"}, PrepareCase{"atan(1)", true, "45.0"},
        PrepareCase{"sin(π)", false, "0.0"},
        // Inverse calls go first, so an inverse of a plain call stays for the engine.
        PrepareCase{"asin(sin(30))", true, "asin(0.5)"},
        PrepareCase{"sin(30)×cos(60)", true, "0.5*0.5"}));

// The factorial's exception passes through prepareExpression instead of becoming NaN. GoogleTest
// lists this plain test under PrepareExpressionTest and the table under
// Cases/PrepareExpressionTest, so a filter on one name misses the other.
TEST(PrepareExpressionTest, RepeatedFactorialFails) {
    EXPECT_THROW(prepareExpression("3!!", true), PreparationError);
}

TEST(EvaluateInnerTest, FailuresGiveNaN) {
    // Display symbols are accepted here as well: 2×3÷4 is 6/4 = 1.5.
    EXPECT_EQ(evaluateInner("2×3÷4"), 1.5);
    EXPECT_TRUE(std::isnan(evaluateInner("")));
    EXPECT_TRUE(std::isnan(evaluateInner("1+")));
    EXPECT_TRUE(std::isnan(evaluateInner("x")));
}

}  // namespace
}  // namespace numbrix
