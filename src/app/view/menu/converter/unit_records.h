// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <vector>

namespace numbrix {

// The part of a unit every converter shows: its full name and its symbol
// (also the text remembered in the settings store).
struct UnitLabel {
    QString name;
    QString symbol;
};

// A unit of a factor-based converter: `factor` base units make one of it.
// Each quantity gets a type of its own (AreaUnit, MassUnit, ...), so a mass
// unit cannot be handed to the area converter.
template <class Quantity>
struct FactorUnit {
    QString name;
    QString symbol;
    double factor = 1.0;

    bool operator==(const FactorUnit&) const = default;
};

// One row of a unit table as written in the source: UTF-8 texts.
struct FactorUnitRow {
    const char* name;
    const char* symbol;
    double factor;
};

template <class Unit, std::size_t N>
std::vector<Unit> makeFactorUnits(const FactorUnitRow (&rows)[N]) {
    std::vector<Unit> units;
    units.reserve(N);
    for (const FactorUnitRow& row : rows) {
        units.push_back(
            Unit{QString::fromUtf8(row.name), QString::fromUtf8(row.symbol), row.factor});
    }
    return units;
}

template <class Unit>
std::vector<UnitLabel> labelsOf(const std::vector<Unit>& units) {
    std::vector<UnitLabel> labels;
    labels.reserve(units.size());
    for (const Unit& unit : units) {
        labels.push_back(UnitLabel{unit.name, unit.symbol});
    }
    return labels;
}

template <class Unit>
std::vector<double> factorsOf(const std::vector<Unit>& units) {
    std::vector<double> factors;
    factors.reserve(units.size());
    for (const Unit& unit : units) {
        factors.push_back(unit.factor);
    }
    return factors;
}

}  // namespace numbrix
