// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>

#include "app/view/menu/area/area_units.h"
#include "app/view/menu/converter/linear_converter.h"

namespace numbrix {

// Joins the linear converter with access by unit record; the using lines merge both bases' unit
// setters into one overload set, because a name found in two bases would be ambiguous.
class AreaController : public numbrix::LinearConverter,
                       public UnitRecordAccess<AreaController, AreaUnit> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from the controller registry")

public:
    explicit AreaController(QObject* parent = nullptr);

    static const std::vector<AreaUnit>& unitList() { return areaUnits(); }

    using LinearConverter::setFromUnit;
    using LinearConverter::setToUnit;
    using UnitRecordAccess::setFromUnit;
    using UnitRecordAccess::setToUnit;

    // Writes x as a result row would, without touching the rows.
    Q_INVOKABLE QString format(double x) const { return resultTextOf(x); }
};

}  // namespace numbrix
