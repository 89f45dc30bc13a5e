// SPDX-License-Identifier: MIT
#include "expression/real_evaluator.h"

#include <cmath>

#include "expression/engine_error.h"
#include "expression/real_functions.h"

namespace numbrix::expression {
namespace {

// Computes a tree's value in one forward loop over its nodes, storing a result per node so that
// parents find their operands ready. A variable fetches its expression from the context and
// evaluates it through the same path one level deeper, which is the only recursion. Powers get
// separate treatment because a negative base depends on how the exponent is written, not just on
// its value. The value and rewrite buffers are members reused between calls, so one evaluator
// cannot serve overlapping calls.
bool isNegative(double x) {
    // The sign bit makes -0.0 count as negative, which x < 0 would not; a NaN may carry the bit
    // too and is excluded.
    return std::signbit(x) && !std::isnan(x);
}

}  // namespace

double RealEvaluator::evaluate(const Expression& expression) {
    return evaluateTree(expression, 0);
}

double RealEvaluator::evaluateTree(const Expression& tree, int bindingDepth) {
    if (bindingDepth == 0) {
        // Old values may remain after the resize, but each slot is written before a parent reads
        // it.
        values_.resize(tree.nodeCount());
        return evaluateNodes(tree, bindingDepth, values_);
    }
    // A nested tree needs its own buffer, because the outer loop is still reading values_.
    std::vector<double> values(tree.nodeCount());
    return evaluateNodes(tree, bindingDepth, values);
}

double RealEvaluator::evaluateNodes(const Expression& tree, int bindingDepth,
                                    std::vector<double>& values) {
    const auto count = static_cast<Expression::NodeId>(tree.nodeCount());
    for (Expression::NodeId id = 0; id < count; ++id) {
        const double a = tree.first(id) == Expression::kNoNode ? 0.0 : values[tree.first(id)];
        const double b = tree.second(id) == Expression::kNoNode ? 0.0 : values[tree.second(id)];
        double result = 0.0;
        switch (tree.kind(id)) {
            case NodeKind::Number:
                result = tree.value(id);
                break;
            case NodeKind::Variable:
                // The outermost tree has depth 0, so a chain of 64 bindings can be followed and a
                // variable at depth 64 throws.
                if (bindingDepth >= kMaxBindingDepth) {
                    throw EngineError(ErrorKind::Evaluation, {},
                                      "variable bindings nested too deeply");
                }
                // Nothing is cached: "x+x" evaluates the binding of x twice.
                result = evaluateTree(context_.getExpression(tree.name(id)), bindingDepth + 1);
                break;
            case NodeKind::BoundVariable:
                result = a;
                break;
            case NodeKind::UnaryMinus:
                result = -a;
                break;
            case NodeKind::UnaryPlus:
                result = a;
                break;
            case NodeKind::Plus:
                result = a + b;
                break;
            case NodeKind::Minus:
                result = a - b;
                break;
            case NodeKind::Times:
                result = a * b;
                break;
            case NodeKind::Divide:
                result = a / b;
                break;
            case NodeKind::Modulo:
                result = real::modulo(a, b);
                break;
            case NodeKind::Power:
                result = visitPower(tree, id, values);
                break;
            case NodeKind::Exponential:
                result = std::exp(a);
                break;
            case NodeKind::Log:
                result = real::logarithm(a, b);
                break;
            case NodeKind::Ln:
                // The argument is the second operand; the parser puts the constant e in the first,
                // which is not read here.
                result = std::log(b);
                break;
            case NodeKind::Root:
                // The degree comes first: nrt(2, 9) is power(9, 0.5), which is 3.
                result = real::power(b, 1.0 / a);
                break;
            case NodeKind::Sqrt:
                result = std::sqrt(b);
                break;
            case NodeKind::Sin:
                result = real::sine(a);
                break;
            case NodeKind::Cos:
                result = real::cosine(a);
                break;
            case NodeKind::Tan:
                result = real::tangent(a);
                break;
            case NodeKind::Asin:
                result = std::asin(a);
                break;
            case NodeKind::Acos:
                result = std::acos(a);
                break;
            case NodeKind::Atan:
                result = std::atan(a);
                break;
            case NodeKind::Abs:
                result = std::fabs(a);
                break;
            case NodeKind::Ceil:
                result = real::ceiling(a);
                break;
            case NodeKind::Floor:
                result = real::floor(a);
                break;
            case NodeKind::Sgn:
                result = real::sign(a);
                break;
            case NodeKind::Factorial:
                result = real::factorial(a);
                break;
        }
        values[id] = result;
    }
    // root() has no valid answer for an empty tree, so that case yields 0 here.
    return values.empty() ? 0.0 : values[tree.root()];
}

// A negative base is rewritten by the shape of the exponent: base^(p/q)
// becomes (base^p)^(1/q), and base^(-u) becomes 1/(base^u), where p and u are
// rewritten again by the same rules. The chain of rewrites is walked down
// first and applied on the way back up, without recursion.
double RealEvaluator::visitPower(const Expression& tree, Expression::NodeId node,
                                 const std::vector<double>& values) {
    const double base = values[tree.first(node)];
    Expression::NodeId exponent = tree.second(node);
    if (!isNegative(base)) {
        return real::power(base, values[exponent]);
    }
    rewrites_.clear();
    // Only these two node kinds are unwrapped, so (-4)^(1/2) ends in the error below, while
    // (-4)^0.5 goes straight to power and gives NaN.
    while (tree.kind(exponent) == NodeKind::Divide || tree.kind(exponent) == NodeKind::UnaryMinus) {
        rewrites_.push_back(exponent);
        exponent = tree.first(exponent);
    }
    double result = real::power(base, values[exponent]);
    // Innermost rewrite first. For (-8)^(-(2/3)) the list holds the minus and then the division:
    // (-8)^2 is 64, its cube root is about 4, and the reciprocal about 0.25.
    for (auto it = rewrites_.rbegin(); it != rewrites_.rend(); ++it) {
        if (tree.kind(*it) == NodeKind::UnaryMinus) {
            result = 1.0 / result;
            continue;
        }
        // Thrown whatever the denominator, so (-8)^(1/3) fails as well: its numerator 1 leaves -8.
        if (isNegative(result)) {
            throw EngineError(ErrorKind::Evaluation, {}, "fractional power of a negative base");
        }
        result = real::power(result, 1.0 / values[tree.second(*it)]);
    }
    return result;
}

}  // namespace numbrix::expression
