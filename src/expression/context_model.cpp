// SPDX-License-Identifier: MIT
#include "expression/context_model.h"

#include <utility>

#include "expression/engine_error.h"

namespace numbrix::expression {

// Maps names to expressions: binding a name again replaces its expression, and looking up an
// unbound one throws.
void ContextModel::bind(std::string name, Expression expression) {
    bindings_.insert_or_assign(std::move(name), std::move(expression));
}

const Expression& ContextModel::getExpression(std::string_view name) const {
    const auto found = bindings_.find(name);
    if (found == bindings_.end()) {
        // The name goes in twice, inside the message and alone as the offending text, with the
        // description left empty.
        throw EngineError(ErrorKind::Evaluation, "Variable not bound: " + std::string(name), {},
                          std::string(name));
    }
    return found->second;
}

}  // namespace numbrix::expression
