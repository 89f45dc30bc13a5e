// SPDX-License-Identifier: MIT
// Any text either parses and evaluates, or fails with an EngineError; nothing
// else may escape, and a tree evaluates the same way twice.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "expression/context_model.h"
#include "expression/engine_error.h"
#include "expression/lexer.h"
#include "expression/shunting_yard_parser.h"

using namespace numbrix::expression;

namespace {

bool sameValue(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        Lexer lexer;
        lexer.tokenize(text);
    } catch (const EngineError&) {
    }
    try {
        ShuntingYardParser parser;
        const Expression tree = parser.parse(text);
        if (size < 4096) {
            (void)describe(tree);
        }
        const ContextModel context;
        double first = 0;
        try {
            first = tree.evaluate(context);
        } catch (const EngineError& error) {
            if (error.kind() != ErrorKind::Evaluation) {
                std::abort();  // trees fail only while evaluating
            }
            return 0;
        }
        if (!sameValue(first, tree.evaluate(context))) {
            std::abort();
        }
    } catch (const EngineError& error) {
        if (*error.what() == '\0') {
            std::abort();
        }
    }
    return 0;
}
