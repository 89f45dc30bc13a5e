// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "expression/engine_error.h"
#include "expression/lexer.h"

namespace numbrix::expression {
namespace {

// "VAL:1 PLUS:+ VAL:2": each token's type name and text.
std::string picture(const std::vector<Token>& tokens) {
    std::string out;
    for (const Token& token : tokens) {
        if (!out.empty()) {
            out += ' ';
        }
        out += tokenTypeName(token.type);
        out += ':';
        out += token.text;
    }
    return out;
}

// `tokens` is written in the format of picture(); an empty string expects no tokens at all.
struct TokenizeCase {
    std::string text;
    std::string tokens;
};

TEST(Lexer, TokenizesTexts) {
    // Blanks vanish before numbers and names are cut, so "1 2" is the number 12 and four keywords
    // in a row become one variable. A function name counts only when it stands alone: "sin(" gives
    // SIN, but "sine" and "sin30" are variables. A leading e is split off, as in "exp", and a ^
    // right after it is dropped, so "e^2" has two tokens. "12.5.3" passes as one VAL here; it is
    // the parser that rejects it.
    const TokenizeCase cases[] = {
        {"", ""},
        {"    ", ""},
        {"1 + 2", "VAL:1 PLUS:+ VAL:2"},
        {" 1 2 ", "VAL:12"},
        {"\t3*4\n", "VAL:3 TIMES:* VAL:4"},
        {"\xc2\xa0"
         "3\xe2\x80\xa8",
         "VAL:3"},
        {"2e", "VAL:2 EFUNC:e"},
        {"e^2", "EFUNC:e VAL:2"},
        {"2^e", "VAL:2 POW:^ EFUNC:e"},
        {"exp", "EFUNC:e VAR:xp"},
        {"ceil(x)", "CEIL:ceil LBRACE:( VAR:x RBRACE:)"},
        {"sine", "VAR:sine"},
        {"sin30", "VAR:sin30"},
        {"x1", "VAR:x1"},
        {"sin(30)", "SIN:sin LBRACE:( VAL:30 RBRACE:)"},
        {"3x", "VAL:3 VAR:x"},
        {"12.5.3", "VAL:12.5.3"},
        {".", "VAL:."},
        {"{1+2}", "LBRACE:{ VAL:1 PLUS:+ VAL:2 RBRACE:}"},
        {"NaN", "VAR:NaN"},
        {"Infinity", "VAR:Infinity"},
        {"SIN(1)", "VAR:SIN LBRACE:( VAL:1 RBRACE:)"},
        {"5!%2", "VAL:5 FACTORIAL:! MOD:% VAL:2"},
        {"log(2,8)", "LOG:log LBRACE:( VAL:2 SEPAR:, VAL:8 RBRACE:)"},
        {"nrt sqrt ln abs", "VAR:nrtsqrtlnabs"},
        {"arcsin(1)-arccos(1)/arctan(1)",
         "ASIN:arcsin LBRACE:( VAL:1 RBRACE:) MINUS:- ACOS:arccos LBRACE:( VAL:1 RBRACE:) DIV:/ "
         "ATAN:arctan LBRACE:( VAL:1 RBRACE:)"},
        {"floor(sgn(tan(cos(1))))",
         "FLOOR:floor LBRACE:( SGN:sgn LBRACE:( TAN:tan LBRACE:( COS:cos LBRACE:( VAL:1 RBRACE:) "
         "RBRACE:) RBRACE:) RBRACE:)"},
        // A point inside a name goes to the number buffer: "x.y" names "xy".
        {"x.y", "VAL:. VAR:xy"},
        {"x.+1", "VAL:. VAR:x PLUS:+ VAL:1"},
        {"\xcf\x80"
         "2",
         "VAR:\xcf\x80"
         "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new lexer for each row keeps the rows independent of their order.
        Lexer lexer;
        EXPECT_EQ(picture(lexer.tokenize(c.text)), c.tokens);
    }
}

TEST(Lexer, FailsOnATextThatStartsWithPower) {
    // Blanks in front do not hide the leading ^, and a lone ^ fails in the same way.
    for (const char* text : {"^2", " ^2", "^"}) {
        SCOPED_TRACE(text);
        Lexer lexer;
        try {
            lexer.tokenize(text);
            FAIL() << "no failure";
        } catch (const EngineError& error) {
            EXPECT_EQ(error.kind(), ErrorKind::Format);
            // This failure has no message, so the kind is all that a caller can go by.
            EXPECT_EQ(error.message(), "");
        }
    }
}

TEST(Lexer, KeywordTableHoldsTheTwentySevenKeywords) {
    const auto table = Lexer::keywordTable();
    ASSERT_EQ(table.size(), 27u);
    // The set holds views, not copies, so the characters of the table have to outlive it.
    std::set<std::string_view> keys;
    for (const auto& keyword : table) {
        keys.insert(keyword.text);
        Lexer lexer;
        // Every keyword between a number and a parenthesis is its own type.
        const auto tokens = lexer.tokenize("1" + std::string(keyword.text) + "(");
        // The three tokens are the 1, the keyword and the parenthesis. A keyword that merges with
        // a neighbour or is split changes the count, and the check must stop the test there
        // because tokens[1] is read next.
        ASSERT_EQ(tokens.size(), 3u) << keyword.text;
        EXPECT_EQ(tokens[1].type, keyword.type) << keyword.text;
    }
    // A set drops duplicates, so 27 entries mean that no keyword text is listed twice.
    EXPECT_EQ(keys.size(), 27u);
}

TEST(TokenType, CarriesPriorityAndFlags) {
    // The order of these numbers shapes the trees. POW above UNMINUS makes -2^2 mean -(2^2) = -4,
    // and FACTORIAL above POW makes 2^3! mean 2^(3!) = 64. LBRACE lies below each operator checked
    // here.
    EXPECT_EQ(priority(TokenType::PLUS), 1);
    EXPECT_EQ(priority(TokenType::MOD), 2);
    EXPECT_EQ(priority(TokenType::UNMINUS), 3);
    EXPECT_EQ(priority(TokenType::POW), 4);
    EXPECT_EQ(priority(TokenType::FACTORIAL), 5);
    EXPECT_EQ(priority(TokenType::LBRACE), -1);
    EXPECT_EQ(priority(TokenType::VAR), 10);
    // Right associative, so 2^3^2 is 2^(3^2) = 512 and not (2^3)^2 = 64.
    EXPECT_FALSE(isLeftAssociative(TokenType::POW));
    EXPECT_FALSE(isLeftAssociative(TokenType::UNPLUS));
    EXPECT_TRUE(isLeftAssociative(TokenType::MINUS));
    EXPECT_TRUE(isOperator(TokenType::UNMINUS));
    // FACTORIAL is grouped with the functions although it is written as a sign after its operand.
    EXPECT_FALSE(isOperator(TokenType::FACTORIAL));
    EXPECT_TRUE(isFunction(TokenType::FACTORIAL));
    EXPECT_TRUE(isFunction(TokenType::EFUNC));
    EXPECT_FALSE(isFunction(TokenType::SEPAR));
}

}  // namespace
}  // namespace numbrix::expression
