// SPDX-License-Identifier: MIT
// Showing a request on a controller that is in use, as opening an answer in
// the running program does.
#include <gtest/gtest.h>

#include "app/answers/answer_typing.h"
#include "app/answers/unit_tools.h"
#include "app/core/controller_factory.h"
#include "app/core/controller_registry.h"
#include "app/view/calculator/calculator_controller.h"
#include "app/view/currency/currency_controller.h"
#include "app/view/currency/currency_unit.h"
#include "app/view/menu/converter/two_row_converter.h"
#include "app/view/menu/temperature/temp_controller.h"
#include "support/qt_application.h"
#include "support/qt_printers.h"

namespace numbrix::answers {
namespace {

// Shows requests on controllers that already hold typed input, then checks what their rows or
// display show. The controllers come by class name out of registry_, and a request is put together
// from readable symbols, which the helpers turn into the tool and unit indices it carries.
// typeCalculation and showConversion return true when the controller shows the request and false
// when they refuse it, so each test checks the return value before it reads any rows.
class AnswerTypingTest : public test::QtApplicationTest {
protected:
    // T may be a base of the named class: TwoRowConverter stands for the length, mass and number
    // controllers alike. The cast gives null when the controller is no T.
    template <class T>
    T& obtain(const char* className) {
        auto* controller =
            qobject_cast<T*>(obtainController(QString::fromLatin1(className), registry_));
        EXPECT_NE(controller, nullptr) << className;
        return *controller;
    }

    // Finds the tool by its controller's class name. ADD_FAILURE marks the test failed and lets
    // the function return a value, which the fatal assertions do not allow outside void functions.
    static int toolIndex(const char* controller) {
        const std::vector<UnitTool>& tools = unitTools();
        for (std::size_t i = 0; i < tools.size(); ++i) {
            if (tools[i].controller == QLatin1String(controller)) {
                return static_cast<int>(i);
            }
        }
        ADD_FAILURE() << controller;
        return -1;
    }

    // The tool has to be an index that toolIndex found, since operator[] checks no range. Symbols
    // are compared exactly, with their case and any degree sign.
    static int unitIndex(int tool, const QString& symbol) {
        const std::vector<ToolUnit>& units = unitTools()[static_cast<std::size_t>(tool)].units;
        for (std::size_t i = 0; i < units.size(); ++i) {
            if (units[i].symbol == symbol) {
                return static_cast<int>(i);
            }
        }
        ADD_FAILURE() << symbol.toStdString();
        return -1;
    }

    // The value stays text all the way, so "0011" or "-40" reaches the controller as it was
    // written. fromUtf8 is needed for symbols such as °C.
    static ConversionRequest request(const char* controller, const char* from, const char* to,
                                     const char* value) {
        const int tool = toolIndex(controller);
        return {tool, unitIndex(tool, QString::fromUtf8(from)),
                unitIndex(tool, QString::fromUtf8(to)), QString::fromUtf8(value)};
    }

