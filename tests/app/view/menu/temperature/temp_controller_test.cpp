// SPDX-License-Identifier: MIT
#include "app/view/menu/temperature/temp_controller.h"

#include <gtest/gtest.h>

#include "support/memory_key_value_store.h"
#include "view/menu/converter/converter_script.h"

namespace numbrix::test {
namespace {

class TempControllerTest : public ::testing::Test {
protected:
    TempController& temperature() {
        return static_cast<TempController&>(host.obtain("TempController"));
    }
    // Like runScript, with "+/-" for the sign key.
    void run(const char* script) {
        for (const QString& part : QString::fromUtf8(script).split(u' ', Qt::SkipEmptyParts)) {
            if (part == u"+/-") {
                temperature().toggleSign();
            } else {
                runScript(temperature(), part);
            }
        }
    }

    ScopedMemorySettings settings;
    ConverterHost host;
};

struct TempCase {
    const char* script;
    const char* firstRow;
    const char* secondRow;
};

void PrintTo(const TempCase& c, std::ostream* os) {
    *os << "[" << c.script << "]";
}

class TempConversionTest : public TempControllerTest,
                           public ::testing::WithParamInterface<TempCase> {};

TEST_P(TempConversionTest, ShowsBothRows) {
    const TempCase& c = GetParam();
    run(c.script);
    EXPECT_EQ(temperature().firstRowText().toStdString(), c.firstRow);
    EXPECT_EQ(temperature().secondRowText().toStdString(), c.secondRow);
}

const TempCase kTempCases[] = {
    {"", "0", "255.37222222"},  // Fahrenheit to Kelvin by default
    {"from:\u00b0C to:\u00b0F 1 0 0", "100", "212"},
    {"from:\u00b0C to:\u00b0F 3 7", "37", "98.6"},
    {"from:\u00b0F to:\u00b0C 9 8 . 6", "98.6", "37"},
    {"from:\u00b0C to:\u00b0F 4 0 +/-", "-40", "-40"},
    {"from:K to:\u00b0C 0", "0", "-273.15"},
    {"from:\u00b0C to:\u00b0R 0", "0", "491.67"},
    {"from:\u00b0F to:\u00b0Re 2 1 2", "212", "80"},
    {"from:K to:\u00b0F 1 2 3 4 5 6", "123456", "221,761.13"},
    {"from:\u00b0C to:\u00b0F 1 0 0 0 0 0 0 0 0 0", "1000000000", "1.80000003e+9"},
    {"from:\u00b0C to:\u00b0C 0 . 0 0 0 0 0 0 1", "0.0000001", "1e-7"},
    {"from:\u00b0Re to:\u00b0C 8", "8", "10"},
    {"from:\u00b0R to:K 9", "9", "5"},
    // Zero of either sign reads "0".
    {"from:\u00b0C to:\u00b0C +/-", "-0", "0"},
    {"from:\u00b0F to:\u00b0C 3 2", "32", "0"},
    // Typing and the sign key.
    {"from:\u00b0C to:\u00b0F 5 +/- +/-", "5", "41"},
    {"from:\u00b0C to:\u00b0F 5 +/- <", "-", "32"},
    {"from:\u00b0C to:\u00b0F 0 . .", "0..", "32"},
    {"from:\u00b0C to:K 1 row1 5", "-268.15", "5"},
    {"from:\u00b0C to:K 1 row1 .", "-273.15", "0."},
    // A digit right after the sign key on a fresh row keeps the minus sign.
    {"from:\u00b0C to:\u00b0F +/- 5", "-5", "23"},
    {"from:\u00b0C to:\u00b0F 1 row1 +/- 5", "-20.55555556", "-5"},
    {"from:\u00b0C to:\u00b0F 1 row1 +/- .", "-17.77777778", "-0."},
    // ...but not once the row is fresh again for another reason.
    {"from:\u00b0C to:\u00b0F +/- 4 0 row1 row0 5", "5", "41"},
    {"from:\u00b0C to:\u00b0F +/- AC 5", "5", "41"},
    // A grouped result made the active row is edited from its number, not
    // its text ("1,832" less a digit is 183 \u00b0F, not "1,83").
    {"from:\u00b0C to:\u00b0F 1 0 0 0 row1 <", "83.88888889", "183"},
};

INSTANTIATE_TEST_SUITE_P(Temperature, TempConversionTest, ::testing::ValuesIn(kTempCases));

TEST_F(TempControllerTest, HugeInputReadsAsInfinity) {
    run("from:\u00b0C to:\u00b0F");
    runScript(temperature(), QStringLiteral("9 ").repeated(400));
    temperature().toggleSign();
    EXPECT_EQ(temperature().secondRowText(), u"-Infinity");
}

TEST_F(TempControllerTest, ClearingResetsTheResult) {
    run("5");
    EXPECT_NE(temperature().result(), 0.0);
    temperature().clearAll();
    EXPECT_EQ(temperature().result(), 0.0);
    EXPECT_EQ(temperature().formatResult(), u"0");
    EXPECT_EQ(temperature().secondRowText(), u"0");
}

// Temperature shares its keys with mass and speed, whose symbols never match
// a temperature symbol: a pick in one sends the others back to their defaults.
TEST_F(TempControllerTest, SharesKeysWithMassAndSpeed) {
    run("from:\u00b0C to:\u00b0R");
    EXPECT_EQ(settings.store().values().value(QStringLiteral("massFromUnit")), u"\u00b0C");
    host.restart();
    EXPECT_EQ(temperature().fromUnitName(), u"Celsius");
    EXPECT_EQ(temperature().toUnitName(), u"Rankine");
    EXPECT_EQ(host.obtain("MassController").fromUnitName(), u"Kilogram");
    EXPECT_EQ(host.obtain("SpeedController").toUnitName(), u"Meter per second");
    runScript(host.obtain("SpeedController"), QStringLiteral("from:kn"));
    host.restart();
    EXPECT_EQ(temperature().fromUnitName(), u"Fahrenheit");
    EXPECT_EQ(temperature().toUnitName(), u"Rankine");
    EXPECT_EQ(host.obtain("MassController").fromUnitName(), u"Kilogram");
}

}  // namespace
}  // namespace numbrix::test
