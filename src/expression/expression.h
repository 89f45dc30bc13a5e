// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "expression/node_kind.h"

namespace numbrix::expression {

class ContextModel;

// An expression tree, held as a flat list of nodes in which every node comes
// after its children (the order the parser builds them in, a post-order walk).
// That order lets evaluation, copying and destruction run without recursion,
// however deep the tree. A tree never changes once built.
class Expression {
public:
    using NodeId = std::uint32_t;
    static constexpr NodeId kNoNode = 0xFFFFFFFF;

    // The node last added; the root of a finished tree.
    NodeId root() const { return static_cast<NodeId>(nodes_.size() - 1); }
    std::size_t nodeCount() const { return nodes_.size(); }

    NodeKind kind(NodeId id) const { return nodes_[id].kind; }
    // Operands of operators; a function's first and second argument (one-argument
    // functions use only first); a BoundVariable's wrapped expression.
    NodeId first(NodeId id) const { return nodes_[id].first; }
    NodeId second(NodeId id) const { return nodes_[id].second; }
    double value(NodeId id) const {
        return nodes_[id].kind == NodeKind::Number ? nodes_[id].value : 0.0;
    }
    // A Variable's name; "anon" for a BoundVariable.
    std::string_view name(NodeId id) const;

    // The tree's value; throws an evaluation EngineError.
    double evaluate(const ContextModel& context) const;

    // Building, for the parser: children must already be in the tree.
    NodeId addNumber(double value);
    NodeId addVariable(std::string_view name);
    NodeId addBoundVariable(NodeId wrapped);
    NodeId addNode(NodeKind kind, NodeId first, NodeId second = kNoNode);
    // A function node: each argument that is not a Variable gets wrapped.
    NodeId addFunction(NodeKind kind, NodeId firstArgument, NodeId secondArgument = kNoNode);
    void reserve(std::size_t nodes) { nodes_.reserve(nodes); }
    // Empties the tree and keeps its storage, for the next parse.
    void clear() {
        nodes_.clear();
        names_.clear();
    }

private:
    struct NameRange {
        std::uint32_t offset;
        std::uint32_t length;
    };
    // 24 bytes: a Number's value and a Variable's name share their place.
    struct Node {
        NodeKind kind;
        NodeId first;
        NodeId second;
        union {
            double value;
            NameRange name;
        };
    };

    NodeId push(const Node& node);

    std::vector<Node> nodes_;
    std::string names_;
};

// A one-line picture of the tree: "Plus(2, Times(3, 4))". BoundVariable
// wrappers are left out; numbers are written as wholeNumberText writes them.
std::string describe(const Expression& expression);

}  // namespace numbrix::expression
