// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "expression/context_model.h"
#include "expression/engine_error.h"
#include "expression/evaluate_text.h"
#include "expression/shunting_yard_parser.h"

namespace numbrix::expression {
namespace {

// Builds expressions nested a hundred thousand levels deep and checks their exact value,
// description or failure. repeated() makes the texts and most go straight through evaluateText();
// one test parses by hand, because it needs the tree for describe() as well. kDepth must stay
// even, since the minus signs are expected to cancel in pairs.
constexpr int kDepth = 100000;

std::string repeated(const std::string& piece, int times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

// None of these may recurse per level: parsing, evaluation, describing and
// destroying the tree all walk flat lists.
TEST(DeepNesting, ParenthesesAroundAnAddition) {
    const std::string text = repeated("(", kDepth) + "1+2" + repeated(")", kDepth);
    EXPECT_EQ(evaluateText(text), 3);
}

TEST(DeepNesting, ChainOfUnaryMinusSigns) {
    EXPECT_EQ(evaluateText(repeated("-", kDepth) + "5"), 5);
    EXPECT_EQ(evaluateText(repeated("-", kDepth + 1) + "5"), -5);
}

TEST(DeepNesting, PowerTower) {
    // The tower is worked out from its top: 2^2 = 4, 2^4 = 16, 2^16 = 65536, and 2^65536 no longer
    // fits a double. Base 1 stays 1 even under an infinite exponent.
    EXPECT_EQ(evaluateText("2" + repeated("^2", kDepth)), INFINITY);
    EXPECT_EQ(evaluateText("1" + repeated("^2", kDepth)), 1);
}

TEST(DeepNesting, NestedFunctionsAndTheirDescription) {
    const std::string text = repeated("abs(", kDepth) + "-1" + repeated(")", kDepth);
    ShuntingYardParser parser;
    const Expression tree = parser.parse(text);
    EXPECT_EQ(tree.evaluate({}), 1);
    EXPECT_EQ(describe(tree), repeated("Abs(", kDepth) + "UnaryMinus(1)" + repeated(")", kDepth));
}

TEST(DeepNesting, NegativeBaseWithDeeplyNestedExponent) {
    // (-2)^(-(-(...(2)...))): each UnaryMinus rewrites the power once more.
    const std::string even = "(-2)^(" + repeated("-(", kDepth) + "2" + repeated(")", kDepth) + ")";
    // An even number of signs leaves (-2)^2 = 4; one more would give (-2)^-2 = 0.25.
    EXPECT_EQ(evaluateText(even), 4);
}

TEST(DeepNesting, UnclosedParenthesesFailCleanly) {
    EXPECT_THROW(evaluateText(repeated("(", kDepth) + "1"), EngineError);
    // The opposite imbalance: closing parentheses with nothing open.
    EXPECT_THROW(evaluateText("1" + repeated(")", kDepth)), EngineError);
}

}  // namespace
}  // namespace numbrix::expression
