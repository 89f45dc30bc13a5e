// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

#include "expression/expression.h"
#include "expression/lexer.h"

namespace numbrix::expression {

// Expression text to expression tree: the Lexer's reverse Polish tokens are
// folded into nodes with an operand stack. A parser keeps its buffers (the
// text, tokens, operator and operand stacks) from one parse to the next.
class ShuntingYardParser {
public:
    // Throws a format EngineError; no partial tree is ever returned.
    Expression parse(std::string_view text);
    // The same into `tree`, reusing its storage; `tree` is unusable after a
    // failure until the next successful parse.
    void parse(std::string_view text, Expression& tree);

private:
    Lexer lexer_;
    std::vector<Token> rpn_;
    std::vector<Expression::NodeId> operands_;
};

}  // namespace numbrix::expression
