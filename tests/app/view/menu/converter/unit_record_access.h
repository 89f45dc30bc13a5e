// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <vector>

namespace numbrix::test {

// A converter controller with a record-typed face, for tests written against
// unit records: the unit list as records, the chosen units as records, and
// picking a unit by record. `Controller` is a TwoRowConverter whose list is
// `units()`:
//
//     WithUnitRecords<LengthController, &lengthUnits> length;
template <class Controller, auto unitsOf>
class WithUnitRecords : public Controller {
public:
    using Unit = typename std::decay_t<decltype(unitsOf())>::value_type;
    using Controller::Controller;
    using Controller::setFromUnit;
    using Controller::setToUnit;

    const std::vector<Unit>& units() const { return unitsOf(); }

    std::optional<Unit> fromUnit() const { return unitAt(this->fromUnitIndex()); }
    std::optional<Unit> toUnit() const { return unitAt(this->toUnitIndex()); }

    // False (and nothing changes) for a record that is not in this list.
    bool setFromUnit(const Unit& unit) { return Controller::setFromUnit(indexOf(unit)); }
    bool setToUnit(const Unit& unit) { return Controller::setToUnit(indexOf(unit)); }

private:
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

}  // namespace numbrix::test
