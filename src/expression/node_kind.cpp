// SPDX-License-Identifier: MIT
#include "expression/node_kind.h"

namespace numbrix::expression {
namespace {

// Maps each node kind to its names through a table indexed by the enum value, and classifies kinds
// by ranges of that value, so the order of NodeKind is a contract for everything here.
struct KindNames {
    std::string_view className;
    std::string_view functionName;
};

// The size is deduced from the entries, so the compiler does not notice a missing or misplaced
// row; a new kind needs its row at the same position.
constexpr KindNames kNames[] = {
    {"Number", ""},     {"Variable", ""},   {"BoundVariable", ""},
    {"UnaryMinus", ""}, {"UnaryPlus", ""},  {"Plus", ""},
    {"Minus", ""},      {"Times", ""},      {"Divide", ""},
    {"Modulo", ""},     {"Power", ""},      {"Exponential", "e"},
    {"Log", "log"},     {"Ln", "ln"},       {"Root", "nrt"},
    {"Sqrt", "nrt"},    {"Sin", "sin"},     {"Cos", "cos"},
    {"Tan", "tan"},     {"Asin", "arcsin"}, {"Acos", "arccos"},
    {"Atan", "arctan"}, {"Abs", "abs"},     {"Ceil", "ceil"},
    {"Floor", "floor"}, {"Sgn", "sgn"},     {"Factorial", "factorial"},
};

}  // namespace

std::string_view nodeClassName(NodeKind kind) {
    return kNames[static_cast<std::size_t>(kind)].className;
}

std::string_view functionName(NodeKind kind) {
    return kNames[static_cast<std::size_t>(kind)].functionName;
}

bool isBinaryOperator(NodeKind kind) {
    return kind >= NodeKind::Plus && kind <= NodeKind::Power;
}

bool isUnaryOperator(NodeKind kind) {
    return kind == NodeKind::UnaryMinus || kind == NodeKind::UnaryPlus;
}

bool isTwoArgumentFunction(NodeKind kind) {
    // Relies on Log, Ln, Root and Sqrt being consecutive in the enum.
    return kind >= NodeKind::Log && kind <= NodeKind::Sqrt;
}

bool isFunction(NodeKind kind) {
    return kind >= NodeKind::Exponential;
}

}  // namespace numbrix::expression
