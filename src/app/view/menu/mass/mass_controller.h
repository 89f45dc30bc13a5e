// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>

#include "app/view/menu/converter/linear_converter.h"
#include "app/view/menu/mass/mass_units.h"

namespace numbrix {

// Pairs the linear converter with lookup by MassUnit record. Records match on name, symbol and
// factor together, so one with a different factor is not found. unitList() has to stay public and
// static, because UnitRecordAccess calls it on the class, not on an object.
class MassController : public numbrix::LinearConverter,
                       public UnitRecordAccess<MassController, MassUnit> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from the controller registry")

public:
    explicit MassController(QObject* parent = nullptr);

    static const std::vector<MassUnit>& unitList() { return massUnits(); }

    using LinearConverter::setFromUnit;
    using LinearConverter::setToUnit;
    using UnitRecordAccess::setFromUnit;
    using UnitRecordAccess::setToUnit;

    Q_INVOKABLE QString formatResult(double x) const { return resultTextOf(x); }
};

}  // namespace numbrix
