// SPDX-License-Identifier: MIT
#include "app/view/menu/number/number_controller.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "support/memory_key_value_store.h"
#include "view/menu/converter/converter_script.h"

namespace numbrix::test {
namespace {

// Types key scripts into the number system converter and checks the input, both row texts, the
// enabled keys and the remembered units. The tests reach the controller through number(), which
// asks the host for it on each call, so a test can restart the host and go on with the controller
// handed out next. The settings are declared ahead of the host, so they are set up before it and
// destroyed after it.
class NumberControllerTest : public ::testing::Test {
protected:
    NumberController& number() {
        // Nothing checks this cast: the name has to yield a NumberController, or the call is
        // undefined behaviour instead of a failed test.
        return static_cast<NumberController&>(host.obtain("NumberController"));
    }

    ScopedMemorySettings settings;
    ConverterHost host;
};

struct NumberCase {
    const char* script;
    const char* input;
    const char* firstRow;
    const char* secondRow;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NumberCase; without it a failing case would be printed as raw bytes.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << "[" << c.script << "]";
}

class NumberConversionTest : public NumberControllerTest,
                             public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberConversionTest, ShowsBothRows) {
    const NumberCase& c = GetParam();
    runScript(number(), QString::fromLatin1(c.script));
    EXPECT_EQ(number().input().toStdString(), c.input);
    EXPECT_EQ(number().firstRowText().toStdString(), c.firstRow);
    EXPECT_EQ(number().secondRowText().toStdString(), c.secondRow);
}

// Octal 17 is 1*8 + 7 = 15, and hexadecimal FF is 15*16 + 15 = 255. The two long binary cases lie
// on either side of the signed 64-bit limit: 63 ones are 2^63 - 1 and convert, while a one with 63
// zeros is 2^63 and shows "0". In "1 7 row1 9" the 9 replaces the copied 15, and decimal 9 is
// octal 11.
const NumberCase kNumberCases[] = {
    {"", "0", "0", "0"},
    {"1 7", "17", "17", "15"},  // octal to decimal by default
    {"from:HEX F F", "FF", "FF", "255"},
    {"from:HEX to:BIN F F", "FF", "FF", "11111111"},
    {"from:HEX f f", "ff", "FF", "255"},  // lower case reads, shown in upper case
    {"from:DEC to:HEX 2 5 5", "255", "255", "FF"},
    // Not an integer of the base: the other row shows "0" until it is again.
    {".", ".", ".", "0"},
    {"1 2 .", "12.", "12.", "0"},
    {"1 2 . <", "12", "12", "10"},
    {"8", "8", "8", "0"},
    {"from:BIN 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"
     " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
     "1000000000000000000000000000000000000000000000000000000000000000",
     "1000000000000000000000000000000000000000000000000000000000000000", "0"},
    {"from:BIN 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1"
     " 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1",
     "111111111111111111111111111111111111111111111111111111111111111",
     "111111111111111111111111111111111111111111111111111111111111111", "9223372036854775807"},
    // Clearing leaves "0" without a fresh entry; a "." replaces it all the same.
    {"7 AC .", ".", ".", "0"},
    {"1 2 AC", "0", "0", "0"},
    // Row changes copy the shown text into the input.
    {"1 7 row1", "15", "17", "15"},
    {"1 7 row1 <", "1", "1", "1"},
    {"1 7 row1 9", "9", "11", "9"},
    // Changing the first row's unit resets the input, the second row's keeps it.
    {"1 7 from:HEX", "0", "0", "0"},
    {"1 7 to:BIN", "17", "17", "1111"},
    {"from:DEC to:HEX row1 F F to:BIN", "FF", "0", "FF"},
    {"from:DEC to:HEX row1 F F from:OCT", "0", "0", "0"},
};

INSTANTIATE_TEST_SUITE_P(NumberSystem, NumberConversionTest, ::testing::ValuesIn(kNumberCases));

TEST_F(NumberControllerTest, KeysFollowTheActiveRowsBase) {
    const QString backspace = QString::fromUtf8("\u232b");
    struct KeyCase {
        const char* script;
        const char* enabledDigits;  // the digit and letter keys available
    };
    const KeyCase cases[] = {
        {"from:BIN", "10"},
        {"from:OCT", "74561230"},
        {"from:DEC", "7894561230"},
        {"from:HEX", "FE7D89C456B1230A"},
        {"from:BIN to:HEX row1", "FE7D89C456B1230A"},
    };
    for (const KeyCase& c : cases) {
        // The saved units outlive a restart, so each script names the unit that its active row
        // uses.
        host.restart();
        runScript(number(), QString::fromLatin1(c.script));
        // Order counts in the comparison below: AC and backspace come first, then the digits in
        // keypad order, whatever their order in enabledDigits.
        QStringList expected{QStringLiteral("AC"), backspace};
        for (const QString& label : NumberController::keypadLabels()) {
            // The length test keeps out the blank cell, because contains() is true for an empty
            // string.
            if (label.size() == 1 && QString::fromLatin1(c.enabledDigits).contains(label)) {
                expected.append(label);
            }
        }
        QStringList enabled = number().enabledKeys();
        enabled.removeAll(QStringLiteral("."));
        EXPECT_EQ(enabled, expected) << c.script;
        EXPECT_TRUE(number().isButtonEnabled(QStringLiteral(".")));
        EXPECT_TRUE(number().isButtonEnabled(backspace));
        EXPECT_FALSE(number().isButtonEnabled(QString()));  // the blank cell
        EXPECT_FALSE(number().isButtonEnabled(QStringLiteral("a")));
        EXPECT_FALSE(number().isButtonEnabled(QStringLiteral("10")));
    }
}

TEST_F(NumberControllerTest, EnabledKeysNotifyWhenTheActiveBaseChanges) {
    QSignalSpy spy(&number(), &NumberController::enabledKeysChanged);
    number().setToUnit(QStringLiteral("BIN"));  // not the active row
    EXPECT_EQ(spy.count(), 0);
    // The active base goes from octal to binary, so "2" stops being a digit that can be typed.
    number().setActiveRow(1);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(number().isButtonEnabled(QStringLiteral("2")));
}

TEST_F(NumberControllerTest, RemembersItsUnitsUnderItsOwnKeys) {
    runScript(number(), QStringLiteral("from:HEX to:BIN"));
    EXPECT_EQ(settings.store().values().value(QStringLiteral("numberFromUnit")), u"HEX");
    EXPECT_EQ(settings.store().values().value(QStringLiteral("numberToUnit")), u"BIN");
    host.restart();
    EXPECT_EQ(number().fromUnitName(), u"Hexadecimal");
    EXPECT_EQ(number().toUnitName(), u"Binary");
    EXPECT_EQ(numberUnits()[3].base, 16);
}

}  // namespace
}  // namespace numbrix::test
