// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace numbrix {

struct BmiCategory {
    QString label;       // "Obese Class II"
    QString shortLabel;  // "Obese II", as the result dialog's scale shows it
    std::uint32_t argb;  // Material palette colour, 0xAARRGGBB
};

// The six categories from the lightest to the heaviest, as the dialog lists them.
const std::vector<BmiCategory>& bmiCategories();

// The category of a BMI. Each boundary belongs to the heavier category
// (18.5 is "Normal", 40 is "Obese Class III").
const BmiCategory& bmiCategory(double bmi);

// Where the dialog's marker sits on the 16 to 45 scale: 0 at the left end,
// 1 at the right end, clamped (0 for a BMI that is not a number).
double bmiMarkerPosition(double bmi);

}  // namespace numbrix
