// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <vector>

namespace numbrix {

// A number base offered by the number-system converter.
struct NumberUnit {
    QString name;
    QString symbol;
    int base = 10;

    bool operator==(const NumberUnit&) const = default;
};

// Binary, octal, decimal, hexadecimal: the picker order.
const std::vector<NumberUnit>& numberUnits();

}  // namespace numbrix
