// SPDX-License-Identifier: MIT
#include "expression/text_evaluator.h"

namespace numbrix::expression {

// The parser fills tree_ first, because the evaluator then reads that same tree.
double TextEvaluator::evaluate(std::string_view engineText) {
    parser_.parse(engineText, tree_);
    return evaluator_.evaluate(tree_);
}

}  // namespace numbrix::expression
