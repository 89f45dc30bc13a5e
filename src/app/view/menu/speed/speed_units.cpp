// SPDX-License-Identifier: MIT
#include "app/view/menu/speed/speed_units.h"

namespace numbrix {
namespace {

// name, symbol, factor: the factors are exactly the values written here (or the
// fractions, rounded once), not the exact physical constants.
constexpr FactorUnitRow kRows[] = {
    {"Lightspeed", "c", 299792458.0},         {"Mach", "Ma", 340.3},
    {"Meter per second", "m/s", 1.0},         {"Kilometer per hour", "km/h", 0.277777778},
    {"Kilometer per second", "km/s", 1000.0}, {"Knot", "kn", 0.514444444},
    {"Mile per hour", "mph", 0.44704},        {"Foot per second", "fps", 0.3048},
    {"Inch per second", "ips", 0.0254},
};

}  // namespace

const std::vector<SpeedUnit>& speedUnits() {
    static const std::vector<SpeedUnit> units = makeFactorUnits<SpeedUnit>(kRows);
    return units;
}

}  // namespace numbrix
