// SPDX-License-Identifier: MIT
#include "app/view/menu/temperature/temp_unit.h"

namespace numbrix {

// Builds the five scales once, on first use, and returns the same list afterwards. The symbols are
// compared exactly in temperature_scale.cpp, so a symbol changed on one side only would convert as
// Celsius.
const std::vector<TempUnit>& tempUnits() {
    static const std::vector<TempUnit> units = {
        {QStringLiteral("Celsius"), QString::fromUtf8("\u00b0C")},
        {QStringLiteral("Fahrenheit"), QString::fromUtf8("\u00b0F")},
        {QStringLiteral("Kelvin"), QStringLiteral("K")},
        {QStringLiteral("Rankine"), QString::fromUtf8("\u00b0R")},
        {QStringLiteral("Reaumur"), QString::fromUtf8("\u00b0Re")},
    };
    return units;
}

}  // namespace numbrix
