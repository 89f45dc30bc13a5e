// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace numbrix {

// A failure of the scientific calculator's own rewriting (not of the engine).
class PreparationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value of a sub-expression through the engine, NaN on any failure.
double evaluateInner(std::string_view text);

// Replaces each run of digits followed by "!" by its factorial: the product of
// 2..n in ascending order, "Infinity" from 171 on. Throws PreparationError for
// a digit run beyond 64-bit range, for digits followed by two or more "!"
// (repeated substitution of such runs always ends in an invalid number) and
// for digits right after a decimal point ("2.5!": the factorial of a fraction).
std::string solveFactorial(std::string_view text);

// Replaces the inverse trigonometric calls, then sin, cos and tan calls (not
// preceded by "a"), whose arguments hold no parentheses, by their values.
// Degrees apply to the arguments of sin/cos/tan and to the inverse results.
std::string solveTrigFunctions(std::string_view text, bool isDegree);

// The engine text for a scientific expression (UTF-8, display symbols):
// display operators, π and e, factorials, square roots, logarithms and
// trigonometry of plain arguments are rewritten; the rest is left to the
// engine. Throws PreparationError when the rewriting itself fails.
std::string prepareExpression(std::string_view text, bool isDegree);

}  // namespace numbrix
