// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <limits>

#include "app/core/controller_factory.h"
#include "app/view/menu/discount/discount_controller.h"
#include "app/view/menu/discount/discount_math.h"

namespace numbrix {
namespace {

// Checks the discount arithmetic and its whole-number texts, then the controller that feeds it
// from a keypad with two rows, the price in row 0 and the percentage in row 1. Keys go to the
// active row, so the tests choose a row before typing and read the recomputed final price and
// saving afterwards. The rest covers texts that are not numbers, clearing, change signals and
// creation by name.
TEST(DiscountMath, ResultsAndTheirWholeNumberTexts) {
    struct Case {
        double price;
        double percent;
        double finalPrice;
        double saving;
        const char* finalText;
        const char* savingText;
    };
    // The two values are rounded separately, so their texts need not add up: 100 at 12.5 % shows
    // 88 and 13, together 101. A percentage above 100 is not capped; 150 % of 100 saves 150 and
    // leaves -50.
    const Case cases[]{
        {999, 15, 849.15, 149.85, "849", "150"},
        {100, 12.5, 87.5, 12.5, "88", "13"},  // halves away from zero, independently
        {100, 150, -50, 150, "-50", "150"},
        {100, 100, 0, 100, "0", "100"},
        {0, 50, 0, 0, "0", "0"},
        {80, 0, 80, 0, "80", "0"},
    };
    for (const auto& c : cases) {
        const DiscountResult result = discountFor(c.price, c.percent);
        EXPECT_DOUBLE_EQ(result.finalPrice, c.finalPrice) << c.price << " " << c.percent;
        EXPECT_DOUBLE_EQ(result.saving, c.saving) << c.price << " " << c.percent;
        EXPECT_EQ(formatDiscountValue(result.finalPrice), c.finalText);
        EXPECT_EQ(formatDiscountValue(result.saving), c.savingText);
    }
    EXPECT_EQ(formatDiscountValue(std::numeric_limits<double>::infinity()), "Infinity");
}

class DiscountControllerTest : public ::testing::Test {
protected:
    void type(int row, const char* keys) {
        // The row is set before the first key and stays active after the call, which the later
        // backspace and clear checks rely on.
        controller.setActiveRow(row);
        for (const char* k = keys; *k; ++k) {
            controller.addNumber(QString(QChar(*k)));
        }
    }
    DiscountController controller;
};

TEST_F(DiscountControllerTest, TypedPriceAndPercentGiveShownResults) {
    type(0, "999");
    type(1, "15");
    EXPECT_EQ(controller.finalPriceText(), "849");
    EXPECT_EQ(controller.savingText(), "150");
    // Backspace edits the percentage because row 1 is still active: 15 becomes 1, and 999 less
    // 9.99 is 989.01, shown as 989.
    controller.backspace();  // 1 %
    EXPECT_EQ(controller.discount(), "1");
    EXPECT_EQ(controller.finalPriceText(), "989");
}

// A point is typed like a digit (see kit/typing_rule_test); the
// texts that are not numbers count as 0.
TEST_F(DiscountControllerTest, TypedPercentTextsAndTheirSavings) {
    struct Case {
        const char* keys;
        const char* text;
        const char* savingOfPriceHundred;
    };
    const Case cases[]{
        {".", ".", "0"},      // a lone point is not a number
        {".5", ".5", "1"},    // 0.5 % of 100, rounded
        {"1..", "1..", "0"},  // two points: not a number
        {"07", "7", "7"},    {"12.5", "12.5", "13"},
    };
    for (const auto& c : cases) {
        // A new controller per case, so no typed text is carried over. With a price of 100 the
        // saving equals the percentage, rounded: 12.5 gives 13.
        DiscountController fresh;
        fresh.addNumber("1");
        fresh.addNumber("0");
        fresh.addNumber("0");
        fresh.setActiveRow(1);
        for (const char* k = c.keys; *k; ++k) {
            fresh.addNumber(QString(QChar(*k)));
        }
        EXPECT_EQ(fresh.discount(), c.text) << c.keys;
        EXPECT_EQ(fresh.savingText(), c.savingOfPriceHundred) << c.keys;
    }
}

TEST_F(DiscountControllerTest, UnreadablePriceCountsAsZero) {
    type(0, "1..");
    type(1, "50");
    EXPECT_EQ(controller.finalPrice(), 0.0);
    EXPECT_EQ(controller.saving(), 0.0);
}

TEST_F(DiscountControllerTest, BackspaceAndClear) {
    type(0, "7");
    controller.backspace();
    EXPECT_EQ(controller.price(), "0");
    type(0, "200");
    type(1, "10");
    controller.clearAll();
    EXPECT_EQ(controller.activeRow(), 1);
    EXPECT_EQ(controller.price(), "0");
    EXPECT_EQ(controller.discount(), "0");
    EXPECT_EQ(controller.finalPrice(), 0.0);
    EXPECT_EQ(controller.saving(), 0.0);
}

TEST_F(DiscountControllerTest, NotifiesOnlyOnRealChange) {
    QSignalSpy price(&controller, &DiscountController::priceChanged);
    QSignalSpy finalPrice(&controller, &DiscountController::finalPriceChanged);
    QSignalSpy row(&controller, &DiscountController::activeRowChanged);
    controller.backspace();  // "0" stays "0"
    controller.setActiveRow(0);
    controller.setActiveRow(2);  // not a row
    EXPECT_EQ(price.count(), 0);
    EXPECT_EQ(finalPrice.count(), 0);
    EXPECT_EQ(row.count(), 0);
    type(1, "5");  // 5 % of nothing: only the discount text changes
    EXPECT_EQ(finalPrice.count(), 0);
    // With 5 % already set, the price 4 moves the final price from 0 to 3.8, one signal for one
    // key.
    type(0, "4");
    EXPECT_EQ(price.count(), 1);
    EXPECT_EQ(finalPrice.count(), 1);
}

TEST(DiscountControllerLifetime, RegisteredByName) {
    ControllerRegistry registry;
    // A local registry keeps the test away from the shared instance, and the cast gives null for a
    // wrong class as well as for no object.
    EXPECT_NE(qobject_cast<DiscountController*>(obtainController("DiscountController", registry)),
              nullptr);
}

}  // namespace
}  // namespace numbrix
