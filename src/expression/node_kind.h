// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

namespace numbrix::expression {

// The classes of expression nodes. Function nodes hold their arguments as
// Variables: an argument that is not a Variable is wrapped in a BoundVariable.
enum class NodeKind : std::uint8_t {
    Number,
    Variable,
    BoundVariable,
    UnaryMinus,
    UnaryPlus,
    Plus,
    Minus,
    Times,
    Divide,
    Modulo,
    Power,
    Exponential,
    Log,
    Ln,
    Root,
    Sqrt,
    Sin,
    Cos,
    Tan,
    Asin,
    Acos,
    Atan,
    Abs,
    Ceil,
    Floor,
    Sgn,
    Factorial,
};

// "Plus", "Sqrt", ...: the class name, used when describing a tree.
std::string_view nodeClassName(NodeKind kind);

// The function name a function node carries ("e", "log", "ln", "nrt", "sin",
// "arcsin", "factorial", ...); empty for the other nodes.
std::string_view functionName(NodeKind kind);

bool isBinaryOperator(NodeKind kind);
bool isUnaryOperator(NodeKind kind);
// Functions of two arguments: Log, Ln, Root, Sqrt.
bool isTwoArgumentFunction(NodeKind kind);
bool isFunction(NodeKind kind);

}  // namespace numbrix::expression
