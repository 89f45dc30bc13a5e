// SPDX-License-Identifier: MIT
#include "app/view/menu/bmi/bmi_category.h"

#include <algorithm>
#include <cmath>

namespace numbrix {

namespace {

// Sorts a BMI into one of six categories and places it on the marker scale. The enumerators are
// indexes into the list that bmiCategories builds, so both must keep the same order. The list is
// built once and lives until the program ends, which keeps the returned references valid.
enum Index { kUnder, kNormal, kOver, kObese1, kObese2, kObese3 };

}  // namespace

const std::vector<BmiCategory>& bmiCategories() {
    static const std::vector<BmiCategory> categories{
        {QStringLiteral("Underweight"), QStringLiteral("Underweight"), 0xFF2196F3},
        {QStringLiteral("Normal"), QStringLiteral("Normal"), 0xFF4CAF50},
        {QStringLiteral("Overweight"), QStringLiteral("Overweight"), 0xFFFF9800},
        {QStringLiteral("Obese Class I"), QStringLiteral("Obese I"), 0xFFFF5252},
        {QStringLiteral("Obese Class II"), QStringLiteral("Obese II"), 0xFFF44336},
        {QStringLiteral("Obese Class III"), QStringLiteral("Obese III"), 0xFF795548},
    };
    return categories;
}

const BmiCategory& bmiCategory(double bmi) {
    const auto& categories = bmiCategories();
    // Tested in this order; whatever fails every test (35 up to 40, and a
    // BMI that is not a number) is class II.
    if (bmi < 18.5) {
        return categories[kUnder];
    }
    if (bmi < 25) {
        return categories[kNormal];
    }
    if (bmi < 30) {
        return categories[kOver];
    }
    if (bmi < 35) {
        return categories[kObese1];
    }
    if (bmi >= 40) {
        return categories[kObese3];
    }
    return categories[kObese2];
}

double bmiMarkerPosition(double bmi) {
    // The scale is 29 wide: a BMI of 30.5 gives 14.5 / 29 = 0.5.
    const double t = (bmi - 16.0) / 29.0;
    // NaN needs its own test, since clamp would return it unchanged.
    return std::isnan(t) ? 0.0 : std::clamp(t, 0.0, 1.0);
}

}  // namespace numbrix
