// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace numbrix {

// The body-mass index of a weight and a height given in units of the stated
// factors (kilograms and metres per unit). Nothing unless both are greater
// than 0, and nothing when the result is not a number (both infinite).
std::optional<double> bodyMassIndex(double weight, double weightFactor, double height,
                                    double heightFactor);

// The BMI as the dialog shows it: one decimal.
QString formatBmi(double bmi);

// The text a row shows after its unit changes: value × old factor / new
// factor, with one decimal when the result has a fraction, otherwise its
// whole digits without a point (plain digits even beyond the 64-bit range).
QString convertedUnitText(double value, double oldFactor, double newFactor);

}  // namespace numbrix
