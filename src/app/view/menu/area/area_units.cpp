// SPDX-License-Identifier: MIT
#include "app/view/menu/area/area_units.h"

namespace numbrix {
namespace {

// name, symbol, factor: the factors are exactly the values written here (or the
// fractions, rounded once), not the exact physical constants.
constexpr FactorUnitRow kRows[] = {
    {"Square Kilometer", "km\u00b2", 1000000.0},
    {"Hectare", "ha", 10000.0},
    {"Are", "a", 100.0},
    {"Square Meter", "m\u00b2", 1.0},
    {"Square Decimeter", "dm\u00b2", 0.01},
    {"Square Centimeter", "cm\u00b2", 0.0001},
    {"Square Millimeter", "mm\u00b2", 0.000001},
    {"Square Micron", "\u00b5m\u00b2", 1e-12},  // the micro sign, not the Greek mu
    {"Acre", "ac", 4046.856},
    {"Square Mile", "mi\u00b2", 2589988.11},
    {"Square Yard", "yd\u00b2", 0.836127},
    {"Square Foot", "ft\u00b2", 0.092903},
    {"Square Inch", "in\u00b2", 0.00064516},
    {"Square Rod", "rd\u00b2", 25.2929},
    {"Qing", "qing", 66666.7},
    {"Mu", "mu", 666.67},
    {"Square Chi", "chi\u00b2", 0.111},
    {"Square Cun", "cun\u00b2", 1.0 / 900.0},  // (1/30 m)²
    {"Square Kilometer Gongli", "gongli\u00b2", 1000000.0},
};

}  // namespace

const std::vector<AreaUnit>& areaUnits() {
    static const std::vector<AreaUnit> units = makeFactorUnits<AreaUnit>(kRows);
    return units;
}

}  // namespace numbrix
