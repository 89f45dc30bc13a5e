// SPDX-License-Identifier: MIT
#include "app/view/menu/time/time_units.h"

namespace numbrix {
namespace {

// name, symbol, factor: the factors are exactly the values written here (or the
// fractions, rounded once), not the exact physical constants.
constexpr FactorUnitRow kRows[] = {
    {"Year", "yr", 31536000.0},  // 365 days
    {"Week", "wk", 604800.0},
    {"Day", "d", 86400.0},
    {"Hour", "h", 3600.0},
    {"Minute", "min", 60.0},
    {"Second", "s", 1.0},
    {"Millisecond", "ms", 0.001},
    {"Microsecond", "\u03bcs", 0.000001},  // the Greek mu, not the micro sign
    {"Nanosecond", "ns", 1e-9},
    {"Picosecond", "ps", 1e-12},
};

}  // namespace

const std::vector<TimeUnit>& timeUnits() {
    static const std::vector<TimeUnit> units = makeFactorUnits<TimeUnit>(kRows);
    return units;
}

}  // namespace numbrix
