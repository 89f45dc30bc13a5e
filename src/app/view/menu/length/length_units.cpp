// SPDX-License-Identifier: MIT
#include "app/view/menu/length/length_units.h"

namespace numbrix {
namespace {

// name, symbol, factor: the factors are exactly the values written here (or the
// fractions, rounded once), not the exact physical constants.
constexpr FactorUnitRow kRows[] = {
    {"Kilometer", "km", 1000.0},
    {"Meter", "m", 1.0},
    {"Decimeter", "dm", 0.1},
    {"Centimeter", "cm", 0.01},
    {"Millimeter", "mm", 0.001},
    {"Micrometer", "\u03bcm", 0.000001},  // the Greek mu, not the micro sign
    {"Nanometer", "nm", 1e-9},
    {"Picometer", "pm", 1e-12},
    {"Nautical Mile", "nmi", 1852.0},
    {"Mile", "mi", 1609.344},
    {"Furlong", "fur", 201.168},
    {"Fathom", "ftm", 1.8288},
    {"Yard", "yd", 0.9144},
    {"Foot", "ft", 0.3048},
    {"Inch", "in", 0.0254},
    {"Gongli", "gongli", 1000.0},
    {"Li", "li", 500.0},
    {"Zhang", "zhang", 10.0 / 3.0},
    {"Chi", "chi", 1.0 / 3.0},
    {"Cun", "cun", 1.0 / 30.0},
    {"Fen", "fen", 1.0 / 300.0},
    {"Lii", "lii", 1.0 / 3000.0},
    {"Hao", "hao", 1.0 / 30000.0},
    {"Parsec", "pc", 3.085677581e16},
    {"Light year", "ly", 9.460730472e15},
    {"Astronomical Unit", "AU", 149597870700.0},
    {"Lunar distance", "ld", 384400000.0},
};

}  // namespace

const std::vector<LengthUnit>& lengthUnits() {
    static const std::vector<LengthUnit> units = makeFactorUnits<LengthUnit>(kRows);
    return units;
}

}  // namespace numbrix
