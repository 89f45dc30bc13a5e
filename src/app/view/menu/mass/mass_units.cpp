// SPDX-License-Identifier: MIT
#include "app/view/menu/mass/mass_units.h"

namespace numbrix {
namespace {

// name, symbol, factor: the factors are exactly the values written here (or the
// fractions, rounded once), not the exact physical constants.
constexpr FactorUnitRow kRows[] = {
    {"Tonne", "t", 1000000.0},
    {"Kilogram", "kg", 1000.0},
    {"Gram", "g", 1.0},
    {"Milligram", "mg", 0.001},
    {"Microgram", "\u03bcg", 0.000001},  // the Greek mu, not the micro sign
    {"Quintal", "q", 100000.0},
    {"Pound", "lb", 453.59237},
    {"Ounce", "oz", 28.3495231},
    {"Carat", "ct", 0.2},
    {"Grain", "gr", 0.06479891},
    {"Long ton", "l.t", 1016046.91},
    {"Short ton", "sh.t", 907184.74},
    {"UK hundredweight", "UK cwt", 50802.345},
    {"US hundredweight", "US cwt", 45359.237},
    {"Stone", "st", 6350.29},
    {"Dram", "dr", 1.7718452},
    {"Dan", "dan", 50000.0},
    {"Jin", "jin", 500.0},
    {"Liang", "liang", 50.0},
    {"Qian", "qian", 5.0},
    {"Jit (Taiwan)", "jin (tw)", 600.0},
};

}  // namespace

const std::vector<MassUnit>& massUnits() {
    static const std::vector<MassUnit> units = makeFactorUnits<MassUnit>(kRows);
    return units;
}

}  // namespace numbrix
