// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <vector>

namespace numbrix {

// Units of the BMI calculator, compared by identity (pointers into the lists).
struct WeightUnit {
    QString name;
    QString symbol;
    double factor;  // kilograms per unit
};

struct HeightUnit {
    QString name;
    QString symbol;
    double factor;  // metres per unit
};

// In list order; the first entry of each list is the default.
const std::vector<WeightUnit>& weightUnits();
const std::vector<HeightUnit>& heightUnits();

// The unit with exactly this symbol, or nullptr.
const WeightUnit* findWeightUnit(const QString& symbol);
const HeightUnit* findHeightUnit(const QString& symbol);

}  // namespace numbrix
