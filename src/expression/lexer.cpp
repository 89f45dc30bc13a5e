// SPDX-License-Identifier: MIT
#include "expression/lexer.h"

#include <array>

#include "expression/engine_error.h"
#include "numeric/white_space.h"

namespace numbrix::expression {
namespace {

// Turns expression text into tokens in one pass and, where asked, into reverse Polish order while
// the tokens appear. The scanner copies the text without spaces into the Lexer's own buffer, cuts
// numbers and names out of it as views, and looks names up in this table; single characters go
// through a byte-indexed copy of it. Each token goes to a callback that either collects it or
// feeds the shunting-yard stage. That stage borrows the Lexer's operator stack, and its finish()
// must follow the last token, since operators may still be waiting there.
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
    // Test `present` before reading `type`: the zero-filled `type` entry of a byte that is no
    // keyword is still a TokenType value.
    std::array<bool, 128> present{};
    std::array<TokenType, 128> type{};
};

constexpr CharKeywords makeCharKeywords() {
    CharKeywords table;
    for (const auto& keyword : kKeywords) {
        // Longer keywords are left to nameType. "e" does qualify, which is why scan has to ask
        // whether a name is already open.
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

// The whole name must match: "sin" is a function, while "sin2" and "Sin" are variables.
TokenType nameType(std::string_view name) {
    for (const auto& keyword : kKeywords) {
        if (keyword.text == name) {
            return keyword.type;
        }
    }
    return TokenType::VAR;
}

// Dijkstra's shunting-yard algorithm, fed one token at a time so that the
// tokenizer's output need not be stored first.
class ShuntingYard {
public:
    ShuntingYard(std::vector<Token>& output, std::vector<Token>& stack)
        : output_(output), stack_(stack) {
        // The stack may still hold tokens from a call that threw. Clearing keeps the capacity of
        // both vectors.
        output_.clear();
        stack_.clear();
    }

    void feed(const Token& token);
    void finish();

private:
    void moveTop() {
        output_.push_back(stack_.back());
        stack_.pop_back();
    }
    // Leaves the parenthesis on the stack, or an empty stack if there is none. Only a closing
    // parenthesis treats the latter as an error; a separator does not, so "1,2" comes out as 1 2.
    void moveUntilOpeningParenthesis() {
        while (!stack_.empty() && stack_.back().type != TokenType::LBRACE) {
            moveTop();
        }
    }
    bool startsOperand() const {
        return !hasPrevious_ || isOperator(previous_) || previous_ == TokenType::SEPAR ||
               previous_ == TokenType::LBRACE;
    }

    std::vector<Token>& output_;
    std::vector<Token>& stack_;
    // Needed because previous_ starts as VAL, which alone would make a leading sign look like a
    // binary operator.
    bool hasPrevious_ = false;
    TokenType previous_ = TokenType::VAL;
};

void ShuntingYard::feed(const Token& token) {
    TokenType type = token.type;
    if (type == TokenType::VAL || type == TokenType::VAR) {
        output_.push_back(token);
    } else if (isFunction(type)) {
        stack_.push_back(token);
    } else if (type == TokenType::SEPAR) {
        // Completes the argument before the separator. The parenthesis stays for the next
        // argument, so log(1+1,8) outputs 1 1 + before the 8.
        moveUntilOpeningParenthesis();
    } else if ((type == TokenType::PLUS || type == TokenType::MINUS) && startsOperand()) {
        // A prefix sign.
        type = type == TokenType::PLUS ? TokenType::UNPLUS : TokenType::UNMINUS;
        // Nothing is popped, because a prefix sign completes no operand to its left: "2*-3" stacks
        // * and then the sign, and comes out as 2 3 sign *.
        stack_.push_back({token.text, type});
    } else if (isOperator(type)) {
        const int tokenPriority = priority(type);
        const bool left = isLeftAssociative(type);
        // On equal priority a left-associative operator moves the waiting one out first, giving (a
        // op b) op c; a right-associative one leaves it, giving a op (b op c). There is no
        // separate test for an opening parenthesis, so priority() must rank it below the
        // operators.
        while (!stack_.empty()) {
            const int top = priority(stack_.back().type);
            if (left ? top < tokenPriority : top <= tokenPriority) {
                break;
            }
            moveTop();
        }
        stack_.push_back(token);
    } else if (type == TokenType::LBRACE) {
        stack_.push_back(token);
    } else if (type == TokenType::RBRACE) {
        moveUntilOpeningParenthesis();
        if (stack_.empty()) {
            throw EngineError(ErrorKind::Format, "Mismatched parenthesis.");
        }
        stack_.pop_back();
        // A function directly below the parenthesis now has all its arguments in the output and
        // can follow them.
        if (!stack_.empty() && isFunction(stack_.back().type)) {
            moveTop();
        }
    }
    hasPrevious_ = true;
    previous_ = type;
}

void ShuntingYard::finish() {
    if (!hasPrevious_) {
        throw EngineError(ErrorKind::Format, "The given tokenStream was empty.");
    }
    while (!stack_.empty()) {
        if (stack_.back().type == TokenType::LBRACE) {
            throw EngineError(ErrorKind::Format, "Mismatched parenthesis.");
        }
        moveTop();
    }
}

}  // namespace

std::span<const Lexer::Keyword> Lexer::keywordTable() {
    return kKeywords;
}

std::vector<Token> Lexer::tokenize(std::string_view text) {
    std::vector<Token> tokens;
    scan(text, [&tokens](const Token& token) { tokens.push_back(token); });
    return tokens;
}

std::vector<Token> Lexer::tokenizeToRPN(std::string_view text) {
    std::vector<Token> rpn;
    tokenizeToRPN(text, rpn);
    return rpn;
}

void Lexer::tokenizeToRPN(std::string_view text, std::vector<Token>& rpn) {
    ShuntingYard shuntingYard(rpn, operators_);
    scan(text, [&shuntingYard](const Token& token) { shuntingYard.feed(token); });
    shuntingYard.finish();
}

// Leaves text_ and joined_ alone, so tokens obtained from tokenize remain valid while they are
// reordered.
std::vector<Token> Lexer::shuntingYard(std::span<const Token> tokens) {
    std::vector<Token> output;
    ShuntingYard shuntingYard(output, operators_);
    for (const Token& token : tokens) {
        shuntingYard.feed(token);
    }
    shuntingYard.finish();
    return output;
}

template <typename Emit>
void Lexer::scan(std::string_view input, Emit&& emit) {
    joined_.clear();
    text_.clear();
    text_.reserve(input.size());
    // Only the space character is dropped, so "1 2" reads as 12. The buffer is complete before the
    // first view is taken; growing it later would leave token texts dangling.
    for (char c : input) {
        if (c != ' ') {
            text_.push_back(c);
        }
    }
    const std::string_view text = numbrix::trimWhiteSpace(text_);
    constexpr std::size_t kNone = std::string_view::npos;

    // The number buffer is always one run of the text. The name buffer is a
    // run too, except that points met inside it belong to the number buffer.
    std::size_t numberStart = kNone;
    std::size_t numberEnd = 0;
    std::size_t nameStart = kNone;
    std::size_t nameEnd = 0;
    bool nameHasPoint = false;
    bool emittedAny = false;
    TokenType lastType = TokenType::VAL;

    auto push = [&](std::string_view tokenText, TokenType type) {
        emit(Token{tokenText, type});
        emittedAny = true;
        lastType = type;
    };
    auto flushNumber = [&] {
        if (numberStart != kNone) {
            push(text.substr(numberStart, numberEnd - numberStart), TokenType::VAL);
            numberStart = kNone;
        }
    };
    auto flushName = [&] {
        if (nameStart == kNone) {
            return;
        }
        std::string_view name = text.substr(nameStart, nameEnd - nameStart);
        if (nameHasPoint) {
            // A deque keeps its elements in place when it grows at the end, so views of earlier
            // joined names stay valid.
            std::string& joined = joined_.emplace_back();
            for (char c : name) {
                if (c != '.') {
                    joined.push_back(c);
                }
            }
            name = joined;
        }
        push(name, nameType(name));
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
            // Flushing comes before the "^" checks below, so that in "2^3" the 2 already counts as
            // emitted.
            flushNumber();
            flushName();
            const TokenType type = kCharKeywords.type[byte];
            if (type == TokenType::POW) {
                if (!emittedAny) {
                    throw EngineError(ErrorKind::Format, {}, "expression starts with ^");
                }
                if (lastType == TokenType::EFUNC) {
                    continue;  // e^2 reads as e2
                }
            }
            push(text.substr(i, 1), type);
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
    // Both buffers are filled only when a point interrupted a name; the number goes first, so "x."
    // gives "." and then "x".
    flushNumber();
    flushName();
}

}  // namespace numbrix::expression
