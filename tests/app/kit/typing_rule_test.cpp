// SPDX-License-Identifier: MIT
// The one rule for typing into a number text, with a column per tool: each
// tool's controller is typed into from a fresh start and the text its typed
// row shows is compared. The tools differ only in their TypingRule, so a
// column that breaks points at that tool's wiring or variant.
#include "app/kit/typing_rule.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "app/view/currency/currency_controller.h"
#include "app/view/currency/gst_controller.h"
#include "app/view/menu/bmi/bmi_controller.h"
#include "app/view/menu/converter/linear_converters.h"
#include "app/view/menu/discount/discount_controller.h"
#include "app/view/menu/number/number_controller.h"
#include "support/memory_key_value_store.h"

namespace numbrix::test {
namespace {

// Keys: digits and "." go to addNumber, "<" is backspace.
template <class Controller>
void typeKeys(Controller& controller, const char* keys) {
    for (const char* key = keys; *key != '\0'; ++key) {
        if (*key == '<') {
            controller.backspace();
        } else {
            controller.addNumber(QString(QChar::fromLatin1(*key)));
        }
    }
}

// One tool: a fresh controller typed into, and the text its typed row shows.
using Tool = std::function<QString(const char* keys)>;

template <class Controller, class Read>
Tool tool(Read read) {
    return [read](const char* keys) {
        Controller controller;
        controller.onInit();
        typeKeys(controller, keys);
        return read(controller);
    };
}

// The columns, in table order.
const Tool kTools[] = {
    tool<LengthController>([](const LengthController& c) { return c.firstRowText(); }),
    tool<NumberController>([](const NumberController& c) { return c.firstRowText(); }),
    tool<CurrencyController>([](const CurrencyController& c) { return c.amount(0); }),
    tool<GSTController>([](const GSTController& c) { return c.amount(); }),
    tool<BMIController>([](const BMIController& c) { return c.weight(); }),
    tool<DiscountController>([](const DiscountController& c) { return c.price(); }),
};
const char* const kToolNames[] = {"converter", "number", "currency", "gst", "bmi", "discount"};

struct TypingCase {
    const char* keys;
    // converter (kConverterTyping), number system, currency, GST, BMI, discount
    const char* shown[6];
};

void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << "[" << c.keys << "]";
}

class TypingRuleTest : public ::testing::TestWithParam<TypingCase> {
protected:
    ScopedMemorySettings settings;
};

TEST_P(TypingRuleTest, EachToolShowsItsVariant) {
    const TypingCase& c = GetParam();
    for (std::size_t column = 0; column < std::size(kTools); ++column) {
        EXPECT_EQ(kTools[column](c.keys).toStdString(), c.shown[column]) << kToolNames[column];
    }
}

// The currency converter starts from a fresh "1", the converters from a fresh
// "0", the everyday calculators from a plain "0".
const TypingCase kTypingCases[] = {
    {"", {"0", "0", "1", "0", "0", "0"}},
    {"7", {"7", "7", "7", "7", "7", "7"}},
    {"12", {"12", "12", "12", "12", "12", "12"}},
    // A lone zero is replaced by a digit; a point keeps it, except where the
    // point is typed like a digit.
    {"05", {"5", "5", "5", "5", "5", "5"}},
    {"007", {"7", "7", "7", "7", "7", "7"}},
    {"00", {"0", "0", "0", "0", "0", "0"}},
    {".", {"0.", ".", "0.", "0.", "0.", "."}},
    {"0.", {"0.", ".", "0.", "0.", "0.", "."}},
    {".5", {"0.5", ".5", "0.5", "0.5", "0.5", ".5"}},
    // A second point: appended where the text may stop being a number,
    // refused where it may not.
    {"..", {"0..", "..", "0.", "0.", "0.", ".."}},
    {"1.5.", {"1.5.", "1.5.", "1.5", "1.5", "1.5", "1.5."}},
    {"1.2.3", {"1.2.3", "1.2.3", "1.23", "1.23", "1.23", "1.2.3"}},
    // Backspace; never an empty text.
    {"<", {"0", "0", "0", "0", "0", "0"}},
    {"7<", {"0", "0", "0", "0", "0", "0"}},
    {"25<", {"2", "2", "2", "2", "2", "2"}},
    {"123<", {"12", "12", "12", "12", "12", "12"}},
    {"0.<", {"0", "0", "0", "0", "0", "0"}},
    {"123<<<<<", {"0", "0", "0", "0", "0", "0"}},
    {"12<5", {"15", "15", "15", "15", "15", "15"}},
};

INSTANTIATE_TEST_SUITE_P(Tools, TypingRuleTest, ::testing::ValuesIn(kTypingCases));

// The rule itself, where the tools' start states do not reach: a fresh
// entry, and a refusal that must leave it fresh.
TEST(TypingRule, FreshEntryIsTypedAsAZero) {
    EXPECT_EQ(typedText("65.2695", "5", kCurrencyTyping, true), "5");
    EXPECT_EQ(typedText("12", ".", kConverterTyping, true), "0.");
    EXPECT_EQ(typedText("12", ".", kNumberSystemTyping, true), ".");
    // The point is checked against the text as shown, fresh or not.
    EXPECT_EQ(typedText("65.2695", ".", kCurrencyTyping, true), std::nullopt);
    EXPECT_EQ(typedText("-", "4", kConverterTyping, false), "-4");
}

TEST(TypedNumber, IsTheTextsNumberOrZero) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {{"12.5", 12.5},  {"0.", 0.0},
                          {".5", 0.5},     {"-3", -3.0},
                          {"", 0.0},       {".", 0.0},
                          {"1.5.", 0.0},   {"1e+", 0.0},
                          {"1e+2", 100.0}, {"Infinity", std::numeric_limits<double>::infinity()}};
    for (const Case& c : cases) {
        EXPECT_EQ(typedNumber(QString::fromLatin1(c.text)), c.value) << c.text;
    }
}

}  // namespace
}  // namespace numbrix::test
