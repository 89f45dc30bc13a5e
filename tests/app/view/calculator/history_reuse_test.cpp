// SPDX-License-Identifier: MIT
// A history line taken back into the calculation: the value entered as if
// typed, or the expression made the current one again.
#include <gtest/gtest.h>

#include <memory>

#include "app/view/calculator/calculator.h"
#include "app/view/calculator/calculator_controller.h"
#include "app/view/calculator/scientific_controllers.h"
#include "support/qt_application.h"
#include "support/qt_printers.h"

namespace numbrix {
namespace {

enum class Use { value, expression };

struct ReuseCase {
    CalculatorKind kind;
    const char* keys;
    Use use;
    int row;
    bool used;
    const char* expression;
    const char* preview;
};

std::unique_ptr<Calculator> makeCalculator(CalculatorKind kind) {
    if (kind == CalculatorKind::scientific) {
        return std::make_unique<ScientificControllers>();
    }
    return std::make_unique<CalculatorController>();
}

class HistoryReuse : public test::QtApplicationTest {};

TEST_F(HistoryReuse, TakesTheValueOrTheExpressionBack) {
    constexpr CalculatorKind standard = CalculatorKind::standard;
    constexpr CalculatorKind scientific = CalculatorKind::scientific;
    const ReuseCase cases[] = {
        // After a shown result the value starts a new expression.
        {standard, "1 2 × 3 =", Use::value, 0, true, "36", "36"},
        // After an operator it is appended, a negative value with its sign.
        {standard, "1 2 × 3 = 2 +", Use::value, 0, true, "2+36", "38"},
        {standard, "5 - 9 = 2 ×", Use::value, 0, true, "2×-4", "-8"},
        // After a number its digits are typed; a sign cannot be.
        {standard, "1 2 × 3 = 7", Use::value, 0, true, "736", "736"},
        {standard, "5 - 9 = 7", Use::value, 0, false, "7", "7"},
        {standard, "1 ÷ 0 =", Use::value, 0, false, "Infinity", "Infinity"},
        {standard, "1 + 1 =", Use::value, 1, false, "2", "2"},  // no such row
        {standard, "1 2 × 3 = 9 +", Use::expression, 0, true, "12×3", "36"},
        {standard, "1 +", Use::expression, 0, false, "1+", "1"},
        {scientific, "1 2 × 3 = 2 xʸ", Use::value, 0, true, "2^36", "68719476736"},
        {scientific, "2 × (", Use::value, 0, false, "2×(", ""},
        // A value in exponent form reads back as the same number...
        {scientific, "2 xʸ 7 0 = 2 ×", Use::value, 0, true, "2×1.1805916e+21", "2.3611832e+21"},
        // ...and so does an expression that continued from one.
        {scientific, "2 xʸ 7 0 = × 2 = C", Use::expression, 1, true, "1.1805916e+21×2",
         "2.3611832e+21"},
        // Only one number in exponent form per expression.
        {scientific, "2 xʸ 7 0 = +", Use::value, 0, false, "1.1805916e+21+", "1.1805916e+21"},
    };
    for (const ReuseCase& c : cases) {
        SCOPED_TRACE(c.keys);
        std::unique_ptr<Calculator> calculator = makeCalculator(c.kind);
        for (const QString& key : QString::fromUtf8(c.keys).split(u' ', Qt::SkipEmptyParts)) {
            calculator->press(key);
        }
        const qsizetype historyLines = calculator->history().size();
        const bool used = c.use == Use::value ? calculator->useHistoryValue(c.row)
                                              : calculator->useHistoryExpression(c.row);
        EXPECT_EQ(used, c.used);
        EXPECT_EQ(calculator->expression(), QString::fromUtf8(c.expression));
        EXPECT_EQ(calculator->result(), QString::fromUtf8(c.preview));
        if (c.used) {
            EXPECT_FALSE(calculator->resultShown());
        }
        EXPECT_EQ(calculator->history().size(), historyLines) << "the history stays as it was";
    }
}

}  // namespace
}  // namespace numbrix
