// SPDX-License-Identifier: MIT
#include "expression/evaluate_text.h"

#include "expression/text_evaluator.h"

namespace numbrix::expression {

double evaluateText(std::string_view engineText) {
    // All calculators evaluate on the UI thread, so they share this one set
    // of buffers; another thread gets its own.
    thread_local TextEvaluator evaluator;
    return evaluator.evaluate(engineText);
}

}  // namespace numbrix::expression
