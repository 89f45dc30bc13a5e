// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>

#include "app/view/menu/converter/linear_converter.h"
#include "app/view/menu/volume/volume_units.h"

namespace numbrix {

// Offers the linear converter to QML for volume units, with the result text made from the base
// class's last converted value. Setters by the same names come from both bases, and the using
// declarations bring them into one scope so that the arguments decide which one is called.
class VolumeController : public numbrix::LinearConverter,
                         public UnitRecordAccess<VolumeController, VolumeUnit> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from the controller registry")

public:
    explicit VolumeController(QObject* parent = nullptr);

    static const std::vector<VolumeUnit>& unitList() { return volumeUnits(); }

    using LinearConverter::setFromUnit;
    using LinearConverter::setToUnit;
    using UnitRecordAccess::setFromUnit;
    using UnitRecordAccess::setToUnit;

    // The text of the last converted value.
    Q_INVOKABLE QString formatResult() const { return resultTextOf(convertedValue()); }
};

}  // namespace numbrix
