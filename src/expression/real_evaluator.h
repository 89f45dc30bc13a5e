// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "expression/context_model.h"
#include "expression/expression.h"

namespace numbrix::expression {

enum class EvaluationType { REAL };

// Evaluates a tree to a double. Nodes are visited children first, left to
// right (the order the tree stores them in), with one value per node; no
// recursion, so depth does not matter. An evaluator may serve many calls and
// keeps its value buffer between them.
class RealEvaluator {
public:
    explicit RealEvaluator(const ContextModel& context) : context_(context) {}

    // Throws an evaluation EngineError.
    double evaluate(const Expression& expression);

private:
    // Bound variables evaluate their expression with this same evaluator; the
    // depth bound turns a name bound (directly or not) to itself into an error.
    static constexpr int kMaxBindingDepth = 64;

    double evaluateTree(const Expression& expression, int bindingDepth);
    double evaluateNodes(const Expression& expression, int bindingDepth,
                         std::vector<double>& values);
    double visitPower(const Expression& expression, Expression::NodeId node,
                      const std::vector<double>& values);

    const ContextModel& context_;
    std::vector<Expression::NodeId> rewrites_;
    std::vector<double> values_;  // the outermost tree's node values
};

}  // namespace numbrix::expression
