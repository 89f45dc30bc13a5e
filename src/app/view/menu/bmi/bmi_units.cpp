// SPDX-License-Identifier: MIT
#include "app/view/menu/bmi/bmi_units.h"

namespace numbrix {

namespace {

// Keeps the unit lists of the BMI calculator and finds units by symbol. Each list is built on
// first use and not changed afterwards, so the pointers handed out stay valid and can serve as
// identities. The lookup is case-sensitive: "kg" is found, "KG" gives nullptr.
template <class Unit>
const Unit* findBySymbol(const std::vector<Unit>& units, const QString& symbol) {
    // Iterate by reference: the address of a loop copy would dangle after the return.
    for (const Unit& unit : units) {
        if (unit.symbol == symbol) {
            return &unit;
        }
    }
    return nullptr;
}

}  // namespace

const std::vector<WeightUnit>& weightUnits() {
    static const std::vector<WeightUnit> units{
        {QStringLiteral("Kilograms"), QStringLiteral("kg"), 1.0},
        {QStringLiteral("Pounds"), QStringLiteral("lb"), 0.453592},
    };
    return units;
}

const std::vector<HeightUnit>& heightUnits() {
    static const std::vector<HeightUnit> units{
        {QStringLiteral("Centimeters"), QStringLiteral("cm"), 0.01},
        {QStringLiteral("Meters"), QStringLiteral("m"), 1.0},
        {QStringLiteral("Feet"), QStringLiteral("ft"), 0.3048},
        {QStringLiteral("Inches"), QStringLiteral("in"), 0.0254},
    };
    return units;
}

const WeightUnit* findWeightUnit(const QString& symbol) {
    return findBySymbol(weightUnits(), symbol);
}

const HeightUnit* findHeightUnit(const QString& symbol) {
    return findBySymbol(heightUnits(), symbol);
}

}  // namespace numbrix
