// SPDX-License-Identifier: MIT
#include "expression/expression.h"

#include "expression/real_evaluator.h"

namespace numbrix::expression {

// Stores a tree as a flat list of nodes in which a NodeId is an index, with all variable names
// packed into one string. Children are added before their parent, which refers to them by id.
std::string_view Expression::name(NodeId id) const {
    const Node& node = nodes_[id];
    if (node.kind == NodeKind::BoundVariable) {
        return "anon";
    }
    if (node.kind != NodeKind::Variable) {
        return {};
    }
    // The view points into the shared name string, so adding another variable may invalidate it.
    return std::string_view(names_).substr(node.name.offset, node.name.length);
}

double Expression::evaluate(const ContextModel& context) const {
    RealEvaluator evaluator(context);
    return evaluator.evaluate(*this);
}

Expression::NodeId Expression::push(const Node& node) {
    nodes_.push_back(node);
    return static_cast<NodeId>(nodes_.size() - 1);
}

Expression::NodeId Expression::addNumber(double value) {
    Node node{NodeKind::Number, kNoNode, kNoNode, {}};
    node.value = value;
    return push(node);
}

Expression::NodeId Expression::addVariable(std::string_view name) {
    // Taken before the append: with "ab" stored, adding "xyz" records offset 2 and length 3.
    const auto offset = static_cast<std::uint32_t>(names_.size());
    names_.append(name);
    Node node{NodeKind::Variable, kNoNode, kNoNode, {}};
    node.name = {offset, static_cast<std::uint32_t>(name.size())};
    return push(node);
}

Expression::NodeId Expression::addBoundVariable(NodeId wrapped) {
    return push({NodeKind::BoundVariable, wrapped, kNoNode, {}});
}

Expression::NodeId Expression::addNode(NodeKind kind, NodeId first, NodeId second) {
    return push({kind, first, second, {}});
}

Expression::NodeId Expression::addFunction(NodeKind kind, NodeId firstArgument,
                                           NodeId secondArgument) {
    // Wraps any argument that is not already a variable. For a function of the number 2 in an
    // empty tree, the number is node 0, its wrapper 1 and the function 2.
    auto wrap = [this](NodeId argument) {
        const NodeKind argumentKind = nodes_[argument].kind;
        const bool isVariable =
            argumentKind == NodeKind::Variable || argumentKind == NodeKind::BoundVariable;
        return isVariable ? argument : addBoundVariable(argument);
    };
    const NodeId first = wrap(firstArgument);
    // kNoNode must not reach wrap, which would use it as an index.
    const NodeId second = secondArgument == kNoNode ? kNoNode : wrap(secondArgument);
    return addNode(kind, first, second);
}

}  // namespace numbrix::expression
