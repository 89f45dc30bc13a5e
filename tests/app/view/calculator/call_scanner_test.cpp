// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "app/view/calculator/call_scanner.h"

namespace numbrix {
namespace {

// Checks replaceSimpleCalls(), which finds calls of a named function whose argument holds no
// parentheses and puts the callback's text in their place. The table's callback wraps the argument
// in square brackets, so the output shows which calls matched and what argument each one got. A
// second test runs the scanner over very long texts and counts the callbacks.
struct CallCase {
    const char* text;
    const char* name;
    bool skipAfterA;
    const char* expected;  // each replaced call shows as [ARG]
};

class ReplaceSimpleCallsTest : public ::testing::TestWithParam<CallCase> {};

TEST_P(ReplaceSimpleCallsTest, MatchesLikeTheCallPattern) {
    const CallCase& c = GetParam();
    const std::string out =
        replaceSimpleCalls(c.text, c.name, c.skipAfterA,
                           [](std::string_view arg) { return "[" + std::string(arg) + "]"; });
    EXPECT_EQ(out, c.expected) << c.text;
}

// Replaced text is not scanned again: "sqrt(sqrt(16))" gives "sqrt([16])", and the outer call is
// left for another pass. With skipAfterA a name directly after an "a" is passed over, yet in
// "asin(sin(1))" the inner "sin" follows a bracket and is still replaced.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceSimpleCallsTest,
    ::testing::Values(CallCase{"sqrt(4)+sqrt(9)", "sqrt", false, "[4]+[9]"},
                      CallCase{"sqrt()", "sqrt", false, "[]"},
                      // Only calls without parentheses in the argument: the inner one.
                      CallCase{"sqrt(sqrt(16))", "sqrt", false, "sqrt([16])"},
                      CallCase{"sqrt((1))", "sqrt", false, "sqrt((1))"},
                      CallCase{"sqrt(sqrt(1)", "sqrt", false, "sqrt([1]"},
                      CallCase{"sqrt(1)(sqrt(2))", "sqrt", false, "[1]([2])"},
                      CallCase{"sqrt(1", "sqrt", false, "sqrt(1"},
                      CallCase{"sqrt(1)sqrt(", "sqrt", false, "[1]sqrt("},
                      CallCase{"sqrt 2)", "sqrt", false, "sqrt 2)"},
                      CallCase{"sinsin(3)", "sin", true, "sin[3]"},
                      // The lookbehind keeps "sin(" inside "asin(" and reads the original text.
                      CallCase{"asin(1)+sin(2)", "sin", true, "asin(1)+[2]"},
                      CallCase{"asin(1)+sin(2)", "sin", false, "a[1]+[2]"},
                      CallCase{"asin(sin(1))", "sin", true, "asin([1])"},
                      CallCase{"aasin(0.5)", "asin", false, "a[0.5]"},
                      CallCase{"", "ln", false, ""}));

TEST(ReplaceSimpleCallsTest, LongTextsStayLinear) {
    // Many unclosed calls: a quadratic scanner would re-read the tail for each.
    std::string nested;
    for (int i = 0; i < 20000; ++i) {
        nested += "sqrt(";
    }
    nested += "16";
    int calls = 0;
    const std::string out = replaceSimpleCalls(nested, "sqrt", false, [&](std::string_view) {
        ++calls;
        return std::string("x");
    });
    // Without a closing bracket no call is complete, so the callback never runs and the text comes
    // back as it was.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(out, nested);

    std::string flat;
    for (int i = 0; i < 20000; ++i) {
        flat += "ln(1)+";
    }
    const std::string replaced = replaceSimpleCalls(flat, "ln", false, [&](std::string_view arg) {
        ++calls;
        return std::string(arg);
    });
    // The counter was still 0 after the first half, so this is exactly one callback for each
    // "ln(1)".
    EXPECT_EQ(calls, 20000);
    // Each "ln(1)" shrinks to "1" and loses 4 characters: 120,000 - 80,000 = 40,000 remain.
    EXPECT_EQ(replaced.size(), flat.size() - 20000 * 4);
}

}  // namespace
}  // namespace numbrix
