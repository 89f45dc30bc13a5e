// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>

#include "app/view/menu/converter/linear_converter.h"
#include "app/view/menu/length/length_units.h"

namespace numbrix {

// Lets C++ callers pick a LengthUnit record where QML passes a position or symbol.
// UnitRecordAccess turns the record into its list position, or -1 if absent, and calls
// setFromUnit(int) or setToUnit(int), which the using declarations below make reachable.
class LengthController : public numbrix::LinearConverter,
                         public UnitRecordAccess<LengthController, LengthUnit> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from the controller registry")

public:
    explicit LengthController(QObject* parent = nullptr);

    static const std::vector<LengthUnit>& unitList() { return lengthUnits(); }

    using LinearConverter::setFromUnit;
    using LinearConverter::setToUnit;
    using UnitRecordAccess::setFromUnit;
    using UnitRecordAccess::setToUnit;

    Q_INVOKABLE QString formatResult(double x) const { return resultTextOf(x); }
};

}  // namespace numbrix
