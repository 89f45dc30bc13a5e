// SPDX-License-Identifier: MIT
#include "app/view/menu/area/area_controller.h"

#include "app/core/controller_factory.h"

namespace numbrix {
namespace {

// Sets up the linear converter for area: the table's first two units are the defaults, and labels
// and factors come from the same table, so their order agrees.
LinearConverterSetup setup() {
    return {UnitMemory{QStringLiteral("fromUnit"), QStringLiteral("toUnit"), 0, 1}, kAreaRule};
}

}  // namespace

AreaController::AreaController(QObject* parent)
    : LinearConverter(labelsOf(areaUnits()), factorsOf(areaUnits()), setup(), parent) {}

NUMBRIX_REGISTER_CONTROLLER(AreaController)

}  // namespace numbrix
