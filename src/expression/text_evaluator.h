// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "expression/context_model.h"
#include "expression/expression.h"
#include "expression/real_evaluator.h"
#include "expression/shunting_yard_parser.h"

namespace numbrix::expression {

// Parses and evaluates one text after another with an empty context, as the
// calculators do on every key. It keeps every buffer (the text, tokens,
// stacks, tree nodes and node values) from one text to the next, so a long
// line costs its length in work and no fresh memory from the system on each
// key; the buffers stay as large as the longest text so far.
class TextEvaluator {
public:
    TextEvaluator() = default;
    TextEvaluator(const TextEvaluator&) = delete;
    TextEvaluator& operator=(const TextEvaluator&) = delete;

    // Throws EngineError on any failure; the next call starts afresh.
    double evaluate(std::string_view engineText);

private:
    ContextModel emptyContext_;
    ShuntingYardParser parser_;
    Expression tree_;
    RealEvaluator evaluator_{emptyContext_};
};

}  // namespace numbrix::expression