    // GoogleTest builds a new fixture for each test, so no two tests share a registry.
    ControllerRegistry registry_;
};

TEST_F(AnswerTypingTest, ACalculationReplacesTheDisplayAndKeepsTheHistory) {
    auto& calculator = obtain<CalculatorController>("CalculatorController");
    // Leaves a finished 1+1 in the history and an open 7÷ in the display. The request must drop
    // the second and keep the first.
    for (const char* key : {"1", "+", "1", "=", "7", "÷"}) {
        calculator.onButtonClick(QString::fromUtf8(key));
    }
    // Digits are separate keys: 1, 2, ×, 3 makes 12×3, previewed as 36 although no equals key is
    // typed. That is also why the history gains no entry.
    ASSERT_TRUE(typeCalculation(calculator, CalculationRequest{{"1", "2", "×", "3"}}));
    EXPECT_EQ(calculator.expression(), QStringLiteral("12×3"));
    EXPECT_EQ(calculator.result(), QStringLiteral("36"));  // the live preview
    EXPECT_FALSE(calculator.resultShown());
    EXPECT_EQ(calculator.history(), (QStringList{"1+1", "= 2"}));
}

TEST_F(AnswerTypingTest, ACalculationTheKeysWouldChangeIsRefused) {
    auto& calculator = obtain<CalculatorController>("CalculatorController");
    // Keys that no query gives: the calculator replaces the first operator.
    EXPECT_FALSE(typeCalculation(calculator, CalculationRequest{{"5", "+", "-", "3"}}));
    // A second point within one number is refused as well.
    EXPECT_FALSE(typeCalculation(calculator, CalculationRequest{{"1", ".", "2", ".", "3"}}));
}

TEST_F(AnswerTypingTest, AConverterInUseShowsTheRequestInItsFirstRow) {
    auto& length = obtain<TwoRowConverter>("LengthController");
    // Units, active row and typed value all differ from the request made below, so no check can
    // pass on what was there before.
    length.setFromUnit(QStringLiteral("mm"));
    length.setToUnit(QStringLiteral("ft"));
    length.setActiveRow(1);
    for (const char* key : {"1", "2", "3"}) {
        length.addNumber(QString::fromLatin1(key));
    }
    ASSERT_TRUE(showConversion(length, request("LengthController", "km", "mi", "5")));
    // The second row was active, yet the value has to land in the first.
    EXPECT_EQ(length.activeRow(), 0);
    EXPECT_EQ(length.fromUnitSymbol(), QStringLiteral("km"));
    EXPECT_EQ(length.toUnitSymbol(), QStringLiteral("mi"));
    EXPECT_EQ(length.firstRowText(), QStringLiteral("5"));
    // A mile is 1.609344 km, so 5 / 1.609344 = 3.10685596 to eight decimals.
    EXPECT_EQ(length.secondRowText(), QStringLiteral("3.10685596"));
    length.addNumber(QStringLiteral("0"));  // typing goes on from the value
    EXPECT_EQ(length.firstRowText(), QStringLiteral("50"));
}

TEST_F(AnswerTypingTest, ANegativeTemperatureIsTypedWithTheSignKey) {
    auto& temperature = obtain<TempController>("TempController");
    // Starts from -7, so a sign is already set when the request comes. Toggling it blindly would
    // give 40 for the -40 asked for.
    temperature.addNumber(QStringLiteral("7"));
    temperature.toggleSign();
    ASSERT_TRUE(showConversion(temperature, request("TempController", "°C", "°F", "-40")));
    EXPECT_EQ(temperature.firstRowText(), QStringLiteral("-40"));
    // The two scales meet here: -40 × 9 / 5 + 32 = -40.
    EXPECT_EQ(temperature.secondRowText(), QStringLiteral("-40"));
    // The minus sign left from -40 must not stick to the 0 of this request.
    ASSERT_TRUE(showConversion(temperature, request("TempController", "K", "°C", "0")));
    EXPECT_EQ(temperature.firstRowText(), QStringLiteral("0"));
    EXPECT_EQ(temperature.secondRowText(), QStringLiteral("-273.15"));
}

TEST_F(AnswerTypingTest, AHexadecimalValueIsTypedInItsBase) {
    auto& number = obtain<TwoRowConverter>("NumberController");
    // The letters can only be typed once the first row is hexadecimal: FF is 15 × 16 + 15 = 255.
    ASSERT_TRUE(showConversion(number, request("NumberController", "HEX", "DEC", "FF")));
    EXPECT_EQ(number.secondRowText(), QStringLiteral("255"));
    // The row drops the leading zeros, and the request still counts as shown. Binary 11 is 3 in
    // octal too.
    ASSERT_TRUE(showConversion(number, request("NumberController", "BIN", "OCT", "0011")));
    EXPECT_EQ(number.firstRowText(), QStringLiteral("11"));
    EXPECT_EQ(number.secondRowText(), QStringLiteral("3"));
}

TEST_F(AnswerTypingTest, ARequestOfAnotherToolOrOutOfRangeIsRefused) {
    auto& mass = obtain<TwoRowConverter>("MassController");
    // The request is valid in itself but names another tool than the controller it is given to.
    EXPECT_FALSE(showConversion(mass, request("LengthController", "km", "mi", "5")));
    ConversionRequest beyond = request("MassController", "kg", "g", "1");
    // Only the target unit is out of range; tool and source unit stay valid, so the refusal is due
    // to this index.
    beyond.toUnit = 1000;
    EXPECT_FALSE(showConversion(mass, beyond));
    auto& length = obtain<TwoRowConverter>("LengthController");
    // A length takes no minus sign, unlike the temperature converter, which accepts -40 above.
    EXPECT_FALSE(showConversion(length, request("LengthController", "km", "mi", "-5")));
}

// The picker refuses a currency another row shows; every pair of currencies
// still reaches the first two rows, from the defaults and from the last pair.
TEST_F(AnswerTypingTest, EveryPairOfCurrenciesReachesTheFirstTwoRows) {
    auto& currency = obtain<CurrencyController>("CurrencyController");
    // Held by reference, because the checks below compare addresses of entries in this table. A
    // copy would make every one of them fail.
    const std::vector<CurrencyUnit>& table = allCurrencies();
    const int tool = toolIndex("CurrencyController");
    // All pairs run on one controller, so each request starts from the rows the previous one left,
    // including pairs that only swap the two currencies.
    for (int from = 0; from < static_cast<int>(table.size()); ++from) {
        for (int to = 0; to < static_cast<int>(table.size()); ++to) {
            const ConversionRequest wanted{tool, from, to, QStringLiteral("12.5")};
            // Two rows cannot show the same currency, so a pair of equal ones is refused.
            if (from == to) {
                EXPECT_FALSE(showConversion(currency, wanted));
                continue;
            }
            ASSERT_TRUE(showConversion(currency, wanted)) << from << " " << to;
            EXPECT_EQ(currency.rowCurrency(0), &table[static_cast<std::size_t>(from)]);
            EXPECT_EQ(currency.rowCurrency(1), &table[static_cast<std::size_t>(to)]);
            EXPECT_EQ(currency.amount(0), QStringLiteral("12.5"));
        }
    }
}

TEST_F(AnswerTypingTest, TheThirdCurrencyRowKeepsItsCurrencyWhenItCan) {
    auto& currency = obtain<CurrencyController>("CurrencyController");
    // The defaults: AUD, BDT, BRL.
    const int tool = toolIndex("CurrencyController");
    // Neither currency is BRL, so the third row has no reason to change. The amount of 86.0000
    // follows from a rate of 0.86 with four decimals.
    ASSERT_TRUE(showConversion(
        currency, {tool, unitIndex(tool, "USD"), unitIndex(tool, "EUR"), QStringLiteral("100")}));
    EXPECT_EQ(currency.rowCode(2), QStringLiteral("BRL"));
    EXPECT_EQ(currency.amount(1), QStringLiteral("86.0000"));
    EXPECT_EQ(currency.activeRow(), 0);
}

}  // namespace
}  // namespace numbrix::answers
