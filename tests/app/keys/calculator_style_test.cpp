// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "app/keys/calculator_style.h"

namespace numbrix {
namespace {

// Checks the words spoken for key labels, which keys take the accent and how the shape of a cell
// follows from the width. Labels are UTF-8 literals, converted before each call.
TEST(CalculatorStyleTest, ScreenReadersHearAWordForEachKeyAndTheTextOtherwise) {
    const CalculatorStyle style;
    const struct {
        const char* shown;
        const char* spoken;
    } cases[] = {
        {"7", "seven"},
        {"×", "multiply"},
        {"÷", "divide"},
        {"⌫", "backspace"},
        {"AC", "all clear"},
        {"C", "clear"},
        {"sin⁻¹", "inverse sine"},
        {"¹/ₓ", "reciprocal"},
        {"xʸ", "power"},
        {"+/-", "change sign"},
        {"rad", "radians"},
        {"√x", "√x"},
        {"", ""},
    };
    // The last two rows are the fallback: a label without a word of its own is spoken as it
    // stands, and an empty one stays empty.
    for (const auto& [shown, spoken] : cases) {
        EXPECT_EQ(style.spokenName(QString::fromUtf8(shown)), QString::fromUtf8(spoken)) << shown;
    }
}

TEST(CalculatorStyleTest, OperatorsAndEditingKeysTakeTheAccent) {
    const CalculatorStyle style;
    for (const char* label : {"C", "⌫", "%", "÷", "×", "+", "-"}) {
        EXPECT_TRUE(style.isAccentKey(QString::fromUtf8(label))) << label;
    }
    // AC takes no accent although C does.
    for (const char* label : {"AC", "=", "7", ".", "(", "π", "sin", ""}) {
        EXPECT_FALSE(style.isAccentKey(QString::fromUtf8(label))) << label;
    }
}

TEST(CalculatorStyleTest, WideCellsFlattenNarrowOnesKeepTheirShape) {
    const CalculatorStyle style;
    // 720 / 4 / 90 = 2.0 is used as it is, while 360 / 4 / 90 = 1.0 below comes back as 1.1.
    EXPECT_DOUBLE_EQ(style.cellRatio(720, 4, 90), 2.0);  // 180 wide cells
    EXPECT_DOUBLE_EQ(style.cellRatio(360, 4, 90), 1.1);  // exactly at the threshold
    EXPECT_DOUBLE_EQ(style.cellRatio(200, 4, 90), 1.1);
    EXPECT_DOUBLE_EQ(style.cellRatio(720, 0, 90), 1.1);  // no columns: no division
}

}  // namespace
}  // namespace numbrix
