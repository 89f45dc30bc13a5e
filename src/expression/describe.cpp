// SPDX-License-Identifier: MIT
#include <vector>

#include "expression/expression.h"
#include "numeric/number_text.h"

namespace numbrix::expression {

// Writes an expression tree as nested text of the form Name(first, second), with numbers and
// variables as plain leaves, and gives an empty string for an empty tree.
std::string describe(const Expression& expression) {
    if (expression.nodeCount() == 0) {
        return {};
    }
    using NodeId = Expression::NodeId;
    // Work items: a node still to write, or a fixed piece of text. An explicit
    // stack keeps deep trees from exhausting the call stack.
    struct Item {
        NodeId node;
        const char* text;
    };
    std::vector<Item> work{{expression.root(), nullptr}};
    std::string out;
    while (!work.empty()) {
        const Item item = work.back();
        work.pop_back();
        if (item.text != nullptr) {
            out += item.text;
            continue;
        }
        NodeId id = item.node;
        // Wrappers around function arguments are skipped, however many are nested, so the text
        // shows what they wrap.
        while (expression.kind(id) == NodeKind::BoundVariable) {
            id = expression.first(id);
        }
        const NodeKind kind = expression.kind(id);
        if (kind == NodeKind::Number) {
            out += wholeNumberText(expression.value(id));
            continue;
        }
        if (kind == NodeKind::Variable) {
            out += expression.name(id);
            continue;
        }
        out += nodeClassName(kind);
        out += '(';
        // Pushed in reverse, because the last item pushed is written first: children x and y come
        // out as "x", ", ", "y", ")". The 0 in text items is only a filler and is not read.
        work.push_back({0, ")"});
        if (expression.second(id) != Expression::kNoNode) {
            work.push_back({expression.second(id), nullptr});
            work.push_back({0, ", "});
        }
        work.push_back({expression.first(id), nullptr});
    }
    return out;
}

}  // namespace numbrix::expression
