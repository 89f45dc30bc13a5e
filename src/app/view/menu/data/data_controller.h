// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>

#include "app/view/menu/converter/linear_converter.h"
#include "app/view/menu/data/data_units.h"

namespace numbrix {

// Joins the shared linear conversion with record-typed access to the unit list. Both bases declare
// setFromUnit and setToUnit, so the using declarations merge them into one overload set; without
// them a call by position, symbol or record would be ambiguous.
class DataController : public numbrix::LinearConverter,
                       public UnitRecordAccess<DataController, DataUnit> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from the controller registry")

public:
    explicit DataController(QObject* parent = nullptr);

    static const std::vector<DataUnit>& unitList() { return dataUnits(); }

    using LinearConverter::setFromUnit;
    using LinearConverter::setToUnit;
    using UnitRecordAccess::setFromUnit;
    using UnitRecordAccess::setToUnit;

    Q_INVOKABLE QString format(double x) const { return resultTextOf(x); }
};

}  // namespace numbrix
