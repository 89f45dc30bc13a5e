// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

#include "expression/expression.h"
#include "expression/lexer.h"

namespace numbrix::expression {

// Expression text to expression tree: the Lexer's reverse Polish tokens are
// folded into nodes with an operand stack.
class ShuntingYardParser {
public:
    // Throws a format EngineError; no partial tree is ever returned.
    Expression parse(std::string_view text);

private:
    Lexer lexer_;
    std::vector<Token> rpn_;
    std::vector<Expression::NodeId> operands_;
};

}  // namespace numbrix::expression
