// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <vector>

namespace numbrix {

// A temperature scale; its symbol picks the conversion formula.
struct TempUnit {
    QString name;
    QString symbol;

    bool operator==(const TempUnit&) const = default;
};

// Celsius, Fahrenheit, Kelvin, Rankine, Reaumur: the picker order.
const std::vector<TempUnit>& tempUnits();

}  // namespace numbrix
