// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>

#include "app/view/menu/converter/linear_converter.h"
#include "app/view/menu/speed/speed_units.h"

namespace numbrix {

// Offers the linear converter to QML for speed units, leaving the conversion to its base class.
// The using declarations merge the setters of both bases into one overload set; without them a
// call to setFromUnit or setToUnit would be ambiguous.
class SpeedController : public numbrix::LinearConverter,
                        public UnitRecordAccess<SpeedController, SpeedUnit> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from the controller registry")

public:
    explicit SpeedController(QObject* parent = nullptr);

    static const std::vector<SpeedUnit>& unitList() { return speedUnits(); }

    using LinearConverter::setFromUnit;
    using LinearConverter::setToUnit;
    using UnitRecordAccess::setFromUnit;
    using UnitRecordAccess::setToUnit;

    // Formats the value the caller passes in, not the last converted one.
    Q_INVOKABLE QString formatResult(double x) const { return resultTextOf(x); }
};

}  // namespace numbrix
