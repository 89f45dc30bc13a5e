// SPDX-License-Identifier: MIT
// How queries are read: the keys of a calculation, the units of a conversion.
#include <gtest/gtest.h>

#include "app/answers/answer_request.h"
#include "app/answers/unit_lookup.h"
#include "app/answers/unit_tools.h"
#include "support/qt_printers.h"

namespace numbrix::answers {
namespace {

// Tests how query text becomes a request, one stage below the wording of answers: key lists from
// requestFor(), white space folding, phrase lookup with unitsNamed(), and the choice of both units
// in conversionRequest(). A UnitRef carries indexes, one for the tool in unitTools() and one for
// the unit inside that tool. symbolOf() and controllerOf() turn them back into text, so the tables
// name units by symbol and controller and not by position.
QString symbolOf(const UnitRef& ref) {
    return unitTools()[static_cast<std::size_t>(ref.tool)]
        .units[static_cast<std::size_t>(ref.unit)]
        .symbol;
}

QString controllerOf(const UnitRef& ref) {
    return unitTools()[static_cast<std::size_t>(ref.tool)].controller;
}

// The keys follow the typed characters, not the display: ".5-1" starts with the "." key and gains
// no zero, while spaces and a closing "=" yield no key.
TEST(AnswerRequestTest, ACalculationIsTypedWithTheCalculatorsKeys) {
    const struct {
        const char* query;
        QStringList keys;
    } cases[] = {
        {"12*3+4", {"1", "2", "×", "3", "+", "4"}},
        {"12 x 3", {"1", "2", "×", "3"}},
        {"7/2", {"7", "÷", "2"}},
        {"7÷2=", {"7", "÷", "2"}},
        {".5-1", {".", "5", "-", "1"}},
        {"5.+1", {"5", ".", "+", "1"}},
    };
    for (const auto& c : cases) {
        const std::optional<AnswerRequest> request = requestFor(QString::fromUtf8(c.query));
        // The && keeps an empty optional from being dereferenced, and ASSERT stops the test before
        // std::get could throw on a conversion.
        ASSERT_TRUE(request && std::holds_alternative<CalculationRequest>(*request)) << c.query;
        EXPECT_EQ(std::get<CalculationRequest>(*request).keys, c.keys) << c.query;
    }
}

TEST(AnswerRequestTest, WhiteSpaceIsOneSpace) {
    // Mixes a tab, a newline and a no-break space (U+00A0): runs inside shrink to one plain space,
    // those at the ends vanish.
    EXPECT_EQ(normalizedQuery(u"  5\tkm \n in\u00a0 mi "), QStringLiteral("5 km in mi"));
    EXPECT_EQ(normalizedQuery(u""), QString());
}

// Case is ignored for "METERS" and "mb", but an exact symbol wins: "c" is light speed alone, not
// also Celsius without its sign.
TEST(AnswerRequestTest, UnitsAreNamedBySymbolNameAndPlural) {
    const struct {
        const char* phrase;
        const char* controller;
        const char* symbol;
    } cases[] = {
        {"mi", "LengthController", "mi"},
        {"Mile", "LengthController", "mi"},
        {"miles", "LengthController", "mi"},
        {"feet", "LengthController", "ft"},
        {"inches", "LengthController", "in"},
        {"METERS", "LengthController", "m"},
        {"kilometres", "LengthController", "km"},
        {"square feet", "AreaController", "ft²"},
        {"ft2", "AreaController", "ft²"},
        {"ft^2", "AreaController", "ft²"},
        {"acre-feet", "VolumeController", "af³"},
        {"miles per hour", "SpeedController", "mph"},
        {"°F", "TempController", "°F"},
        {"F", "TempController", "°F"},
        {"fahrenheit", "TempController", "°F"},
        {"Re", "TempController", "°Re"},
        {"megabytes", "DataController", "MB"},
        {"mb", "DataController", "MB"},
        {"MB", "DataController", "MB"},
        {"usd", "CurrencyController", "USD"},
        {"€", "CurrencyController", "EUR"},
        {"euros", "CurrencyController", "EUR"},
        {"hex", "NumberController", "HEX"},
        {"µm", "LengthController", "μm"},
        {"c", "SpeedController", "c"},  // the symbol exactly: light speed
    };
    for (const auto& c : cases) {
        const std::vector<UnitRef> refs = unitsNamed(QString::fromUtf8(c.phrase));
        // Exactly one match is required, so a phrase that starts to fit a second tool fails here,
        // before refs[0] is read.
        ASSERT_EQ(refs.size(), 1u) << c.phrase;
        EXPECT_EQ(controllerOf(refs[0]), QLatin1String(c.controller)) << c.phrase;
        EXPECT_EQ(symbolOf(refs[0]), QString::fromUtf8(c.symbol)) << c.phrase;
    }
}

TEST(AnswerRequestTest, APhraseOfSeveralToolsNamesAllOfThem) {
    std::vector<UnitRef> refs = unitsNamed(u"R");  // Rankine without its sign, the rand's sign
    ASSERT_EQ(refs.size(), 2u);
    // The positions matter: the temperature match is expected ahead of the currency one.
    EXPECT_EQ(controllerOf(refs[0]), QStringLiteral("TempController"));
    EXPECT_EQ(controllerOf(refs[1]), QStringLiteral("CurrencyController"));
    EXPECT_TRUE(unitsNamed(u"$").empty());   // many currencies' sign
    EXPECT_TRUE(unitsNamed(u"Gb").empty());  // a gigabit elsewhere
    EXPECT_TRUE(unitsNamed(u"lightyears").empty());
    EXPECT_TRUE(unitsNamed(u"").empty());
}

TEST(AnswerRequestTest, AConversionThatReadsTwoWaysIsNotTaken) {
    // "R" is Rankine and the South African rand; with "K" only Rankine fits.
    const std::optional<ConversionRequest> rankine = conversionRequest(u"5 R in K");
    // "R" alone has two readings, but both units must belong to one tool, and "K" leaves only
    // temperature.
    ASSERT_TRUE(rankine.has_value());
    EXPECT_EQ(unitTools()[static_cast<std::size_t>(rankine->tool)].controller,
              QStringLiteral("TempController"));
    // "in" is the connector and the inch.
    const std::optional<ConversionRequest> inches = conversionRequest(u"5 in in cm");
    // Only the second "in" works as the connector: splitting at the first leaves no unit before it
    // and "in cm" after it.
    ASSERT_TRUE(inches.has_value());
    EXPECT_EQ(symbolOf({inches->tool, inches->fromUnit}), QStringLiteral("in"));
    EXPECT_EQ(symbolOf({inches->tool, inches->toUnit}), QStringLiteral("cm"));
    // Rankine to Rankine, or rand to rand.
    EXPECT_FALSE(conversionRequest(u"5 R in R").has_value());
}

}  // namespace
}  // namespace numbrix::answers
