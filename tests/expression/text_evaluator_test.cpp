// SPDX-License-Identifier: MIT
// One TextEvaluator serves text after text, as on every key of a calculator:
// its kept buffers must never carry anything from one text into the next.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "expression/context_model.h"
#include "expression/engine_error.h"
#include "expression/shunting_yard_parser.h"
#include "expression/text_evaluator.h"

namespace numbrix::expression {
namespace {

// A value, or the kind and message of the failure.
using Outcome = std::variant<double, std::pair<ErrorKind, std::string>>;

template <typename Evaluate>
Outcome outcomeOf(Evaluate&& evaluate) {
    try {
        return evaluate();
    } catch (const EngineError& error) {
        return std::make_pair(error.kind(), std::string(error.what()));
    }
}

bool sameOutcome(const Outcome& a, const Outcome& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const double* x = std::get_if<double>(&a)) {
        const double y = std::get<double>(b);
        return (std::isnan(*x) && std::isnan(y)) ||
               (*x == y && std::signbit(*x) == std::signbit(y));
    }
    return a == b;
}

TEST(TextEvaluator, EachTextGivesWhatAFreshEngineGivesWhateverCameBefore) {
    std::string longLine;
    for (int i = 0; i < 2000; ++i) {
        longLine += "12*3+4/5-sqrt(16)+";
    }
    longLine += "1";
    // Long before short, failures between successes, names and functions
    // (their nodes and name storage), negative bases (the rewrite stack).
    const std::vector<std::string> texts = {
        longLine,     "1+2",         "(1+2",          "2*3", "",    "x.y+1",        "2^3^2",
        "(-8)^(1/3)", "(-8)^(-1/3)", "sin(0)+cos(0)", "1/0", "0/0", longLine + ")", "5",
        "1.2.3",      "ln(e(1))",    "abs(-2)*3!",    "   ", "^2",  "log(2,8)",     longLine,
        "3",
    };
    TextEvaluator reused;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        const Outcome fresh = outcomeOf([&] {
            ShuntingYardParser parser;
            return parser.parse(text).evaluate(ContextModel{});
        });
        const Outcome kept = outcomeOf([&] { return reused.evaluate(text); });
        EXPECT_TRUE(sameOutcome(kept, fresh));
    }
}

}  // namespace
}  // namespace numbrix::expression
