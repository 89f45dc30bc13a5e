// SPDX-License-Identifier: MIT
// The key texts that follow a calculator's state, which both screens and the
// keyboard's Escape read from the controllers.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/view/calculator/calculator_controller.h"
#include "app/view/calculator/scientific_controllers.h"
#include "view/calculator/key_sequence.h"

namespace numbrix {
namespace {

using test::press;

template <class Calculator>
class ClearLabelTest : public ::testing::Test {};

using Calculators = ::testing::Types<CalculatorController, ScientificControllers>;
TYPED_TEST_SUITE(ClearLabelTest, Calculators);

TYPED_TEST(ClearLabelTest, IsAllClearOnlyWhileTheDisplayIsEmpty) {
    struct Case {
        const char* keys;
        const char* label;
    };
    const Case cases[] = {
        {"", "AC"},           {"5", "C"},   {"5 ⌫", "AC"},  // expression and preview both gone
        {"5 + 4 =", "C"},                                   // the result is on the display
        {"5 + 4 = C", "AC"},                                // history kept, display empty
        {"5 + 4 = AC", "AC"}, {"5 +", "C"},  // an expression whose preview waits for a number
    };
    for (const Case& c : cases) {
        TypeParam calculator;
        press(calculator, c.keys);
        EXPECT_EQ(calculator.clearLabel(), QString::fromUtf8(c.label)) << c.keys;
    }
}

TYPED_TEST(ClearLabelTest, NotifiesWhenTheLabelFlips) {
    TypeParam calculator;
    QSignalSpy spy(&calculator, &TypeParam::clearLabelChanged);
    press(calculator, "5 6");  // one flip, then the label stays "C"
    EXPECT_EQ(spy.count(), 1);
    // Sending what the key shows: "C" keeps the history, the next "AC" clears it.
    press(calculator, "= C");
    EXPECT_EQ(spy.count(), 2);
    ASSERT_EQ(calculator.history().size(), 2);
    calculator.onButtonClick(calculator.clearLabel());
    EXPECT_TRUE(calculator.history().isEmpty());
}

TEST(ScientificKeyLabels, FollowTheSwitches) {
    ScientificControllers calculator;
    EXPECT_EQ(calculator.angleLabel(), "deg");
    EXPECT_EQ(calculator.sineLabel(), "sin");
    QSignalSpy second(&calculator, &ScientificControllers::isSecondFunctionChanged);
    press(calculator, "2nd deg");
    EXPECT_EQ(second.count(), 1);
    EXPECT_EQ(calculator.angleLabel(), "rad");
    EXPECT_EQ(calculator.sineLabel(), QString::fromUtf8("sin⁻¹"));
    EXPECT_EQ(calculator.cosineLabel(), QString::fromUtf8("cos⁻¹"));
    EXPECT_EQ(calculator.tangentLabel(), QString::fromUtf8("tan⁻¹"));
    // What the key shows is what it sends.
    calculator.onButtonClick(calculator.tangentLabel());
    EXPECT_EQ(calculator.expression(), "atan(");
    press(calculator, "2nd");
    EXPECT_EQ(calculator.tangentLabel(), "tan");
}

}  // namespace
}  // namespace numbrix
