// SPDX-License-Identifier: MIT
#include "expression.h"

#include "real_evaluator.h"

namespace numbrix::expression {

std::string_view Expression::name(NodeId id) const {
    const Node& node = nodes_[id];
    if (node.kind == NodeKind::BoundVariable) {
        return "anon";
    }
    return std::string_view(names_).substr(node.nameOffset, node.nameLength);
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
    return push({NodeKind::Number, kNoNode, kNoNode, 0, 0, value});
}

Expression::NodeId Expression::addVariable(std::string_view name) {
    const auto offset = static_cast<std::uint32_t>(names_.size());
    names_.append(name);
    return push({NodeKind::Variable, kNoNode, kNoNode, offset,
                 static_cast<std::uint32_t>(name.size()), 0.0});
}

Expression::NodeId Expression::addBoundVariable(NodeId wrapped) {
    return push({NodeKind::BoundVariable, wrapped, kNoNode, 0, 0, 0.0});
}

Expression::NodeId Expression::addNode(NodeKind kind, NodeId first, NodeId second) {
    return push({kind, first, second, 0, 0, 0.0});
}

Expression::NodeId Expression::addFunction(NodeKind kind, NodeId firstArgument,
                                           NodeId secondArgument) {
    auto wrap = [this](NodeId argument) {
        const NodeKind argumentKind = nodes_[argument].kind;
        const bool isVariable =
            argumentKind == NodeKind::Variable || argumentKind == NodeKind::BoundVariable;
        return isVariable ? argument : addBoundVariable(argument);
    };
    const NodeId first = wrap(firstArgument);
    const NodeId second = secondArgument == kNoNode ? kNoNode : wrap(secondArgument);
    return addNode(kind, first, second);
}

}  // namespace numbrix::expression
