// SPDX-License-Identifier: MIT
#include "expression/shunting_yard_parser.h"

#include <string>

#include "expression/engine_error.h"
#include "expression/real_functions.h"
#include "numeric/number_text.h"
#include "numeric/white_space.h"

namespace numbrix::expression {
namespace {

// A number token is digits and points; it must hold one point at most and
// at least one digit ("5." and ".5" are numbers, "." and "1.2.3" are not).
double numberValue(std::string_view text) {
    // Number tokens hold nothing but digits and points, so a text longer than its point count has
    // a digit.
    int points = 0;
    for (char c : text) {
        points += c == '.' ? 1 : 0;
    }
    const bool hasDigit = text.size() > static_cast<std::size_t>(points);
    const auto value = points <= 1 && hasDigit ? textToDouble(text) : std::nullopt;
    if (!value) {
        throw EngineError(ErrorKind::Format, "Invalid double", {}, std::string(text));
    }
    return *value;
}

// The default stands for POW, the one remaining type that the parser's operator cases pass in.
NodeKind binaryKind(TokenType type) {
    switch (type) {
        case TokenType::PLUS:
            return NodeKind::Plus;
        case TokenType::MINUS:
            return NodeKind::Minus;
        case TokenType::TIMES:
            return NodeKind::Times;
        case TokenType::DIV:
            return NodeKind::Divide;
        case TokenType::MOD:
            return NodeKind::Modulo;
        default:
            return NodeKind::Power;
    }
}

// The default stands for FACTORIAL. Parentheses and separators never get this far, because the
// shunting-yard stage does not output them.
NodeKind oneArgumentFunctionKind(TokenType type) {
    switch (type) {
        case TokenType::EFUNC:
            return NodeKind::Exponential;
        case TokenType::SIN:
            return NodeKind::Sin;
        case TokenType::COS:
            return NodeKind::Cos;
        case TokenType::TAN:
            return NodeKind::Tan;
        case TokenType::ASIN:
            return NodeKind::Asin;
        case TokenType::ACOS:
            return NodeKind::Acos;
        case TokenType::ATAN:
            return NodeKind::Atan;
        case TokenType::ABS:
            return NodeKind::Abs;
        case TokenType::CEIL:
            return NodeKind::Ceil;
        case TokenType::FLOOR:
            return NodeKind::Floor;
        case TokenType::SGN:
            return NodeKind::Sgn;
        default:
            return NodeKind::Factorial;
    }
}

}  // namespace

Expression ShuntingYardParser::parse(std::string_view text) {
    Expression tree;
    parse(text, tree);
    return tree;
}

// Gets the tokens in reverse Polish order from the lexer, then builds the tree with a stack of
// node ids: a value adds a node, and an operator or function pops its operands and adds their
// parent. Token texts view the lexer's storage, so lexer_ must not be used again before the loop
// ends. If this throws, `tree` may hold a partial result.
void ShuntingYardParser::parse(std::string_view text, Expression& tree) {
    tree.clear();
    // Checked before the lexer runs, so that blank text gets this message and not the lexer's own
    // for an empty token list.
    if (numbrix::trimWhiteSpace(text).empty()) {
        throw EngineError(ErrorKind::Format, "The given input string was empty.");
    }
    // At most one token per character; reserving for the whole text once
    // spares the growing copies on long lines.
    rpn_.reserve(text.size());
    lexer_.tokenizeToRPN(text, rpn_);

    // A function adds at most two wrapper nodes and a constant to its token.
    tree.reserve(rpn_.size() * 2);
    // Ids are indexes, so they stay valid when the tree's node storage grows.
    std::vector<Expression::NodeId>& operands = operands_;
    operands.clear();
    auto pop = [&operands] {
        // Reached by input such as "2*", where the operator finds only one operand.
        if (operands.empty()) {
            throw EngineError(ErrorKind::Format, {}, "missing operand");
        }
        const Expression::NodeId top = operands.back();
        operands.pop_back();
        return top;
    };

    // For 2 3 4 * + the numbers become nodes 0 to 2, the product node 3 over 1 and 2, and the sum
    // node 4 over 0 and 3. The last node added is the root.
    for (const Token& token : rpn_) {
        Expression::NodeId node = 0;
        switch (token.type) {
            case TokenType::VAL:
                node = tree.addNumber(numberValue(token.text));
                break;
            case TokenType::VAR:
                node = tree.addVariable(token.text);
                break;
            case TokenType::UNMINUS:
                node = tree.addNode(NodeKind::UnaryMinus, pop());
                break;
            case TokenType::UNPLUS:
                node = tree.addNode(NodeKind::UnaryPlus, pop());
                break;
            case TokenType::PLUS:
            case TokenType::MINUS:
            case TokenType::TIMES:
            case TokenType::DIV:
            case TokenType::MOD:
            case TokenType::POW: {
                // The right operand was pushed last and comes off first: 7 2 - must become
                // Minus(7, 2). Swapping the two pops would reverse subtraction, division, modulo
                // and power.
                const auto right = pop();
                const auto left = pop();
                node = tree.addNode(binaryKind(token.type), left, right);
                break;
            }
            case TokenType::LOG:
            case TokenType::ROOT: {
                // The same order holds for arguments: log(2, 8) pops 8 and then 2, so the base
                // ends up as the first argument.
                const auto second = pop();
                const auto first = pop();
                node = tree.addFunction(
                    token.type == TokenType::LOG ? NodeKind::Log : NodeKind::Root, first, second);
                break;
            }
            case TokenType::LN: {
                // Popping first means a missing argument throws before the constant is added. The
                // constant never goes on the operand stack; it is linked only as the function's
                // first argument.
                const auto argument = pop();
                node = tree.addFunction(NodeKind::Ln, tree.addNumber(real::kE), argument);
                break;
            }
            case TokenType::SQRT: {
                const auto radicand = pop();
                // The 2 is the root's degree, placed first as in nrt(2, x).
                node = tree.addFunction(NodeKind::Sqrt, tree.addNumber(2.0), radicand);
                break;
            }
            default:
                node = tree.addFunction(oneArgumentFunctionKind(token.type), pop());
                break;
        }
        // Each token leaves exactly one operand behind, which is what makes the final count
        // meaningful.
        operands.push_back(node);
    }
    // Operands with no operator between them end here: "2x" gives the tokens 2 and x, and no
    // multiplication is implied.
    if (operands.size() > 1) {
        throw EngineError(ErrorKind::Format, "The input String is not a correct expression");
    }
    // Possible although the text was not blank: "()" passes the parenthesis checks but outputs no
    // tokens.
    if (operands.empty()) {
        throw EngineError(ErrorKind::Format, {}, "no expression");
    }
}

}  // namespace numbrix::expression
