// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>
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

// The record-typed face of a converter controller, for C++ callers: the unit
// list as records, the chosen units as records, and picking a unit by record.
// `Derived` provides unitList(), fromUnitIndex(), toUnitIndex() and
// setFromUnit(int) / setToUnit(int).
template <class Derived, class Unit>
class UnitRecordAccess {
public:
    const std::vector<Unit>& units() const { return Derived::unitList(); }

    std::optional<Unit> fromUnit() const { return unitAt(self().fromUnitIndex()); }
    std::optional<Unit> toUnit() const { return unitAt(self().toUnitIndex()); }

    // False (and nothing changes) for a record that is not in this list.
    bool setFromUnit(const Unit& unit) { return self().setFromUnit(indexOf(unit)); }
    bool setToUnit(const Unit& unit) { return self().setToUnit(indexOf(unit)); }

private:
    const Derived& self() const { return static_cast<const Derived&>(*this); }
    Derived& self() { return static_cast<Derived&>(*this); }

    std::optional<Unit> unitAt(int index) const {
        const auto& list = units();
        if (index < 0 || index >= static_cast<int>(list.size())) {
            return std::nullopt;
        }
        return list[static_cast<std::size_t>(index)];
    }

    int indexOf(const Unit& unit) const {
        const auto& list = units();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] == unit) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

}  // namespace numbrix
