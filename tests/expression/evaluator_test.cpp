// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "expression/context_model.h"
#include "expression/engine_error.h"
#include "expression/evaluate_text.h"
#include "expression/shunting_yard_parser.h"

namespace numbrix::expression {
namespace {

// Checks the numbers, the failures and the name lookups that come out of whole expression texts.
// Two tables run through evaluateText(), one of expected values and one of expected errors. NaN
// and the sign of zero have tests of their own, because a comparison with == cannot see either.
// The last tests use the parser directly, as they need a context with bindings or one tree that is
// evaluated twice.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct ValueCase {
    std::string text;
    double expected;
};

TEST(RealEvaluator, EvaluatesArithmetic) {
    // Modulo by a non-zero number gives no negative result: -7%3 is 2 and 7%-3 is 1. (-8)^(2/3)
    // squares first and takes the cube root of 64, so it is 4 and not NaN. Factorials round their
    // operand: 2.5! is 3! = 6, 2.4! is 2! = 2. The ceil and floor rows with huge values lie beyond
    // the range of a 64-bit integer.
    const ValueCase cases[] = {
        {"2+3*4", 14},
        {"2^3^2", 512},
        {"-2^2", -4},
        {"2^-3", 0.125},
        {"10-2-3", 5},
        {"8/2/2", 2},
        {"+5", 5},
        {"5--3", 8},
        {"0.1+0.2", 0.1 + 0.2},
        {"7%3", 1},
        {"-7%3", 2},
        {"7%-3", 1},
        {"5.5%2", 1.5},
        {"-6%3", 0},
        {"1/0", kInf},
        {"-1/0", -kInf},
        {"0^0", 1},
        {"2^0.5", std::sqrt(2.0)},
        {"(-2)^3", -8},
        {"(-2)^-2", 0.25},
        {"(-8)^(2/3)", std::pow(64.0, 1.0 / 3.0)},
        {"(-8)^(-(2/3))", 1.0 / std::pow(64.0, 1.0 / 3.0)},
        {"(-2)^2", 4},
        {"1^(0/0)", 1},
        {"(0/0)^0", 1},
        {"(-0)^0.5", 0},
        {"2^1000", std::pow(2.0, 1000)},
        {"nrt(3,27)", 3},
        {"nrt(2,16)", 4},
        {"sin(3.141592653589793)", 0},
        {"tan(3.141592653589793)", 0},
        {"sin(-6.283185307179586)", 0},
        {"cos(1.5707963267948966)", 0},
        {"cos(0)", 1},
        {"sin(1)", std::sin(1.0)},
        {"tan(1.5707963267948966)", std::tan(1.5707963267948966)},
        {"arcsin(1)", std::asin(1.0)},
        {"arccos(0)", std::acos(0.0)},
        {"arctan(1)", std::atan(1.0)},
        {"log(2,8)", 3},
        {"ln(1)", 0},
        {"e(1)", 2.718281828459045},
        {"e^2", std::exp(2.0)},
        {"sqrt(16)", 4},
        {"abs(-3)", 3},
        {"5!", 120},
        {"0!", 1},
        {"2.5!", 6},
        {"2.4!", 2},
        {"170!", 7.257415615307994e306},
        {"171!", kInf},
        {"1e", std::exp(1.0)},
        {"sgn(-3)", -1},
        {"sgn(0)", 0},
        {"sgn(2)", 1},
        {"sgn(0/0)", 1},
        {"ceil(2.1)", 3},
        {"floor(-2.1)", -3},
        {"ceil(-2.1)", -2},
        {"floor(2.9)", 2},
        {"ceil(10^300)", std::pow(10.0, 300)},
        {"floor(-10^300)", -std::pow(10.0, 300)},
        {"ceil(9223372036854775807)", 9223372036854775808.0},
        {"floor(4503599627370495.5)", 4503599627370495.0},
        {"3+5!", 123},
        {"{1+2)*3", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Allows four units in the last place, which is next to nothing around zero: std::sin of
        // the double nearest pi is about 1.2e-16 and would fail here, so sin, cos and tan must
        // give a true zero in those rows.
        EXPECT_DOUBLE_EQ(evaluateText(c.text), c.expected);
    }
}

TEST(RealEvaluator, GivesNotANumberWhereArithmeticHasNoValue) {
    // These texts must return NaN and not throw. nrt(3,-8) belongs here although -2 is a real cube
    // root, while (-8)^(1/3) is an EngineError in the table of failures.
    for (const char* text : {"0/0", "1%0", "(1/0)%2", "(-2)^0.5", "nrt(3,-8)", "sqrt(-4)",
                             "arcsin(2)", "arccos(-2)", "sin(1/0)", "ln(-1)", "(0/0)^1.5"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(std::isnan(evaluateText(text)));
    }
}

// 0 and -0 compare equal, so the sign bit has to be read. Unary minus keeps the negative zero;
// modulo, sine and ceil must drop it, where std::ceil(-0.5) would keep it.
TEST(RealEvaluator, KeepsTheSignsOfZero) {
    EXPECT_TRUE(std::signbit(evaluateText("-0")));
    EXPECT_FALSE(std::signbit(evaluateText("-6%3")));
    EXPECT_FALSE(std::signbit(evaluateText("sin(-3.141592653589793)")));
    EXPECT_FALSE(std::signbit(evaluateText("ceil(-0.5)")));
}

struct EvaluationFailure {
    std::string text;
    std::string message;
};

TEST(RealEvaluator, FailsWithTheEngineMessages) {
    // pi and NaN are ordinary names without a binding. In 2*y+z the leftmost unbound name is the
    // one reported.
    const EvaluationFailure cases[] = {
        {"x", "Variable not bound: x"},
        {"pi", "Variable not bound: pi"},
        {"NaN", "Variable not bound: NaN"},
        {"2*y+z", "Variable not bound: y"},
        {"(-1)!", "Negative values not supported."},
        {"(1/0)!", "Infinity not supported."},
        {"(0/0)!", ""},
        {"ceil(1/0)", ""},
        {"floor(0/0)", ""},
        {"(-8)^(1/3)", ""},
        {"(-8)^(-(1/3))", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            evaluateText(c.text);
            FAIL() << "no failure";
        } catch (const EngineError& error) {
            EXPECT_EQ(error.kind(), ErrorKind::Evaluation);
            EXPECT_EQ(error.message(), c.message);
            // what() must have some text even where message() is empty.
            EXPECT_STRNE(error.what(), "");
        }
    }
}

TEST(RealEvaluator, LooksNamesUpInTheContext) {
    ShuntingYardParser parser;
    ContextModel context;
    context.bind("x", parser.parse("2+1"));
    context.bind("y", parser.parse("x*x"));
    // y is bound to an expression whose own x is looked up in the same context: 3*3 - 3 = 6.
    EXPECT_EQ(parser.parse("y-x").evaluate(context), 6);

    // A name bound to itself has to end in an error, not in endless lookup.
    context.bind("loop", parser.parse("loop+1"));
    EXPECT_THROW(parser.parse("loop").evaluate(context), EngineError);
}

TEST(RealEvaluator, TreesCanBeEvaluatedAgain) {
    ShuntingYardParser parser;
    const Expression tree = parser.parse("(-8)^(2/3)+5!");
    const ContextModel context;
    // Evaluating must leave the tree as it was, also for a negative base with a fractional
    // exponent.
    EXPECT_EQ(tree.evaluate(context), tree.evaluate(context));
}

}  // namespace
}  // namespace numbrix::expression
