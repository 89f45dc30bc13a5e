// SPDX-License-Identifier: MIT
#include "app/view/menu/volume/volume_units.h"

namespace numbrix {
namespace {

// name, symbol, factor: the factors are exactly the values written here (or the
// fractions, rounded once), not the exact physical constants.
constexpr FactorUnitRow kRows[] = {
    {"Cubic meter", "m\u00b3", 1000.0},
    {"Cubic decimeter", "dm\u00b3", 1.0},
    {"Cubic centimeter", "cm\u00b3", 0.001},
    {"Cubic millimeter", "mm\u00b3", 0.000001},
    {"Hectoliter", "hl", 100.0},
    {"Liter", "l", 1.0},
    {"Deciliter", "dl", 0.1},
    {"Centiliter", "cl", 0.01},
    {"Milliliter", "ml", 0.001},
    {"Cubic foot", "ft\u00b3", 28.3168466},
    {"Cubic inch", "in\u00b3", 0.0163871},
    {"Cubic yard", "yd\u00b3", 764.554858},
    {"Acre-foot", "af\u00b3", 1233481.84},
};

}  // namespace

const std::vector<VolumeUnit>& volumeUnits() {
    static const std::vector<VolumeUnit> units = makeFactorUnits<VolumeUnit>(kRows);
    return units;
}

}  // namespace numbrix
