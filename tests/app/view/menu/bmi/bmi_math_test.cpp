// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <limits>

#include "app/view/menu/bmi/bmi_category.h"
#include "app/view/menu/bmi/bmi_math.h"
#include "app/view/menu/bmi/bmi_units.h"
#include "numeric/number_text.h"

namespace numbrix {
namespace {

// Checks the calculations behind the body mass index without a controller: the category for an
// index, the marker position on the scale, the index itself and the rewriting of a value when its
// unit changes. Unit factors are looked up by symbol and passed in as plain numbers, so the index
// and conversion functions know nothing about unit names. Several checks compare doubles exactly,
// because the order of the arithmetic shows in the last digit.
TEST(BmiCategory, EachBoundaryBelongsToTheHeavierCategory) {
    struct Case {
        double bmi;
        const char* label;
        const char* shortLabel;
        std::uint32_t argb;
    };
    // Most limits are tested with the value just below and the limit itself: 24.99 is still Normal
    // and 25.0 is Overweight. The last category has no upper end, so infinity falls into it.
    const Case cases[]{
        {0.0, "Underweight", "Underweight", 0xFF2196F3},
        {18.49, "Underweight", "Underweight", 0xFF2196F3},
        {18.5, "Normal", "Normal", 0xFF4CAF50},
        {24.99, "Normal", "Normal", 0xFF4CAF50},
        {25.0, "Overweight", "Overweight", 0xFFFF9800},
        {25.000000000000004, "Overweight", "Overweight", 0xFFFF9800},
        {29.99, "Overweight", "Overweight", 0xFFFF9800},
        {30.0, "Obese Class I", "Obese I", 0xFFFF5252},
        {34.99, "Obese Class I", "Obese I", 0xFFFF5252},
        {35.0, "Obese Class II", "Obese II", 0xFFF44336},
        {39.99, "Obese Class II", "Obese II", 0xFFF44336},
        {40.0, "Obese Class III", "Obese III", 0xFF795548},
        {std::numeric_limits<double>::infinity(), "Obese Class III", "Obese III", 0xFF795548},
    };
    for (const auto& c : cases) {
        const BmiCategory& category = bmiCategory(c.bmi);
        EXPECT_EQ(category.label, c.label) << c.bmi;
        EXPECT_EQ(category.shortLabel, c.shortLabel) << c.bmi;
        EXPECT_EQ(category.argb, c.argb) << c.bmi;
    }
}

TEST(BmiCategory, DialogListsTheSixFromLightestToHeaviest) {
    QStringList shortLabels;
    for (const BmiCategory& category : bmiCategories()) {
        shortLabels.append(category.shortLabel);
    }
    EXPECT_EQ(shortLabels, QStringList({"Underweight", "Normal", "Overweight", "Obese I",
                                        "Obese II", "Obese III"}));
}

TEST(BmiCategory, MarkerIsClampedToTheScale) {
    // NaN fails every ordered comparison, so a plain clamp could let it through; the marker has to
    // go to the start of the scale instead.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(bmiMarkerPosition(15.4), 0.0);
    EXPECT_EQ(bmiMarkerPosition(16.0), 0.0);
    // The scale runs from 16 to 45, so 30.5 lies at (30.5 - 16) / (45 - 16) = 14.5 / 29 = 0.5.
    EXPECT_DOUBLE_EQ(bmiMarkerPosition(30.5), 0.5);
    EXPECT_EQ(bmiMarkerPosition(45.0), 1.0);
    EXPECT_EQ(bmiMarkerPosition(80.0), 1.0);
    EXPECT_EQ(bmiMarkerPosition(nan), 0.0);
}

// Dereferences the lookup unchecked, so the symbol must be a known weight unit; heightFactor
// expects the same of height units.
double weightFactor(const char* symbol) {
    return findWeightUnit(symbol)->factor;
}
double heightFactor(const char* symbol) {
    return findHeightUnit(symbol)->factor;
}

TEST(BodyMassIndex, ShownValuesOfKnownPeople) {
    struct Case {
        double weight;
        const char* weightUnit;
        double height;
        const char* heightUnit;
        const char* shown;
    };
    // The factors bring both inputs to kilograms and metres first. For 80 kg and 6 ft the height
    // is 1.8288 m, its square 3.3445, and the index 23.92, shown as "23.9".
    const Case cases[]{
        {70, "kg", 175, "cm", "22.9"}, {154, "lb", 69, "in", "22.7"},
        {50, "kg", 180, "cm", "15.4"}, {72.25, "kg", 170, "cm", "25.0"},
        {80, "kg", 1.8, "m", "24.7"},  {80, "kg", 6, "ft", "23.9"},
    };
    for (const auto& c : cases) {
        const auto bmi = bodyMassIndex(c.weight, weightFactor(c.weightUnit), c.height,
                                       heightFactor(c.heightUnit));
        ASSERT_TRUE(bmi.has_value()) << c.shown;
        EXPECT_EQ(formatBmi(*bmi), c.shown);
    }
    // Weight over the squared metres, in that order: exactly this double.
    EXPECT_EQ(*bodyMassIndex(72.25, 1, 170, 0.01), 25.000000000000004);
}

TEST(BodyMassIndex, NothingWithoutAPositiveWeightAndHeight) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(bodyMassIndex(0, 1, 170, 0.01));
    EXPECT_FALSE(bodyMassIndex(70, 1, 0, 0.01));
    EXPECT_FALSE(bodyMassIndex(nan, 1, 170, 0.01));
    // Both inputs are positive here, so checking the inputs alone is not enough: the quotient is
    // NaN and must be refused as well. An infinite weight over a finite height does give an index,
    // as the next line shows.
    EXPECT_FALSE(bodyMassIndex(inf, 1, inf, 0.01));  // inf / inf
    EXPECT_EQ(formatBmi(*bodyMassIndex(inf, 1, 170, 0.01)), "Infinity");
}

TEST(UnitChange, ConvertsTheTypedValue) {
    struct Case {
        double value;
        double from;
        double to;
        const char* text;
    };
    // A whole result is written without decimals and any other with one, even if the unit stays
    // the same: 72.25 becomes "72.3". Wholeness is judged before rounding, so 158.7 lb, which is
    // 71.985 kg, reads "72.0" and not "72". The largest double overflows when turned into pounds
    // and reads "Infinity".
    const Case cases[]{
        {170, heightFactor("cm"), heightFactor("ft"), "5.6"},
        {5.6, heightFactor("ft"), heightFactor("cm"), "170.7"},
        {170, heightFactor("cm"), heightFactor("m"), "1.7"},
        {175, heightFactor("cm"), heightFactor("cm"), "175"},
        {72, weightFactor("kg"), weightFactor("lb"), "158.7"},
        {158.7, weightFactor("lb"), weightFactor("kg"), "72.0"},
        {72.25, weightFactor("kg"), weightFactor("kg"), "72.3"},
        {2, heightFactor("m"), heightFactor("cm"), "200"},
        {std::numeric_limits<double>::max(), weightFactor("kg"), weightFactor("lb"), "Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(convertedUnitText(c.value, c.from, c.to), c.text) << c.text;
    }
}

TEST(UnitChange, WholeNumbersBeyondSixtyFourBitsStayPlainAndExact) {
    // Even 1e19 is above the largest signed 64-bit integer, so writing these values through such
    // an integer would not work.
    for (double value : {1e19, 1e25, 123456789e30}) {
        const QString text = convertedUnitText(value, 1, 1);
        EXPECT_FALSE(text.contains('e')) << text.toStdString();
        EXPECT_FALSE(text.contains('.')) << text.toStdString();
        // Reading the text back must give the identical double, which shows that the digits
        // identify the value without loss.
        EXPECT_EQ(textToDouble(text.toStdString()), value) << text.toStdString();
    }
}

}  // namespace
}  // namespace numbrix
