// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "expression/token.h"

namespace numbrix::expression {

// First stage of the engine: expression text to tokens, and (shuntingYard)
// tokens to reverse Polish order. Token texts view this Lexer's storage and
// stay valid until its next tokenize call.
class Lexer {
public:
    struct Keyword {
        std::string_view text;
        TokenType type;
    };

    // The 27 keywords, matched exactly and case-sensitively.
    static std::span<const Keyword> keywordTable();

    // Throws a format EngineError (no message) when the text starts with "^".
    std::vector<Token> tokenize(std::string_view text);

    // Throws a format EngineError on an empty list or mismatched parentheses.
    std::vector<Token> shuntingYard(std::span<const Token> tokens);

    std::vector<Token> tokenizeToRPN(std::string_view text);

    // The same as tokenizeToRPN, reusing `rpn`'s capacity (the parser's path).
    void tokenizeToRPN(std::string_view text, std::vector<Token>& rpn);

private:
    // Calls emit(token) for each token in input order.
    template <typename Emit>
    void scan(std::string_view text, Emit&& emit);

    std::string text_;                // the text without spaces
    std::deque<std::string> joined_;  // names interrupted by points ("x.y" names "xy")
    std::vector<Token> operators_;
};

}  // namespace numbrix::expression
