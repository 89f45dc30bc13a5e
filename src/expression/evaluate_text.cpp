// SPDX-License-Identifier: MIT
#include "expression/evaluate_text.h"

#include "expression/context_model.h"
#include "expression/shunting_yard_parser.h"

namespace numbrix::expression {

double evaluateText(std::string_view engineText) {
    ShuntingYardParser parser;
    const Expression tree = parser.parse(engineText);
    const ContextModel emptyContext;
    return tree.evaluate(emptyContext);
}

}  // namespace numbrix::expression
