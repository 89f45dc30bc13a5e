// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/core/controller_factory.h"
#include "app/view/currency/currency_controller.h"

namespace numbrix {
namespace {

class CurrencyControllerTest : public ::testing::Test {
protected:
    void SetUp() override { controller.onInit(); }

    void press(const QString& keys) {
        for (QChar key : keys) {
            controller.addNumber(QString(key));
        }
    }

    CurrencyController controller;
};

TEST_F(CurrencyControllerTest, StartsWithAudBdtBrlConverted) {
    EXPECT_EQ(controller.rowCodes(), QStringList({"AUD", "BDT", "BRL"}));
    EXPECT_EQ(controller.amounts(), QStringList({"1", "65.2695", "2.9641"}));
    EXPECT_EQ(controller.input(), "1");
    EXPECT_EQ(controller.activeRow(), 0);
    EXPECT_TRUE(controller.freshEntry());
    EXPECT_EQ(controller.pickerList().size(), 33);
}

TEST_F(CurrencyControllerTest, ConvertDoesNothingWhileARowHasNoCurrency) {
    CurrencyController bare;  // no onInit
    bare.addNumber("5");
    EXPECT_EQ(bare.input(), "5");
    EXPECT_EQ(bare.amounts(), QStringList({"1", "0", "0"}));
}

TEST_F(CurrencyControllerTest, TypingRulesWithTheFreshEntryFlag) {
    struct Case {
        const char* name;
        const char* keys;
        const char* expected;
    };
    const Case cases[]{
        {"fresh digit replaces", "7", "7"},
        {"fresh point gives 0.", ".", "0."},
        {"then extends", "12", "12"},
        {"second point ignored", "1.2.5", "1.25"},
        {"zero then digit replaces", "07", "7"},
        {"zero then zero stays", "00", "0"},
        {"zero then point", "0.", "0."},
    };
    for (const auto& c : cases) {
        CurrencyController fresh;
        fresh.onInit();
        for (const char* k = c.keys; *k; ++k) {
            fresh.addNumber(QString(QChar(*k)));
        }
        EXPECT_EQ(fresh.input(), c.expected) << c.name;
        EXPECT_EQ(fresh.amount(0), c.expected) << c.name;
    }
}

TEST_F(CurrencyControllerTest, ActiveRowShowsInputOthersConvertFromIt) {
    controller.selectCurrency(0, "USD");
    controller.selectCurrency(1, "INR");
    controller.selectCurrency(2, "EUR");
    press("1");
    EXPECT_EQ(controller.amounts(), QStringList({"1", "92.1700", "0.8600"}));
    press(".");
    EXPECT_EQ(controller.amounts(), QStringList({"1.", "92.1700", "0.8600"}));
}

TEST_F(CurrencyControllerTest, SetActiveRowCopiesAmountAndStartsAFreshEntry) {
    press("12");
    controller.setActiveRow(1);
    EXPECT_EQ(controller.input(), controller.amount(1));
    EXPECT_TRUE(controller.freshEntry());
    const QStringList before = controller.amounts();
    press(".");  // the copied amount holds a point: nothing at all happens
    EXPECT_EQ(controller.amounts(), before);
    EXPECT_TRUE(controller.freshEntry());
    press("100");
    EXPECT_EQ(controller.amounts(), QStringList({"1.5321", "100", "4.5413"}));
}

TEST_F(CurrencyControllerTest, SetActiveRowToTheActiveRowOrOutOfRangeChangesNothing) {
    press("12");
    ASSERT_FALSE(controller.freshEntry());
    QSignalSpy spy(&controller, &CurrencyController::activeRowChanged);
    for (int row : {0, -1, 3}) {
        controller.setActiveRow(row);
    }
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(controller.freshEntry());
    EXPECT_EQ(controller.input(), "12");
}

TEST_F(CurrencyControllerTest, BackspaceAndClear) {
    press("7");
    controller.backspace();
    EXPECT_EQ(controller.input(), "0");
    controller.clearAll();
    EXPECT_EQ(controller.amounts(), QStringList({"0", "0.0000", "0.0000"}));
    EXPECT_TRUE(controller.freshEntry());
    press(".");
    EXPECT_EQ(controller.input(), "0.");
    controller.backspace();
    EXPECT_EQ(controller.input(), "0");
    press("25");
    controller.backspace();
    EXPECT_EQ(controller.input(), "2");
    // Backspace does not touch the fresh-entry flag.
    controller.setActiveRow(2);
    controller.backspace();
    EXPECT_TRUE(controller.freshEntry());
}

TEST_F(CurrencyControllerTest, ClearKeepsActiveRowAndCurrencies) {
    controller.setActiveRow(2);
    controller.clearAll();
    EXPECT_EQ(controller.activeRow(), 2);
    EXPECT_EQ(controller.rowCodes(), QStringList({"AUD", "BDT", "BRL"}));
    EXPECT_EQ(controller.amounts(), QStringList({"0.0000", "0.0000", "0"}));
}

TEST_F(CurrencyControllerTest, BackspaceIntoAnExponentCountsAsZero) {
    ASSERT_TRUE(controller.selectCurrency(0, "USD"));
    ASSERT_TRUE(controller.selectCurrency(1, "AUD"));
    press("1000000000000000000000");  // 1e21 dollars
    controller.setActiveRow(1);
    ASSERT_EQ(controller.input(), "1.67e+21");
    controller.backspace();
    EXPECT_EQ(controller.amount(0), "100.0000");  // 1.67e+2 reads as 167
    controller.backspace();
    EXPECT_EQ(controller.input(), "1.67e+");
    EXPECT_EQ(controller.amount(0), "0.0000");  // not a number: counts as 0
}

TEST_F(CurrencyControllerTest, PickerRefusesACurrencyOfAnotherRow) {
    QSignalSpy spy(&controller, &CurrencyController::rowCurrenciesChanged);
    EXPECT_FALSE(controller.selectCurrency(0, "BDT"));
    EXPECT_FALSE(controller.selectCurrency(0, "XXX"));
    EXPECT_FALSE(controller.selectCurrency(3, "EUR"));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(controller.rowCodes(), QStringList({"AUD", "BDT", "BRL"}));

    EXPECT_TRUE(controller.selectCurrency(0, "AUD"));  // its own: accepted, no change
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(controller.amounts(), QStringList({"1", "65.2695", "2.9641"}));

    EXPECT_TRUE(controller.selectCurrency(0, "USD"));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(controller.amounts(), QStringList({"1", "109.0000", "4.9500"}));
    EXPECT_TRUE(controller.isShown("USD"));
    EXPECT_FALSE(controller.isShown("AUD"));
}

TEST_F(CurrencyControllerTest, FilterReplacesPickerListAndNotifiesOnlyOnChange) {
    QSignalSpy spy(&controller, &CurrencyController::pickerListChanged);
    controller.filter("dol");
    EXPECT_EQ(controller.pickerCodes(), QStringList({"AUD", "CAD", "HKD", "NZD", "SGD", "USD"}));
    controller.filter("dolla");
    EXPECT_EQ(spy.count(), 1);
    controller.filter("");
    EXPECT_EQ(controller.pickerCodes().size(), 33);
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(CurrencyControllerTest, NotifiesOnlyOnRealChange) {
    QSignalSpy input(&controller, &CurrencyController::inputChanged);
    QSignalSpy amounts(&controller, &CurrencyController::amountsChanged);
    controller.addNumber("1");  // fresh "1" replaces "1"
    EXPECT_EQ(input.count(), 0);
    EXPECT_EQ(amounts.count(), 0);
    controller.addNumber("0");
    EXPECT_EQ(input.count(), 1);
    EXPECT_GE(amounts.count(), 1);
}

TEST(CurrencyControllerLifetime, EveryOpeningOfThePageStartsFromTheDefaults) {
    ControllerRegistry registry;
    registry.pagePushed("CurrencyConverterScreen");
    auto* first =
        qobject_cast<CurrencyController*>(obtainController("CurrencyController", registry));
    ASSERT_NE(first, nullptr);
    first->addNumber("9");
    first->selectCurrency(2, "EUR");
    registry.pagePopped();

    registry.pagePushed("CurrencyConverterScreen");
    auto* second =
        qobject_cast<CurrencyController*>(obtainController("CurrencyController", registry));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->rowCodes(), QStringList({"AUD", "BDT", "BRL"}));
    EXPECT_EQ(second->amounts(), QStringList({"1", "65.2695", "2.9641"}));
}

}  // namespace
}  // namespace numbrix
