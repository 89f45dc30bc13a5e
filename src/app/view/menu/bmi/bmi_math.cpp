// SPDX-License-Identifier: MIT
#include "app/view/menu/bmi/bmi_math.h"

#include <cmath>

#include "numeric/number_text.h"

namespace numbrix {

std::optional<double> bodyMassIndex(double weight, double weightFactor, double height,
                                    double heightFactor) {
    if (!(weight > 0) || !(height > 0)) {
        return std::nullopt;
    }
    const double metres = height * heightFactor;
    const double bmi = (weight * weightFactor) / (metres * metres);
    if (std::isnan(bmi)) {
        return std::nullopt;
    }
    return bmi;
}

QString formatBmi(double bmi) {
    return QString::fromStdString(toFixedText(bmi, 1));
}

QString convertedUnitText(double value, double oldFactor, double newFactor) {
    const double converted = value * oldFactor / newFactor;
    // fmod of an infinity is NaN, so infinities take the fixed form, which
    // writes them as "Infinity".
    if (std::fmod(converted, 1.0) != 0.0) {
        return QString::fromStdString(toFixedText(converted, 1));
    }
    return QString::fromStdString(wholeNumberText(converted));
}

}  // namespace numbrix
