// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "app/view/calculator/plain_exponent_numbers.h"
#include "app/view/calculator/standard_engine_text.h"

namespace numbrix {
namespace {

// Pins the texts made from a display expression for the standard engine. One expression gives two
// texts: the preview writes % as /100, the result keeps the % sign, and both replace × and ÷ and
// spell out exponent numbers. The second table checks that exponent step alone, through
// rewriteExponentNumbers.
struct EngineTextCase {
    const char* expression;
    const char* preview;
    const char* result;
};

class StandardEngineTextTest : public ::testing::TestWithParam<EngineTextCase> {};

TEST_P(StandardEngineTextTest, RewritesDisplaySymbols) {
    const EngineTextCase& c = GetParam();
    EXPECT_EQ(standardPreviewText(c.expression), c.preview) << c.expression;
    EXPECT_EQ(standardResultText(c.expression), c.result) << c.expression;
}

// The percent sign is replaced as text with no operator added, so in "50%2" the 2 joins the 100
// and gives "50/1002". The plus in "1e+21" belongs to the number and must not be taken for an
// addition.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandardEngineTextTest,
    ::testing::Values(EngineTextCase{"12×3÷4", "12*3/4", "12*3/4"},
                      EngineTextCase{"50%+1", "50/100+1", "50%+1"},
                      EngineTextCase{"50%2", "50/1002", "50%2"},
                      // A continued result in exponent notation is read as its value.
                      EngineTextCase{"3.3333333333333335e-7+1", "0.00000033333333333333335+1",
                                     "0.00000033333333333333335+1"},
                      EngineTextCase{"2×1.5e-7%", "2*0.00000015/100", "2*0.00000015%"},
                      EngineTextCase{"1e+21÷2", "1000000000000000000000/2",
                                     "1000000000000000000000/2"}));

struct PlainCase {
    const char* text;
    const char* expected;
};

class RewriteExponentNumbersTest : public ::testing::TestWithParam<PlainCase> {};

TEST_P(RewriteExponentNumbersTest, OnlyCompleteExponentNumbersChange) {
    EXPECT_EQ(rewriteExponentNumbers(GetParam().text), GetParam().expected) << GetParam().text;
}

// The point moves by the exponent: 1.5e-7 shifts seven places to 0.00000015. A capital E counts
// too, and text after the number, such as "*2", stays. In "1.2.3e5" the tail "2.3e5" must not be
// picked out as a number of its own.
INSTANTIATE_TEST_SUITE_P(Cases, RewriteExponentNumbersTest,
                         ::testing::Values(PlainCase{"1.5e-7", "0.00000015"},
                                           PlainCase{"2E3", "2000"},
                                           PlainCase{"1e+12*2", "1000000000000*2"},
                                           // No exponent digits, or no valid mantissa: left alone.
                                           PlainCase{"2e", "2e"}, PlainCase{"2e-", "2e-"},
                                           PlainCase{"2e+x", "2e+x"},
                                           PlainCase{"1.2.3e5", "1.2.3e5"}, PlainCase{"e5", "e5"},
                                           PlainCase{"12+3", "12+3"}, PlainCase{"", ""}));

}  // namespace
}  // namespace numbrix
