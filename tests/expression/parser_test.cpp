// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "expression/engine_error.h"
#include "expression/shunting_yard_parser.h"

namespace numbrix::expression {
namespace {

// Checks what the parser makes of a text: a tree of the right shape, or an EngineError with the
// right details. The shape table compares the output of describe(), which does not show the nodes
// wrapped around function arguments. A separate test therefore walks from root() through first()
// and second() and looks at the node kinds. No tree is evaluated here.
struct ShapeCase {
    std::string text;
    std::string tree;
};

TEST(ShuntingYardParser, BuildsTreesOfTheExpectedShape) {
    // Some trees hold more than the text does: ln(8) gets the base e and sqrt(16) the degree 2,
    // each as first operand before the argument. e^2, e(2) and 2e all end as the same
    // Exponential(2). Numbers are described by value, so "5." reads 5 and ".5" reads 0.5.
    const ShapeCase cases[] = {
        {"2+3*4", "Plus(2, Times(3, 4))"},
        {"10-2-3", "Minus(Minus(10, 2), 3)"},
        {"8/2/2", "Divide(Divide(8, 2), 2)"},
        {"7%3", "Modulo(7, 3)"},
        {"2^3^2", "Power(2, Power(3, 2))"},
        {"-2^2", "UnaryMinus(Power(2, 2))"},
        {"2^-3", "Power(2, UnaryMinus(3))"},
        {"-3*2", "Times(UnaryMinus(3), 2)"},
        {"+3", "UnaryPlus(3)"},
        {"5--3", "Minus(5, UnaryMinus(3))"},
        {"2*-5", "Times(2, UnaryMinus(5))"},
        {"5!", "Factorial(5)"},
        {"3+5!", "Plus(3, Factorial(5))"},
        {"(2+3)!", "Factorial(Plus(2, 3))"},
        {"2^3!", "Power(2, Factorial(3))"},
        {"e^2", "Exponential(2)"},
        {"e(2)", "Exponential(2)"},
        {"2e", "Exponential(2)"},
        {"log(2,8)", "Log(2, 8)"},
        {"ln(8)", "Ln(2.718281828459045, 8)"},
        {"nrt(3,27)", "Root(3, 27)"},
        {"sqrt(16)", "Sqrt(2, 16)"},
        {"sin(30)+1", "Plus(Sin(30), 1)"},
        {"arcsin(x)", "Asin(x)"},
        {"abs(ceil(floor(sgn(1))))", "Abs(Ceil(Floor(Sgn(1))))"},
        {"{1+2)", "Plus(1, 2)"},
        {"5.", "5"},
        {".5", "0.5"},
        {"0.1", "0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ShuntingYardParser parser;
        EXPECT_EQ(describe(parser.parse(c.text)), c.tree);
    }
}

TEST(ShuntingYardParser, WrapsFunctionArgumentsThatAreNotVariables) {
    ShuntingYardParser parser;
    // One argument of each sort: x is a variable and stays bare, while 2+1 is put under a
    // BoundVariable named "anon" that has the Plus as its first child.
    const Expression tree = parser.parse("log(x,2+1)");
    const auto root = tree.root();
    ASSERT_EQ(tree.kind(root), NodeKind::Log);
    EXPECT_EQ(functionName(tree.kind(root)), "log");
    EXPECT_EQ(tree.kind(tree.first(root)), NodeKind::Variable);
    EXPECT_EQ(tree.name(tree.first(root)), "x");
    const auto wrapped = tree.second(root);
    ASSERT_EQ(tree.kind(wrapped), NodeKind::BoundVariable);
    EXPECT_EQ(tree.name(wrapped), "anon");
    EXPECT_EQ(tree.kind(tree.first(wrapped)), NodeKind::Plus);

    const Expression root2 = parser.parse("sqrt(9)");
    // The first child is the degree 2 that the parser supplies; it is wrapped like an argument
    // from the text.
    EXPECT_EQ(root2.kind(root2.first(root2.root())), NodeKind::BoundVariable);
    // sqrt shares the function name of the general root, although describe() prints it as Sqrt.
    EXPECT_EQ(functionName(root2.kind(root2.root())), "nrt");
}

// An empty `message` means that the error must carry none, not that the message is ignored.
struct FailureCase {
    std::string text;
    std::string message;
};

TEST(ShuntingYardParser, FailsWithTheEngineMessages) {
    // 2(3), 3x and 1,2 leave two values with no operator to join them, which has a message of its
    // own. log(100), 5+ and () lack an operand. In sin-5 the minus is taken as binary, so sin
    // comes first in postfix order and finds no argument.
    const FailureCase cases[] = {
        {"", "The given input string was empty."},
        {"   ", "The given input string was empty."},
        {"\t\n", "The given input string was empty."},
        {"\xe3\x80\x80", "The given input string was empty."},
        {"(1+2", "Mismatched parenthesis."},
        {"1+2)", "Mismatched parenthesis."},
        {"1.2.3", "Invalid double"},
        {".", "Invalid double"},
        {"2(3)", "The input String is not a correct expression"},
        {"3x", "The input String is not a correct expression"},
        {"1,2", "The input String is not a correct expression"},
        {"log(100)", ""},
        {"sin-5", ""},
        {"()", ""},
        {"5+", ""},
        {"*", ""},
        {"^2", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ShuntingYardParser parser;
        try {
            parser.parse(c.text);
            // FAIL() returns from the test, so the rows after a text that parses by mistake are
            // not run.
            FAIL() << "no failure";
        } catch (const EngineError& error) {
            EXPECT_EQ(error.kind(), ErrorKind::Format);
            EXPECT_EQ(error.message(), c.message);
            EXPECT_STRNE(error.what(), "");
        }
    }
}

TEST(ShuntingYardParser, InvalidDoubleCarriesTheOffendingText) {
    ShuntingYardParser parser;
    try {
        parser.parse("1+12.5.3");
        FAIL() << "no failure";
    } catch (const EngineError& error) {
        // The error names the whole bad number, neither the full input nor just the part after the
        // second point.
        EXPECT_EQ(error.offendingText(), "12.5.3");
    }
}

}  // namespace
}  // namespace numbrix::expression
