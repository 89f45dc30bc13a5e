// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QSet>

#include <utility>

#include "app/view/menu/converter/linear_units.h"
#include "app/view/menu/number/number_unit.h"
#include "app/view/menu/temperature/temp_unit.h"

namespace numbrix {
namespace {

struct ListShape {
    const char* quantity;
    std::vector<UnitLabel> labels;
    std::size_t size;
};

TEST(UnitTables, HaveTheirSizesAndDistinctSymbols) {
    const ListShape lists[] = {
        {"area", labelsOf(areaUnits()), 19},    {"length", labelsOf(lengthUnits()), 27},
        {"mass", labelsOf(massUnits()), 21},    {"volume", labelsOf(volumeUnits()), 13},
        {"speed", labelsOf(speedUnits()), 9},   {"time", labelsOf(timeUnits()), 10},
        {"data", labelsOf(dataUnits()), 6},     {"temperature", labelsOf(tempUnits()), 5},
        {"number", labelsOf(numberUnits()), 4},
    };
    for (const ListShape& list : lists) {
        EXPECT_EQ(list.labels.size(), list.size) << list.quantity;
        QSet<QString> symbols;
        for (const UnitLabel& unit : list.labels) {
            EXPECT_FALSE(unit.name.isEmpty()) << list.quantity;
            symbols.insert(unit.symbol);
        }
        EXPECT_EQ(static_cast<std::size_t>(symbols.size()), list.size) << list.quantity;
    }
}

// The two micro characters differ on purpose: remembered symbols must match
// code point for code point.
TEST(UnitTables, MicroAndSuperscriptCodePoints) {
    struct Expected {
        QString symbol;
        std::u16string codeUnits;
    };
    const Expected cases[] = {
        {areaUnits()[7].symbol, u"\u00b5m\u00b2"}, {lengthUnits()[5].symbol, u"\u03bcm"},
        {massUnits()[4].symbol, u"\u03bcg"},       {timeUnits()[7].symbol, u"\u03bcs"},
        {volumeUnits()[0].symbol, u"m\u00b3"},     {areaUnits()[0].symbol, u"km\u00b2"},
        {tempUnits()[4].symbol, u"\u00b0Re"},
    };
    for (const Expected& c : cases) {
        EXPECT_EQ(c.symbol.toStdU16String(), c.codeUnits) << c.symbol.toStdString();
    }
}

// Factors written as fractions are the nearest doubles to the fractions, so
// the Chinese length units chain exactly as they do by definition.
TEST(UnitTables, FractionFactorsAreRoundedOnce) {
    const auto& length = lengthUnits();
    EXPECT_EQ(length[17].factor, 3.3333333333333335);
    EXPECT_EQ(length[18].factor, 0.3333333333333333);
    EXPECT_EQ(length[19].factor, 0.03333333333333333);
    EXPECT_EQ(length[20].factor, 0.0033333333333333335);
    EXPECT_EQ(length[21].factor, 0.0003333333333333333);
    EXPECT_EQ(length[22].factor, 0.000033333333333333335);
    // Rounded constants stay rounded: a square chi is 0.111 m2, not 1/9.
    EXPECT_EQ(areaUnits()[16].factor, 0.111);
    EXPECT_EQ(dataUnits()[5].factor, 1125899906842624.0);
}

const AreaUnit* areaUnitNamed(const char* name) {
    for (const AreaUnit& unit : areaUnits()) {
        if (unit.name == QLatin1String(name)) {
            return &unit;
        }
    }
    return nullptr;
}

const LengthUnit* lengthUnitNamed(const char* name) {
    for (const LengthUnit& unit : lengthUnits()) {
        if (unit.name == QLatin1String(name)) {
            return &unit;
        }
    }
    return nullptr;
}

// A square unit is its length unit squared. The written constants are rounded
// (a square chi is 0.111 m2, a square foot 0.092903 m2), so they agree to a
// thousandth; a slip in a factor is off by far more.
TEST(UnitTables, SquareUnitsAreTheirLengthUnitsSquared) {
    const std::pair<const char*, const char*> pairs[] = {
        {"Square Kilometer", "Kilometer"},
        {"Square Meter", "Meter"},
        {"Square Decimeter", "Decimeter"},
        {"Square Centimeter", "Centimeter"},
        {"Square Millimeter", "Millimeter"},
        {"Square Micron", "Micrometer"},
        {"Square Mile", "Mile"},
        {"Square Yard", "Yard"},
        {"Square Foot", "Foot"},
        {"Square Inch", "Inch"},
        {"Square Chi", "Chi"},
        {"Square Cun", "Cun"},
        {"Square Kilometer Gongli", "Gongli"},
    };
    for (const auto& [areaName, lengthName] : pairs) {
        const auto* area = areaUnitNamed(areaName);
        const auto* length = lengthUnitNamed(lengthName);
        ASSERT_NE(area, nullptr) << areaName;
        ASSERT_NE(length, nullptr) << lengthName;
        const double squared = length->factor * length->factor;
        EXPECT_NEAR(area->factor / squared, 1.0, 1e-3) << areaName;
    }
    // The fraction is rounded once, like the length table's.
    EXPECT_EQ(areaUnitNamed("Square Cun")->factor, 1.0 / 900.0);
}

}  // namespace
}  // namespace numbrix
