// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "expression/engine_error.h"
#include "expression/lexer.h"

namespace numbrix::expression {
namespace {

// Checks the postfix order that tokenizeToRPN() gives, and the errors for an empty stream and for
// unbalanced parentheses. rpnText() joins the token texts with blanks and writes unary signs as
// neg and pos, so that they can be told from the binary ones.
std::string rpnText(const std::string& text) {
    Lexer lexer;
    std::string out;
    for (const Token& token : lexer.tokenizeToRPN(text)) {
        if (!out.empty()) {
            out += ' ';
        }
        out += token.type == TokenType::UNMINUS  ? "neg"
               : token.type == TokenType::UNPLUS ? "pos"
                                                 : std::string(token.text);
    }
    return out;
}

struct RpnCase {
    std::string text;
    std::string rpn;
};

TEST(ShuntingYard, OrdersTokensInReversePolishNotation) {
    // The sign goes after what it applies to: in -2^2 that is the whole power, in 2^-3 only the 3.
    // Ordering does not check operands, so sin-5, 1,2 and 2(3) pass here and are rejected by the
    // parser.
    const RpnCase cases[] = {
        {"2+3*4", "2 3 4 * +"},
        {"10-2-3", "10 2 - 3 -"},
        {"2^3^2", "2 3 2 ^ ^"},
        {"-2^2", "2 2 ^ neg"},
        {"2^-3", "2 3 neg ^"},
        {"-3*2", "3 neg 2 *"},
        {"5--3", "5 3 neg -"},
        {"+-+1", "1 pos neg pos"},
        {"3+5!", "3 5 ! +"},
        {"2^3!", "2 3 ! ^"},
        {"sin(30)+1", "30 sin 1 +"},
        {"sin-5", "sin 5 -"},
        {"log(2,8)", "2 8 log"},
        {"(1,-2)", "1 2 neg"},
        {"1,2", "1 2"},
        {"{1+2)", "1 2 +"},
        {"2(3)", "2 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rpnText(c.text), c.rpn);
    }
}

TEST(ShuntingYard, ReportsEmptyStreamsAndMismatchedParentheses) {
    // One lexer serves every text below, so a failure must leave nothing behind that alters the
    // next result.
    Lexer lexer;
    try {
        lexer.shuntingYard({});
        FAIL() << "no failure";
    } catch (const EngineError& error) {
        EXPECT_EQ(error.message(), "The given tokenStream was empty.");
    }
    // ")(" has as many closing as opening signs, so counting them would not be enough; the order
    // matters too.
    for (const char* text : {"(1+2", "1+2)", ")(", "((1)"}) {
        SCOPED_TRACE(text);
        try {
            lexer.tokenizeToRPN(text);
            FAIL() << "no failure";
        } catch (const EngineError& error) {
            EXPECT_EQ(error.kind(), ErrorKind::Format);
            EXPECT_EQ(error.message(), "Mismatched parenthesis.");
        }
    }
}

}  // namespace
}  // namespace numbrix::expression
