// SPDX-License-Identifier: MIT
#include "lexer.h"

#include <array>

#include "engine_error.h"
#include "white_space.h"

namespace numbrix::expression {
namespace {

constexpr Lexer::Keyword kKeywords[] = {
    {"+", TokenType::PLUS},      {"-", TokenType::MINUS},     {"*", TokenType::TIMES},
    {"/", TokenType::DIV},       {"%", TokenType::MOD},       {"^", TokenType::POW},
    {"!", TokenType::FACTORIAL}, {"nrt", TokenType::ROOT},    {"sqrt", TokenType::SQRT},
    {"log", TokenType::LOG},     {"cos", TokenType::COS},     {"sin", TokenType::SIN},
    {"tan", TokenType::TAN},     {"arccos", TokenType::ACOS}, {"arcsin", TokenType::ASIN},
    {"arctan", TokenType::ATAN}, {"abs", TokenType::ABS},     {"ceil", TokenType::CEIL},
    {"floor", TokenType::FLOOR}, {"sgn", TokenType::SGN},     {"ln", TokenType::LN},
    {"e", TokenType::EFUNC},     {"(", TokenType::LBRACE},    {")", TokenType::RBRACE},
    {"{", TokenType::LBRACE},    {"}", TokenType::RBRACE},    {",", TokenType::SEPAR},
};

// Single-character keywords by byte, for the per-character test.
struct CharKeywords {
    std::array<bool, 128> present{};
    std::array<TokenType, 128> type{};
};

constexpr CharKeywords makeCharKeywords() {
    CharKeywords table;
    for (const auto& keyword : kKeywords) {
        if (keyword.text.size() == 1) {
            const auto index = static_cast<unsigned char>(keyword.text[0]);
            table.present[index] = true;
            table.type[index] = keyword.type;
        }
    }
    return table;
}

constexpr CharKeywords kCharKeywords = makeCharKeywords();

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

TokenType nameType(std::string_view name) {
    for (const auto& keyword : kKeywords) {
        if (keyword.text == name) {
            return keyword.type;
        }
    }
    return TokenType::VAR;
}

}  // namespace

std::span<const Lexer::Keyword> Lexer::keywordTable() {
    return kKeywords;
}

std::vector<Token> Lexer::tokenize(std::string_view text) {
    std::vector<Token> tokens;
    tokenizeInto(text, tokens);
    return tokens;
}

std::vector<Token> Lexer::tokenizeToRPN(std::string_view text) {
    std::vector<Token> rpn;
    tokenizeToRPN(text, rpn);
    return rpn;
}

void Lexer::tokenizeToRPN(std::string_view text, std::vector<Token>& rpn) {
    tokenizeInto(text, tokens_);
    shuntingYardInto(tokens_, rpn);
}

std::vector<Token> Lexer::shuntingYard(std::span<const Token> tokens) {
    std::vector<Token> output;
    shuntingYardInto(tokens, output);
    return output;
}

void Lexer::tokenizeInto(std::string_view input, std::vector<Token>& tokens) {
    tokens.clear();
    joined_.clear();
    text_.clear();
    text_.reserve(input.size());
    for (char c : input) {
        if (c != ' ') {
            text_.push_back(c);
        }
    }
    const std::string_view text = trimWhiteSpace(text_);
    constexpr std::size_t kNone = std::string_view::npos;

    // The number buffer is always one run of the text. The name buffer is a
    // run too, except that points met inside it belong to the number buffer.
    std::size_t numberStart = kNone;
    std::size_t numberEnd = 0;
    std::size_t nameStart = kNone;
    std::size_t nameEnd = 0;
    bool nameHasPoint = false;

    auto flushNumber = [&] {
        if (numberStart != kNone) {
            tokens.push_back({text.substr(numberStart, numberEnd - numberStart), TokenType::VAL});
            numberStart = kNone;
        }
    };
    auto flushName = [&] {
        if (nameStart == kNone) {
            return;
        }
        std::string_view name = text.substr(nameStart, nameEnd - nameStart);
        if (nameHasPoint) {
            std::string& joined = joined_.emplace_back();
            for (char c : name) {
                if (c != '.') {
                    joined.push_back(c);
                }
            }
            name = joined;
        }
        tokens.push_back({name, nameType(name)});
        nameStart = kNone;
        nameHasPoint = false;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        // "e" is a letter inside a name ("ceil"), the exponential function elsewhere.
        const bool keyword =
            byte < 128 && kCharKeywords.present[byte] && !(c == 'e' && nameStart != kNone);
        if (keyword) {
            flushNumber();
            flushName();
            const TokenType type = kCharKeywords.type[byte];
            if (type == TokenType::POW) {
                if (tokens.empty()) {
                    throw EngineError(ErrorKind::Format, {}, "expression starts with ^");
                }
                if (tokens.back().type == TokenType::EFUNC) {
                    continue;  // e^2 reads as e2
                }
            }
            tokens.push_back({text.substr(i, 1), type});
        } else if ((isDigit(c) && nameStart == kNone) || c == '.') {
            if (numberStart == kNone) {
                numberStart = i;
            }
            numberEnd = i + 1;
            nameHasPoint = nameHasPoint || nameStart != kNone;
        } else {
            flushNumber();
            if (nameStart == kNone) {
                nameStart = i;
            }
            nameEnd = i + 1;
        }
    }
    flushNumber();
    flushName();
}

void Lexer::shuntingYardInto(std::span<const Token> tokens, std::vector<Token>& output) {
    if (tokens.empty()) {
        throw EngineError(ErrorKind::Format, "The given tokenStream was empty.");
    }
    output.clear();
    output.reserve(tokens.size());
    std::vector<Token>& stack = operators_;
    stack.clear();
    const Token* previous = nullptr;
    Token replacement{};

    for (const Token& token : tokens) {
        const TokenType type = token.type;
        const Token* handled = &token;
        if (type == TokenType::VAL || type == TokenType::VAR) {
            output.push_back(token);
        } else if (isFunction(type)) {
            stack.push_back(token);
        } else if (type == TokenType::SEPAR) {
            while (!stack.empty() && stack.back().type != TokenType::LBRACE) {
                output.push_back(stack.back());
                stack.pop_back();
            }
        } else if ((type == TokenType::PLUS || type == TokenType::MINUS) &&
                   (previous == nullptr || isOperator(previous->type) ||
                    previous->type == TokenType::SEPAR || previous->type == TokenType::LBRACE)) {
            // A prefix sign.
            replacement = {token.text,
                           type == TokenType::PLUS ? TokenType::UNPLUS : TokenType::UNMINUS};
            stack.push_back(replacement);
            handled = &replacement;
        } else if (isOperator(type)) {
            const int tokenPriority = priority(type);
            const bool left = isLeftAssociative(type);
            while (!stack.empty()) {
                const int top = priority(stack.back().type);
                if (left ? top < tokenPriority : top <= tokenPriority) {
                    break;
                }
                output.push_back(stack.back());
                stack.pop_back();
            }
            stack.push_back(token);
        } else if (type == TokenType::LBRACE) {
            stack.push_back(token);
        } else if (type == TokenType::RBRACE) {
            while (!stack.empty() && stack.back().type != TokenType::LBRACE) {
                output.push_back(stack.back());
                stack.pop_back();
            }
            if (stack.empty()) {
                throw EngineError(ErrorKind::Format, "Mismatched parenthesis.");
            }
            stack.pop_back();
            if (!stack.empty() && isFunction(stack.back().type)) {
                output.push_back(stack.back());
                stack.pop_back();
            }
        }
        previous = handled;
    }
    while (!stack.empty()) {
        if (stack.back().type == TokenType::LBRACE) {
            throw EngineError(ErrorKind::Format, "Mismatched parenthesis.");
        }
        output.push_back(stack.back());
        stack.pop_back();
    }
}

}  // namespace numbrix::expression
