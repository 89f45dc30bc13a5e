// SPDX-License-Identifier: MIT
// A key reaches either calculator one way, press(key) on the shared base, with
// the label the keypad lists; the calculator decides what that key sends now.
#include <gtest/gtest.h>

#include <memory>

#include "app/view/calculator/calculator.h"
#include "app/view/calculator/calculator_controller.h"
#include "app/view/calculator/scientific_controllers.h"
#include "view/calculator/key_sequence.h"

namespace numbrix {
namespace {

std::unique_ptr<Calculator> makeCalculator(CalculatorKind kind) {
    if (kind == CalculatorKind::scientific) {
        return std::make_unique<ScientificControllers>();
    }
    return std::make_unique<CalculatorController>();
}

void pressKeys(Calculator& calculator, const char* keys) {
    for (const QString& key : QString::fromUtf8(keys).split(u' ', Qt::SkipEmptyParts)) {
        calculator.press(key);
    }
}

struct PressCase {
    CalculatorKind kind;
    const char* keys;
    const char* expression;
    qsizetype historyLines;
};

TEST(CalculatorPress, SendsWhatTheKeyShows) {
    const PressCase cases[] = {
        // The clear key is "C" while the display shows something: the history stays.
        {CalculatorKind::standard, "5 + 4 = C", "", 2},
        {CalculatorKind::scientific, "5 + 4 = C", "", 2},
        // On an empty display it is "AC", which clears the history too.
        {CalculatorKind::standard, "5 + 4 = C C", "", 0},
        {CalculatorKind::scientific, "5 + 4 = C C", "", 0},
        // The trigonometric keys send their inverse while the second functions are on.
        {CalculatorKind::scientific, "sin", "sin(", 0},
        {CalculatorKind::scientific, "2nd sin", "asin(", 0},
        {CalculatorKind::scientific, "2nd cos", "acos(", 0},
        {CalculatorKind::scientific, "2nd tan 2nd tan", "atan(tan(", 0},
        // Keys that only look different send their own label.
        {CalculatorKind::scientific, "√x 9", "sqrt(9", 0},
        {CalculatorKind::scientific, "1/x", "(1/0)", 0},
        {CalculatorKind::standard, "7 ⌫ 8", "8", 0},
    };
    for (const PressCase& c : cases) {
        const std::unique_ptr<Calculator> calculator = makeCalculator(c.kind);
        pressKeys(*calculator, c.keys);
        EXPECT_EQ(calculator->expression(), QString::fromUtf8(c.expression)) << c.keys;
        EXPECT_EQ(calculator->history().size(), c.historyLines) << c.keys;
    }
}

// onButtonClick takes a label literally: "C" on an empty display keeps the
// history, where the clear key (press) would have cleared it.
TEST(CalculatorPress, ButtonClickTakesTheLabelAsItIs) {
    for (CalculatorKind kind : {CalculatorKind::standard, CalculatorKind::scientific}) {
        const std::unique_ptr<Calculator> calculator = makeCalculator(kind);
        test::press(*calculator, "5 + 4 = C C");
        EXPECT_EQ(calculator->history().size(), 2);
        calculator->press(QStringLiteral("C"));
        EXPECT_TRUE(calculator->history().isEmpty());
    }
}

}  // namespace
}  // namespace numbrix
