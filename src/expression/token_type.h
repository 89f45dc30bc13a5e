// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

namespace numbrix::expression {

// The closed set of token kinds, each with a fixed priority and three flags
// (see tokenTypeInfo).
enum class TokenType : std::uint8_t {
    // The order of the enumerators is the index into kTokenTypeInfo, so a kind added, removed or
    // moved here needs the same edit at the same position there.
    PLUS,
    MINUS,
    TIMES,
    DIV,
    MOD,
    UNMINUS,
    UNPLUS,
    POW,
    FACTORIAL,
    ROOT,
    SQRT,
    LOG,
    LN,
    EFUNC,
    SIN,
    COS,
    TAN,
    ASIN,
    ACOS,
    ATAN,
    ABS,
    CEIL,
    FLOOR,
    SGN,
    LBRACE,
    RBRACE,
    SEPAR,
    VAL,
    VAR,
};

// isOperator and isFunction are not complementary: the braces, SEPAR, VAL and VAR have both false.
struct TokenTypeInfo {
    std::string_view name;
    int priority;
    bool leftAssociative;
    bool isOperator;
    bool isFunction;
};

// Rows carry no explicit index and the array takes its size from them, so the compiler does not
// notice a missing or swapped row. POW ranks at 4, above UNMINUS at 3 and TIMES at 2; the braces
// and SEPAR sit at -1, below the operators and functions.
inline constexpr TokenTypeInfo kTokenTypeInfo[] = {
    {"PLUS", 1, true, true, false},      {"MINUS", 1, true, true, false},
    {"TIMES", 2, true, true, false},     {"DIV", 2, true, true, false},
    {"MOD", 2, true, true, false},       {"UNMINUS", 3, false, true, false},
    {"UNPLUS", 3, false, true, false},   {"POW", 4, false, true, false},
    {"FACTORIAL", 5, true, false, true}, {"ROOT", 5, true, false, true},
    {"SQRT", 5, true, false, true},      {"LOG", 5, true, false, true},
    {"LN", 5, true, false, true},        {"EFUNC", 5, true, false, true},
    {"SIN", 5, true, false, true},       {"COS", 5, true, false, true},
    {"TAN", 5, true, false, true},       {"ASIN", 5, true, false, true},
    {"ACOS", 5, true, false, true},      {"ATAN", 5, true, false, true},
    {"ABS", 5, true, false, true},       {"CEIL", 5, true, false, true},
    {"FLOOR", 5, true, false, true},     {"SGN", 5, true, false, true},
    {"LBRACE", -1, true, false, false},  {"RBRACE", -1, true, false, false},
    {"SEPAR", -1, true, false, false},   {"VAL", 10, true, false, false},
    {"VAR", 10, true, false, false},
};

// The enumerator's value is the row number and is not range-checked, so the argument must be a
// declared enumerator: POW is 7 and gives the eighth row, with priority 4 and no left
// associativity.
constexpr const TokenTypeInfo& tokenTypeInfo(TokenType type) {
    return kTokenTypeInfo[static_cast<std::size_t>(type)];
}
constexpr int priority(TokenType type) {
    return tokenTypeInfo(type).priority;
}
constexpr bool isLeftAssociative(TokenType type) {
    return tokenTypeInfo(type).leftAssociative;
}
constexpr bool isOperator(TokenType type) {
    return tokenTypeInfo(type).isOperator;
}
constexpr bool isFunction(TokenType type) {
    return tokenTypeInfo(type).isFunction;
}
constexpr std::string_view tokenTypeName(TokenType type) {
    return tokenTypeInfo(type).name;
}

}  // namespace numbrix::expression
