// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "expression/expression.h"

namespace numbrix::expression {

// Names and the expressions bound to them. The calculators always evaluate
// with an empty model, so every name they meet fails.
class ContextModel {
public:
    void bind(std::string name, Expression expression);

    // Throws the evaluation error "Variable not bound: " + name.
    const Expression& getExpression(std::string_view name) const;

private:
    std::map<std::string, Expression, std::less<>> bindings_;
};

}  // namespace numbrix::expression
