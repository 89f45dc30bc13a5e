// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>

#include "app/view/menu/converter/linear_converter.h"
#include "app/view/menu/time/time_units.h"

namespace numbrix {

// Offers the linear converter to QML for time units; conversion and result text both come from the
// base class. Since both bases have setFromUnit and setToUnit, the using declarations are needed
// to let calls choose among all the overloads instead of failing as ambiguous.
class TimeController : public numbrix::LinearConverter,
                       public UnitRecordAccess<TimeController, TimeUnit> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from the controller registry")

public:
    explicit TimeController(QObject* parent = nullptr);

    static const std::vector<TimeUnit>& unitList() { return timeUnits(); }

    using LinearConverter::setFromUnit;
    using LinearConverter::setToUnit;
    using UnitRecordAccess::setFromUnit;
    using UnitRecordAccess::setToUnit;

    // The text of the last converted value.
    Q_INVOKABLE QString formatResult() const { return resultTextOf(convertedValue()); }
};

}  // namespace numbrix
