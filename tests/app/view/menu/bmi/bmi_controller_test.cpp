// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QColor>
#include <QSignalSpy>

#include "app/core/controller_factory.h"
#include "app/view/menu/bmi/bmi_controller.h"

namespace numbrix {
namespace {

// Exercises BMIController the way its screen does: choose a row, type characters, pick units, then
// ask for the index. Row 0 is the weight and row 1 the height, and both are held as text. The
// index is worked out by calculateBMI from those texts and the current units, and it stays as it
// was when a unit changes or an input is zero. The last test instead obtains the controller by
// class name from a registry and checks that it is reused.
class BmiControllerTest : public ::testing::Test {
protected:
    // The fixture creates the controller directly, so it must run onInit itself; obtainController
    // does that for controllers it creates.
    void SetUp() override { controller.onInit(); }

    // Sends one character per call, as the keypad would, and adds to whatever the row already
    // holds. The row stays active afterwards, so a later backspace acts on it. The keys must be
    // plain ASCII, since each char becomes one QChar.
    void type(int row, const char* keys) {
        controller.setActiveRow(row);
        for (const char* k = keys; *k; ++k) {
            controller.addNumber(QString(QChar(*k)));
        }
    }

    BMIController controller;
};

TEST_F(BmiControllerTest, StartsInKilogramsAndCentimeters) {
    EXPECT_EQ(controller.weightUnitSymbol(), "kg");
    EXPECT_EQ(controller.heightUnitName(), "Centimeters");
    EXPECT_EQ(controller.weight(), "0");
    EXPECT_EQ(controller.formatBMI(), "0.0");
    EXPECT_EQ(controller.categoryLabel(), "Underweight");
}

TEST_F(BmiControllerTest, UnitPickersReadModelsOfNamesAndSymbols) {
    EXPECT_EQ(controller.weightUnitModel()->column("symbol").size(),
              static_cast<qsizetype>(weightUnits().size()));
    // Compares the whole map, so an extra field in the model would fail too. The first entry must
    // be the unit the controller starts with.
    EXPECT_EQ(controller.weightUnitModel()->get(0),
              (QVariantMap{{"name", controller.weightUnitName()},
                           {"symbol", controller.weightUnitSymbol()}}));
    EXPECT_EQ(controller.heightUnitModel()->value(0, "symbol"), controller.heightUnitSymbol());
    EXPECT_EQ(controller.heightUnitModel()->count(), static_cast<int>(heightUnits().size()));
}

TEST_F(BmiControllerTest, GoComputesIndexCategoryAndColour) {
    type(0, "70");
    type(1, "175");
    controller.calculateBMI();
    // 70 / 1.75² = 70 / 3.0625 = 22.857, shown with one decimal.
    EXPECT_EQ(controller.formatBMI(), "22.9");
    const QVariantMap details = controller.getBMIDetails();
    EXPECT_EQ(details.value("label").toString(), "Normal");
    EXPECT_EQ(details.value("color").value<QColor>(), QColor(0x4C, 0xAF, 0x50));

    // Needed because type() appends: without it the weight would continue from the "70" already
    // there.
    controller.clearAll();
    type(0, "72.25");
    type(1, "170");
    controller.calculateBMI();
    // Compared exactly on purpose. 72.25 / 1.7² is 25 on paper, but the double comes out one step
    // above it, and another order of operations could change that last digit.
    EXPECT_EQ(controller.bmi(), 25.000000000000004);
    EXPECT_EQ(controller.formatBMI(), "25.0");
    EXPECT_EQ(controller.categoryLabel(), "Overweight");
}

TEST_F(BmiControllerTest, PoundsAndInches) {
    ASSERT_TRUE(controller.updateWeightUnit("lb"));
    ASSERT_TRUE(controller.updateHeightUnit("in"));
    type(0, "154");
    type(1, "69");
    controller.calculateBMI();
    // 154 lb is about 69.85 kg and 69 in is 1.7526 m, which gives 22.74.
    EXPECT_EQ(controller.formatBMI(), "22.7");
}

TEST_F(BmiControllerTest, ZeroInputKeepsThePreviousIndex) {
    type(0, "50");
    type(1, "180");
    controller.calculateBMI();
    ASSERT_EQ(controller.formatBMI(), "15.4");
    // Created after the first calculation, so it counts only signals caused by the steps below.
    QSignalSpy spy(&controller, &BMIController::bmiChanged);
    controller.setActiveRow(1);
    // Three steps delete "180"; the emptied row reads "0" rather than an empty text.
    for (int i = 0; i < 3; ++i) {
        controller.backspace();
    }
    ASSERT_EQ(controller.height(), "0");
    controller.calculateBMI();
    EXPECT_EQ(controller.formatBMI(), "15.4");
    EXPECT_EQ(spy.count(), 0);
    // Calculating with zero input keeps the old index, so the 0.0 below can only come from
    // clearAll.
    controller.clearAll();
    controller.calculateBMI();
    EXPECT_EQ(controller.formatBMI(), "0.0");
    EXPECT_EQ(controller.categoryLabel(), "Underweight");
}

// Typing and backspace reach the active row only (the typing rule itself is
// tested in kit/).
TEST_F(BmiControllerTest, TypingGoesToTheActiveRowOnly) {
    for (int row : {0, 1}) {
        BMIController fresh;
        fresh.onInit();
        fresh.setActiveRow(row);
        // The second point is ignored, so the row reads "5.57" before the backspace takes off the
        // 7.
        for (const char* k = "5.5.7"; *k; ++k) {
            fresh.addNumber(QString(QChar(*k)));
        }
        fresh.backspace();
        EXPECT_EQ(row == 0 ? fresh.weight() : fresh.height(), "5.5") << row;
        EXPECT_EQ(row == 0 ? fresh.height() : fresh.weight(), "0") << row;
    }
}

TEST_F(BmiControllerTest, UnitChangesConvertTheTypedText) {
    type(1, "170");
    // The conversion works on the rounded text, so a round trip can drift: 170 cm is 5.577 ft,
    // written "5.6", and 5.6 ft is 170.688 cm, written "170.7".
    controller.updateHeightUnit("ft");
    EXPECT_EQ(controller.height(), "5.6");
    controller.updateHeightUnit("cm");
    EXPECT_EQ(controller.height(), "170.7");

    type(0, "72");
    controller.updateWeightUnit("lb");
    EXPECT_EQ(controller.weight(), "158.7");
    controller.updateWeightUnit("kg");
    EXPECT_EQ(controller.weight(), "72.0");
}

TEST_F(BmiControllerTest, UnitChangeOnZeroOrUnknownSymbolLeavesTheText) {
    QSignalSpy weight(&controller, &BMIController::weightChanged);
    QSignalSpy unit(&controller, &BMIController::weightUnitChanged);
    EXPECT_TRUE(controller.updateWeightUnit("lb"));
    EXPECT_EQ(controller.weight(), "0");
    // A zero needs no conversion, so the text is not written again and only the unit reports a
    // change.
    EXPECT_EQ(weight.count(), 0);
    EXPECT_EQ(unit.count(), 1);
    // Each picker looks only among its own units, and a failed update leaves the current unit in
    // place.
    EXPECT_FALSE(controller.updateWeightUnit("cm"));  // a height symbol
    EXPECT_FALSE(controller.updateHeightUnit("kg"));
    EXPECT_EQ(controller.weightUnitSymbol(), "lb");
    EXPECT_EQ(controller.heightUnitSymbol(), "cm");
}

TEST_F(BmiControllerTest, UnitChangeKeepsTheIndexOfTheSamePerson) {
    type(0, "70");
    type(1, "175");
    controller.calculateBMI();
    const double before = controller.bmi();
    controller.updateWeightUnit("lb");
    // Exact equality holds only if the index is left alone: 70 kg is rewritten as "154.3", and
    // calculating from that rounded text would give a slightly different value.
    EXPECT_EQ(controller.bmi(), before);
}

TEST_F(BmiControllerTest, HugeWholeNumberIsWrittenInPlainDigits) {
    type(1, "20000000000000000000000");  // 2e22 cm
    controller.updateHeightUnit("m");
    // 2e22 cm is 2e20 m, too large for a 64-bit integer, yet it must appear without an exponent so
    // that it can still be edited and converted back.
    EXPECT_EQ(controller.height(), "200000000000000000000");
    controller.updateHeightUnit("cm");
    EXPECT_EQ(controller.height(), "20000000000000000000000");
}

TEST_F(BmiControllerTest, ClearKeepsUnitsAndActiveRow) {
    // Metres differ from the starting unit, so a reset of the unit by clearAll would be noticed.
    controller.updateHeightUnit("m");
    type(1, "2");
    controller.clearAll();
    EXPECT_EQ(controller.activeRow(), 1);
    EXPECT_EQ(controller.heightUnitSymbol(), "m");
    EXPECT_EQ(controller.height(), "0");
}

TEST(BmiControllerLifetime, TheToolsMenuKeepsOneControllerForTheRun) {
    ControllerRegistry registry;
    auto* controller = qobject_cast<BMIController*>(obtainController("BMIController", registry));
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->weightUnitSymbol(), "kg");  // onInit ran
    // A second request with the same registry must return the same object, so typed values and
    // chosen units last as long as the registry.
    EXPECT_EQ(obtainController("BMIController", registry), controller);
}

}  // namespace
}  // namespace numbrix
